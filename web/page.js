// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the page: its reports, each the core's, shown as it comes, with a link for every
// report. Below it, the list's part (list.js), loaded once this part works; the address says which
// of the two shows a roll. "Input UWP" and the lists are start.js's, which work at once on a page
// opened without a roll in its address; a law level chosen before the core is in shows its report
// when the core comes.
import { fragmentFor, readFragment } from "./address.js";
import { freshSeed, loadCore } from "./core.js";
import {
  LAW_CHOSEN, command1, command2, command3, command4, copyLink, covered, fillChoices, label1, label2,
  label3, list1, list2, openedAtStart, picture1, setChoicesEnabled, setReportButtonsEnabled, setText,
  takeChosen, text1, uncover,
} from "./input_steps.js";
import { keepUpToDate } from "./new_version.js";
import { download } from "./report_file.js";
import { reportArticle } from "./sheet.js";

const byId = (id) => document.getElementById(id);
const message = byId("Message");
const sheet = byId("Sheet");

// The inputs of the report shown, or null while none is, and its heading as the core gives it.
let shown = null;
let shownHeading = "";
// Counts what was asked of the page (a roll, an address followed, "Input UWP", a list rolled), so
// that what waited for the core is shown only if nothing was asked since.
let asked = 0;
// The list's part once it is in, and its loading.
let listPart = null;
let listLoading = null;
const COULD_NOT_LOAD = "Mindwell could not load its core; reload the page to try again.";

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

// "Input UWP", from any state: the population list is start.js's; here the report shown is let
// go, and any waiting for the core with it.
function inputUwp() {
  asked += 1;
  say("");
  shown = null;
  setSheet();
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

// The report of the population and law level chosen, if one was chosen and not yet taken.
async function rollChosen() {
  const chosen = takeChosen();
  if (chosen !== null && await rollAnew(chosen)) text1.focus();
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

command1.addEventListener("click", inputUwp);
list2.addEventListener(LAW_CHOSEN, rollChosen);
// A law level may have been chosen before this script ran.
rollChosen();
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
const addressFollowed = openedAtStart() ? Promise.resolve() : followAddress();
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
