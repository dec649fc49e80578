// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a list that are not worlds: each message as the command line gives it, the
// line's own text, shown safely, and a link that selects the line in the paste box, where a
// referee finds it among hundreds.
const badLines = document.getElementById("BadLines");
const listText = document.getElementById("ListText");

// Where line `number` (from 1) of the text box's text starts and ends.
function lineRange(text, number) {
  let start = 0;
  for (let line = 1; line < number; line += 1) {
    const end = text.indexOf("\n", start);
    if (end < 0) return null;
    start = end + 1;
  }
  const end = text.indexOf("\n", start);
  return { start, end: end < 0 ? text.length : end };
}

function selectLine(number) {
  const text = listText.value;
  const range = lineRange(text, number);
  if (range === null) return;
  listText.focus();
  listText.setSelectionRange(range.start, range.end);
  const lineHeight = Number.parseFloat(getComputedStyle(listText).lineHeight) || 16;
  listText.scrollTop = Math.max(0, (number - 2) * lineHeight);
}

// The item that says how many more lines are not worlds than are shown.
function moreItem(more) {
  const item = document.createElement("li");
  item.className = "bad-lines-more";
  item.textContent = `${more === 1 ? "1 more line is" : `${more.toLocaleString("en-US")} more lines are`} not worlds, ` +
    "not listed here.";
  return item;
}

// Shows the messages ({line, reason, text}, each shown safely by the core) of list `name`, whose
// name shownSafely makes safe to show: the first ones the core gives, of `count` in all.
export function showBadLines(messages, count, name, shownSafely) {
  const shownName = shownSafely(name);
  const items = messages.map(({ line, reason, text }) => {
    const item = document.createElement("li");
    const place = document.createElement("a");
    place.href = "#ListText";
    place.textContent = `${shownName}:${line}`;
    place.addEventListener("click", (event) => {
      event.preventDefault();
      selectLine(line);
    });
    const message = document.createElement("span");
    message.className = "bad-line-message";
    message.append(place, `: ${reason}`);
    item.append(message);
    if (text !== "") {
      const shown = document.createElement("code");
      shown.textContent = text;
      item.append(" ", shown);
    }
    return item;
  });
  if (count > messages.length) items.push(moreItem(count - messages.length));
  badLines.replaceChildren(...items);
  badLines.hidden = count === 0;
}

export function clearBadLines() {
  badLines.replaceChildren();
  badLines.hidden = true;
}
