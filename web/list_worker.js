// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core's work on a list, away from the page's thread: reading an opened file's text and
// reading and rolling a whole list, which for thousands of worlds takes seconds. One job at a
// time, each a message; the page ends a job by ending this worker.
import createCore from "./mindwell_core.js";

const loading = createCore();
// Runs sent in one message: each message is a task of its own on the page's side, short enough
// that the page stays answering while a large roll arrives.
const RUNS_A_MESSAGE = 250;

// What the page shows of a run's texts from the list, made safe once here rather than on the
// page's thread.
function withShownTexts(core, run) {
  const safely = (text) => (text === null ? null : core.shownSafely(text));
  return { ...run, shown: { name: safely(run.name), hex: safely(run.hex), uwp: safely(run.uwp) } };
}

// Rolls the list ({source, linked}) as the page asks; the result comes as its runs in parts
// ({runs, total}), then the rest of it ({result}); a result of null comes alone.
function roll(core, { list, seed, again }) {
  const result = list.linked ? core.rollLinkedList(list.source, seed, again) : core.rollList(list.source, seed, again);
  if (result === null) {
    postMessage({ result: null });
    return;
  }
  const { runs, ...rest } = result;
  for (let at = 0; at < runs.length; at += RUNS_A_MESSAGE) {
    postMessage({ runs: runs.slice(at, at + RUNS_A_MESSAGE).map((run) => withShownTexts(core, run)), total: runs.length });
  }
  postMessage({ result: rest });
}

self.addEventListener("message", async ({ data }) => {
  const core = await loading;
  try {
    if (data.job === "roll") roll(core, data);
    else postMessage({ text: core.listText(data.bytes) });
  } catch (error) {
    postMessage({ failed: String(error?.message ?? error) });
  }
});
