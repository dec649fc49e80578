// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A rolled list as the page shows it: the overview, one row a world, sortable by any column,
// filtered by institution kind or attitude band and searched by hex or name, and each world's
// report below it in the same order, each row leading to its report and back. Only what is shown
// changes: the roll itself, its saved bytes and its link never do. Sorting and filtering work on
// the runs themselves; the overview and the reports draw only what is in view (virtual_list.js),
// so that ten thousand worlds are as quick to show and arrange as forty.
import { fragmentFor } from "./address.js";
import { reportArticle } from "./sheet.js";
import { VirtualList } from "./virtual_list.js";

const byId = (id) => document.getElementById(id);
const overview = byId("Overview");
const overviewScroll = overview.parentElement;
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

// A column's order: each run's key, taken once a sort rather than at each of its comparisons, and
// how two keys compare.
const byText = (key) => ({ key, compare: (a, b) => a.localeCompare(b, "en") });
const byUap = { key: (run) => run.uap, compare: (a, b) => a - b };
// The institution kinds ([{kind, title}] from the core) and the overview's columns, each headed by
// the name the core gives it, once the core is in.
let kinds = [];
let columns = [];

// What is shown: the runs in the list's order, each {run, index}, run as list_jobs.js gives it,
// with the list's texts as the page shows them (`shown`), its report's length (`lines`) and the
// texts the search looks in (`searched`); how they are sorted; the entries in that order (null
// until asked for); and those the filters and the search keep, in that order, which the
// overview's rows and the reports show.
let shown = [];
let sortedBy = null;
let sorted = null;
let arranged = [];

// The page's address without its fragment. A link made relative to the page's own address would
// be read against it whole, and a list's address holds its packed worlds: hundreds of kilobytes
// for each link drawn.
function pageAddress() {
  return `${location.origin}${location.pathname}${location.search}`;
}

function cell(text, tag = "td") {
  const element = document.createElement(tag);
  element.textContent = text;
  return element;
}

// A link that moves the reader to `target()` and its focus there, leaving the address alone: it
// holds the roll. `block` is where the target stands in its scroller's view.
function placeLink(text, target, className, block) {
  const link = document.createElement("a");
  link.href = `${pageAddress()}#ListReports`;
  link.className = className;
  link.textContent = text;
  link.addEventListener("click", (event) => {
    event.preventDefault();
    const element = target();
    element.scrollIntoView({ block });
    element.focus({ preventScroll: true });
  });
  return link;
}

// The row at `position` in the overview, its world's name leading to its report.
function rowFor(position) {
  const { run } = arranged[position];
  const row = document.createElement("tr");
  row.setAttribute("aria-rowindex", String(position + 2));
  const name = document.createElement("th");
  name.append(placeLink(run.shown.name ?? "Unnamed", () => reports.shown(position), "to-report", "start"));
  name.scope = "row";
  row.append(cell(run.shown.hex ?? ""), name, cell(run.shown.uwp ?? ""), cell(run.uapDigit), cell(run.worldView));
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

// The report at `position`, leading back to its row; its link holds the UWP as the list gave it.
function articleFor(position) {
  const { run, index } = arranged[position];
  const inputs = run.uwp === null ? { population: run.population, law: run.law } : { uwp: run.uwp };
  const link = `${pageAddress()}${fragmentFor({ ...inputs, seed: run.seed })}`;
  const article = reportArticle({ heading: run.heading, link, text: run.body });
  article.tabIndex = -1;
  const heading = article.querySelector("h3");
  heading.after(placeLink("Back to the overview", () => rows.shown(position).querySelector("a"), "to-row", "center"), " ",
    rollAgainButton(index + 1, heading));
  return article;
}

// A spacer for the overview's rows not drawn: a row under no heading, heard by no one.
function rowSpacer() {
  const row = document.createElement("tr");
  row.className = "spacer";
  const filler = document.createElement("td");
  filler.colSpan = columns.length;
  row.append(filler);
  return row;
}

const rows = new VirtualList({
  scroller: overviewScroll, holder: overviewRows, spacer: rowSpacer, draw: rowFor, estimate: () => 20, overscan: 40,
});
const reports = new VirtualList({
  scroller: listReports, holder: listReports, spacer: () => document.createElement("div"), draw: articleFor,
  estimate: (position) => 15 * arranged[position].run.lines, overscan: 40,
});

// Gives the focus to the "Roll again" of the world at `place`, as it stands after a roll.
export function focusRollAgain(place) {
  const position = arranged.findIndex((entry) => entry.index === place - 1);
  if (position < 0) return;
  const article = reports.shown(position);
  const button = article.querySelector(".roll-again");
  button.scrollIntoView({ block: "nearest" });
  button.focus();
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
    sorted = null;
    arrange();
  });
  header.append(button);
  return header;
}

// Whether the filters and the search keep a world: a test of an entry, the filters and the
// search read once for all the worlds. The search looks for its text in the world's hex or name,
// as shown, in any case.
function keeps() {
  const kind = kindFilter.value;
  const band = attitudeFilter.value === "" ? null : Number(attitudeFilter.value);
  const wanted = overviewSearch.value.trim().toLowerCase();
  return ({ run }) => {
    const { institutions } = run;
    const kindKept = kind === "" || (kind === "None" ? institutions.length === 0 : institutions.some((institution) => institution.kind === kind));
    return kindKept && (band === null || run.attitudeBand === band) && (wanted === "" || run.searched.some((text) => text.includes(wanted)));
  };
}

// The worlds in the order asked for; worlds that sort alike keep the list's order.
function inOrder() {
  if (sorted !== null) return sorted;
  sorted = [...shown];
  if (sortedBy !== null) {
    const { key, compare } = columns[sortedBy.index];
    const keys = shown.map(({ run }) => key(run));
    const sign = sortedBy.descending ? -1 : 1;
    sorted.sort((a, b) => sign * compare(keys[a.index], keys[b.index]) || a.index - b.index);
  }
  return sorted;
}

// Shows the rows and reports of the worlds the filters and the search keep, in the order asked
// for, from the top.
function arrange() {
  [...overviewHead.cells].forEach((header, index) => {
    if (sortedBy?.index === index) header.setAttribute("aria-sort", sortedBy.descending ? "descending" : "ascending");
    else header.removeAttribute("aria-sort");
  });
  arranged = inOrder().filter(keeps());
  overview.setAttribute("aria-rowcount", String(arranged.length + 1));
  overviewScroll.scrollTop = 0;
  listReports.scrollTop = 0;
  rows.reset(arranged.length);
  reports.reset(arranged.length);
  drawSoon();
}

let rowsDue = false;
let reportsDue = false;

// Draws the rows once the arrangement is settled, after every filter changed at once (as
// clearing them does), and the reports in a task of their own after the rows, which are seen
// first: each task stays short. Whichever arrangement holds by then is drawn.
function drawSoon() {
  if (!rowsDue) {
    rowsDue = true;
    queueMicrotask(() => {
      rowsDue = false;
      rows.update();
    });
  }
  if (!reportsDue) {
    reportsDue = true;
    setTimeout(() => {
      reportsDue = false;
      reports.update();
    });
  }
}

// Draws every row the filters keep, for the overview's sheet, or again only those in view.
export function drawWholeOverview(whole) {
  rows.keepWhole(whole);
}

// The runs the overview shows, in its order, each with its list texts shown safely and every
// value of its institutions, for the cards.
export function runsShown() {
  return arranged.map(({ run }) => ({
    ...run,
    ...run.shown,
    institutions: run.institutions.map(({ valuesText, ...institution }) => ({ ...institution, values: JSON.parse(valuesText) })),
  }));
}

// What the overview shows of the roll: {count, total, filters, order}, filters being the words of
// each filter and the search in force, order the column sorted by (null for the list's order).
export function arrangement() {
  const filters = [kindFilter, attitudeFilter].filter((select) => select.value !== "")
    .map((select) => select.selectedOptions[0].textContent);
  const wanted = overviewSearch.value.trim();
  if (wanted !== "") filters.push(`hex or name with "${wanted}"`);
  const order = sortedBy === null ? null : `${columns[sortedBy.index].label}${sortedBy.descending ? ", descending" : ""}`;
  return { count: arranged.length, total: shown.length, filters, order };
}

// How many worlds the filters and the search keep, as a sentence, or null while none is asked for.
function filteredCount() {
  if (kindFilter.value === "" && attitudeFilter.value === "" && overviewSearch.value.trim() === "") return null;
  return `${arranged.length} of ${shown.length} worlds shown`;
}

function worldsText(count) {
  return count === 1 ? "1 world" : `${count} worlds`;
}

// Shows a roll's runs (the core's result: its runs, as the list has them, and the credits they
// share), with what the roll is: "12 worlds, rolled with seed 42", or "12 worlds from a link,
// rolled with seed 42". Sorting and filters are kept. The list's own texts are shown as each
// run's `shown` has them.
export function showRuns({ runs, credits }, seed, fromLink) {
  const caption = `${worldsText(runs.length)}${fromLink ? " from a link" : ""}, rolled with seed ${seed}`;
  overviewCaption.textContent = caption;
  listTitle.textContent = caption;
  shown = runs.map((run, index) => ({ run, index }));
  sorted = null;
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
  sorted = null;
  arranged = [];
  rows.reset(0);
  reports.reset(0);
  listCredits.textContent = "";
  showListLink(null);
}

// Heads the overview's columns and offers the kinds in the kind filter, by the names the core
// gives them: names as columnNames() gives them, kindList as kinds() does.
export function showColumns(names, kindList) {
  kinds = kindList;
  columns = [
    { label: names.hex, ...byText((run) => run.shown.hex ?? "") },
    { label: names.name, ...byText((run) => run.shown.name ?? "") },
    { label: names.uwp, ...byText((run) => run.shown.uwp ?? "") },
    { label: names.uap, ...byUap },
    { label: names.worldView, ...byUap },
    ...kinds.map(({ kind, title }) => ({ label: title, ...byText((run) => uidOf(run, kind)) })),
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
      arrange();
      told();
    });
  }
  overviewSearch.addEventListener("input", () => {
    arrange();
    told();
  });
}
