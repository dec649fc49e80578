// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list's part of the page: every format the reader knows, opened or pasted, rolled to the
// same bytes as `mindwell-cli --worlds FILE --seed S` (and its table as `--format csv`); its
// links, fresh and broken; its history; large lists and the page's limits.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { after, afterEach, before, describe, test } from "node:test";

import { axeViolations } from "./support/axe.js";
import { closeTestBed, openTestBed, watchedPage } from "./support/browser.js";
import { SAMPLES, listFragment, plainList, sectorList, unlinkableList } from "./support/lists.js";
import { CLI } from "./support/page_state.js";

let server;
let browser;
let context;
let page;
let problems;
let scratch;

before(async () => {
  ({ server, browser, scratch } = await openTestBed("mindwell-list-"));
  for (const { file, bytes } of SAMPLES) writeFileSync(join(scratch, file), bytes);
  context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  ({ page, problems } = await watchedPage(context));
});
after(() => closeTestBed({ server, browser, scratch }));
afterEach(() => {
  assert.deepEqual(problems.splice(0), []);
});

// What mindwell-cli writes for this list file and seed: standard output's bytes and the bad
// lines' messages, each without the file's folder.
function cliList(path, seed, format = "text", more = []) {
  const run = spawnSync(CLI, ["--worlds", path, "--seed", seed, "--format", format, ...more], { maxBuffer: 256 * 1024 * 1024 });
  const messages = run.stderr.toString("utf8").split("\n").filter((line) => line !== "")
    .map((line) => line.replace(`${scratch}/`, ""));
  return { stdout: run.stdout, messages };
}

// Each report as the list shows it: without the credits every report closes with, shown once
// for the list.
function cliReports(path, seed) {
  return cliList(path, seed, "json").stdout.toString("utf8").split("\n").filter((line) => line !== "")
    .map((line) => JSON.parse(line).report.split(/(\r\n)+Created using /)[0]);
}

async function openAt(onPage, url) {
  await onPage.goto("about:blank");
  await onPage.goto(url);
  await onPage.waitForSelector('#ListPart[aria-busy="false"]');
}

// Waits until a roll whose address differs from `previousUrl` is shown.
async function waitForRoll(onPage, previousUrl) {
  await onPage.waitForFunction((url) => location.href !== url && location.hash.startsWith("#list="), previousUrl);
  await onPage.waitForFunction(() => !document.getElementById("ListResult").hidden);
}

async function rollAll(button = "#RollAll") {
  const previous = page.url();
  await page.click(button);
  await waitForRoll(page, previous);
  return new URL(page.url()).hash.match(/seed=(\d+)$/)[1];
}

async function openFile(file) {
  await page.setInputFiles("#ListFile", join(scratch, file));
  await page.waitForFunction((name) => document.getElementById("ListMessage").textContent.includes(name), file);
}

// The roll as the page shows it.
function shownRoll(onPage) {
  return onPage.evaluate(() => {
    const texts = (selector) => [...document.querySelectorAll(selector)].map((element) => element.textContent);
    return {
      caption: document.getElementById("OverviewCaption").textContent,
      rows: [...document.querySelectorAll("#OverviewRows tr")].map((row) => [...row.cells].map((cell) => cell.textContent)),
      headings: texts("#ListReports h3"),
      reports: texts("#ListReports pre"),
      badLines: texts("#BadLines li .bad-line-message"),
    };
  });
}

async function saveAll(onPage, button = "#SaveAll") {
  const [saved] = await Promise.all([onPage.waitForEvent("download"), onPage.click(button)]);
  return readFileSync(await saved.path());
}


describe("byte identity with mindwell-cli", () => {
  for (const { file } of SAMPLES) {
    test(`${file}: Save all, the reports and the bad lines, here and from the copied link in a fresh page`, async () => {
      await openAt(page, server.url);
      await openFile(file);
      const seed = await rollAll();
      const path = join(scratch, file);
      const cli = cliList(path, seed);
      assert.deepEqual(await saveAll(page), cli.stdout);
      assert.deepEqual(await saveAll(page, "#SaveTable"), cliList(path, seed, "csv").stdout);
      const shown = await shownRoll(page);
      assert.deepEqual(shown.reports, cliReports(path, seed));
      assert.deepEqual(shown.badLines, cli.messages);
      assert.equal(shown.rows.length, shown.reports.length);
      assert.deepEqual(await axeViolations(page), []);

      await page.click("#CopyListLink");
      const link = await page.evaluate(() => navigator.clipboard.readText());
      assert.equal(link, page.url());
      const fresh = await browser.newContext();
      const { page: freshPage, problems: freshProblems } = await watchedPage(fresh);
      await openAt(freshPage, link);
      await freshPage.waitForFunction(() => !document.getElementById("ListResult").hidden);
      assert.deepEqual(await saveAll(freshPage), cli.stdout);
      const reopened = await shownRoll(freshPage);
      assert.deepEqual({ ...reopened, badLines: [], caption: null }, { ...shown, badLines: [], caption: null });
      assert.equal(reopened.caption, shown.caption.replace(", rolled", " from a link, rolled"));
      await fresh.close();
      assert.deepEqual(freshProblems, []);
    });
  }

  test("a pasted list, and one typed UWP as a list of one, roll as the same text in a file does", async () => {
    const plain = SAMPLES.find(({ file }) => file === "plain.txt").bytes.toString("utf8");
    const cases = [[plain, "plain.txt"], ["B867889-C", "one.txt"]];
    for (const [text, file] of cases) {
      writeFileSync(join(scratch, file), text);
      await openAt(page, server.url);
      await page.fill("#ListText", text);
      const seed = await rollAll();
      const cli = cliList(join(scratch, file), seed);
      assert.deepEqual(await saveAll(page), cli.stdout, file);
      assert.deepEqual((await shownRoll(page)).badLines, cli.messages.map((line) => line.replace(file, "list")));
    }
  });
});

test("outside text is shown as text: a name holding markup makes no element", async () => {
  await openAt(page, server.url);
  await page.fill("#ListText", "<i>Vesper</i> Hollow D768555-7\n");
  await rollAll();
  const { rows, headings } = await shownRoll(page);
  assert.equal(rows[0][1], "<i>Vesper</i> Hollow");
  assert.match(headings[0], /^<i>Vesper<\/i> Hollow, UWP D768555-7/);
  assert.equal(await page.evaluate(() => document.querySelector("#ListPart i")), null);
});

test("Repeat all rolls anew with a new seed; Back brings the roll before it back", async () => {
  await openAt(page, server.url);
  await openFile("columns.txt");
  const first = await rollAll();
  const firstRoll = await shownRoll(page);
  const firstUrl = page.url();
  const second = await rollAll("#RepeatAll");
  assert.notEqual(second, first);
  assert.deepEqual(await saveAll(page), cliList(join(scratch, "columns.txt"), second).stdout);
  await page.goBack();
  await page.waitForFunction((url) => location.href === url, firstUrl);
  await page.waitForFunction((caption) => document.getElementById("OverviewCaption").textContent === caption, firstRoll.caption);
  assert.deepEqual(await shownRoll(page), firstRoll);
  assert.deepEqual(await saveAll(page), cliList(join(scratch, "columns.txt"), first).stdout);
});

test("a whole sector's link opens with every world", async () => {
  const text = sectorList();
  writeFileSync(join(scratch, "sector.txt"), text);
  await openAt(page, server.url);
  await page.fill("#ListText", text);
  const seed = await rollAll();
  const link = page.url();
  await openAt(page, link);
  await page.waitForFunction(() => !document.getElementById("ListResult").hidden);
  assert.deepEqual(await saveAll(page), cliList(join(scratch, "sector.txt"), seed).stdout);
  // Far below the million characters Firefox keeps of an address, and Chromium's two million.
  assert.ok(link.length < 100_000, `the link is ${link.length} characters long`);
});

// Puts text in the list box as a paste does, without sending it through the browser's driver.
async function pasteList(onPage, text) {
  await onPage.evaluate((pasted) => {
    const box = document.getElementById("ListText");
    box.value = pasted;
    box.dispatchEvent(new Event("input", { bubbles: true }));
  }, text);
}

// Rolling and showing 10,000 worlds takes the page longer than the driver's usual wait for an
// answer on a loaded machine; these tests wait for the result, they do not time it.
const LARGE_LIST_WAIT = 180_000;

describe("large lists", () => {
  before(() => page.setDefaultTimeout(LARGE_LIST_WAIT));
  after(() => page.setDefaultTimeout(30_000));
  const cases = [
    ["a whole sector of 1,280 hexes", sectorList(true)],
    ["2,000 worlds", plainList(2000)],
    ["10,000 worlds", plainList(10000)],
  ];
  for (const [name, text] of cases) {
    test(`${name}: pasted and from the link in a fresh page, as mindwell-cli rolls them`, async () => {
      const path = join(scratch, "large.txt");
      writeFileSync(path, text);
      await openAt(page, server.url);
      await pasteList(page, text);
      const seed = await rollAll();
      const cli = cliList(path, seed).stdout;
      assert.deepEqual(await saveAll(page), cli);
      const worlds = text.trimEnd().split("\n").filter((line) => /^\w/.test(line) && !line.startsWith("Hex")).length;
      assert.equal(await page.getAttribute("#Overview", "aria-rowcount"), String(worlds + 1));
      const fresh = await browser.newContext();
      fresh.setDefaultTimeout(LARGE_LIST_WAIT);
      const { page: freshPage, problems: freshProblems } = await watchedPage(fresh);
      await openAt(freshPage, page.url());
      await freshPage.waitForFunction(() => !document.getElementById("ListResult").hidden);
      assert.deepEqual(await saveAll(freshPage), cli);
      await fresh.close();
      assert.deepEqual(freshProblems, []);
    });
  }
});

test("a name's tab, backslash and bidirectional controls come back whole from a link, and are shown as escapes", async () => {
  const text = "Kestrel\tLanding C430698-9\nOrsol\\Veyrin A000000-0\n\u202Eevil\u202C B867889-C\n";
  writeFileSync(join(scratch, "names.txt"), text);
  await openAt(page, server.url);
  await pasteList(page, text);
  const seed = await rollAll();
  const cli = cliList(join(scratch, "names.txt"), seed).stdout;
  await openAt(page, page.url());
  await page.waitForFunction(() => !document.getElementById("ListResult").hidden);
  assert.deepEqual(await saveAll(page), cli);
  const { rows, headings } = await shownRoll(page);
  assert.deepEqual(rows.map((row) => row[1]), ["Kestrel\\u0009Landing", "Orsol\\Veyrin", "\\u202Eevil\\u202C"]);
  assert.ok(headings[2].startsWith("\\u202Eevil\\u202C, UWP B867889-C"), headings[2]);

  await page.setInputFiles("#ListFile", { name: "\u202Etxt.list", mimeType: "text/plain", buffer: Buffer.from("Orsol\nVeyrin A000000-0\n") });
  await page.waitForFunction(() => document.getElementById("ListMessage").textContent.startsWith('"\\u202Etxt.list" is open'));
  await rollAll();
  assert.deepEqual((await shownRoll(page)).badLines, ["\\u202Etxt.list:1: no UWP on the line; a UWP is a word such as B867889-C"]);
});

// A link made by another hand may hold bytes that are not UTF-8, which the page's own links write
// as \xFF: the name is shown, saved and tabled as mindwell-cli gives the same worlds.
test("a name's bytes outside UTF-8 in a link are shown and saved as mindwell-cli writes them", async () => {
  // A name beyond ASCII first, so that mindwell-cli reads the same worlds as UTF-8.
  const linked = Buffer.concat([Buffer.from("Hex\tName\tUWP\n0101\tZo\u00eb\tB867889-C\n0102\tBad"), Buffer.from([0xff, 0xfe]),
    Buffer.from("\tC5749A0-D\n")]);
  const path = join(scratch, "linked.tsv");
  writeFileSync(path, linked);
  await openAt(page, server.url + listFragment(linked, "7"));
  await page.waitForFunction(() => !document.getElementById("ListResult").hidden);
  const { rows, headings } = await shownRoll(page);
  assert.equal(rows[1][1], "Bad\\xFF\\xFE");
  assert.ok(headings[1].startsWith("Bad\\xFF\\xFE (0102), UWP C5749A0-D"), headings[1]);
  assert.deepEqual(await saveAll(page), cliList(path, "7").stdout);
  assert.deepEqual(await saveAll(page, "#SaveTable"), cliList(path, "7", "csv").stdout);
});

// Reads a workbook as another program does (openpyxl): its cells with their types, frozen row,
// filter and widths.
function workbookCells(path) {
  const run = spawnSync("/usr/bin/python3", [fileURLToPath(new URL("./support/workbook_cells.py", import.meta.url)), path]);
  assert.equal(run.status, 0, run.stderr.toString());
  return JSON.parse(run.stdout.toString("utf8"));
}

// Names a spreadsheet would take for formulas or numbers, or that XML cannot hold as they are.
const SPREADSHEET_LIST = "Hex,Name,UWP\r\n0101,=SUM(1+2),B867889-C\r\n0102,0107,C5749A0-D\r\n" +
  "0103,'quoted,E200000-0\r\n0104,Esc\u001b[2J,A777759-C\r\n0105,Under_x0041_score,X9A5B47-3\r\n" +
  "0106,\"Upper\nMere, Deep\",D768521-7\r\n0107,Mirror\u202etxt \u6771,B565776-9\r\n" +
  "1E5,<b>&amp;</b>,C430698-9\r\n";

test("Save spreadsheet holds mindwell-cli's workbook cells, and workbooks from either open as the same list", async () => {
  const path = join(scratch, "spreadsheet.csv");
  writeFileSync(path, SPREADSHEET_LIST);
  await openAt(page, server.url);
  await openFile("spreadsheet.csv");
  const seed = await rollAll();
  const [saved] = await Promise.all([page.waitForEvent("download"), page.click("#SaveSpreadsheet")]);
  assert.equal(saved.suggestedFilename(), `spreadsheet-seed-${seed}.xlsx`);
  const pageBook = join(scratch, "page.xlsx");
  await saved.saveAs(pageBook);
  const cliBook = join(scratch, "cli.xlsx");
  writeFileSync(cliBook, cliList(path, seed, "xlsx").stdout);
  const cells = workbookCells(pageBook);
  assert.deepEqual(cells, workbookCells(cliBook));
  assert.deepEqual(cells.rows[1].slice(0, 2), [["0101", "s"], ["=SUM(1+2)", "s"]]);
  assert.deepEqual([cells.frozen, cells.filter], ["A2", "A1:M9"]);

  // Each program's workbook read by the other as the list it was written from.
  const table = cliList(path, seed, "csv").stdout;
  assert.deepEqual(cliList(pageBook, seed, "csv").stdout, table);
  await openFile("cli.xlsx");
  const again = await rollAll();
  assert.deepEqual(await saveAll(page, "#SaveTable"), cliList(path, again, "csv").stdout);
});

test("a file that is no workbook, or one that unpacks past the bound, is not opened, saying why as mindwell-cli does", async () => {
  writeFileSync(join(scratch, "cut.xlsx"), readFileSync(join(scratch, "sector.xlsx")).subarray(0, 2000));
  // A sheet of 65 MiB deflated to some 64 KiB: a zip bomb.
  const bomb = spawnSync("/usr/bin/python3", ["-c", "import sys, zipfile\n" +
    "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z: z.writestr('xl/worksheets/sheet1.xml', b'<' * (65 << 20))",
  join(scratch, "bomb.xlsx")]);
  assert.equal(bomb.status, 0, bomb.stderr.toString());
  const cases = [
    ["cut.xlsx", "it is no zip file a workbook is kept in"],
    ["bomb.xlsx", "it unpacks to more than the 67108864 bytes a workbook of worlds may hold"],
  ];
  await openAt(page, server.url);
  for (const [file, reason] of cases) {
    await page.setInputFiles("#ListFile", join(scratch, file));
    await page.waitForFunction((name) => document.getElementById("ListMessage").textContent.includes(name), file);
    assert.deepEqual(cliList(join(scratch, file), "1").messages, [`${file}: cannot be read as a workbook: ${reason}`]);
    assert.equal(await page.textContent("#ListMessage"), `"${file}" is not open: it cannot be read as a workbook: ${reason}.`);
  }
});

// The controls of both parts that must work whatever a link held.
async function assertControlsUsable(onPage, name) {
  for (const control of ["#Command1", "#RollAll", "#OpenFile"]) {
    assert.ok(await onPage.isEnabled(control), `${name}: ${control}`);
  }
}

// Gives the page a plain list of exactly `size` characters (and bytes), one world more than it
// rolls and then comments, pasted or dropped as a file. Made in the page, so that 4 MB need not
// cross the driver, and in long lines, which the text box lays out ten times faster than short.
function giveListOf(size, how) {
  return () => page.evaluate(([length, way]) => {
    const worlds = "Kestrel Landing C430698-9\n".repeat(10_001);
    const filled = worlds + `#${"-".repeat(3998)}\n`.repeat(Math.floor((length - worlds.length) / 4000));
    const text = filled + "#".repeat(length - filled.length);
    if (way === "paste") {
      const box = document.getElementById("ListText");
      box.value = text;
      box.dispatchEvent(new Event("input", { bubbles: true }));
      return;
    }
    const files = new DataTransfer();
    files.items.add(new File([text], "limit.txt", { type: "text/plain" }));
    document.dispatchEvent(new DragEvent("drop", { dataTransfer: files, bubbles: true, cancelable: true }));
  }, [size, how]);
}

// A list link's worlds of exactly `size` bytes, many more than the page rolls.
function linkedWorldsOf(size) {
  const [head, line] = ["Hex\tName\tUWP\n", "\tA\tC430698-9\n"];
  const lines = Math.floor((size - head.length) / line.length);
  const longer = size - head.length - lines * line.length;
  return `${head}\t${"A".repeat(1 + longer)}\tC430698-9\n${line.repeat(lines - 1)}`;
}

// A list at a size limit is taken, and then refused only for its 10,001st world.
const TOO_MANY = "The list holds more than 10,000 worlds, more than the page rolls at once";

test("a list at the page's limits is taken; one past them is refused before any work, saying which limit and its number", async () => {
  const tooMany = plainList(10001);
  const linkedTooMany = `Hex\tName\tUWP\n${"\tA\tC430698-9\n".repeat(10001)}`;
  const cases = [
    ["a paste of 4,194,304 characters", giveListOf(4_194_304, "paste"), TOO_MANY],
    ["a paste of 4,194,305 characters", giveListOf(4_194_305, "paste"),
      "The list is too large for the page: 4,194,305 characters, where it takes at most 4,194,304."],
    ["a paste over 4 MB", () => pasteList(page, "Kestrel Landing C430698-9\n".repeat(170_000)),
      "The list is too large for the page: 4,420,000 characters, where it takes at most 4,194,304."],
    ["a file of 4,194,304 bytes, dropped", giveListOf(4_194_304, "drop"), '"limit.txt" is open; choose "Roll all".'],
    ["a file over 4 MB", () => page.setInputFiles("#ListFile", { name: "big.txt", mimeType: "text/plain", buffer: Buffer.alloc(4_194_305, 0x41) }),
      '"big.txt" is not open. The list is too large for the page: 4,194,305 bytes, where it takes at most 4,194,304.'],
    ["10,001 worlds pasted", () => pasteList(page, tooMany), TOO_MANY],
  ];
  for (const [name, give, message] of cases) {
    await openAt(page, server.url);
    await give();
    if (!name.includes("file")) await page.click("#RollAll");
    await page.waitForFunction(() => document.getElementById("ListMessage").textContent !== "");
    assert.ok((await page.textContent("#ListMessage")).startsWith(message), `${name}: ${await page.textContent("#ListMessage")}`);
    assert.ok(await page.evaluate(() => document.getElementById("ListResult").hidden), name);
    await assertControlsUsable(page, name);
  }
  const links = [
    ["a link expanding to 4,194,304 bytes", listFragment(linkedWorldsOf(4_194_304), "7"),
      "This link shows no list: it holds more than 10,000 worlds, more than the page rolls at once."],
    ["a link expanding to 4,194,305 bytes", listFragment(linkedWorldsOf(4_194_305), "7"),
      "This link shows no list: its packed worlds are too large, more than the 4,194,304 bytes the page reads."],
    ["a link expanding past 4 MB", listFragment(`Hex\tName\tUWP\n${"\n".repeat(5_000_000)}`, "7"),
      "This link shows no list: its packed worlds are too large, more than the 4,194,304 bytes the page reads."],
    ["a link of 10,001 worlds", listFragment(linkedTooMany, "7"),
      "This link shows no list: it holds more than 10,000 worlds, more than the page rolls at once."],
  ];
  for (const [name, fragment, message] of links) {
    await openAt(page, server.url + fragment);
    assert.ok((await page.textContent("#Message")).startsWith(message), `${name}: ${await page.textContent("#Message")}`);
    assert.ok(await page.evaluate(() => document.getElementById("ListResult").hidden), name);
    await assertControlsUsable(page, name);
  }
});

test("a list without worlds, empty or only a header, says so, as mindwell-cli does, and shows no roll", async () => {
  const cases = ["", "Hex,Name,UWP\n", "Hex  Name                 UWP\n---- -------------------- ---------\n"];
  for (const text of cases) {
    await openAt(page, server.url);
    await pasteList(page, text);
    await page.click("#RollAll");
    await page.waitForFunction(() => document.getElementById("ListMessage").textContent !== "" &&
      document.getElementById("Announce").textContent !== "");
    assert.equal(await page.textContent("#ListMessage"), "The list holds no world to roll: give one world a line, a name and then its UWP.", text);
    assert.equal(await page.textContent("#Announce"), "The list holds no world to roll.", text);
    assert.ok(await page.evaluate(() => document.getElementById("ListResult").hidden), text);
    assert.ok(await page.isDisabled("#SaveTable"), text);
    assert.equal(new URL(page.url()).hash, "", text);
  }
});

// Chromium hands a paste's text to the page in the task of the paste event, however long it is:
// that task is the browser's and is left out; every task the page runs after it is recorded, as
// a figure for the log rather than a bound a loaded machine would break.
test("a paste of 5 MB is refused at once, never put in the paste box", async (t) => {
  await openAt(page, server.url);
  await page.evaluate(() => navigator.clipboard.writeText("Kestrel Landing C430698-9\n".repeat(200_000)));
  await page.focus("#ListText");
  await page.evaluate(() => {
    window.pasted = null;
    window.longTasks = [];
    document.addEventListener("paste", () => { window.pasted = performance.now(); }, { capture: true, once: true });
    new PerformanceObserver((list) => window.longTasks.push(...list.getEntries()))
      .observe({ type: "longtask" });
  });
  await page.keyboard.press("Control+V");
  await page.waitForFunction(() => document.getElementById("ListMessage").textContent !== "");
  assert.match(await page.textContent("#ListMessage"), /^The list is too large for the page: 5,200,000 characters, where it takes at most 4,194,304\./);
  assert.equal(await page.evaluate(() => document.getElementById("ListText").textLength), 0);
  await page.click("#RollAll");
  await page.waitForFunction(() => document.getElementById("ListMessage").textContent.startsWith("The list holds no world"));
  const tasks = await page.evaluate(() => window.longTasks.filter(({ startTime, duration }) => !(startTime <= window.pasted && window.pasted <= startTime + duration))
    .map(({ duration }) => duration));
  t.diagnostic(`the page's long tasks after the paste: ${tasks.length ? tasks.map(Math.round).join(", ") + " ms" : "none"}`);
});

test("a bad or cut-short list link gives a clear message and shows no roll", async () => {
  const good = listFragment("Hex\tName\tUWP\n0101\tKestrel Landing\tC430698-9\n", "7");
  const packed = good.match(/^#list=([^&]*)/)[1];
  const damaged = "This link shows no list: its packed worlds are cut short or damaged.";
  const cases = [
    [`#list=${packed.slice(0, -6)}&seed=7`, damaged],
    [`#list=${packed.slice(0, 5)}&seed=7`, damaged],
    ["#list=!!!&seed=7", damaged],
    ["#list=&seed=7", "This link shows no list: the list was too long for a link, which holds only the seed of its roll."],
    [listFragment("Name UWP\nKestrel Landing C430698-9\n", "7"), damaged],
    [listFragment("Hex\tName\tUWP\n", "7"), "This link shows no list: it holds no world."],
    [`#list=${packed}&seed=x`, 'This link shows no list: the seed "x" is not a whole number'],
    [`#list=${packed}`, "This link shows no list: it should hold a packed list and a seed"],
    [`#list=${"A".repeat(200_001)}&seed=7`, "This link shows no list: its address is too long"],
  ];
  for (const [fragment, why] of cases) {
    await openAt(page, server.url + fragment);
    await page.waitForFunction(() => document.getElementById("Message").textContent !== "");
    const name = fragment.slice(0, 60);
    assert.ok((await page.textContent("#Message")).startsWith(why), name);
    assert.ok(await page.evaluate(() => document.getElementById("ListResult").hidden), name);
    assert.ok(await page.isDisabled("#SaveAll"), name);
  }
  assert.deepEqual(await axeViolations(page), []);
  // The good link itself shows its roll.
  await openAt(page, server.url + good);
  await page.waitForFunction(() => !document.getElementById("ListResult").hidden);
  assert.equal((await shownRoll(page)).rows[0][1], "Kestrel Landing");
});

test("a list too long for a link is never offered as one: Copy link offers the list with its seed, which mindwell-cli rolls to Save all's bytes", async () => {
  await openAt(page, server.url);
  await pasteList(page, unlinkableList(1200));
  const seed = await rollAll();
  assert.equal(new URL(page.url()).hash, `#list=&seed=${seed}`);
  assert.equal(await page.textContent("#ListLink"), "");
  assert.ok(await page.isHidden("#SaveList"));
  await page.click("#CopyListLink");
  assert.match(await page.textContent("#ListMessage"), /^This list is too long for a link, which holds at most 200,000 characters: "Save list"/);
  assert.ok(await page.evaluate(() => document.activeElement.id === "SaveList"));
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#SaveList")]);
  assert.equal(download.suggestedFilename(), `list-list-seed-${seed}.txt`);
  const path = join(scratch, download.suggestedFilename());
  writeFileSync(path, readFileSync(await download.path()));
  assert.equal(await page.textContent("#ListMessage"), `Roll it again with: mindwell-cli --worlds list-list-seed-${seed}.txt --seed ${seed}`);
  const first = await saveAll(page);
  assert.deepEqual(first, cliList(path, seed).stdout);
  // Repeat all, then Back: the roll no link holds comes back from its history entry.
  await rollAll("#RepeatAll");
  assert.ok(await page.isHidden("#SaveList"));
  await page.goBack();
  await page.waitForFunction((wanted) => location.hash === wanted, `#list=&seed=${seed}`);
  await page.waitForFunction(() => !document.getElementById("ListResult").hidden && !document.getElementById("ListResult").ariaBusy);
  assert.deepEqual(await saveAll(page), first);
});

test("past a hundred bad lines the page lists the first hundred, as mindwell-cli words them, and counts the rest", async () => {
  const text = `${Array.from({ length: 250 }, (_, at) => `no world here ${at}`).join("\n")}\nKestrel Landing C430698-9\n`;
  const path = join(scratch, "bad.txt");
  writeFileSync(path, text);
  await openAt(page, server.url);
  await pasteList(page, text);
  const seed = await rollAll();
  const { badLines } = await shownRoll(page);
  assert.deepEqual(badLines, cliList(path, seed).messages.slice(0, 100).map((line) => line.replace("bad.txt", "list")));
  assert.equal(await page.textContent("#BadLines li:last-child"), "150 more lines are not worlds, not listed here.");
  await page.waitForFunction(() => document.getElementById("Announce").textContent.endsWith("; 250 lines are not worlds."));
});

test("Roll again gives one world its next run and keeps the rest, as mindwell-cli --again does; its link opens, and Back undoes it", async () => {
  const text = "Hex\tName\tUWP\n0101\tKestrel Landing\tC430698-9\n0102\tOrsol\tB867889-C\n0103\tVeyrin\tA000000-0\n";
  const path = join(scratch, "again.txt");
  writeFileSync(path, text);
  await openAt(page, server.url);
  await pasteList(page, text);
  const seed = await rollAll();
  const first = await saveAll(page);
  const before = page.url();
  await page.click("#ListReports article:nth-child(2) .roll-again");
  await waitForRoll(page, before);
  assert.ok(page.url().endsWith(`&seed=${seed}&again=2`), page.url());
  assert.ok(await page.evaluate(() => document.activeElement.matches("#ListReports article:nth-child(2) .roll-again")));
  await page.waitForFunction(() => document.getElementById("Announce").textContent === "Orsol rolled again: run 2.");
  const again = await saveAll(page);
  assert.deepEqual(again, cliList(path, seed, "text", ["--again", "2"]).stdout);
  assert.notDeepEqual(again, first);
  const shownRows = (await shownRoll(page)).rows;

  const fresh = await browser.newContext({ acceptDownloads: true });
  const { page: freshPage, problems: freshProblems } = await watchedPage(fresh);
  await openAt(freshPage, page.url());
  await freshPage.waitForFunction(() => !document.getElementById("ListResult").hidden);
  assert.deepEqual(await saveAll(freshPage), again);
  assert.deepEqual((await shownRoll(freshPage)).rows, shownRows);
  await fresh.close();
  assert.deepEqual(freshProblems, []);

  await page.goBack();
  await page.waitForFunction((url) => location.href === url, before);
  await page.waitForFunction(() => !document.getElementById("ListResult").hidden && !document.getElementById("ListResult").ariaBusy);
  assert.deepEqual(await saveAll(page), first);
});
