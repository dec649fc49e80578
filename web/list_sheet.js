// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A list's two sheets, the overview alone or every report: headed by what the sheet shows (the
// list, the worlds shown of all, the filters and order, the seed) and how to bring it back (a
// short link with its QR code, or the command line that rolls a longer list again), every page
// titled and numbered, and the key to the UID once.
import { loadQrCodes, qrCodeOf } from "./qr_code.js";

const byId = (id) => document.getElementById(id);
const sheetTitle = byId("SheetTitle");
const sheetLink = byId("ListLink");
const sheetQrCode = byId("SheetQrCode");
const sheetCommand = byId("SheetCommand");
const uidKey = byId("UidKey");
const listCards = byId("ListCards");

// The longest link printed in full: a few lines, which a QR code still holds for a phone's camera.
const SHORT_LINK = 600;

let qrcode = null;
let runningTitle = null;

// Loads what a sheet may need before it is printed, so that printing from the browser's own menu
// finds it ready.
export function prepareListSheets() {
  loadQrCodes().then((loaded) => { qrcode = loaded; }, () => {});
}

// The key to the UID ([{code, name}] from the core), once a sheet.
export function showUidKey(key) {
  uidKey.textContent = `UID: ${key.map(({ code, name }) => `${code} ${name}`).join(" / ")}.`;
}

function worlds(count) {
  return count === 1 ? "1 world" : `${count.toLocaleString("en-US")} worlds`;
}

// "drennic.sec: 12 of 500 worlds (Secret Society; UAP 7 and above), by Name, descending; seed 42".
function titleOf({ name, seed, arrangement: { count, total, filters, order } }) {
  const shown = count === total ? worlds(total) : `${count.toLocaleString("en-US")} of ${worlds(total)}`;
  const filtered = filters.length === 0 ? "" : ` (${filters.join("; ")})`;
  const sorted = order === null ? "" : `, by ${order}`;
  return `${name}: ${shown}${filtered}${sorted}; seed ${seed}`;
}

// A CSS string holding `text` whatever it holds.
function cssString(text) {
  return `"${[...text].map((character) => (/[\w .,:;()/+-]/.test(character) ? character : `\\${character.codePointAt(0).toString(16)} `)).join("")}"`;
}

// The title at the head of every page, in its margin, so that a page dropped finds its place.
function setRunningTitle(title) {
  const rules = document.adoptedStyleSheets.filter((sheet) => sheet !== runningTitle);
  runningTitle = new CSSStyleSheet();
  for (const page of ["list-overview", "list-reports"]) {
    runningTitle.insertRule(`@page ${page} { @top-left { content: ${cssString(title)}; } }`);
  }
  document.adoptedStyleSheets = [...rules, runningTitle];
}

// How the sheet's roll comes back: its link and QR code where the link is short, else the command
// line that rolls the list's file again.
function showWayBack({ name, seed, link, fromFile }) {
  const short = typeof link === "string" && link.length <= SHORT_LINK;
  sheetLink.parentElement.hidden = !short;
  sheetQrCode.replaceChildren();
  if (short && qrcode !== null) {
    const code = qrCodeOf(qrcode, link, "The link as a QR code");
    if (code !== null) sheetQrCode.append(code);
  }
  sheetCommand.hidden = short;
  sheetCommand.textContent = fromFile
    ? `Roll it again: mindwell-cli --worlds ${name} --seed ${seed}`
    : `Roll it again: save the list as a file, then mindwell-cli --worlds FILE --seed ${seed}`;
}

function element(tag, className, ...children) {
  const made = document.createElement(tag);
  made.className = className;
  made.append(...children);
  return made;
}

// A world's heading on its card, its UWP kept on one line.
function cardHeading({ heading, uwp }) {
  const kept = uwp === null ? "" : `UWP ${uwp}`;
  const at = kept === "" ? -1 : heading.lastIndexOf(kept);
  if (at < 0) return element("h3", "", heading);
  return element("h3", "", heading.slice(0, at), element("span", "unbroken", kept), heading.slice(at + kept.length));
}

// A world's card for the table: its heading, its attitude, and each institution's UID and every
// value the report gives of it, each code's words in the key.
function cardFor(run) {
  const title = cardHeading(run);
  const attitude = element("p", "", `UAP ${run.uapDigit}: ${run.worldView}`);
  const institutions = run.institutions.length === 0
    ? [element("p", "", "No institutes.")]
    : run.institutions.map(({ title: kind, uid, values }) => element("p", "card-institution",
      element("b", "", `${kind} ${uid}`), " ",
      values.map(({ code, value, text }) => (text === "" ? `${code} ${value}` : `${code} ${value}, ${text}`)).join(" · ")));
  return element("article", "card", title, attitude, ...institutions);
}

// Prints the list as the overview alone ("overview") or as every world's card ("reports"),
// headed as `about` says: {name, seed, link, fromFile, arrangement: {count, total, filters,
// order}}; `runs` are the worlds the overview shows, in its order.
export function printList(sheet, about, runs) {
  headSheets(sheet, about, runs);
  document.body.dataset.print = sheet;
  window.print();
}

// Heads the sheets and lays out the cards, for a print from the buttons or the browser's menu.
export function headSheets(sheet, about, runs) {
  const title = titleOf(about);
  sheetTitle.textContent = title;
  setRunningTitle(title);
  showWayBack(about);
  listCards.replaceChildren(...(sheet === "reports" ? runs.map(cardFor) : []));
}

window.addEventListener("afterprint", () => {
  delete document.body.dataset.print;
  listCards.replaceChildren();
});
