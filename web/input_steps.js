// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls, and the steps of its input sequence that need no core: "Input UWP" shows
// the population list, a population the law-level list. start.js takes these steps while the rest
// of the page is still coming in; page.js, which rolls, shares the controls' helpers.
import { LAW_LEVELS, POPULATION_DIGITS } from "./inputs.js";

const byId = (id) => document.getElementById(id);
export const picture1 = byId("Picture1");
export const covered = byId("covered");
export const label1 = byId("Label1");
export const list1 = byId("List1");
export const label2 = byId("Label2");
export const list2 = byId("List2");
export const label3 = byId("Label3");
export const text1 = byId("Text1");
export const command1 = byId("Command1");
export const command2 = byId("Command2");
export const command3 = byId("Command3");
export const command4 = byId("Command4");
export const copyLink = byId("CopyLink");

// Whether the page was opened at its start: its address asks for no roll, which page.js reads.
export function openedAtStart() {
  return location.hash.length <= 1;
}

// A law level chosen asks page.js for a report: this event on List2 says so. start.js and page.js
// are scripts of their own, so the choice waits on List2 itself (data-chosen) until page.js takes
// it, even one made before page.js ran.
export const LAW_CHOSEN = "lawchosen";

// A select box's choices (List1, List2: the population and law choices).
export function fillChoices(choices, items) {
  choices.replaceChildren(...items.map((item) => new Option(item, item)));
}

export function setChoicesEnabled(label, choices, enabled) {
  label.dataset.disabled = String(!enabled);
  choices.disabled = !enabled;
}

export function setReportButtonsEnabled(enabled) {
  for (const button of [command2, command3, command4, copyLink]) button.disabled = !enabled;
}

// The text box shows a new text from its start, as the window's does.
export function setText(text) {
  text1.value = text;
  text1.setSelectionRange(0, 0);
  text1.scrollTop = 0;
}

// The lists and the text box in the banner's place.
export function uncover() {
  picture1.hidden = true;
  covered.hidden = false;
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

// "Input UWP", from any state; page.js lets go of the report shown, if any.
function showPopulationList() {
  delete list2.dataset.chosen;
  uncover();
  fillChoices(list2, []);
  setReportButtonsEnabled(false);
  setChoicesEnabled(label1, list1, true);
  label3.textContent = "Instructions";
  setText("Input World Population Exponent.");
  fillChoices(list1, POPULATION_DIGITS);
  list1.focus();
}

function showLawList(digit) {
  fillChoices(list1, [digit]);
  setChoicesEnabled(label1, list1, false);
  setChoicesEnabled(label2, list2, true);
  setText("Input World Law Level.");
  fillChoices(list2, LAW_LEVELS);
  list2.focus();
}

function chooseLaw(law) {
  fillChoices(list2, [law]);
  setChoicesEnabled(label2, list2, false);
  list2.dataset.chosen = law;
  list2.dispatchEvent(new Event(LAW_CHOSEN));
}

// The population and law level chosen and not yet taken, taken; or null.
export function takeChosen() {
  const law = list2.dataset.chosen;
  if (law === undefined) return null;
  delete list2.dataset.chosen;
  // The population list holds only the digit chosen.
  return { population: list1.options[0].value, law };
}

// The steps above, on the controls. A list's choice counts while it offers more than one item.
export function takeInputSteps() {
  command1.addEventListener("click", showPopulationList);
  onChoice(list1, (digit) => { if (list1.options.length > 1) showLawList(digit); });
  onChoice(list2, (law) => { if (list2.options.length > 1) chooseLaw(law); });
}
