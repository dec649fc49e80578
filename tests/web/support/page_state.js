// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page shows, read the way a user sees it, to compare with the window's states.
import { execFileSync } from "node:child_process";
import { readdirSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
// The built page (scripts/web.sh) and mindwell-cli, given by the test command.
export const PAGE_DIR = resolve(here, "../../..", process.env.MINDWELL_PAGE ?? "build-web/web");
export const CLI = process.env.MINDWELL_CLI;

// The name a file of the page has in the built folder, where it is named by its content's hash:
// "report_file.js" is served as report_file.0123456789.js.
export function builtName(name, folder = PAGE_DIR) {
  const dot = name.lastIndexOf(".");
  const [stem, suffix] = [name.slice(0, dot), name.slice(dot)];
  const found = readdirSync(folder).filter((file) => file.startsWith(`${stem}.`) &&
    file.endsWith(suffix) && /^[0-9a-f]{10}$/.test(file.slice(stem.length + 1, -suffix.length)));
  if (found.length !== 1) throw new Error(`${folder} has ${found.length} files named like ${name}`);
  return found[0];
}

// The report mindwell-cli prints for these inputs and seed: its bytes as a string.
export function cliReport(population, law, seed) {
  return execFileSync(CLI, ["--population", population, "--law", law, "--seed", seed]).toString("utf8");
}

export function fragmentOf(population, law, seed) {
  return `#population=${encodeURIComponent(population)}&law=${encodeURIComponent(law)}&seed=${seed}`;
}

export function state(page) {
  return page.evaluate(() => {
    const byId = (id) => document.getElementById(id);
    const shown = (id) => byId(id).checkVisibility();
    const items = (id) => [...byId(id).options].map((option) => option.text);
    return {
      banner: shown("Picture1"),
      textBox: shown("Text1"),
      heading: shown("Label3") ? byId("Label3").textContent : null,
      text: byId("Text1").value,
      list1: { items: items("List1"), enabled: !byId("List1").disabled, captionEnabled: byId("Label1").dataset.disabled === "false" },
      list2: { items: items("List2"), enabled: !byId("List2").disabled, captionEnabled: byId("Label2").dataset.disabled === "false" },
      enabled: ["Command1", "Command2", "Command3", "Command4", "CopyLink"].filter((id) => !byId(id).disabled),
      message: byId("Message").textContent,
    };
  });
}

// The page's states as the window has them.
const DIGITS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "A"];
const LAWS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "A+"];
const off = (items = []) => ({ items, enabled: false, captionEnabled: false });
export const START = {
  banner: true, textBox: false, heading: null, text: "Text1",
  list1: off(), list2: off(), enabled: ["Command1"], message: "",
};
export const POPULATION = {
  banner: false, textBox: true, heading: "Instructions", text: "Input World Population Exponent.",
  list1: { items: DIGITS, enabled: true, captionEnabled: true }, list2: off(), enabled: ["Command1"], message: "",
};
export function lawLevel(population) {
  return {
    ...POPULATION, text: "Input World Law Level.",
    list1: off([population]), list2: { items: LAWS, enabled: true, captionEnabled: true },
  };
}
export function report(population, law, text) {
  return {
    banner: false, textBox: true, heading: "World Psionic Institutes Details", text,
    list1: off([population]), list2: off([law]),
    enabled: ["Command1", "Command2", "Command3", "Command4", "CopyLink"], message: "",
  };
}

// The report as the text box holds it: a text box's value has LF line ends only.
export function asShown(crLfText) {
  return crLfText.replaceAll("\r\n", "\n");
}

// The seed of the report the address names.
export function seedOf(page) {
  return new URL(page.url()).hash.match(/seed=(\d+)/)[1];
}

// Waits for the report the address names to be shown.
export async function waitForReport(page, previousUrl) {
  await page.waitForFunction((before) => location.href !== before && location.hash.includes("seed="), previousUrl);
  await page.waitForFunction(() => document.getElementById("Text1").value.startsWith("PSIONIC"));
}
