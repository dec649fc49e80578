// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's input sequence in the page: the banner, the population list, the law-level list
// and the report, with a link for every report. Each report is the core's, shown as it comes.
// Below it, the list's part (list.js); the address says which of the two shows a roll.
import { fragmentFor, readFragment } from "./address.js";
import { freshSeed, loadCore } from "./core.js";
import { LAW_LEVELS, POPULATION_DIGITS } from "./inputs.js";
import { keepUpToDate } from "./new_version.js";
import { clearList, followList, setListPartEnabled, setUpList } from "./list.js";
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

function uncover() {
  picture1.hidden = true;
  covered.hidden = false;
}

// "Input UWP", from any state.
function inputUwp() {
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
// report before it.
async function rollAnew(chosen) {
  const inputs = { ...chosen, seed: freshSeed() };
  showReport(await loadCore(), inputs);
  history.pushState(inputs, "", fragmentFor(inputs));
  say("");
}

async function chooseLaw(law) {
  fillChoices(list2, [law]);
  setChoicesEnabled(label2, list2, false);
  await rollAnew({ population: populationDigit, law });
  text1.focus();
}

// What the address asks for: a report, the start, or the start with a message saying why not.
async function followAddress() {
  const core = await loadCore();
  const wanted = readFragment(location.hash, core);
  if (wanted.kind === "report") {
    showReport(core, wanted);
    say("");
    return;
  }
  showStart();
  if (wanted.kind === "list") {
    say((await followList(core, wanted, history.state)) ?? "");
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
// A roll of the list takes the place of the window's report.
setUpList(() => {
  if (shown !== null) showStart();
  say("");
});

// Busy, with "Input UWP" disabled, until the core is in and the address is read: a start made
// earlier would be undone by the start state.
followAddress().then(
  () => {
    command1.disabled = false;
    setListPartEnabled(true);
    document.querySelector("main").setAttribute("aria-busy", "false");
  },
  () => say("Mindwell could not load its core; reload the page to try again."),
);

keepUpToDate(byId("Update"), byId("UpdateNote"), byId("Reload"));
