// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long list drawn only where it can be seen: the items in its scroller's view and some on
// either side, with a spacer standing for the height of those above and one for those below, so
// that the page holds a few dozen items whatever the list's length and grows no taller than its
// scroller. Each item's height is estimated until it is drawn, then measured. Items that stay in
// view are never taken out and put back, so that the focus stays where it is.
export class VirtualList {
  // scroller: the element that scrolls; holder: the element in it that holds the items; spacer():
  // a fresh element standing for items not drawn; draw(index): item `index`'s element;
  // estimate(index): its height before it is drawn; overscan: how many items are drawn beyond
  // the view on either side.
  constructor({ scroller, holder, spacer, draw, estimate, overscan }) {
    Object.assign(this, { scroller, holder, draw, estimate, overscan });
    this.above = spacer();
    this.below = spacer();
    for (const element of [this.above, this.below]) element.setAttribute("aria-hidden", "true");
    this.reset(0);
    let waiting = false;
    const later = () => {
      if (waiting) return;
      waiting = true;
      requestAnimationFrame(() => {
        waiting = false;
        this.update();
      });
    };
    scroller.addEventListener("scroll", later, { passive: true });
    window.addEventListener("resize", later);
  }

  // New items, `count` of them, none drawn yet: call update() to draw them.
  reset(count) {
    this.count = count;
    this.estimates = new Float64Array(count);
    for (let index = 0; index < count; index += 1) this.estimates[index] = this.estimate(index);
    this.heights = this.estimates.slice();
    this.measured = new Uint8Array(count);
    // The measured heights against their estimates so far, which scale the estimates of the rest.
    this.measuredSum = 0;
    this.estimatedSum = 0;
    this.scale = 1;
    this.offsets = null;
    this.drawn = new Map();
    this.first = 0;
    this.last = 0;
    this.whole = false;
    this.holder.replaceChildren();
  }

  // Where each item starts, from the list's top, and where the last ends.
  starts() {
    if (this.offsets === null) {
      this.offsets = new Float64Array(this.count + 1);
      for (let index = 0; index < this.count; index += 1) this.offsets[index + 1] = this.offsets[index] + this.heights[index];
    }
    return this.offsets;
  }

  // The item at `y` from the list's top.
  indexAt(y) {
    const starts = this.starts();
    let low = 0;
    let high = this.count;
    while (low < high) {
      const middle = (low + high + 1) >> 1;
      if (starts[middle] <= y) low = middle;
      else high = middle - 1;
    }
    return Math.min(low, Math.max(0, this.count - 1));
  }

  // The list's top in the scroller's content.
  top() {
    if (this.holder === this.scroller) return 0;
    return this.holder.getBoundingClientRect().top - this.scroller.getBoundingClientRect().top + this.scroller.scrollTop;
  }

  // Draws the items in and around the scroller's view (every item while `whole` holds).
  update() {
    if (this.whole) {
      this.drawRange(0, this.count);
      return;
    }
    // The item at the view's top stays where it is seen while heights are measured around it:
    // the scroller's own anchoring would be misled by the spacers.
    const top = this.top();
    const from = this.scroller.scrollTop - top;
    const anchor = this.indexAt(from);
    const past = from - this.starts()[anchor];
    for (let tries = 0; tries < 3; tries += 1) {
      const view = this.scroller.scrollTop - top;
      const first = Math.max(0, this.indexAt(view) - this.overscan);
      const last = Math.min(this.count, this.indexAt(view + this.scroller.clientHeight) + 1 + this.overscan);
      if (!this.drawRange(first, last)) break;
      const wanted = top + this.starts()[anchor] + past;
      if (Math.abs(this.scroller.scrollTop - wanted) >= 1) this.scroller.scrollTop = wanted;
    }
  }

  // Draws every item, as for a printed sheet, until keepWhole(false).
  keepWhole(whole) {
    this.whole = whole;
    this.update();
  }

  // Draws the items from `first` to before `last`; says whether anything changed.
  drawRange(first, last) {
    if (first === this.first && last === this.last && this.holder.firstChild !== null) return false;
    for (const [index, element] of this.drawn) {
      if (index < first || index >= last) {
        element.remove();
        this.drawn.delete(index);
      }
    }
    const added = [];
    const made = (index) => {
      const element = this.draw(index);
      this.drawn.set(index, element);
      added.push([index, element]);
      return element;
    };
    const kept = [...this.drawn.keys()];
    const keptFirst = kept.length === 0 ? last : Math.min(...kept);
    const keptLast = kept.length === 0 ? last : Math.max(...kept) + 1;
    const head = [];
    for (let index = first; index < keptFirst; index += 1) head.push(made(index));
    const tail = [];
    for (let index = Math.max(first, keptLast); index < last; index += 1) tail.push(made(index));
    this.above.remove();
    this.below.remove();
    this.holder.prepend(...head);
    this.holder.append(...tail);
    if (first > 0) this.holder.prepend(this.above);
    if (last < this.count) this.holder.append(this.below);
    this.first = first;
    this.last = last;
    this.measure(added);
    return true;
  }

  // Takes the heights of the items just drawn, estimates those of the items never drawn alike,
  // and sizes the spacers to match.
  measure(added) {
    for (const [index, element] of added) {
      const height = element.getBoundingClientRect().height;
      if (height <= 0) continue;
      if (!this.measured[index]) {
        this.measured[index] = 1;
        this.measuredSum += height;
        this.estimatedSum += this.estimates[index];
      }
      if (height !== this.heights[index]) {
        this.heights[index] = height;
        this.offsets = null;
      }
    }
    const scale = this.estimatedSum > 0 ? this.measuredSum / this.estimatedSum : 1;
    if (Math.abs(scale - this.scale) > 0.02 * this.scale) {
      this.scale = scale;
      for (let index = 0; index < this.count; index += 1) {
        if (!this.measured[index]) this.heights[index] = this.estimates[index] * scale;
      }
      this.offsets = null;
    }
    const starts = this.starts();
    this.above.style.height = `${starts[this.first]}px`;
    this.below.style.height = `${starts[this.count] - starts[this.last]}px`;
  }

  // Item `index`'s element, drawn: the scroller is moved to it first if it was not.
  shown(index) {
    if (!this.drawn.has(index)) {
      this.scroller.scrollTop = this.top() + this.starts()[index];
      this.update();
    }
    return this.drawn.get(index);
  }
}
