// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's core reads and rolls lists exactly as mindwell-cli does: for the sample lists of
// every layout (tests/lists/samples) and several seeds, the text and the table the page saves from
// rollList's result are the bytes mindwell-cli writes, each run holds what its JSON line holds and
// is headed as its header line, its bad lines are the lines mindwell-cli reports, and the worlds of
// its link roll to the same result. One world's roll and the typed inputs too.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, test } from "node:test";

import { openServedPage } from "./support/browser.js";
import { CLI, builtName } from "./support/page_state.js";
import { KIND_TITLES, reportedValues } from "./support/report_values.js";

const SAMPLES = resolve(dirname(fileURLToPath(import.meta.url)), "../lists/samples");
// Text lists: a workbook is made a list as the page opens it (list.test.js), before rollList.
const FILES = readdirSync(SAMPLES).filter((file) => !file.endsWith(".xlsx")).sort();
const SEEDS = ["1", "42", "18446744073709551615"];

function cli(args) {
  const result = spawnSync(CLI, args);
  return { out: result.stdout.toString("utf8"), err: result.stderr.toString("utf8") };
}

let page;
let problems;
let close;

before(async () => {
  ({ page, problems, close } = await openServedPage());
});
after(() => close());

// Calls the core's function by name in the page, with these arguments.
function core(name, ...args) {
  return page.evaluate(async ([module, name, args]) => {
    const { loadCore } = await import(`./${module}`);
    return (await loadCore())[name](...args);
  }, [builtName("core.js"), name, args]);
}

// A list's roll as the page saves it: Save all's and Save table's text, and the rest of the core's
// result.
function rolledList(name, ...args) {
  return page.evaluate(async ([module, name, args]) => {
    const { loadCore } = await import(`./${module}`);
    const result = (await loadCore())[name](...args);
    if (result === null) return null;
    const { savedText, savedTable, ...rest } = result;
    const decoder = new TextDecoder("utf-8", { fatal: true });
    return { result: rest, text: decoder.decode(savedText), table: decoder.decode(savedTable) };
  }, [builtName("core.js"), name, args]);
}

// The attitude band of a UAP: 0 to 3, 4 to 6, 7 and above.
const band = (uap) => (uap <= 3 ? 0 : uap <= 6 ? 1 : 2);

// What a run's JSON line says of what the page shows.
function shownOfJson(line) {
  const run = JSON.parse(line);
  const values = reportedValues(run.report);
  return {
    name: run.world, hex: run.hex, population: run.population, law: run.law, seed: run.seed, run: run.run,
    report: run.report, uap: run.uap, uapDigit: run.uap_digit, worldView: run.world_view, attitudeBand: band(run.uap),
    institutions: run.institutions.map(({ kind, uid }, at) => ({ kind, title: KIND_TITLES[kind], uid, values: values[at] })),
  };
}

// The header lines of mindwell-cli's text output, without their "# ".
function headerLines(text) {
  return text.split("\r\n").filter((line) => line.startsWith("# ")).map((line) => line.slice(2));
}

test("worlds rolled again give the bytes of mindwell-cli --again, from a list and from its link", async () => {
  const path = resolve(SAMPLES, "columns.txt");
  const list = readFileSync(path, "utf8");
  for (const again of ["1", "2,1,2"]) {
    const rolled = await rolledList("rollList", list, "42", again);
    const text = cli(["--worlds", path, "--seed", "42", "--again", again]);
    assert.equal(rolled.text, text.out, again);
    assert.equal(rolled.table, cli(["--worlds", path, "--seed", "42", "--again", again, "--format", "csv"]).out, again);
    assert.deepEqual((await rolledList("rollLinkedList", rolled.result.link, "42", again)).text, rolled.text, again);
  }
  assert.deepEqual(problems, []);
});

test("rollList gives the bytes mindwell-cli writes for every layout and seed", async () => {
  for (const file of FILES) {
    const path = resolve(SAMPLES, file);
    const list = readFileSync(path, "utf8");
    for (const seed of SEEDS) {
      const rolled = await rolledList("rollList", list, seed, "");
      const text = cli(["--worlds", path, "--seed", seed]);
      const json = cli(["--worlds", path, "--seed", seed, "--format", "json"]);
      const table = cli(["--worlds", path, "--seed", seed, "--format", "csv"]);
      assert.equal(rolled.text, text.out, `${file}, seed ${seed}`);
      assert.equal(rolled.table, table.out, `${file}, seed ${seed}, table`);
      const { runs, credits } = rolled.result;
      const shown = runs.map(({ name, hex, population, law, seed: runSeed, run, body, uap, uapDigit, worldView, attitudeBand, institutions }) =>
        ({ name, hex, population, law, seed: runSeed, run, report: `${body}\r\n\r\n${credits}`, uap, uapDigit, worldView, attitudeBand, institutions }));
      assert.deepEqual(shown, json.out.split("\n").filter((line) => line !== "").map(shownOfJson), `${file}, seed ${seed}, JSON`);
      assert.deepEqual(runs.map(({ heading }) => heading), headerLines(text.out), `${file}, seed ${seed}, headings`);
      const reported = rolled.result.badLines.map(({ line, reason }) => `${path}:${line}: ${reason}\n`);
      assert.equal(reported.join(""), text.err, `${file}: the bad lines`);
      assert.equal(rolled.result.badLineCount, rolled.result.badLines.length, `${file}: the bad lines counted`);

      const linked = await rolledList("rollLinkedList", rolled.result.link, seed, "");
      const withoutBadLines = (roll) => ({ ...roll, result: { ...roll.result, badLines: [], badLineCount: 0 } });
      assert.deepEqual(withoutBadLines(linked), withoutBadLines(rolled),
        `${file}, seed ${seed}, from its link`);
    }
  }
  assert.equal(await core("rollList", "Veyrin B867889-C\n", "-1", ""), null);
  assert.equal(await core("rollLinkedList", "Hex\tName\tUWP\n\tVeyrin\tB867889-C\n", "-1", ""), null);
  // Worlds rolled again: a place past the list's end, or no place at all, is no roll.
  for (const again of ["2", "0", "1,", "x"]) {
    assert.equal(await core("rollList", "Veyrin B867889-C\n", "1", again), null, again);
    assert.equal(await core("rollLinkedList", "Hex\tName\tUWP\n\tVeyrin\tB867889-C\n", "1", again), null, again);
  }
  for (const damaged of ["Name\tUWP\nVeyrin\tB867889-C\n", "Hex\tName\tUWP\n\tVeyrin\tB867889-C", "Hex\tName\tUWP\n\tVey\\qrin\tB867889-C\n",
    "Hex\tName\tUWP\n\tVeyrin\tb867889-c\n", "Hex\tName\tUWP\n\tVeyrin\t\n", "Hex\tName\tUWP\n\tVeyrin\tB867889-C\tNi\n"]) {
    assert.equal(await core("rollLinkedList", damaged, "1", ""), null, damaged);
  }
  assert.deepEqual(problems, []);
});

test("roll gives mindwell-cli's JSON line and report, and the inputs are taken as it takes them", async () => {
  for (const [population, law, seed] of [["0", "0", "0"], ["G", "A+", "18446744073709551615"], ["7", "5", "42"]]) {
    const rolled = await core("roll", population, law, seed);
    const args = ["--population", population, "--law", law, "--seed", seed];
    assert.equal(rolled.report, cli(args).out);
    assert.equal(`${rolled.json}\n`, cli([...args, "--format", "json"]).out);
    assert.equal(JSON.parse(rolled.json).report, rolled.report);
  }
  assert.equal((await core("roll", "7", "a", "42")).heading, "population 7, law A+, run 1 of 1, seed 42");
  const byUwp = await core("rollUwp", "c430698-9", "42");
  assert.equal(byUwp.report, cli(["--uwp", "C430698-9", "--seed", "42"]).out);
  assert.equal(byUwp.heading, "UWP C430698-9 (population 6, law 8), run 1 of 1, seed 42");
  assert.equal(await core("rollUwp", "C43H698-9", "42"), null);
  assert.equal(await core("rollUwp", "C430698-9", "-1"), null);
  assert.equal(await core("roll", "1", "1", "18446744073709551616"), null);
  assert.equal(await core("parsePopulation", "g"), "G");
  assert.equal(await core("parsePopulation", "H"), null);
  assert.equal(await core("parseLaw", "c"), "A+");
  assert.equal(await core("parseLaw", "A-"), null);
  assert.deepEqual(await core("parseUwp", "c430698-9"), { uwp: "C430698-9", population: "6", law: "8" });
  const bad = await core("parseUwp", "C43H698-9");
  assert.ok(cli(["--uwp", "C43H698-9"]).err.endsWith(`: ${bad.error}\n`), bad.error);
  assert.deepEqual(problems, []);
});
