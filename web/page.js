// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's input sequence in the page: the banner, the population list, the law-level list
// and the report, with a link for every report. Each report is the core's, shown as it comes.
// Below it, the list's part (list.js), loaded once this part works; the address says which of the
// two shows a roll. "Input UWP" and the population list need no core, so they work at once on a
// page opened without a roll in its address; a law level chosen before the core is in shows its
// report when the core comes.
import { fragmentFor, readFragment } from "./address.js";
import { freshSeed, loadCore } from "./core.js";
import { LAW_LEVELS, POPULATION_DIGITS } from "./inputs.js";
import { keepUpToDate } from "./new_version.js";
import { download } from "./report_file.js";
import { reportArticle } from "./sheet.js";

const byId = (id) => document.getElementById(id);
const picture1 = byId("Picture1");
const covered = byId("covered");
const label1 = byId("Label1");
const list1 = byId("List1");
const label2 = byId("Label2");
const list2 = byId("List2");
const label3 = byId("Label3");
const text1 = byId("Text1");
const command1 = byId("Command1");
const command2 = byId("Command2");
const command3 = byId("Command3");
const command4 = byId("Command4");
const copyLink = byId("CopyLink");
const message = byId("Message");
const sheet = byId("Sheet");

// The inputs of the report shown, or null while none is, and its heading as the core gives it.
let shown = null;
let shownHeading = "";
let populationDigit = null;
// Counts what was asked of the page (a roll, an address followed, "Input UWP", a list rolled), so
// that what waited for the core is shown only if nothing was asked since.
let asked = 0;
// The list's part once it is in, and its loading.
let listPart = null;
let listLoading = null;
const COULD_NOT_LOAD = "Mindwell could not load its core; reload the page to try again.";

// A select box's choices (List1, List2: the population and law choices).
function fillChoices(choices, items) {
  choices.replaceChildren(...items.map((item) => new Option(item, item)));
}

function setChoicesEnabled(label, choices, enabled) {
  label.dataset.disabled = String(!enabled);
  choices.disabled = !enabled;
}

function setReportButtonsEnabled(enabled) {
  for (const button of [command2, command3, command4, copyLink]) button.disabled = !enabled;
}

// The text box shows a new text from its start, as the window's does.
function setText(text) {
  text1.value = text;
  text1.setSelectionRange(0, 0);
  text1.scrollTop = 0;
}

// The link that shows this report again.
function linkFor(inputs) {
  return new URL(fragmentFor(inputs), location.href).href;
}

// The sheet for the table holds the report shown, as the text box has it, or nothing.
function setSheet() {
  if (shown === null) {
    sheet.replaceChildren();
    return;
  }
  sheet.replaceChildren(reportArticle({ heading: shownHeading, link: linkFor(shown), text: text1.value }, "h2"));
}

function say(text) {
  message.textContent = text;
}

// The page as it opens: the banner over the lists, the heading and the text box.
function showStart() {
  shown = null;
  populationDigit = null;
  picture1.hidden = false;
  covered.hidden = true;
  fillChoices(list1, []);
  fillChoices(list2, []);
  setChoicesEnabled(label1, list1, false);
  setChoicesEnabled(label2, list2, false);
  label3.textContent = "World Psionic Institutes Details";
  setText("Text1");
  setReportButtonsEnabled(false);
  setSheet();
}

function loadListPart() {
  listLoading ??= import("./list.js").then((module) => {
    // A roll of the list takes the place of the window's report.
    module.setUpList(() => {
      asked += 1;
      if (shown !== null) showStart();
      say("");
    }, loadCore);
    listPart = module;
    return module;
  });
  return listLoading;
}

function clearList() {
  listPart?.clearList();
}

// The core, or null after saying that it could not be loaded.
async function coreOrNull() {
  try {
    return await loadCore();
  } catch {
    say(COULD_NOT_LOAD);
    return null;
  }
}

function uncover() {
  picture1.hidden = true;
  covered.hidden = false;
}

// "Input UWP", from any state.
function inputUwp() {
  asked += 1;
  say("");
  uncover();
  shown = null;
  setSheet();
  fillChoices(list1, []);
  fillChoices(list2, []);
  setReportButtonsEnabled(false);
  setChoicesEnabled(label1, list1, true);
  label3.textContent = "Instructions";
  setText("Input World Population Exponent.");
  fillChoices(list1, POPULATION_DIGITS);
  list1.focus();
}

function choosePopulation(digit) {
  populationDigit = digit;
  fillChoices(list1, [digit]);
  setChoicesEnabled(label1, list1, false);
  setChoicesEnabled(label2, list2, true);
  setText("Input World Law Level.");
  fillChoices(list2, LAW_LEVELS);
  list2.focus();
}

// Shows the report of these inputs and seed, with the lists showing the two choices (as the
// core has them, whatever form the link gave).
function showReport(core, inputs) {
  const result = inputs.uwp === undefined
    ? core.roll(inputs.population, inputs.law, inputs.seed)
    : core.rollUwp(inputs.uwp, inputs.seed);
  uncover();
  fillChoices(list1, [inputs.population]);
  fillChoices(list2, [inputs.law]);
  setChoicesEnabled(label1, list1, false);
  setChoicesEnabled(label2, list2, false);
  label3.textContent = "World Psionic Institutes Details";
  setText(result.report);
  setReportButtonsEnabled(true);
  shown = inputs;
  shownHeading = result.heading;
  setSheet();
  clearList();
}

// A new report with a fresh seed, in a history entry of its own, so that Back brings back the
// report before it. Resolves to whether it is shown: not when something else was asked for while
// it waited for the core.
async function rollAnew(chosen) {
  const inputs = { ...chosen, seed: freshSeed() };
  const ask = ++asked;
  const waiting = setTimeout(() => {
    if (ask === asked) say("The report comes as soon as Mindwell's core is in.");
  }, 100);
  const core = await coreOrNull();
  clearTimeout(waiting);
  if (core === null || ask !== asked) return false;
  showReport(core, inputs);
  history.pushState(inputs, "", fragmentFor(inputs));
  say("");
  return true;
}

async function chooseLaw(law) {
  fillChoices(list2, [law]);
  setChoicesEnabled(label2, list2, false);
  if (await rollAnew({ population: populationDigit, law })) text1.focus();
}

// What the address asks for: a report, the start, or the start with a message saying why not.
async function followAddress() {
  const ask = ++asked;
  const core = await loadCore();
  if (ask !== asked) return;
  const wanted = readFragment(location.hash, core);
  if (wanted.kind === "report") {
    showReport(core, wanted);
    say("");
    return;
  }
  showStart();
  if (wanted.kind === "list") {
    say((await (await loadListPart()).followList(core, wanted, history.state)) ?? "");
    return;
  }
  clearList();
  say(wanted.kind === "bad" ? wanted.message : "");
}

async function copyAddress() {
  const link = linkFor(shown);
  try {
    await navigator.clipboard.writeText(link);
    say("The link to this report is copied.");
  } catch {
    say(`The link could not be copied; it is: ${link}`);
  }
}

// A list's choice is made by a click, or by Enter or Space on the item the arrow keys or typing
// reached; moving through the list alone chooses nothing.
function onChoice(list, choose) {
  let movingByKey = false;
  list.addEventListener("keydown", (event) => {
    if ((event.key === "Enter" || event.key === " ") && list.value !== "") {
      event.preventDefault();
      choose(list.value);
    } else {
      movingByKey = true;
      setTimeout(() => { movingByKey = false; }, 0);
    }
  });
  list.addEventListener("change", () => {
    if (!movingByKey && list.value !== "") choose(list.value);
  });
}

onChoice(list1, (digit) => { if (list1.options.length > 1) choosePopulation(digit); });
onChoice(list2, (law) => { if (list2.options.length > 1) chooseLaw(law); });
command1.addEventListener("click", inputUwp);
command2.addEventListener("click", () => rollAnew(shown));
command3.addEventListener("click", () => download(text1.value, "mindwell-report.txt"));
command4.addEventListener("click", () => window.print());
copyLink.addEventListener("click", copyAddress);
text1.addEventListener("input", setSheet);
window.addEventListener("popstate", followAddress);

function windowPartReady() {
  command1.disabled = false;
  document.querySelector("main").setAttribute("aria-busy", "false");
}

// The core is asked for at once. A page opened at its start is in its start state already and
// works now; one whose address asks for a roll stays busy, with "Input UWP" disabled, until the
// core is in and the address is read, as a start made earlier would be undone by that roll.
const addressFollowed = location.hash.length <= 1 ? Promise.resolve() : followAddress();
addressFollowed.then(windowPartReady, () => {});
// Then, when the browser has nothing else to do, the list's part (busy until it works) and the
// worker that keeps the page offline, neither of which may share a phone's link with what the
// first report needs. Without a core no report can come: "Input UWP" is disabled again.
// A browser without idle callbacks, or one never idle for a second, does it at once.
const whenIdle = (task) => (window.requestIdleCallback ? requestIdleCallback(task, { timeout: 1000 }) : setTimeout(task));
Promise.all([loadCore(), addressFollowed]).then(
  () => whenIdle(() => {
    loadListPart().then(({ setListPartEnabled }) => {
      setListPartEnabled(true);
      byId("ListPart").setAttribute("aria-busy", "false");
    });
    keepUpToDate(byId("Update"), byId("UpdateNote"), byId("Reload"));
  }),
  () => {
    command1.disabled = true;
    say(COULD_NOT_LOAD);
  },
);
