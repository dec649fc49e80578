// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the page looks: light and dark as the system is, with the same layout; the chosen
// population and law legible while greyed; the text box filling a desktop's window; the banner
// sharp at 100 % and 200 %; and its content security policy in force.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { axeViolations } from "./support/axe.js";
import { launchBrowser, watchedPage } from "./support/browser.js";
import { servePage } from "./support/server.js";
import { PAGE_DIR, fragmentOf } from "./support/page_state.js";

// A report of two institutes, 40 lines, and one of four, 63 lines.
const TWO_INSTITUTES = fragmentOf("A", "1", "7");
const FOUR_INSTITUTES = fragmentOf("A", "5", "3");

let server;
let browser;

before(async () => {
  server = await servePage(PAGE_DIR);
  browser = await launchBrowser();
});
after(async () => {
  await browser.close();
  await server.close();
});

// A page of its own at this size and scheme, opened at this fragment.
async function opened(fragment, options = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, ...options });
  const { page, problems } = await watchedPage(context);
  await page.goto(server.url + fragment);
  await page.waitForSelector('#ListPart[aria-busy="false"]');
  return { context, page, problems };
}


function layout(page) {
  return page.evaluate(() => [...document.querySelectorAll("main *")]
    .filter((element) => element.checkVisibility())
    .map((element) => { const { x, y, width, height } = element.getBoundingClientRect(); return [element.id || element.tagName, x, y, width, height]; }));
}

// The contrast of the ink the picture shows most against its background (its commonest colour),
// by WCAG's formula; decoded in a blank page, out of reach of the page's policy.
async function inkContrast(png) {
  const blank = await browser.newPage();
  const ratio = await blank.evaluate(async (bytes) => {
    const bitmap = await createImageBitmap(new Blob([new Uint8Array(bytes)]));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const counts = new Map();
    for (let i = 0; i < data.length; i += 4) {
      const key = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
      counts.set(key, (counts.get(key) ?? 0) + 1);
    }
    const channel = (value) => { const c = value / 255; return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; };
    const luminance = (key) => 0.2126 * channel(key >> 16) + 0.7152 * channel((key >> 8) & 255) + 0.0722 * channel(key & 255);
    const background = [...counts].sort((a, b) => b[1] - a[1])[0][0];
    const contrast = (key) => { const [l1, l2] = [luminance(key), luminance(background)].sort((a, b) => b - a); return (l1 + 0.05) / (l2 + 0.05); };
    return Math.max(...[...counts.keys()].map(contrast));
  }, [...png]);
  await blank.close();
  return ratio;
}

describe("light and dark", () => {
  test("dark as the system is, with the same layout, and axe finds nothing in either scheme", async () => {
    const shots = {};
    const layouts = {};
    for (const colorScheme of ["light", "dark"]) {
      const { context, page, problems } = await opened(TWO_INSTITUTES, { colorScheme });
      // The list's box with text, so that its colours are checked too.
      await page.fill("#ListText", "Kestrel Landing C430698-9");
      assert.deepEqual(await axeViolations(page), [], colorScheme);
      shots[colorScheme] = await page.screenshot();
      layouts[colorScheme] = await layout(page);
      await page.click("#Command1");
      assert.deepEqual(await axeViolations(page), [], `${colorScheme}, choosing a population`);
      await context.close();
      assert.deepEqual(problems, []);
    }
    assert.notDeepEqual(shots.light, shots.dark);
    assert.deepEqual(layouts.dark, layouts.light);
  });

  test("with forced colours the page takes the system's, in both schemes, and axe finds nothing", async () => {
    for (const colorScheme of ["light", "dark"]) {
      const { context, page, problems } = await opened(TWO_INSTITUTES, { colorScheme, forcedColors: "active" });
      assert.deepEqual(await axeViolations(page), [], colorScheme);
      const colours = await page.evaluate(() => {
        const probe = document.createElement("div");
        probe.style.color = "CanvasText";
        probe.style.backgroundColor = "Canvas";
        document.body.append(probe);
        const system = getComputedStyle(probe);
        const text = getComputedStyle(document.getElementById("Text1"));
        return { system: [system.color, system.backgroundColor], text: [text.color, text.backgroundColor] };
      });
      assert.deepEqual(colours.text, colours.system, colorScheme);
      await context.close();
      assert.deepEqual(problems, []);
    }
  });

  test("the chosen population and law read at 4.5:1 or more while their lists are greyed", async () => {
    for (const colorScheme of ["light", "dark"]) {
      const { context, page } = await opened(TWO_INSTITUTES, { colorScheme });
      for (const id of ["List1", "List2"]) {
        assert.equal(await page.isDisabled(`#${id}`), true);
        const ratio = await inkContrast(await page.locator(`#${id}`).screenshot());
        assert.ok(ratio >= 4.5, `${id} in ${colorScheme}: ${ratio.toFixed(2)}:1`);
      }
      await context.close();
    }
  });
});

describe("sizes", () => {
  test("on a desktop the text box grows with the window: a report of 40 lines shows whole at 1280x800", async () => {
    const heights = [];
    for (const height of [600, 800, 1000]) {
      const { context, page } = await opened(height === 800 ? TWO_INSTITUTES : FOUR_INSTITUTES, { viewport: { width: 1280, height } });
      const box = await page.evaluate(() => {
        const text = document.getElementById("Text1");
        return { client: text.clientHeight, scroll: text.scrollHeight, bottom: document.querySelector("main").getBoundingClientRect().bottom };
      });
      assert.ok(box.bottom <= height, `the window ends at ${box.bottom} px of ${height}`);
      if (height === 800) assert.ok(box.scroll <= box.client, `${box.scroll} px of text in ${box.client} px`);
      heights.push(box.client);
      await context.close();
    }
    assert.ok(heights[0] < heights[1] && heights[1] < heights[2], heights.join(" < "));
  });

  test("the banner has at least a pixel for each of the screen's at 100 % and at 200 %", async () => {
    const screens = [
      { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 },
      { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 },
      { viewport: { width: 1000, height: 620 }, deviceScaleFactor: 1 },
      { viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, isMobile: true },
    ];
    for (const screen of screens) {
      const { context, page } = await opened("", screen);
      await page.waitForFunction(() => document.getElementById("Picture1").complete);
      const { natural, drawn } = await page.evaluate(async () => {
        const banner = document.getElementById("Picture1");
        const box = banner.getBoundingClientRect();
        // The picture as drawn inside its frame: contained, its own shape kept.
        const drawnWidth = Math.min(box.width, box.height * (banner.naturalWidth / banner.naturalHeight));
        const chosen = await createImageBitmap(await (await fetch(banner.currentSrc)).blob());
        return { natural: chosen.width, drawn: drawnWidth * devicePixelRatio };
      });
      assert.ok(natural >= Math.min(drawn, 1034) - 8, `${JSON.stringify(screen.viewport)} at ${screen.deviceScaleFactor}x: ${natural} px drawn over ${drawn} px`);
      await context.close();
    }
  });
});

test("its content security policy runs no inline script but its own, and the page works under it", async () => {
  const { context, page, problems } = await opened(TWO_INSTITUTES);
  assert.ok((await page.inputValue("#Text1")).startsWith("PSIONIC"));
  assert.deepEqual(problems, []);
  const ran = await page.evaluate(() => {
    const script = document.createElement("script");
    script.textContent = "window.inlineRan = true;";
    document.head.append(script);
    return window.inlineRan === true;
  });
  assert.equal(ran, false);
  assert.ok(problems.some((problem) => problem.includes("Content Security Policy")), problems.join("\n"));
  await context.close();
});
