// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// For all 100 population and law pairs the page's report is mindwell-cli's for the same inputs
// and seed, byte for byte: the bytes Save Details gives are the report and one more CR LF.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openServedPage } from "./support/browser.js";
import { builtName, cliReport, fragmentOf } from "./support/page_state.js";

const POPULATIONS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "A"];
const LAWS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "A+"];
const MAX_SEED = 2n ** 64n - 1n;

// A seed of its own for each pair, from 0 to the largest.
const CASES = POPULATIONS.flatMap((population, p) => LAWS.map((law, l) => {
  const index = BigInt(p * LAWS.length + l);
  return { population, law, seed: ((MAX_SEED * index) / 99n).toString() };
}));

let page;
let problems;
let close;

before(async () => {
  ({ page, problems, close } = await openServedPage());
});
after(() => close());

test("the page's report equals mindwell-cli's for every population and law", async () => {
  assert.equal(CASES.at(-1).seed, MAX_SEED.toString());
  for (const { population, law, seed } of CASES) {
    const name = `population ${population}, law ${law}, seed ${seed}`;
    // Through the start (no fragment), so that a report equal to the one before is still seen.
    await page.evaluate(() => { location.hash = ""; });
    await page.waitForFunction(() => document.getElementById("Text1").value === "Text1");
    await page.evaluate((fragment) => { location.hash = fragment; }, fragmentOf(population, law, seed));
    await page.waitForFunction(() => document.getElementById("Text1").value !== "Text1");
    // The bytes Save Details would download, made by the page's own module; the download itself
    // is tested once in the page's tests, as a hundred of them in a row make Chromium drop some.
    const saved = await page.evaluate(async (module) => {
      const { savedBytes } = await import(`./${module}`);
      return Array.from(savedBytes(document.getElementById("Text1").value));
    }, builtName("report_file.js"));
    assert.deepEqual(Buffer.from(saved), Buffer.from(`${cliReport(population, law, seed)}\r\n`, "utf8"), name);
  }
  assert.deepEqual(problems, []);
});
