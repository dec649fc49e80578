// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core's work on a list, away from the page's thread: reading an opened file's text for the
// list box, and reading and rolling a whole list, which for thousands of worlds takes seconds.
// One job at a time, each a message; the page ends a job by ending this worker.
import { packWorlds } from "./list_link.js";
import createCore from "./mindwell_core.js";

const loading = createCore();
// Runs sent in one message: each message is a task of its own on the page's side, short enough
// that the page stays answering while a large roll arrives. Their reports' bodies travel as one
// text (`bodies`, each run's `bodyLength` long): one large string the page's heap takes as it is,
// where thousands of small ones would be copied from one generation of its heap to the next.
const RUNS_A_MESSAGE = 100;

// A run as the page takes it: its texts from the list as the page shows them (`shown`), made safe
// once here rather than on the page's thread; what the overview looks in and lays out before the
// report is drawn (`searched`, its shown hex and name in lower case, and `lines`, the lines its
// report's article takes, its heading and links counted as four); and each institution's values,
// which only the printed cards show, and its row of the table's cells, which only the workbook
// takes, as JSON texts (`valuesText`, `cellsText`): ten thousand worlds' values and cells as
// objects and strings would cost the page's thread more to receive than all the rest.
function forThePage(core, { body, cells, ...run }) {
  const safely = (text) => (text === null ? null : core.shownSafely(text));
  const shown = { name: safely(run.name), hex: safely(run.hex), uwp: safely(run.uwp) };
  return {
    ...run,
    bodyLength: body.length,
    institutions: run.institutions.map(({ values, ...institution }) => ({ ...institution, valuesText: JSON.stringify(values) })),
    cellsText: JSON.stringify(cells),
    shown,
    searched: [shown.hex, shown.name].filter((text) => text !== null).map((text) => text.toLowerCase()),
    lines: reportLines(body),
  };
}

function reportLines(report) {
  let lines = 4;
  for (let at = report.indexOf("\n"); at >= 0; at = report.indexOf("\n", at + 1)) lines += 1;
  return lines;
}

// Rolls the list ({source, linked}) as the page asks; the result comes as its runs in parts
// ({runs, bodies}), then the rest of it ({result}), its link's worlds packed for the address
// (`packed`) here too, and its saved bytes handed over rather than copied; a result of null comes
// alone.
async function roll(core, { list, seed, again }) {
  const result = list.linked ? core.rollLinkedList(list.source, seed, again) : core.rollList(list.source, seed, again);
  if (result === null) {
    postMessage({ result: null });
    return;
  }
  const { runs, ...rest } = result;
  for (let at = 0; at < runs.length; at += RUNS_A_MESSAGE) {
    const part = runs.slice(at, at + RUNS_A_MESSAGE);
    postMessage({ runs: part.map((run) => forThePage(core, run)), bodies: part.map((run) => run.body).join("") });
  }
  const packed = rest.overLimit || runs.length === 0 ? "" : await packWorlds(rest.link);
  const saved = [rest.savedText, rest.savedTable].filter((bytes) => bytes !== undefined).map((bytes) => bytes.buffer);
  postMessage({ result: { ...rest, packed } }, saved);
}

// An opened file's text for the list box, up to its `shownLines`th line: {text, lines}, lines
// being how many the whole file has.
function boxText(core, { bytes, shownLines }) {
  const text = core.listText(bytes);
  let lines = 0;
  let end = text.length;
  for (let at = text.indexOf("\n"); at >= 0; at = text.indexOf("\n", at + 1)) {
    lines += 1;
    if (lines === shownLines) end = at + 1;
  }
  postMessage({ text: text.slice(0, end), lines });
}

self.addEventListener("message", async ({ data }) => {
  const core = await loading;
  try {
    if (data.job === "roll") await roll(core, data);
    else boxText(core, data);
  } catch (error) {
    postMessage({ failed: String(error?.message ?? error) });
  }
});
