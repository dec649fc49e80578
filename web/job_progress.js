// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Progress of the list's work in the worker, shown once it has taken half a second (a quicker one
// would only flicker): a bar, what is being done, said politely to a screen reader, and Cancel,
// which ends the work and leaves the page as it was.
import { cancel } from "./list_jobs.js";

const SHOWN_AFTER = 500;
const byId = (id) => document.getElementById(id);
const panel = byId("ListProgress");
const bar = byId("ListProgressBar");
const said = byId("ListProgressText");
const cancelButton = byId("CancelJob");

let current = null;

// Shows `what` ("Rolling the list") once the work has gone on for half a second; gives
// {update(done, total), end()}: end() hides it, and gives the focus back to `returnFocus` if the
// focus was on Cancel.
export function startProgress(what, returnFocus) {
  current?.end();
  let visible = false;
  const timer = setTimeout(() => {
    visible = true;
    bar.removeAttribute("value");
    panel.hidden = false;
    said.textContent = `${what}…`;
  }, SHOWN_AFTER);
  // The bar is drawn once a frame, whatever number of parts arrive in it.
  let latest = null;
  const draw = () => {
    const { done, total } = latest;
    latest = null;
    if (current !== progress) return;
    bar.max = total;
    bar.value = done;
    if (done === total) said.textContent = `${what}: showing ${total.toLocaleString("en-US")} worlds…`;
  };
  const progress = {
    update(done, total) {
      if (!visible) return;
      if (latest === null) requestAnimationFrame(draw);
      latest = { done, total };
    },
    end() {
      if (current !== progress) return;
      current = null;
      clearTimeout(timer);
      const hadFocus = document.activeElement === cancelButton;
      panel.hidden = true;
      said.textContent = "";
      if (hadFocus) returnFocus?.focus();
    },
  };
  current = progress;
  return progress;
}

cancelButton.addEventListener("click", () => cancel());
