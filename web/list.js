// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's second part: a list of worlds, pasted, opened or dropped, rolled with one seed
// exactly as `mindwell-cli --worlds FILE --seed S` rolls it, shown as an overview and every
// world's report, saved, printed and linked. The core reads and rolls the list; this only shows.
import { listFragmentFor } from "./address.js";
import { announce } from "./announce.js";
import { clearBadLines, showBadLines } from "./bad_lines.js";
import { freshSeed, loadCore } from "./core.js";
import { packWorlds, unpackWorlds } from "./list_link.js";
import { clearRuns, setUpOverview, showListLink, showRuns } from "./overview.js";
import { downloadBytes } from "./report_file.js";
import { printList } from "./sheet.js";

const byId = (id) => document.getElementById(id);
const listText = byId("ListText");
const listFile = byId("ListFile");
const openFile = byId("OpenFile");
const rollAllButton = byId("RollAll");
const repeatAll = byId("RepeatAll");
const saveAll = byId("SaveAll");
const saveTable = byId("SaveTable");
const printOverview = byId("PrintOverview");
const printAll = byId("PrintAll");
const copyListLink = byId("CopyListLink");
const listMessage = byId("ListMessage");
const listResult = byId("ListResult");

// The list as the core reads it: the opened file's own bytes until the text box is edited (so
// that any encoding the reader knows is read as the command line reads it), else the text box's
// text. name is what the bad lines' messages call it.
let opened = null;
// The roll shown: {list, seed, text, link}, or null while none is; link is null until the new roll's
// address is made.
let shown = null;
// Counts the rolls shown and cleared, so that the packing of a roll no longer shown never
// takes the address.
let rolls = 0;
let whenShown = () => {};

function say(text) {
  listMessage.textContent = text;
}

function currentList() {
  return opened ?? { source: listText.value, name: "list" };
}

function setRollButtonsEnabled() {
  for (const button of [repeatAll, saveAll, saveTable, printOverview, printAll]) button.disabled = shown === null;
  copyListLink.disabled = shown?.link == null;
  showListLink(shown?.link ?? null);
}

// A saved file's name: the list's own (its opened file's, without its extension) and the seed.
function savedName(extension) {
  const stem = shown.list.name.replace(/\.[^.]*$/, "") || "list";
  return `${stem}-seed-${shown.seed}.${extension}`;
}

function save(bytes, extension) {
  const name = savedName(extension);
  downloadBytes(bytes, name);
  announce(`Saved as "${name}".`);
}

// What a roll's worlds and bad lines come to, as said when it is shown.
function rollSummary(caption, badLineCount) {
  if (badLineCount === 0) return `${caption}.`;
  return `${caption}; ${badLineCount === 1 ? "1 line is not a world" : `${badLineCount} lines are not worlds`}.`;
}

// Paints a roll: the overview's rows and the report of every world; gives what it shows.
function paint(core, result, seed, name, fromLink) {
  const runs = result.jsonLines.split("\n").filter((line) => line !== "").map((line, index) => {
    const run = JSON.parse(line);
    return {
      ...result.worlds[index], seed: run.seed, run: run.run, report: run.report,
      uapDigit: run.uap_digit, worldView: run.world_view, institutions: run.institutions,
    };
  });
  const caption = showRuns(runs, seed, fromLink);
  listResult.hidden = runs.length === 0;
  showBadLines(result.messages, name, core.withBidiControlsShown);
  return rollSummary(caption, result.messages.length);
}

// Shows the roll of this list and seed, whose address is `link` (null while it is being made);
// gives the roll, or null when the list holds no world (its bad lines shown all the same).
function show(core, list, seed, link, fromLink = false) {
  const result = core.rollList(list.source, seed);
  rolls += 1;
  const summary = paint(core, result, seed, list.name, fromLink);
  shown = result.worlds.length === 0 ? null : { list, seed, text: result.text, link };
  setRollButtonsEnabled();
  announce(summary);
  if (shown === null) return null;
  whenShown();
  return result;
}

// A new roll of this list with a fresh seed, in a history entry of its own whose address is the
// roll's link, so that Back brings back the roll before it.
async function rollAnew(list) {
  const core = await loadCore();
  const seed = freshSeed();
  const result = show(core, list, seed, null);
  if (result === null) {
    say("The list holds no world to roll: give one world a line, a name and then its UWP.");
    return;
  }
  say("");
  const roll = rolls;
  const fragment = listFragmentFor(await packWorlds(result.worlds), seed);
  if (roll !== rolls) return;
  history.pushState({ list }, "", fragment);
  shown.link = location.href;
  setRollButtonsEnabled();
}

async function copyLink() {
  try {
    await navigator.clipboard.writeText(shown.link);
    say("The link to this list and its roll is copied.");
  } catch {
    say(`The link could not be copied; it is this page's address: ${shown.link}`);
  }
}

function decodedText(bytes) {
  const utf16 = bytes[0] === 0xff && bytes[1] === 0xfe ? "utf-16le" : bytes[0] === 0xfe && bytes[1] === 0xff ? "utf-16be" : null;
  return new TextDecoder(utf16 ?? "utf-8").decode(bytes);
}

async function open(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  listText.value = decodedText(bytes);
  opened = { source: bytes, name: file.name };
  say(`"${file.name}" is open; choose "Roll all".`);
}

function showList(list) {
  if (list.source instanceof Uint8Array) {
    listText.value = decodedText(list.source);
    opened = list;
  } else {
    listText.value = list.source;
    opened = null;
  }
}

// Clears the roll shown, keeping the list: the address shows something else now.
export function clearList() {
  rolls += 1;
  shown = null;
  listResult.hidden = true;
  clearRuns();
  clearBadLines();
  setRollButtonsEnabled();
  say("");
}

// Shows the list roll an address asks for ({packed, seed} from readFragment); the list itself is
// taken from the history entry when the page made it, else unpacked from the link. Resolves to
// null, or to a message saying why the link shows no list.
export async function followList(core, { packed, seed }, state) {
  let list = state?.list ?? null;
  const fromLink = list === null;
  if (fromLink) {
    const text = await unpackWorlds(packed);
    if (text === null) {
      clearList();
      return 'This link shows no list: its packed worlds are cut short or damaged. Paste or open the list again and choose "Roll all".';
    }
    list = { source: text, name: "list" };
  }
  showList(list);
  say("");
  show(core, list, seed, location.href, fromLink);
  // A link opened lands on what it shows, rather than on the window's part above it.
  if (fromLink) listResult.scrollIntoView({ block: "start" });
  return null;
}

// Wires the list's controls; onShow is called whenever a roll is shown.
export function setUpList(onShow) {
  whenShown = onShow;
  listText.addEventListener("input", () => { opened = null; });
  openFile.addEventListener("click", () => listFile.click());
  listFile.addEventListener("change", () => {
    if (listFile.files.length > 0) open(listFile.files[0]).finally(() => { listFile.value = ""; });
  });
  // A file dropped anywhere on the page opens as the list, rather than replacing the page.
  document.addEventListener("dragover", (event) => {
    if (event.dataTransfer.types.includes("Files")) event.preventDefault();
  });
  document.addEventListener("drop", (event) => {
    if (event.dataTransfer.files.length === 0) return;
    event.preventDefault();
    open(event.dataTransfer.files[0]);
  });
  rollAllButton.addEventListener("click", () => rollAnew(currentList()));
  repeatAll.addEventListener("click", () => rollAnew(shown.list));
  saveAll.addEventListener("click", () => save(new TextEncoder().encode(shown.text), "txt"));
  saveTable.addEventListener("click", async () => save(new TextEncoder().encode((await loadCore()).listTable(shown.list.source, shown.seed)), "csv"));
  printOverview.addEventListener("click", () => printList("overview"));
  printAll.addEventListener("click", () => printList("reports"));
  setUpOverview(announce);
  copyListLink.addEventListener("click", copyLink);
}

export function setListPartEnabled(enabled) {
  rollAllButton.disabled = !enabled;
  openFile.disabled = !enabled;
}
