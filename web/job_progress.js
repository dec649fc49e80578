// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Progress of the list's work in the worker, shown once it has taken half a second (a quicker one
// would only flicker): a bar, what is being done, said politely to a screen reader, and Cancel,
// which ends the work and leaves the page as it was.
import { cancel } from "./list_jobs.js";

const SHOWN_AFTER = 500;
const byId = (id) => document.getElementById(id);
const panel = byId("ListProgress");
const said = byId("ListProgressText");
const cancelButton = byId("CancelJob");

let current = null;

// Shows `what` ("Rolling the list") once the work has gone on for half a second; gives {end()},
// which hides it, and gives the focus back to `returnFocus` if the focus was on Cancel. The bar
// shows work under way without a measure of it: a bar moved as the parts of a large roll arrive
// cost the page's thread more than all the rest of their arrival.
export function startProgress(what, returnFocus) {
  current?.end();
  const timer = setTimeout(() => {
    panel.hidden = false;
    said.textContent = `${what}…`;
  }, SHOWN_AFTER);
  const progress = {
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
