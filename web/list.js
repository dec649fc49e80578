// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's second part: a list of worlds, pasted, opened or dropped, rolled with one seed
// exactly as `mindwell-cli --worlds FILE --seed S` rolls it, shown as an overview and every
// world's report, saved, printed and linked. The core reads and rolls the list; this only shows.
import { MAX_LIST_FRAGMENT_LENGTH, listFragmentFor, listFragmentOpens } from "./address.js";
import { announce } from "./announce.js";
import { clearBadLines, showBadLines } from "./bad_lines.js";
import { freshSeed } from "./core.js";
import { startProgress } from "./job_progress.js";
import { Cancelled, listTextInWorker, prepareJobs, rollInWorker } from "./list_jobs.js";
import { UnpackError, unpackWorlds } from "./list_link.js";
import { headSheets, prepareListSheets, printList, showUidKey } from "./list_sheet.js";
import {
  arrangement, clearRuns, drawWholeOverview, focusRollAgain, runsShown, setUpOverview, showColumns, showListLink,
  showRuns,
} from "./overview.js";
import { downloadBytes } from "./report_file.js";
import { WORKBOOK_TYPE, startsAsZip, workbookBytes, workbookList } from "./workbook_file.js";

const byId = (id) => document.getElementById(id);
const listText = byId("ListText");
const listFile = byId("ListFile");
const openFile = byId("OpenFile");
const rollAllButton = byId("RollAll");
const repeatAll = byId("RepeatAll");
const saveAll = byId("SaveAll");
const saveTable = byId("SaveTable");
const saveSpreadsheet = byId("SaveSpreadsheet");
const printOverview = byId("PrintOverview");
const printAll = byId("PrintAll");
const copyListLink = byId("CopyListLink");
const saveList = byId("SaveList");
const listMessage = byId("ListMessage");
const listResult = byId("ListResult");

// The list as the core reads it: {source, name, linked, workbook}. Until the text box is edited,
// an opened file's own bytes (so that any encoding the reader knows is read as the command line
// reads it; an opened workbook's first sheet as the core writes it a list, its own bytes kept in
// workbook) or a link's worlds as the core wrote them (linked); else the text box's text. name
// is what the bad lines' messages call it.
let opened = null;
// The lists rolled in this page by their id, which is all a history entry keeps of its list: Back
// rolls the list again rather than keeping any roll.
const rolledLists = new Map();
// The roll shown: {list, seed, again, result, link}, again the places of the worlds rolled again
// and result the core's, or null while none is; link is null until the roll's address is made,
// and TOO_LONG for a list no link holds.
let shown = null;
const TOO_LONG = Symbol("too long to link");
// Counts the lists shown and cleared, so that a roll no longer shown never takes the address.
let shows = 0;
let whenShown = () => {};
// The core once it is in, for what must be known at once.
let loadedCore = null;
// The page's core loader (core.js's loadCore), given by setUpList.
let loadCore = null;

function say(text) {
  listMessage.textContent = text;
}

const count = (number) => number.toLocaleString("en-US");

// Why a list of `size` bytes (or characters, pasted) is not read, before anything is read; null
// when it is not too large.
function tooLarge(core, size, unit) {
  if (size <= core.maxListBytes) return null;
  return `The list is too large for the page: ${count(size)} ${unit}, where it takes at most ` +
    `${count(core.maxListBytes)}. Split it and roll each part.`;
}

// Stops a paste or a drop of text that would make the box's text too large, saying why; until
// the core is in, the limit is not known and Roll all, disabled, says it later.
function refuseLarge(event, data) {
  if (loadedCore === null || !data.types.includes("text/plain")) return;
  const kept = listText.textLength - (listText.selectionEnd - listText.selectionStart);
  const refused = tooLarge(loadedCore, kept + data.getData("text/plain").length, "characters");
  if (refused === null) return;
  event.preventDefault();
  say(refused);
}

// The list to roll, or a message saying why it is not read. The text box's length is known
// without taking its whole text.
function currentList(core) {
  if (opened !== null) return opened;
  return tooLarge(core, listText.textLength, "characters") ?? { source: listText.value, name: "list", linked: false };
}

function setRollButtonsEnabled() {
  for (const button of [repeatAll, saveAll, saveTable, saveSpreadsheet, printOverview, printAll]) {
    button.disabled = shown === null;
  }
  copyListLink.disabled = shown?.link == null;
  showListLink(typeof shown?.link === "string" ? shown.link : null);
  if (shown?.link !== TOO_LONG) saveList.hidden = true;
}

// A saved file's name: the list's own (its opened file's, without its extension) and the seed.
function savedName(extension, infix = "") {
  const stem = shown.list.name.replace(/\.[^.]*$/, "") || "list";
  return `${stem}${infix}-seed-${shown.seed}.${extension}`;
}

function save(bytes, extension) {
  saveBytes(bytes, savedName(extension));
}

function saveBytes(bytes, name, type) {
  downloadBytes(bytes, name, type);
  announce(`Saved as "${name}".`);
}

// The list itself, as it was opened or typed, named after it and its seed: what the command line
// rolls again where no link can hold the list.
function saveListItself() {
  const { list, seed } = shown;
  const extension = /\.([^.]*)$/.exec(list.name)?.[1] ?? "txt";
  const name = savedName(extension, "-list");
  saveBytes(typeof list.source === "string" ? new TextEncoder().encode(list.source) : list.workbook ?? list.source, name);
  say(`Roll it again with: mindwell-cli --worlds ${loadedCore.shownSafely(name)} --seed ${seed}`);
}

// What a list without worlds is told, as mindwell-cli tells "no worlds in FILE".
const NO_WORLDS = "The list holds no world to roll";

// What a roll's worlds and bad lines come to, as said when it is shown.
function rollSummary(caption, badLineCount) {
  if (badLineCount === 0) return `${caption}.`;
  return `${caption}; ${badLineCount === 1 ? "1 line is not a world" : `${count(badLineCount)} lines are not worlds`}.`;
}

// Paints a roll: the overview's rows and the report of every world; gives what it shows, as
// said. Every text the list gave is shown through the core's one escaping.
function paint(core, result, seed, name, fromLink) {
  const caption = showRuns(result, seed, fromLink);
  listResult.hidden = result.runs.length === 0;
  showBadLines(result.badLines, result.badLineCount, name, core.shownSafely);
  return rollSummary(result.runs.length === 0 ? NO_WORLDS : caption, result.badLineCount);
}

// What the sheets say of the roll shown and the overview's arrangement of it.
function sheetsAbout() {
  const { list, seed, link } = shown;
  return {
    name: loadedCore.shownSafely(list.name), seed, link, fromFile: list.source instanceof Uint8Array && !list.linked,
    arrangement: arrangement(),
  };
}

const overLimit = (core) => `more than ${count(core.maxWorlds)} worlds, more than the page rolls at once`;

// Shows the roll of this list and seed, with the worlds at the places `again` rolled again, whose
// address is `link` (null while it is being made), and resolves to the core's result: null when a
// link's worlds are damaged. A list without worlds has its bad lines shown all the same; a list
// over the limit shows nothing. The core rolls in its worker, the page showing its progress; a
// roll cancelled rejects with Cancelled, the page as it was.
async function show(core, list, seed, link, fromLink = false, again = []) {
  const progress = startProgress("Rolling the list", rollAllButton);
  listResult.setAttribute("aria-busy", "true");
  let result;
  try {
    result = await rollInWorker(list, seed, again.join(","));
  } finally {
    progress.end();
    listResult.removeAttribute("aria-busy");
  }
  shows += 1;
  if (result === null || result.overLimit) {
    clearList();
    return result;
  }
  announce(paint(core, result, seed, list.name, fromLink));
  shown = result.runs.length === 0 ? null : { list, seed, again, result, link };
  setRollButtonsEnabled();
  if (shown !== null) {
    prepareListSheets();
    whenShown();
  }
  return result;
}

// A new roll of this list with a fresh seed, in a history entry of its own whose address is the
// roll's link, so that Back brings back the roll before it.
async function rollAnew(listOf) {
  const core = await loadCore();
  const list = listOf(core);
  if (typeof list === "string") {
    say(list);
    return;
  }
  const seed = freshSeed();
  const result = await show(core, list, seed, null);
  if (result.overLimit) {
    say(`The list holds ${overLimit(core)}: split it and roll each part.`);
    return;
  }
  if (shown === null) {
    say(`${NO_WORLDS}: give one world a line, a name and then its UWP.`);
    return;
  }
  say("");
  await keepInHistory(result, list, seed, []);
}

let lastListId = 0;

// The id under which `list` is kept for Back.
function listIdOf(list) {
  if (list.id === undefined) {
    lastListId += 1;
    list.id = lastListId;
    rolledLists.set(list.id, list);
  }
  return list.id;
}

// Gives the roll shown a history entry of its own whose address is its link (its worlds packed
// in the worker), so that Back brings back the roll before it. The address, hundreds of
// kilobytes for a long list, is taken in a task after the one that painted the roll; a roll shown
// or cleared meanwhile takes the address in its place.
async function keepInHistory(result, list, seed, again) {
  const showing = shows;
  await new Promise((resolve) => { setTimeout(resolve); });
  if (showing !== shows) return;
  const fragment = listFragmentFor(result.packed, seed, again);
  // A list no link holds keeps its own history entry, holding only its seed, for Back.
  const opens = listFragmentOpens(fragment);
  history.pushState({ listId: listIdOf(list) }, "", opens ? fragment : listFragmentFor("", seed, again));
  shown.link = opens ? location.href : TOO_LONG;
  setRollButtonsEnabled();
}

// The world at `place` rolled again: its next run, every other world as it was.
async function rollWorldAgain(place) {
  const core = await loadCore();
  const { list, seed } = shown;
  const again = [...shown.again, place];
  const result = await show(core, list, seed, null, false, again);
  const { name, hex, run } = result.runs[place - 1];
  focusRollAgain(place);
  announce(`${core.shownSafely(name ?? hex ?? `World ${place}`)} rolled again: run ${run}.`);
  say("");
  await keepInHistory(result, list, seed, again);
}

async function copyLink() {
  if (shown.link === TOO_LONG) {
    say(`This list is too long for a link, which holds at most ${count(MAX_LIST_FRAGMENT_LENGTH)} characters: ` +
      '"Save list" saves it with its seed instead.');
    saveList.hidden = false;
    saveList.focus();
    return;
  }
  try {
    await navigator.clipboard.writeText(shown.link);
    say("The link to this list and its roll is copied.");
  } catch {
    say(`The link could not be copied; it is this page's address: ${shown.link}`);
  }
}

// Opens a file as the list, unless it is larger than the page reads, which its size says before
// any of it is read.
async function open(file) {
  const core = await loadCore();
  const name = core.shownSafely(file.name);
  const refused = tooLarge(core, file.size, "bytes");
  if (refused !== null) {
    say(`"${name}" is not open. ${refused}`);
    return;
  }
  let source = new Uint8Array(await file.arrayBuffer());
  let workbook = null;
  if (startsAsZip(source)) {
    const sheet = await workbookList(core, source);
    if (sheet.error !== undefined) {
      say(`"${name}" is not open: it cannot be read as a workbook: ${sheet.error}.`);
      return;
    }
    workbook = source;
    source = new TextEncoder().encode(sheet.text);
  }
  const progress = startProgress(`Reading "${name}"`, openFile);
  let lines;
  try {
    lines = await showList({ source, name: file.name, linked: false, workbook });
  } finally {
    progress.end();
  }
  const part = lines > BOX_LINES ? ` The box shows its first ${count(BOX_LINES)} lines of ${count(lines)}; all are rolled.` : "";
  say(`"${name}" is open; choose "Roll all".${part}`);
}

// The most lines of an opened file the list box is given: enough to see what the file holds and
// its first bad lines, where the box's layout of ten thousand lines holds the page for a second
// and of millions for minutes. The file itself is rolled whole.
const BOX_LINES = 1_000;

// Puts the list in the box, an opened file's bytes as text as far as the box takes it; resolves
// to how many lines an opened file has (0 for a list that is text already).
async function showList(list) {
  if (list.source instanceof Uint8Array) {
    const { text, lines } = await listTextInWorker(list.source, BOX_LINES);
    listText.value = text;
    opened = list;
    return lines;
  }
  listText.value = list.source;
  opened = null;
  return 0;
}

// Clears the roll shown, keeping the list: the address shows something else now.
export function clearList() {
  shows += 1;
  shown = null;
  listResult.hidden = true;
  clearRuns();
  clearBadLines();
  setRollButtonsEnabled();
  say("");
}

function linkRefused(why) {
  return `This link shows no list: ${why}. Paste or open the list again and choose "Roll all".`;
}

const DAMAGED = "its packed worlds are cut short or damaged";
const CANCELLED = "Cancelled: the page shows what it showed before.";

// A job cancelled is told as such; one a newer job took the place of says nothing, as the newer
// one speaks. Any other error goes on.
function sayIfCancelled(error) {
  if (!(error instanceof Cancelled)) throw error;
  if (!error.replaced) say(CANCELLED);
}

// `action` run as a control's: its job cancelled is no error.
function asControl(action) {
  return (...args) => action(...args).catch(sayIfCancelled);
}

// Shows the list roll an address asks for ({packed, seed, again} from readFragment); the list itself is
// taken from the history entry when the page made it, else unpacked from the link. Resolves to
// null, or to a message saying why the link shows no list.
export async function followList(core, { packed, seed, again }, state) {
  let list = rolledLists.get(state?.listId) ?? null;
  const fromLink = list === null;
  if (fromLink && packed === "") {
    clearList();
    return linkRefused("the list was too long for a link, which holds only the seed of its roll");
  }
  if (fromLink) {
    try {
      list = { source: await unpackWorlds(packed, core.maxListBytes), name: "list", linked: true };
    } catch (error) {
      if (!(error instanceof UnpackError)) throw error;
      clearList();
      return linkRefused(error.tooLarge
        ? `its packed worlds are too large, more than the ${count(core.maxListBytes)} bytes the page reads`
        : DAMAGED);
    }
  }
  let result;
  try {
    result = await show(core, list, seed, packed === "" ? TOO_LONG : location.href, fromLink, again);
  } catch (error) {
    sayIfCancelled(error);
    return null;
  }
  if (result === null) return linkRefused(DAMAGED);
  if (result.overLimit) return linkRefused(`it holds ${overLimit(core)}`);
  if (result.runs.length === 0) return linkRefused("it holds no world");
  await showList(list);
  // A link opened lands on what it shows, rather than on the window's part above it.
  if (fromLink) listResult.scrollIntoView({ block: "start" });
  return null;
}

// Wires the list's controls; onShow is called whenever a roll is shown. coreLoader is the page's
// own loadCore, so that both parts share one core.
export function setUpList(onShow, coreLoader) {
  whenShown = onShow;
  loadCore = coreLoader;
  loadCore().then((core) => {
    loadedCore = core;
    showUidKey(core.uidKey());
    showColumns(core.columnNames(), core.kinds());
  }, () => {});
  // The worker's core is loaded once the list's part is used, not with the page: a visit for one
  // world never pays for it.
  byId("ListPart").addEventListener("focusin", prepareJobs, { once: true });
  listText.addEventListener("input", () => { opened = null; });
  // Text over the limit is refused before it reaches the box, whose layout of a large text
  // would hold the page for seconds.
  listText.addEventListener("paste", (event) => refuseLarge(event, event.clipboardData));
  listText.addEventListener("drop", (event) => refuseLarge(event, event.dataTransfer));
  openFile.addEventListener("click", () => listFile.click());
  listFile.addEventListener("change", () => {
    if (listFile.files.length > 0) asControl(open)(listFile.files[0]).finally(() => { listFile.value = ""; });
  });
  // A file dropped anywhere on the page opens as the list, rather than replacing the page.
  document.addEventListener("dragover", (event) => {
    if (event.dataTransfer.types.includes("Files")) event.preventDefault();
  });
  document.addEventListener("drop", (event) => {
    if (event.dataTransfer.files.length === 0) return;
    event.preventDefault();
    asControl(open)(event.dataTransfer.files[0]);
  });
  rollAllButton.addEventListener("click", () => asControl(rollAnew)(currentList));
  repeatAll.addEventListener("click", () => asControl(rollAnew)(() => shown.list));
  // The core's own bytes, those the command line writes.
  saveAll.addEventListener("click", () => save(shown.result.savedText, "txt"));
  saveTable.addEventListener("click", () => save(shown.result.savedTable, "csv"));
  saveSpreadsheet.addEventListener("click", async () => {
    const name = savedName("xlsx");
    saveBytes(await workbookBytes(loadedCore, shown.result.runs), name, WORKBOOK_TYPE);
  });
  printOverview.addEventListener("click", () => {
    drawWholeOverview(true);
    printList("overview", sheetsAbout(), []);
  });
  window.addEventListener("afterprint", () => drawWholeOverview(false));
  printAll.addEventListener("click", () => printList("reports", sheetsAbout(), runsShown()));
  // The browser's own menu prints every world's card, as Print all does.
  window.addEventListener("beforeprint", () => {
    if (shown !== null && document.body.dataset.print === undefined) headSheets("reports", sheetsAbout(), runsShown());
  });
  setUpOverview(announce, asControl(rollWorldAgain));
  copyListLink.addEventListener("click", copyLink);
  saveList.addEventListener("click", saveListItself);
}

export function setListPartEnabled(enabled) {
  rollAllButton.disabled = !enabled;
  openFile.disabled = !enabled;
}
