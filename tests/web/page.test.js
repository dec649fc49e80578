// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's states and transitions by real clicks and key presses, its links, its saved file,
// its printed form and its accessibility, in Debian's headless Chromium.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, afterEach, before, describe, test } from "node:test";

import { axeViolations } from "./support/axe.js";
import { closeTestBed, openTestBed, watchedPage } from "./support/browser.js";
import { listFragment } from "./support/lists.js";
import {
  CLI, PAGE_DIR, POPULATION, START, asShown, cliReport, fragmentOf, lawLevel, report, seedOf, state,
  waitForReport,
} from "./support/page_state.js";
import { servePage } from "./support/server.js";

let server;
let browser;
let context;
let page;
let problems;
let scratch;

// One browser and one page for all the tests: each test opens the page afresh.
before(async () => {
  ({ server, browser, scratch } = await openTestBed("mindwell-web-"));
  context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  ({ page, problems } = await watchedPage(context));
});
after(() => closeTestBed({ server, browser, scratch }));
// Whatever a test did, nothing may have been thrown or complained of in the console.
afterEach(() => {
  const seen = problems.splice(0);
  assert.deepEqual(seen, []);
});

// Loads the page anew at this fragment and waits until it has read its address.
async function open(fragment = "") {
  await page.goto("about:blank");
  await page.goto(server.url + fragment);
  await page.waitForSelector('main[aria-busy="false"]');
}


async function choose(listId, item) {
  await page.click(`#${listId} option[value="${item}"]`);
}

// Through the whole input sequence by mouse; gives the seed of the report shown.
async function rollByClicks(population, law) {
  await page.click("#Command1");
  await choose("List1", population);
  const before = page.url();
  await choose("List2", law);
  await waitForReport(page, before);
  return seedOf(page);
}

async function download(selector) {
  const [saved] = await Promise.all([page.waitForEvent("download"), page.click(selector)]);
  return readFileSync(await saved.path());
}

describe("states and transitions", () => {
  test("by clicks: start, population, law level, report, repeat and back to the start of input", async () => {
    await open();
    assert.deepEqual(await state(page), START);
    assert.deepEqual(await axeViolations(page), []);

    await page.click("#Command1");
    assert.deepEqual(await state(page), POPULATION);
    assert.deepEqual(await axeViolations(page), []);

    await choose("List1", "7");
    assert.deepEqual(await state(page), lawLevel("7"));
    assert.deepEqual(await axeViolations(page), []);

    let before = page.url();
    await choose("List2", "A+");
    await waitForReport(page, before);
    const first = seedOf(page);
    assert.deepEqual(await state(page), report("7", "A+", asShown(cliReport("7", "A+", first))));
    assert.deepEqual(await axeViolations(page), []);

    before = page.url();
    await page.click("#Command2");
    await waitForReport(page, before);
    const second = seedOf(page);
    assert.notEqual(second, first);
    assert.deepEqual(await state(page), report("7", "A+", asShown(cliReport("7", "A+", second))));

    await page.click("#Command1");
    assert.deepEqual(await state(page), POPULATION);
  });

  test("Input UWP while the law-level list waits empties it and leaves it enabled until a population is chosen", async () => {
    await open();
    await page.click("#Command1");
    await choose("List1", "3");
    await page.click("#Command1");
    const waiting = await state(page);
    assert.deepEqual(waiting.list2, { items: [], enabled: true, captionEnabled: true });
    assert.deepEqual(waiting.list1, POPULATION.list1);
    assert.deepEqual(await axeViolations(page), []);
    await choose("List1", "A");
    assert.deepEqual(await state(page), lawLevel("A"));
  });

  test("typed text stays until a choice replaces it", async () => {
    await open();
    await rollByClicks("5", "5");
    await page.fill("#Text1", "my own notes");
    await page.click("#Command3").catch(() => {});
    assert.equal(await page.inputValue("#Text1"), "my own notes");
    await page.click("#Command1");
    assert.equal(await page.inputValue("#Text1"), "Input World Population Exponent.");
  });

  test("by the keyboard alone, with the focus always visible", async () => {
    await open();
    const focused = () => page.evaluate(() => {
      const element = document.activeElement;
      const style = getComputedStyle(element);
      return { id: element.id, visible: element.matches(":focus-visible") && style.outlineStyle !== "none" && parseFloat(style.outlineWidth) >= 2 };
    });
    await page.keyboard.press("Tab");
    assert.deepEqual(await focused(), { id: "Command1", visible: true });
    await page.keyboard.press("Enter");
    assert.deepEqual(await state(page), POPULATION);
    assert.deepEqual(await focused(), { id: "List1", visible: true });
    // Moving through the list chooses nothing; Enter chooses.
    for (let i = 0; i < 7; i += 1) await page.keyboard.press("ArrowDown");
    assert.deepEqual((await state(page)).list1, POPULATION.list1);
    await page.keyboard.press("Enter");
    assert.deepEqual(await state(page), lawLevel("7"));
    assert.deepEqual(await focused(), { id: "List2", visible: true });
    // Typing an item's first letter reaches it; Space chooses it.
    await page.keyboard.press("a");
    let before = page.url();
    await page.keyboard.press(" ");
    await waitForReport(page, before);
    assert.deepEqual(await state(page), report("7", "A+", asShown(cliReport("7", "A+", seedOf(page)))));
    assert.deepEqual(await focused(), { id: "Text1", visible: true });
    await page.keyboard.press("Tab");
    assert.deepEqual(await focused(), { id: "Command1", visible: true });
    await page.keyboard.press("Tab");
    assert.deepEqual(await focused(), { id: "Command2", visible: true });
    before = page.url();
    await page.keyboard.press("Space");
    await waitForReport(page, before);
    for (const id of ["Command3", "Command4", "CopyLink"]) {
      await page.keyboard.press("Tab");
      assert.deepEqual(await focused(), { id, visible: true });
    }
  });
});

// Before the core is in: "Input UWP" and the population list work at once, and a law level chosen
// early shows its report when the core comes; whatever was asked since, a report waited for is
// shown only if it is still what the page was asked for.
describe("before the core is in", () => {
  // A fresh browser context, as on a first visit, over a phone's link: 150 ms round trip, 1.6
  // Mbit/s each way.
  async function firstVisitOnAPhone() {
    const phone = await browser.newContext({ viewport: { width: 360, height: 740 } });
    const { page: onPhone, problems: phoneProblems } = await watchedPage(phone);
    const cdp = await phone.newCDPSession(onPhone);
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions",
      { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8 });
    return { phone, onPhone, phoneProblems };
  }

  // The core's WebAssembly held back until released, so that every click comes before it.
  async function holdCore(context) {
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    await context.route("**/mindwell_core.*.wasm", async (route) => {
      await released;
      await route.continue();
    });
    return release;
  }

  const coreIn = (onPage) => onPage.evaluate(() =>
    performance.getEntriesByType("resource").some((entry) => entry.name.endsWith(".wasm")));

  test("clicked through as fast as the page lets on a phone's first visit, the report is mindwell-cli's", async () => {
    const { phone, onPhone, phoneProblems } = await firstVisitOnAPhone();
    await onPhone.goto(server.url, { waitUntil: "commit" });
    await onPhone.click("#Command1");
    await onPhone.click('#List1 option[value="7"]');
    await onPhone.click('#List2 option[value="A+"]');
    await waitForReport(onPhone, server.url);
    const seed = seedOf(onPhone);
    assert.deepEqual(await state(onPhone), report("7", "A+", asShown(cliReport("7", "A+", seed))));
    assert.deepEqual(phoneProblems, []);
    await phone.close();
  });

  test("a law level chosen before the core waits for it, and Input UWP meanwhile drops that report", async () => {
    const { phone, onPhone, phoneProblems } = await firstVisitOnAPhone();
    const release = await holdCore(phone);
    await onPhone.goto(server.url, { waitUntil: "commit" });
    await onPhone.click("#Command1");
    assert.deepEqual(await state(onPhone), POPULATION);
    await onPhone.click('#List1 option[value="7"]');
    await onPhone.click('#List2 option[value="A+"]');
    await onPhone.waitForFunction(() => document.getElementById("Message").textContent !== "");
    assert.deepEqual(await state(onPhone), {
      ...lawLevel("7"), list2: { items: ["A+"], enabled: false, captionEnabled: false },
      message: "The report comes as soon as Mindwell's core is in.",
    });
    // Started again: the report of 7 and A+ is no longer asked for.
    await onPhone.click("#Command1");
    await onPhone.click('#List1 option[value="3"]');
    await onPhone.click('#List2 option[value="5"]');
    assert.equal(await coreIn(onPhone), false);
    release();
    await waitForReport(onPhone, server.url);
    const seed = seedOf(onPhone);
    assert.match(onPhone.url(), /#population=3&law=5&seed=\d+$/);
    assert.deepEqual(await state(onPhone), report("3", "5", asShown(cliReport("3", "5", seed))));
    // One report, one history entry: Back leads to the start, not to the report dropped.
    await onPhone.goBack();
    await onPhone.waitForFunction(() => location.hash === "" && !document.getElementById("Picture1").hidden);
    assert.deepEqual(await state(onPhone), START);
    assert.deepEqual(phoneProblems, []);
    await phone.close();
  });
});

// While the page is coming in: its window's controls are in, the rest (its script with them) not
// yet. Every click counts: the last choice made is the report shown once the rest is in.
describe("before the rest of the page is in", () => {
  const CASES = [
    { clicks: ["#Command1", '#List1 option[value="7"]', '#List2 option[value="A+"]'], shows: ["7", "A+"] },
    {
      clicks: ["#Command1", '#List1 option[value="7"]', '#List2 option[value="A+"]',
        "#Command1", '#List1 option[value="3"]', '#List2 option[value="5"]'],
      shows: ["3", "5"],
    },
    // Input UWP again drops the report chosen before it.
    { clicks: ["#Command1", '#List1 option[value="7"]', '#List2 option[value="A+"]', "#Command1"], shows: null },
  ];
  for (const { clicks, shows } of CASES) {
    test(`${clicks.length} clicks show ${shows ? `the report of ${shows.join(" and ")}` : "the population list"}`, async () => {
      const held = await servePage(PAGE_DIR, { holdPageFrom: '<p id="Label4"' });
      const early = await browser.newContext();
      const { page: earlyPage, problems: earlyProblems } = await watchedPage(early);
      await earlyPage.goto(held.url, { waitUntil: "commit" });
      for (const target of clicks) await earlyPage.click(target);
      assert.equal(await earlyPage.evaluate(() => document.getElementById("Message")), null);
      held.releasePage();
      if (shows) {
        await waitForReport(earlyPage, held.url);
        const seed = seedOf(earlyPage);
        assert.deepEqual(await state(earlyPage), report(...shows, asShown(cliReport(...shows, seed))));
        // One report, one history entry.
        await earlyPage.goBack();
        await earlyPage.waitForFunction(() => location.hash === "" && !document.getElementById("Picture1").hidden);
      } else {
        await earlyPage.waitForSelector('#ListPart[aria-busy="false"]');
        assert.deepEqual(await state(earlyPage), POPULATION);
        assert.equal(new URL(earlyPage.url()).hash, "");
      }
      assert.deepEqual(earlyProblems, []);
      await early.close();
      await held.close();
    });
  }
});

test("a page whose core cannot be fetched says so, and Input UWP is disabled", async () => {
  const broken = await browser.newContext({ serviceWorkers: "block" });
  await broken.route("**/mindwell_core.*.wasm", (route) => route.abort());
  const { page: brokenPage, problems: brokenProblems } = await watchedPage(broken);
  await brokenPage.goto(server.url);
  await brokenPage.waitForFunction(() => document.getElementById("Message").textContent !== "");
  const shown = await state(brokenPage);
  assert.equal(shown.message, "Mindwell could not load its core; reload the page to try again.");
  assert.deepEqual({ ...shown, message: "", enabled: ["Command1"] }, START);
  assert.deepEqual(shown.enabled, []);
  // The loader's own complaints about the missing file are expected; nothing is thrown.
  assert.deepEqual(brokenProblems.filter((problem) => problem.startsWith("thrown")), []);
  await broken.close();
});

describe("links", () => {
  test("a link shows exactly its report, the one mindwell-cli prints for the same inputs and seed", async () => {
    const cases = [["7", "A+", "42"], ["1", "1", "0"], ["A", "9", "18446744073709551615"]];
    for (const [population, law, seed] of cases) {
      await open(fragmentOf(population, law, seed));
      await page.waitForFunction(() => document.getElementById("Text1").value.startsWith("PSIONIC"));
      assert.deepEqual(await state(page), report(population, law, asShown(cliReport(population, law, seed))),
        `${population} ${law} ${seed}`);
      assert.deepEqual(await axeViolations(page), []);
    }
  });

  test("a link takes what the command line takes: population 0 to G, law 0 to A+ in any case, or a whole UWP", async () => {
    // The link's fragment, the command line's arguments, and what the two lists show.
    const cases = [
      ["#population=0&law=0&seed=5", ["--population", "0", "--law", "0"], "0", "0"],
      ["#population=g&law=c&seed=6", ["--population", "g", "--law", "c"], "G", "A+"],
      ["#population=b&law=a%2b&seed=7", ["--population", "b", "--law", "a+"], "B", "A+"],
      ["#uwp=B867889-C&seed=42", ["--uwp", "B867889-C"], "8", "9"],
      ["#uwp=X867A7G-5&seed=18446744073709551615", ["--uwp", "X867A7G-5"], "A", "A+"],
    ];
    for (const [fragment, args, population, law] of cases) {
      await open(fragment);
      await page.waitForFunction(() => document.getElementById("Text1").value.startsWith("PSIONIC"));
      const seed = seedOf(page);
      const expected = execFileSync(CLI, [...args, "--seed", seed]).toString("utf8");
      assert.deepEqual(await state(page), report(population, law, asShown(expected)), fragment);
      // Repeat UWP rolls the same world anew, keeping the link's form.
      const before = page.url();
      await page.click("#Command2");
      await waitForReport(page, before);
      assert.equal(new URL(page.url()).hash.startsWith("#uwp="), fragment.startsWith("#uwp="), fragment);
      assert.equal(await page.inputValue("#Text1"), asShown(execFileSync(CLI, [...args, "--seed", seedOf(page)]).toString("utf8")));
    }
  });

  test("each new report has its own history entry: Back brings back the report before it", async () => {
    await open(fragmentOf("6", "4", "1234"));
    await page.waitForFunction(() => document.getElementById("Text1").value.startsWith("PSIONIC"));
    const linked = await page.inputValue("#Text1");
    const linkedUrl = page.url();
    let before = page.url();
    await page.click("#Command2");
    await waitForReport(page, before);
    const repeatedUrl = page.url();
    before = page.url();
    await page.click("#Command2");
    await waitForReport(page, before);

    await page.goBack();
    await page.waitForFunction((url) => location.href === url, repeatedUrl);
    assert.deepEqual(await state(page), report("6", "4", asShown(cliReport("6", "4", seedOf(page)))));
    await page.goBack();
    await page.waitForFunction((text) => document.getElementById("Text1").value === text, linked);
    assert.equal(page.url(), linkedUrl);
    assert.deepEqual(await state(page), report("6", "4", linked));
  });

  test("Copy link puts the report's address on the clipboard", async () => {
    await open();
    await rollByClicks("2", "8");
    await page.click("#CopyLink");
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), page.url());
    assert.equal((await state(page)).message, "The link to this report is copied.");
  });

  test("a bad fragment gives a clear message and the start state", async () => {
    const cases = [
      ["#population=H&law=1&seed=1", 'the population "H" is not one of 0 to 9 or A to G'],
      ["#population=10&law=1&seed=1", 'the population "10" is not one of 0 to 9 or A to G'],
      ["#population=7&law=X&seed=1", 'the law level "X" is not one of 0 to 9 or A+'],
      ["#population=7&law=-1&seed=1", 'the law level "-1" is not one of 0 to 9 or A+'],
      ["#uwp=B86788-C&seed=1", 'the UWP "B86788-C" is not accepted: '],
      ["#uwp=B867889-C&population=8&law=9&seed=1", "it should name a population, a law level and a seed"],
      ["#uwp=B867889-C&seed=x", 'the seed "x" is not a whole number'],
      ["#population=7&law=1&seed=18446744073709551616", 'the seed "18446744073709551616" is not a whole number from 0 to 18446744073709551615'],
      ["#population=7&law=1&seed=-1", 'the seed "-1" is not a whole number'],
      ["#population=7&law=1&seed=1.5", 'the seed "1.5" is not a whole number'],
      ["#population=7&law=1&seed=%2042", 'the seed " 42" is not a whole number'],
      ["#population=7&law=1&seed=", 'the seed "" is not a whole number'],
      ["#population=7&law=1", "it should name a population, a law level and a seed"],
      ["#population=7&law=1&seed=1&seed=2", "it should name a population, a law level and a seed"],
      ["#population=7&law=1&seed=1&colour=red", "it should name a population, a law level and a seed"],
      ["#population=%E0%A4%A&law=1&seed=1", "it should name a population, a law level and a seed"],
      // Bidirectional controls, which would draw the rest of the message reversed, as escapes.
      ["#population=%E2%80%AE7&law=1&seed=1", String.raw`the population "\u202E7" is not one of 0 to 9 or A to G`],
      ["#population=7&law=1&seed=%D8%9C%E2%80%8E%E2%80%8F%E2%80%AA%E2%80%AB%E2%80%AC%E2%80%AD%E2%80%AE%E2%81%A6%E2%81%A7%E2%81%A8%E2%81%A9",
        String.raw`the seed "\u061C\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069" is not a whole number`],
      ["#<script>alert(1)</script>", "it should name a population, a law level and a seed"],
      [`#population=7&law=1&seed=${"9".repeat(300)}`, "its address is too long"],
    ];
    for (const [fragment, why] of cases) {
      await open(fragment);
      await page.waitForFunction(() => document.getElementById("Message").textContent !== "");
      const shown = await state(page);
      assert.match(shown.message, new RegExp(`^This link shows no report: ${why.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}`), fragment);
      assert.deepEqual({ ...shown, message: "" }, START, fragment);
      assert.deepEqual(await axeViolations(page), []);
    }
    // Input UWP clears the message and starts as ever.
    await page.click("#Command1");
    assert.deepEqual(await state(page), POPULATION);
  });
});

describe("saving and printing", () => {
  test("Save Details downloads the text box's text with CR LF line ends, one final CR LF and UTF-8", async () => {
    await open();
    const seed = await rollByClicks("9", "2");
    const saved = await download("#Command3");
    assert.deepEqual(saved, Buffer.from(`${cliReport("9", "2", seed)}\r\n`, "utf8"));

    await page.fill("#Text1", "Größe: ½\nλ ✓\n");
    assert.deepEqual(await download("#Command3"), Buffer.from("Größe: ½\r\nλ ✓\r\n\r\n", "utf8"));
    assert.deepEqual(await state(page), { ...report("9", "2", "Größe: ½\nλ ✓\n") });
  });

  test("Print Details prints the sheet: the report headed by what it is for and its link, at 10 pt, within margins", async () => {
    await open();
    const seed = await rollByClicks("4", "A+");
    await page.evaluate(() => { window.printed = 0; window.print = () => { window.printed += 1; }; });
    await page.click("#Command4");
    assert.equal(await page.evaluate(() => window.printed), 1);
    assert.deepEqual(await state(page), report("4", "A+", asShown(cliReport("4", "A+", seed))));

    const pdf = join(scratch, "print.pdf");
    writeFileSync(pdf, await page.pdf({ format: "A4" }));
    const text = execFileSync("pdftotext", ["-layout", pdf, "-"]).toString("utf8");
    const expected = [`Population 4, law A+, run 1 of 1, seed ${seed}`, `${server.url}#population=4&law=A%2B&seed=${seed}`,
      ...cliReport("4", "A+", seed).split("\r\n").filter((line) => line !== "")];
    const printed = text.split("\n").map((line) => line.trim()).filter((line) => line !== "");
    assert.deepEqual(printed, expected);
    for (const control of ["Input UWP", "Repeat UWP", "Save Details", "Print Details", "Copy link", "UWP Population", "Written By", "Roll all"]) {
      assert.ok(!text.includes(control), control);
    }
    const fonts = execFileSync("pdffonts", [pdf]).toString("utf8").split("\n").slice(2).filter(Boolean);
    assert.ok(fonts.some((line) => /mono|courier/i.test(line)), fonts.join("\n"));
    // 10 point type or more: the words' boxes (pdftotext -bbox) are at least about 10 points high;
    // every word stands within the page's margins (A4 is 595 by 842 points; 15 mm is 42.5).
    const boxes = [...execFileSync("pdftotext", ["-bbox", pdf, "-"]).toString("utf8")
      .matchAll(/xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)"/g)].map((m) => m.slice(1).map(Number));
    assert.ok(boxes.length > 0);
    for (const [xMin, yMin, xMax, yMax] of boxes) {
      assert.ok(yMax - yMin >= 9.5, `a word ${yMax - yMin} points high`);
      assert.ok(xMin >= 42 && yMin >= 42 && xMax <= 553 && yMax <= 800, `a word at ${xMin} ${yMin} ${xMax} ${yMax}`);
    }
  });

  test("printing before any report shows prints nothing, not the placeholder or the instructions", async () => {
    await open();
    const pdf = join(scratch, "empty.pdf");
    for (const step of [async () => {}, () => page.click("#Command1"), () => choose("List1", "6")]) {
      await step();
      writeFileSync(pdf, await page.pdf({ format: "A4" }));
      assert.equal(execFileSync("pdftotext", [pdf, "-"]).toString("utf8").replace(/[\s\f]/g, ""), "");
    }
  });
});

describe("on a phone", () => {
  test("at 360 px wide the lists, the report and the buttons fit the screen, large enough to tap", async () => {
    await context.close();
    context = await browser.newContext({ viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    ({ page, problems } = await watchedPage(context));
    await open();
    await page.tap("#Command1");
    await page.tap('#List1 option[value="8"]');
    const before = page.url();
    await page.tap('#List2 option[value="3"]');
    await waitForReport(page, before);
    assert.deepEqual(await state(page), report("8", "3", asShown(cliReport("8", "3", seedOf(page)))));
    const layout = await page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect();
      return {
        scrollWidth: document.scrollingElement.scrollWidth,
        boxes: ["List1", "List2", "Text1", "Command1", "Command2", "Command3", "Command4", "CopyLink"]
          .map((id) => ({ id, left: box(id).left, right: box(id).right, height: box(id).height })),
        textSize: parseFloat(getComputedStyle(document.getElementById("Text1")).fontSize),
      };
    });
    assert.ok(layout.scrollWidth <= 360, `the page is ${layout.scrollWidth} px wide`);
    for (const { id, left, right, height } of layout.boxes) {
      assert.ok(left >= 0 && right <= 360, `${id} from ${left} to ${right}`);
      assert.ok(height >= 44, `${id} is ${height} px high`);
    }
    assert.ok(layout.textSize >= 12);
    assert.deepEqual(await axeViolations(page), []);

    // A list's roll fits the screen too, its buttons large enough to tap.
    await open(listFragment("Hex\tName\tUWP\n0101\tKestrel Landing\tC430698-9\n0304\t\tX867A75-5\n", "42"));
    await page.waitForFunction(() => !document.getElementById("ListResult").hidden);
    const list = await page.evaluate(() => ({
      scrollWidth: document.scrollingElement.scrollWidth,
      buttons: [...document.querySelectorAll(".list-buttons button:not([hidden]), .roll-again")].map((button) => button.getBoundingClientRect().height),
    }));
    assert.ok(list.scrollWidth <= 360, `the page is ${list.scrollWidth} px wide`);
    assert.ok(list.buttons.every((height) => height >= 44), list.buttons.join(" "));
    assert.deepEqual(await axeViolations(page), []);
  });
});
