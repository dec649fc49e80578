// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list page at the table: its two printed sheets read back from Chromium's PDF, a link that
// lands on the list, the overview on a phone, sorting and filtering that never touch what is
// saved or linked, what a screen reader hears, and the bad lines' way back to the paste box.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, afterEach, before, describe, test } from "node:test";

import { axeViolations } from "./support/axe.js";
import { closeTestBed, openTestBed, watchedPage } from "./support/browser.js";
import { listFragment, sectorList } from "./support/lists.js";
import { CLI } from "./support/page_state.js";
import { KIND_TITLES, reportedValues } from "./support/report_values.js";

let server;
let browser;
let scratch;
const pages = [];

before(async () => {
  ({ server, browser, scratch } = await openTestBed("mindwell-list-page-"));
});
after(() => closeTestBed({ server, browser, scratch }));
afterEach(async () => {
  for (const { context, problems } of pages.splice(0)) {
    await context.close();
    assert.deepEqual(problems, []);
  }
});

// The first `count` worlds of the tests' invented sector, as a column-aligned file.
function worlds(count) {
  const lines = sectorList().split("\n");
  return `${lines.slice(0, count + 2).join("\n")}\n`;
}

async function openPage(options = {}, url = server.url) {
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1366, height: 768 }, ...options });
  const { page, problems } = await watchedPage(context);
  pages.push({ context, problems });
  await page.goto(url);
  await page.waitForSelector('#ListPart[aria-busy="false"]');
  return page;
}

async function rolled(page, text) {
  await page.fill("#ListText", text);
  await page.click("#RollAll");
  await page.waitForFunction(() => location.hash.startsWith("#list=") && !document.getElementById("ListResult").hidden &&
    document.getElementById("ListLink").textContent !== "");
  return new URL(page.url()).hash.match(/seed=(\d+)$/)[1];
}

// The reports are drawn in a task after the overview's rows: a timer set after the page's own runs
// after it, so that what the reports show is read once they are drawn.
const reportsDrawn = (page) => page.evaluate(() => new Promise((resolve) => { setTimeout(resolve); }));

const announced = (page, text) => page.waitForFunction((wanted) => document.getElementById("Announce").textContent === wanted, text);

async function saved(page, button) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click(button)]);
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}

// The sheet a button prints, as Chromium prints it on this paper: its pages' texts, each with
// no white space at all, so that a line wrapped in a narrow column reads as the line. The
// overview is read line by line across the page, the reports' two columns one after the other;
// `across` is each page's text as it runs across the page, the list's head and credits whole.
async function printed(page, button, format, file) {
  await page.evaluate(() => { window.print = () => {}; });
  await page.click(button);
  const pdf = join(scratch, file);
  writeFileSync(pdf, await page.pdf({ format, preferCSSPageSize: true }));
  const read = (options) => execFileSync("pdftotext", [...options, pdf, "-"], { maxBuffer: 1 << 28 })
    .toString("utf8").split("\f").slice(0, -1).map((sheet) => sheet.replace(/\s+/g, ""));
  if (button === "#PrintOverview") return read(["-layout"]);
  const across = read([]);
  const [width, height] = execFileSync("pdfinfo", [pdf]).toString().match(/Page size:\s+([\d.]+) x ([\d.]+)/)
    .slice(1).map((size) => Math.ceil(Number(size)));
  const half = Math.ceil(width / 2);
  const left = read(["-x", "0", "-y", "0", "-W", String(half), "-H", String(height)]);
  const right = read(["-x", String(half), "-y", "0", "-W", String(width - half), "-H", String(height)]);
  return Object.assign(left.map((text, index) => `${text}${right[index]}`), { across });
}

const squeezed = (text) => text.replace(/\s+/g, "");

// Every item a frame of the overview or the reports draws, scrolled through from its top, as it
// draws only those in and near its view: `texts` gives the text of each item drawn, keyed by its
// place.
function scrolledThrough(page, frameSelector, texts) {
  const readAll = async (selector, read) => {
    const frame = document.querySelector(selector);
    const count = Number(document.getElementById("Overview").getAttribute("aria-rowcount")) - 1;
    const drawn = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const found = new Map();
    for (frame.scrollTop = 0; ; frame.scrollTop += 2 * frame.clientHeight) {
      await drawn();
      for (const [place, text] of read(frame)) found.set(place, text);
      if (found.size === count || frame.scrollTop + frame.clientHeight >= frame.scrollHeight) break;
    }
    frame.scrollTop = 0;
    return [...found].sort(([a], [b]) => a - b).map(([, text]) => text);
  };
  // Given as the driver's own text, as the page's policy lets no script of its own be made.
  return page.evaluate(`(${readAll})(${JSON.stringify(frameSelector)}, ${texts})`);
}

// The heading of each world's report as the list shows them, in the list's order.
function shownHeadings(page) {
  return scrolledThrough(page, "#ListReports", (frame) => [...frame.querySelectorAll("article h3")]
    .map((heading) => [Number(heading.id.replace("ReportHeading", "")), heading.textContent]));
}

// What a world's card holds, every value of its report: its heading, its attitude, and each
// institution's kind, UID and values ("SP 0, 0 to 9 students. · IR 4, ..."), read from the
// JSON line mindwell-cli writes for it.
function cardText(heading, line) {
  const run = JSON.parse(line);
  const values = reportedValues(run.report);
  const institutions = run.institutions.map(({ kind, uid }, at) => {
    const shown = values[at].map(({ code, value, text }) => (text === "" ? `${code} ${value}` : `${code} ${value}, ${text}`));
    return `${KIND_TITLES[kind]} ${uid} ${shown.join(" · ")}`;
  });
  return squeezed(`${heading}UAP ${run.uap_digit}: ${run.world_view}${institutions.join("") || "No institutes."}`);
}

// Every world's card on exactly one page, whole, each holding every value its report gives.
// pdftotext joins a word broken after a hyphen ("Medium-" "Sized") without it: hyphens are left
// out on both sides.
function assertCards(sheets, headings, jsonLines, what) {
  assert.equal(headings.length, jsonLines.length);
  const pages = sheets.map((sheet) => sheet.replaceAll("-", ""));
  headings.forEach((heading, at) => {
    const card = cardText(heading, jsonLines[at]).replaceAll("-", "");
    assert.equal(pages.filter((sheet) => sheet.includes(card)).length, 1, `${what}: ${card}`);
  });
}

// The JSON lines mindwell-cli writes for this list and seed.
function jsonLinesOf(text, seed) {
  const path = join(scratch, "list.txt");
  writeFileSync(path, text);
  return execFileSync(CLI, ["--worlds", path, "--seed", seed, "--format", "json"], { maxBuffer: 1 << 28 }).toString("utf8").split("\n").filter((line) => line !== "");
}

// The overview's rows, each as one word.
function overviewLines(page) {
  return scrolledThrough(page, ".overview-scroll", (frame) => [...frame.querySelectorAll("#OverviewRows tr:not(.spacer)")]
    .map((row) => [Number(row.getAttribute("aria-rowindex")), row.innerText.replace(/\s+/g, "")]));
}


// The key to the UID as the sheets print it, once.
const UID_KEY = squeezed("UID: SP Student Population Digit / IR Student to Instructor Rating / AM Amenities Rating / " +
  "QI Overall Quality of Institution / ND Number of Departments Within the Institute / TP Telepathy Department Quality / " +
  "CL Clairvoyance Department Quality / AW Awareness Department Quality / TK Telekinesis Department Quality / " +
  "TL Teleportation Department Quality.");

// Every page titled at its head and numbered at its foot, "page 3 of 10".
function assertPagesTitled(sheets, title, what) {
  sheets.forEach((sheet, index) => {
    assert.ok(sheet.startsWith(squeezed(title)), `${what}, page ${index + 1}: ${sheet.slice(0, 100)}`);
    assert.ok(sheet.endsWith(`page${index + 1}of${sheets.length}`), `${what}, page ${index + 1}: ${sheet.slice(-100)}`);
  });
}

// What the QR code on a sheet's first page reads as.
function qrCodeText(file) {
  execFileSync("pdftoppm", ["-r", "150", "-f", "1", "-l", "1", "-png", join(scratch, file), join(scratch, "qr")]);
  return execFileSync("zbarimg", ["--raw", "-q", join(scratch, "qr-1.png")], { stdio: ["ignore", "pipe", "ignore"] }).toString("utf8").trim();
}

// Where the overview's "None" cells and its Government heading stand on the first page.
function wordsAt(file) {
  const words = [...execFileSync("pdftotext", ["-bbox", "-f", "1", "-l", "1", join(scratch, file), "-"]).toString("utf8")
    .matchAll(/<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)<\/word>/g)]
    .map(([, xMin, xMax, text]) => ({ xMin: Number(xMin), xMax: Number(xMax), text }));
  return { none: words.filter(({ text }) => text === "None"), government: words.find(({ text }) => text === "Government") };
}

describe("the sheets for the table", () => {
  test("12 worlds: the overview on one page with the link and its QR code, every card whole, the key and credits once, dark as light", async () => {
    // From a link with a seed that leaves five of the twelve worlds with no institution.
    const seed = "13";
    const linked = worlds(12).split("\n").slice(2, -1)
      .map((line) => [line.slice(0, 4), line.slice(5, 25).trim(), line.slice(26, 35)].join("\t"));
    const page = await openPage({}, server.url + listFragment(`Hex\tName\tUWP\n${linked.join("\n")}\n`, seed));
    await page.waitForFunction(() => !document.getElementById("ListResult").hidden);
    const headings = await shownHeadings(page);
    const json = jsonLinesOf(worlds(12), seed);
    const link = await page.textContent("#ListLink");
    const rows = await overviewLines(page);
    const overview = await printed(page, "#PrintOverview", "A4", "overview-12.pdf");
    assert.equal(overview.length, 1);
    assert.ok(overview[0].startsWith(squeezed(`list: 12 worlds; seed ${seed}`)), overview[0].slice(0, 200));
    assert.ok(overview[0].includes(squeezed(`${link}${UID_KEY}HexNameUWPUAPWorld View`)), overview[0].slice(0, 900));
    assert.ok(overview[0].endsWith("page1of1"));
    for (const row of rows) assert.equal(overview[0].split(row).length, 2, row);
    assert.ok(!overview[0].includes("PSIONICINSTITUTESPROFILE"));
    assert.equal(qrCodeText("overview-12.pdf"), link);
    // A world with no institution says so across the kinds' columns, under none of their headings.
    const { none, government } = wordsAt("overview-12.pdf");
    assert.equal(none.length, 5);
    for (const word of none) assert.ok(Math.abs((word.xMin + word.xMax) / 2 - government.xMin) < 12, JSON.stringify({ word, government }));
    for (const format of ["A4", "Letter"]) {
      const sheets = await printed(page, "#PrintAll", format, `all-12-${format}.pdf`);
      assert.equal(sheets.length, 1, format);
      assertCards(sheets, headings, json, format);
      const all = sheets.across.join("");
      assert.ok(all.startsWith(squeezed(`list: 12 worlds; seed ${seed}list: 12 worlds; seed ${seed}${link}${UID_KEY}`)), format);
      assert.equal(all.split(squeezed(link)).length, 2, format);
      assertPagesTitled(sheets.across, `list: 12 worlds; seed ${seed}`, format);
      assert.equal(all.split("Createdusing").length, 2, format);
      const credits = squeezed(await page.textContent("#ListCredits"));
      assert.equal(sheets.across.filter((sheet) => sheet.includes(credits)).length, 1, `${format}: the credits together`);
    }
    // The first page's picture, in the light scheme and the dark: the same pixels.
    const pictures = {};
    for (const colorScheme of ["light", "dark"]) {
      await page.emulateMedia({ colorScheme });
      await printed(page, "#PrintAll", "A4", `${colorScheme}.pdf`);
      execFileSync("pdftoppm", ["-r", "40", "-f", "1", "-l", "1", "-gray", join(scratch, `${colorScheme}.pdf`), join(scratch, colorScheme)]);
      pictures[colorScheme] = readFileSync(join(scratch, `${colorScheme}-1.pgm`));
    }
    assert.ok(pictures.light.equals(pictures.dark));
  });

  test("500 worlds: the overview within 12 A4 pages and the cards within 50, every page titled and numbered", async () => {
    const page = await openPage();
    const seed = await rolled(page, worlds(500));
    const headings = await shownHeadings(page);
    const rows = await overviewLines(page);
    assert.equal(rows.length, 500);
    const overview = await printed(page, "#PrintOverview", "A4", "overview-500.pdf");
    assert.ok(overview.length <= 12, `${overview.length} pages`);
    assertPagesTitled(overview, `list: 500 worlds; seed ${seed}`, "overview");
    // A link of thousands of characters is no way back on paper: the command line is.
    assert.ok(!overview[0].includes("#list="));
    assert.ok(overview[0].includes(squeezed(`Roll it again: save the list as a file, then mindwell-cli --worlds FILE --seed ${seed}${UID_KEY}`)));
    overview.forEach((sheet, index) => assert.ok(sheet.includes("HexNameUWPUAPWorldViewCommercialEducationalGovernmentSecretSociety"), `page ${index + 1}: ${sheet.slice(0, 300)}`));
    const lines = overview.join("");
    for (const row of rows) assert.equal(lines.split(row).length, 2, row);
    // Each world's whole report in two columns took 129 A4 pages. (US Letter, a little shorter, is
    // read whole in the 12 worlds' sheet: a second sheet of 500 worlds would double the test's
    // time.)
    const sheets = await printed(page, "#PrintAll", "A4", "all-500.pdf");
    assert.ok(sheets.length <= 50, `${sheets.length} pages`);
    assertCards(sheets, headings, jsonLinesOf(worlds(500), seed), "A4");
    assertPagesTitled(sheets.across, `list: 500 worlds; seed ${seed}`, "reports");
  });
});

test("a list link opened in a fresh page lands on the overview and says what it shows", async () => {
  const first = await openPage();
  const seed = await rolled(first, worlds(40));
  const page = await openPage({}, first.url());
  await page.waitForFunction(() => !document.getElementById("ListResult").hidden);
  await announced(page, `40 worlds from a link, rolled with seed ${seed}.`);
  const inView = await page.evaluate(() => {
    const box = document.querySelector("#OverviewRows tr").getBoundingClientRect();
    return box.top >= 0 && box.bottom <= innerHeight;
  });
  assert.ok(inView);
});

test("on a 360 px phone no overview cell overflows or breaks a word, the name stays in view, the paste box keeps its columns", async () => {
  const page = await openPage({ viewport: { width: 360, height: 740 } });
  await rolled(page, worlds(40));
  const found = await page.evaluate(() => {
    const faults = [];
    for (const cell of document.querySelectorAll("#Overview th, #Overview td")) {
      if (cell.scrollWidth > cell.clientWidth) faults.push(`overflows: ${cell.textContent}`);
      const text = cell.firstChild?.nodeType === Node.TEXT_NODE ? cell.firstChild : cell.querySelector("button")?.firstChild;
      if (!text) continue;
      for (const word of text.textContent.matchAll(/\S+/g)) {
        const range = document.createRange();
        range.setStart(text, word.index);
        range.setEnd(text, word.index + word[0].length);
        const tops = new Set([...range.getClientRects()].map((rect) => Math.round(rect.top)));
        if (tops.size > 1) faults.push(`broken: ${word[0]}`);
      }
    }
    return faults;
  });
  assert.deepEqual(found, []);
  // Scrolled to its last column, the table still shows each world's name at its left edge.
  const names = await page.evaluate(() => {
    const frame = document.querySelector(".overview-scroll");
    frame.scrollLeft = frame.scrollWidth;
    const left = frame.getBoundingClientRect().left;
    return [...document.querySelectorAll("#OverviewRows th")].slice(0, 5).map((name) => name.getBoundingClientRect().left - left);
  });
  for (const at of names) assert.ok(at >= -1 && at < 4, `${names}`);
  await page.fill("#ListText", `${"0101 Kestrel Landing ".repeat(10)}C430698-9\n`);
  assert.ok(await page.evaluate(() => {
    const box = document.getElementById("ListText");
    return box.scrollWidth > box.clientWidth;
  }));
});

test("sorting and filtering the overview move the reports with it, never Save all's or Save table's bytes or the link", async () => {
  const page = await openPage();
  await page.setInputFiles("#ListFile", { name: "drennic.sec", mimeType: "text/plain", buffer: Buffer.from(worlds(40)) });
  await page.waitForFunction(() => document.getElementById("ListMessage").textContent.includes("drennic.sec"));
  await page.click("#RollAll");
  await page.waitForFunction(() => location.hash.startsWith("#list=") && !document.getElementById("ListResult").hidden);
  const seed = new URL(page.url()).hash.match(/seed=(\d+)$/)[1];
  const link = page.url();
  const before = await saved(page, "#SaveAll");
  assert.equal(before.name, `drennic-seed-${seed}.txt`);
  writeFileSync(join(scratch, "drennic.sec"), worlds(40));
  assert.deepEqual(before.bytes, execFileSync(CLI, ["--worlds", join(scratch, "drennic.sec"), "--seed", seed]));
  await announced(page, `Saved as "drennic-seed-${seed}.txt".`);
  const table = await saved(page, "#SaveTable");
  assert.equal(table.name, `drennic-seed-${seed}.csv`);
  assert.deepEqual(table.bytes, execFileSync(CLI, ["--worlds", join(scratch, "drennic.sec"), "--seed", seed, "--format", "csv"]));

  const order = async () => {
    await reportsDrawn(page);
    return page.evaluate(() => ({
      rows: [...document.querySelectorAll("#OverviewRows tr:not([hidden]) th")].map((name) => name.textContent),
      reports: [...document.querySelectorAll("#ListReports article:not([hidden]) h3")].map((heading) => heading.textContent.split(" (")[0]),
      none: [...document.querySelectorAll("#OverviewRows tr")].filter((row) => row.cells.length === 6).map((row) => row.cells[5].textContent),
    }));
  };
  const cases = [
    ["Name", (names) => [...names].sort((a, b) => a.localeCompare(b, "en"))],
    ["Name", (names) => [...names].sort((a, b) => b.localeCompare(a, "en"))],
    ["UAP", null],
  ];
  const listed = (await order()).rows;
  for (const [column, sorted] of cases) {
    await page.click(`#OverviewHead button:text-is("${column}")`);
    const shown = await order();
    assert.equal(shown.rows.length, 40, column);
    if (sorted) assert.deepEqual(shown.rows, sorted(listed), column);
    assert.deepEqual(shown.reports, shown.rows, column);
    const uaps = await page.evaluate(() => [...document.querySelectorAll("#OverviewRows tr")].map((row) => Number.parseInt(row.cells[3].textContent, 36)));
    if (column === "UAP") assert.deepEqual(uaps, [...uaps].sort((a, b) => a - b));
  }
  // A row says "None" across the kinds' columns for each world the command line rolls no
  // institution for, however many the seed gives (most give some, a few none).
  const { none } = await order();
  assert.ok(none.every((text) => text === "None"));
  const withoutInstitutions = jsonLinesOf(worlds(40), seed).filter((line) => JSON.parse(line).institutions.length === 0);
  assert.equal(none.length, withoutInstitutions.length);

  await page.selectOption("#KindFilter", "SecretSociety");
  await announced(page, `${await page.evaluate(() => document.querySelectorAll("#OverviewRows tr:not([hidden])").length)} of 40 worlds shown`);
  await page.selectOption("#AttitudeFilter", "2");
  const filtered = await page.evaluate(() => [...document.querySelectorAll("#OverviewRows tr:not([hidden])")]
    .map((row) => ({ uap: Number.parseInt(row.cells[3].textContent, 36), secret: row.cells.length === 9 && row.cells[8].textContent !== "" })));
  assert.ok(filtered.every(({ uap, secret }) => uap >= 7 && secret));
  const shown = await order();
  assert.deepEqual(shown.reports, shown.rows);
  // The sheet says what it shows of the list, and the command that rolls the list's file again.
  const sheet = await printed(page, "#PrintOverview", "A4", "overview-filtered.pdf");
  const title = `drennic.sec: ${shown.rows.length} of 40 worlds (Secret Society; Psioniphilic (UAP 7 and above)), by UAP; seed ${seed}`;
  assert.ok(sheet[0].startsWith(squeezed(`${title}${title}Roll it again: mindwell-cli --worlds drennic.sec --seed ${seed}`)), sheet[0].slice(0, 300));
  const lines = await page.evaluate(() => [...document.querySelectorAll("#OverviewRows tr")]
    .map((row) => ({ hidden: row.hidden, text: row.innerText.replace(/\s+/g, "") })));
  for (const { hidden, text } of lines) assert.equal(sheet.join("").includes(text), !hidden, text);
  assert.deepEqual((await saved(page, "#SaveAll")).bytes, before.bytes);
  assert.deepEqual((await saved(page, "#SaveTable")).bytes, table.bytes);
  assert.equal(page.url(), link);
  assert.equal(await page.textContent("#ListLink"), link);

  // Sorted, both filters cleared and searched in one go, before any of it is drawn: the rows and
  // the reports show the last arrangement, once the page has drawn them.
  await page.evaluate(() => {
    [...document.querySelectorAll("#OverviewHead button")].find((button) => button.textContent === "Name").click();
    for (const id of ["KindFilter", "AttitudeFilter"]) {
      const select = document.getElementById(id);
      select.value = "";
      select.dispatchEvent(new Event("change"));
    }
    const search = document.getElementById("OverviewSearch");
    search.value = "a";
    search.dispatchEvent(new Event("input"));
  });
  const last = await order();
  assert.deepEqual(last.rows, cases[0][1](listed).filter((name) => name.toLowerCase().includes("a")));
  assert.deepEqual(last.reports, last.rows);
});

test("the search narrows the overview by hex or name as one types; on a phone a row leads to its report and back", async () => {
  const page = await openPage({ viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true });
  await rolled(page, worlds(40));
  const rows = () => page.evaluate(() => [...document.querySelectorAll("#OverviewRows tr:not([hidden])")]
    .map((row) => [row.cells[0].textContent, row.cells[1].textContent]));
  const reports = async () => {
    await reportsDrawn(page);
    return page.evaluate(() => [...document.querySelectorAll("#ListReports article:not([hidden]) h3")].map((heading) => heading.textContent));
  };
  const all = await rows();
  const [hex, name] = all[7];
  const part = name.slice(1, 4).toUpperCase();
  await page.fill("#OverviewSearch", part);
  const found = await rows();
  assert.deepEqual(found, all.filter((row) => row.some((text) => text.toLowerCase().includes(part.toLowerCase()))));
  assert.ok(found.length < all.length, part);
  assert.deepEqual((await reports()).map((heading) => heading.split(" (")[0]), found.map((row) => row[1]));
  await announced(page, `${found.length} of 40 worlds shown`);
  await page.fill("#OverviewSearch", hex);
  assert.deepEqual(await rows(), [[hex, name]]);
  await page.fill("#OverviewSearch", "");
  await announced(page, "All 40 worlds shown");

  // The focused element's top in view: a report of four institutes is taller than a phone's screen.
  const inView = (selector) => page.evaluate((wanted) => {
    const { top } = document.activeElement.getBoundingClientRect();
    return document.activeElement.matches(wanted) && top >= -1 && top < innerHeight - 20;
  }, selector);
  const [, farName] = all[30];
  await page.click("#OverviewRows tr:nth-child(31) th a");
  assert.ok(await inView("#ListReports article"));
  assert.ok((await page.evaluate(() => document.activeElement.querySelector("h3").textContent)).startsWith(farName));
  await page.click("#ListReports article:nth-child(31) .to-row");
  assert.ok(await inView("#OverviewRows tr:nth-child(31) th a"));
  assert.ok(new URL(page.url()).hash.startsWith("#list="));
});

test("what a screen reader hears: Roll all, Repeat all, Save all (twice, said twice) and a failed link; axe finds nothing in either scheme", async () => {
  for (const colorScheme of ["light", "dark"]) {
    const page = await openPage({ colorScheme });
    const seed = await rolled(page, `${worlds(3)}Orsol C4306\n`);
    await announced(page, `3 worlds, rolled with seed ${seed}; 1 line is not a world.`);
    const previous = page.url();
    await page.click("#RepeatAll");
    await page.waitForFunction((url) => location.href !== url, previous);
    const again = new URL(page.url()).hash.match(/seed=(\d+)$/)[1];
    await announced(page, `3 worlds, rolled with seed ${again}; 1 line is not a world.`);
    await saved(page, "#SaveAll");
    await announced(page, `Saved as "list-seed-${again}.txt".`);
    // A screen reader reads a live region again only when its text changes: the same sentence
    // twice must reach it twice.
    await page.evaluate(() => {
      const region = document.getElementById("Announce");
      window.heard = [];
      let last = region.textContent;
      new MutationObserver(() => {
        if (region.textContent !== last && region.textContent !== "") window.heard.push(region.textContent);
        last = region.textContent;
      }).observe(region, { childList: true, characterData: true, subtree: true });
    });
    await saved(page, "#SaveAll");
    await saved(page, "#SaveAll");
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    assert.deepEqual(await page.evaluate(() => window.heard), Array(2).fill(`Saved as "list-seed-${again}.txt".`));
    await page.click('#OverviewHead button:text-is("UWP")');
    assert.deepEqual(await axeViolations(page), [], colorScheme);
  }
  const page = await openPage({}, `${server.url}#list=AAAA&seed=7`);
  await page.waitForFunction(() => document.getElementById("Message").textContent !== "");
  assert.equal(await page.getAttribute("#Message", "role"), "status");
  assert.match(await page.textContent("#Message"), /^This link shows no list: /);
});

test("a bad line shows its own text, shown safely, and its link selects it in the paste box", async () => {
  const page = await openPage();
  const bad = "Veyrin \u202Eevil\u202C C4306";
  await rolled(page, `${worlds(2)}${bad}\n0104 Orsol C430698-9\n`);
  const item = await page.evaluate(() => {
    const line = document.querySelector("#BadLines li");
    return { place: line.querySelector("a").textContent, text: line.querySelector("code").textContent };
  });
  assert.deepEqual(item, { place: "list:5", text: "Veyrin \\u202Eevil\\u202C C4306" });
  await page.click("#BadLines a");
  const selected = await page.evaluate(() => {
    const box = document.getElementById("ListText");
    return { focused: document.activeElement === box, text: box.value.slice(box.selectionStart, box.selectionEnd) };
  });
  assert.deepEqual(selected, { focused: true, text: bad });
});
