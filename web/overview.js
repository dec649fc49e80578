// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A rolled list as the page shows it: the overview, one row a world, sortable by any column,
// filtered by institution kind or attitude band and searched by hex or name, and each world's
// report below it in the same order, each row leading to its report and back. Only what is shown
// changes: the roll itself, its saved bytes and its link never do.
import { fragmentFor } from "./address.js";
import { reportArticle } from "./sheet.js";

const byId = (id) => document.getElementById(id);
const overviewHead = byId("OverviewHead");
const overviewRows = byId("OverviewRows");
const overviewCaption = byId("OverviewCaption");
const listTitle = byId("ListTitle");
const listLink = byId("ListLink");
const listReports = byId("ListReports");
const listCredits = byId("ListCredits");
const kindFilter = byId("KindFilter");
const attitudeFilter = byId("AttitudeFilter");
const overviewSearch = byId("OverviewSearch");

function uidOf(run, kind) {
  return run.institutions.find((institution) => institution.kind === kind)?.uid ?? "";
}

const byText = (value) => (a, b) => value(a).localeCompare(value(b), "en");
const byUap = (a, b) => a.uap - b.uap;
// The institution kinds ([{kind, title}] from the core) and the overview's columns, each headed by
// the name the core gives it, once the core is in.
let kinds = [];
let columns = [];

// What is shown: the runs in the list's order with their row and report, and how they are sorted.
let shown = [];
let sortedBy = null;
// Each row's entry in `shown`.
const entryOf = new WeakMap();

function cell(text, tag = "td") {
  const element = document.createElement(tag);
  element.textContent = text;
  return element;
}

// A link that moves the reader to `target` and its focus there, leaving the address alone: it
// holds the roll.
function placeLink(text, target, className) {
  const link = document.createElement("a");
  link.href = "#ListReports";
  link.className = className;
  link.textContent = text;
  link.addEventListener("click", (event) => {
    event.preventDefault();
    target().scrollIntoView({ block: "start" });
    target().focus({ preventScroll: true });
  });
  return link;
}

// The row, its world's name leading to `article`.
function rowFor(run, article) {
  const row = document.createElement("tr");
  const name = document.createElement("th");
  name.append(placeLink(run.name ?? "Unnamed", () => article, "to-report"));
  name.scope = "row";
  row.append(cell(run.hex ?? ""), name, cell(run.uwp ?? ""), cell(run.uapDigit), cell(run.worldView));
  if (run.institutions.length === 0) {
    // Across every kind's column, under none of their headings.
    const none = cell("None");
    none.colSpan = kinds.length;
    none.className = "no-institution";
    row.append(none);
  } else {
    for (const { kind } of kinds) row.append(cell(uidOf(run, kind)));
  }
  return row;
}

// Told the place (from 1) of a world whose "Roll again" was pressed.
let onRollAgain = () => {};

// "Roll again" for the world at `place`, described by its report's heading.
function rollAgainButton(place, heading) {
  const button = document.createElement("button");
  button.type = "button";
  button.className = "roll-again";
  button.textContent = "Roll again";
  heading.id = `ReportHeading${place}`;
  button.setAttribute("aria-describedby", heading.id);
  button.addEventListener("click", () => onRollAgain(place));
  return button;
}

// uwp is the world's UWP as the list gave it, for its link; `row` is its row, which its report
// leads back to; `place` its place among the list's worlds, from 1.
function articleFor(run, uwp, row, place) {
  const inputs = uwp === null ? { population: run.population, law: run.law } : { uwp };
  const link = new URL(fragmentFor({ ...inputs, seed: run.seed }), location.href).href;
  const article = reportArticle({ heading: run.heading, link, text: run.body });
  article.tabIndex = -1;
  const heading = article.querySelector("h3");
  heading.after(placeLink("Back to the overview", () => row().querySelector("a"), "to-row"), " ",
    rollAgainButton(place, heading));
  return article;
}

// Gives the focus to the "Roll again" of the world at `place`, as it stands after a roll.
export function focusRollAgain(place) {
  const button = document.getElementById(`ReportHeading${place}`)?.parentElement.querySelector(".roll-again");
  button?.focus();
}

function sortButton(column, index) {
  const header = document.createElement("th");
  header.scope = "col";
  const button = document.createElement("button");
  button.type = "button";
  button.textContent = column.label;
  button.addEventListener("click", () => {
    const descending = sortedBy?.index === index && !sortedBy.descending;
    sortedBy = { index, descending };
    arrange();
  });
  header.append(button);
  return header;
}

// Whether the search's text is in the world's hex or name, as shown, in any case.
function found(run) {
  const wanted = overviewSearch.value.trim().toLowerCase();
  return wanted === "" || [run.hex, run.name].some((text) => text?.toLowerCase().includes(wanted));
}

function kept(entry) {
  const kind = kindFilter.value;
  const band = attitudeFilter.value;
  const institutions = entry.run.institutions;
  const kindKept = kind === "" || (kind === "None" ? institutions.length === 0 : institutions.some((institution) => institution.kind === kind));
  return kindKept && (band === "" || entry.run.attitudeBand === Number(band)) && found(entry.run);
}

// Hides the rows and reports the filters and the search leave out.
function filter() {
  for (const entry of shown) {
    const hidden = !kept(entry);
    entry.row.hidden = hidden;
    entry.article.hidden = hidden;
  }
}

// Puts rows and reports in the order asked for, hiding those the filters leave out; worlds that
// sort alike keep the list's order.
function arrange() {
  const entries = [...shown];
  if (sortedBy !== null) {
    const { order } = columns[sortedBy.index];
    const sign = sortedBy.descending ? -1 : 1;
    entries.sort((a, b) => sign * order(a.run, b.run) || a.index - b.index);
  }
  [...overviewHead.cells].forEach((header, index) => {
    if (sortedBy?.index === index) header.setAttribute("aria-sort", sortedBy.descending ? "descending" : "ascending");
    else header.removeAttribute("aria-sort");
  });
  filter();
  overviewRows.replaceChildren(...entries.map((entry) => entry.row));
  listReports.replaceChildren(...entries.map((entry) => entry.article));
}

// The runs the overview shows, in its order, each with its list texts shown safely.
export function runsShown() {
  return [...overviewRows.rows].map((row) => entryOf.get(row)).filter((entry) => !entry.row.hidden).map((entry) => entry.run);
}

// What the overview shows of the roll: {count, total, filters, order}, filters being the words of
// each filter and the search in force, order the column sorted by (null for the list's order).
export function arrangement() {
  const filters = [kindFilter, attitudeFilter].filter((select) => select.value !== "")
    .map((select) => select.selectedOptions[0].textContent);
  const wanted = overviewSearch.value.trim();
  if (wanted !== "") filters.push(`hex or name with "${wanted}"`);
  const order = sortedBy === null ? null : `${columns[sortedBy.index].label}${sortedBy.descending ? ", descending" : ""}`;
  return { count: shown.filter(kept).length, total: shown.length, filters, order };
}

// How many worlds the filters and the search keep, as a sentence, or null while none is asked for.
function filteredCount() {
  if (kindFilter.value === "" && attitudeFilter.value === "" && overviewSearch.value.trim() === "") return null;
  const count = shown.filter(kept).length;
  return `${count} of ${shown.length} worlds shown`;
}

function worldsText(count) {
  return count === 1 ? "1 world" : `${count} worlds`;
}

// Shows a roll's runs (the core's result: its runs, as the list has them, and the credits they
// share), with what the roll is: "12 worlds, rolled with seed 42", or "12 worlds from a link,
// rolled with seed 42". Sorting and filters are kept. The list's own texts are shown as
// shownSafely gives them.
export function showRuns({ runs, credits }, seed, fromLink, shownSafely) {
  const caption = `${worldsText(runs.length)}${fromLink ? " from a link" : ""}, rolled with seed ${seed}`;
  overviewCaption.textContent = caption;
  listTitle.textContent = caption;
  const safely = (text) => (text === null ? null : shownSafely(text));
  shown = runs.map((run, index) => {
    const safe = { ...run, name: safely(run.name), hex: safely(run.hex), uwp: safely(run.uwp) };
    const entry = { run: safe, index };
    entry.article = articleFor(safe, run.uwp, () => entry.row, index + 1);
    entry.row = rowFor(safe, entry.article);
    entryOf.set(entry.row, entry);
    return entry;
  });
  listCredits.textContent = runs.length === 0 ? "" : credits;
  arrange();
  return caption;
}

// The link of the roll shown, printed once at its head; null while it is being made.
export function showListLink(link) {
  listLink.textContent = link ?? "";
  if (link === null) listLink.removeAttribute("href");
  else listLink.href = link;
}

export function clearRuns() {
  shown = [];
  overviewRows.replaceChildren();
  listReports.replaceChildren();
  listCredits.textContent = "";
  showListLink(null);
}

// Heads the overview's columns and offers the kinds in the kind filter, by the names the core
// gives them: names as columnNames() gives them, kindList as kinds() does.
export function showColumns(names, kindList) {
  kinds = kindList;
  columns = [
    { label: names.hex, order: byText((run) => run.hex ?? "") },
    { label: names.name, order: byText((run) => run.name ?? "") },
    { label: names.uwp, order: byText((run) => run.uwp ?? "") },
    { label: names.uap, order: byUap },
    { label: names.worldView, order: byUap },
    ...kinds.map(({ kind, title }) => ({ label: title, order: byText((run) => uidOf(run, kind)) })),
  ];
  overviewHead.replaceChildren(...columns.map(sortButton));
  kindFilter.lastElementChild.before(...kinds.map(({ kind, title }) => new Option(title, kind)));
}

// Wires the overview's filters; onFilter is told the sentence filteredCount gives after a change,
// rollAgain the place of a world whose "Roll again" is pressed.
export function setUpOverview(onFilter, rollAgain) {
  onRollAgain = rollAgain;
  const told = () => onFilter(filteredCount() ?? `All ${worldsText(shown.length)} shown`);
  for (const select of [kindFilter, attitudeFilter]) {
    select.addEventListener("change", () => {
      filter();
      told();
    });
  }
  overviewSearch.addEventListener("input", () => {
    filter();
    told();
  });
}
