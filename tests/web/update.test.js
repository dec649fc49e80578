// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A returning visitor after a new version: the page, its stylesheet, its script and its core
// always of one version, the new one whole after the "A new version is ready: Reload" prompt or
// on the next visit, and the report on screen kept until the user reloads. Served as a plain
// static host serves files two days old (python3 -m http.server, no cache headers, so that the
// browser keeps them for hours by its own rule) and by scripts/web.sh's server.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import {
  appendFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, renameSync, rmSync, symlinkSync,
  utimesSync, writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";

import { launchBrowser, watchedPage } from "./support/browser.js";
import { freePort, runServer } from "./support/server.js";
import { PAGE_DIR } from "./support/page_state.js";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const STAGE = resolve(PAGE_DIR, "../stage");
const LINK = "#population=7&law=A%2B&seed=42";
const DAY = 24 * 3600 * 1000;

let browser;
let scratch;

// A version of the page from the built files, as web/make_version.py writes it; the second
// changes the page, the stylesheet, the script and a report line in the core, each marked "2".
function makeVersion(name, changed) {
  const stage = join(scratch, `${name}-stage`);
  cpSync(STAGE, stage, { recursive: true });
  if (changed) {
    const edit = (file, change) => writeFileSync(join(stage, file), change(readFileSync(join(stage, file))));
    edit("index.html", (text) => text.toString().replace('<html lang="en">', '<html lang="en" data-version="2">'));
    appendFileSync(join(stage, "style.css"), ':root { --version: "2"; }\n');
    appendFileSync(join(stage, "page.js"), 'document.documentElement.dataset.script = "2";\n');
    edit("mindwell_core.wasm", (bytes) => {
      const at = bytes.indexOf("PSIONIC INSTITUTES PROFILE");
      assert.ok(at >= 0);
      bytes.write("PSIONIC INSTITUTES DETAILS", at);
      return bytes;
    });
  }
  const folder = join(scratch, name);
  execFileSync("python3", [join(root, "web/make_version.py"), stage, folder]);
  return folder;
}

// The host's folder becomes this version at once, as a deployment replaces it, with its files
// dated as deployed: the first visit's files are two days old, the browser keeps them for
// hours without asking when no cache header says otherwise.
function deploy(site, folder, date) {
  for (const file of readdirSync(folder)) utimesSync(join(folder, file), date, date);
  const next = join(scratch, "next");
  symlinkSync(folder, next);
  renameSync(next, site);
}

// The version of each part the page shows: "1" or "2".
function versionShown(page) {
  return page.evaluate(() => {
    const root = document.documentElement;
    return {
      page: root.dataset.version ?? "1",
      style: getComputedStyle(root).getPropertyValue("--version").trim() === '"2"' ? "2" : "1",
      script: root.dataset.script ?? "1",
      core: document.getElementById("Text1").value.startsWith("PSIONIC INSTITUTES DETAILS") ? "2" : "1",
    };
  });
}
const whole = (version) => ({ page: version, style: version, script: version, core: version });

async function visit(context, url) {
  const { page, problems } = await watchedPage(context);
  await page.goto(url + LINK);
  await page.waitForSelector('main[aria-busy="false"]');
  await page.waitForFunction(() => document.getElementById("Text1").value.startsWith("PSIONIC"));
  return { page, problems };
}

let first;
let second;

before(async () => {
  browser = await launchBrowser();
  scratch = mkdtempSync(join(tmpdir(), "mindwell-update-"));
  first = makeVersion("first", false);
  second = makeVersion("second", true);
});
after(async () => {
  await browser.close();
  rmSync(scratch, { recursive: true, force: true });
});

const SERVERS = [
  ["a static host sending no cache headers", (site, port) => ["python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1", "--directory", site]]],
  ["scripts/web.sh's server", (site, port) => ["python3", [join(root, "scripts/lib/serve_page.py"), site, String(port)]]],
];

// The offer stays in view wherever the page is scrolled to, on a laptop and on a phone, and its
// button is the first that Tab reaches.
async function offerInView(page) {
  for (const viewport of [{ width: 1366, height: 768 }, { width: 360, height: 740 }]) {
    await page.setViewportSize(viewport);
    for (const top of [0, 100_000]) {
      await page.evaluate((y) => window.scrollTo(0, y), top);
      const inView = await page.evaluate(() => {
        const box = document.getElementById("Reload").getBoundingClientRect();
        return box.top >= 0 && box.left >= 0 && box.bottom <= innerHeight && box.right <= innerWidth;
      });
      assert.ok(inView, `${viewport.width}x${viewport.height}, scrolled to ${top}`);
    }
  }
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "Reload");
}

describe("a new version reaches a returning visitor whole", () => {
  for (const [name, command] of SERVERS) {
    test(name, async () => {
      const site = join(scratch, "site");
      rmSync(site, { force: true });
      deploy(site, first, new Date(Date.now() - 2 * DAY));
      const port = await freePort();
      const [program, args] = command(site, port);
      const server = await runServer(program, args, port);
      const context = await browser.newContext();
      try {
        const one = await visit(context, server.url);
        assert.deepEqual(await versionShown(one.page), whole("1"));
        await one.page.evaluate(() => navigator.serviceWorker.ready);
        await one.page.close();

        deploy(site, second, new Date(Date.now() - DAY));
        // The next visit shows the version kept, whole, and offers the new one once it is kept
        // whole in turn; the report on screen stays until the user reloads.
        const two = await visit(context, server.url);
        assert.deepEqual(await versionShown(two.page), whole("1"));
        const report = await two.page.inputValue("#Text1");
        await two.page.waitForFunction(() => document.getElementById("Update").textContent === "A new version is ready: Reload");
        assert.equal(await two.page.getAttribute("#UpdateNote", "role"), "status");
        await offerInView(two.page);
        assert.equal(await two.page.inputValue("#Text1"), report);
        assert.deepEqual(await versionShown(two.page), whole("1"));
        await two.page.click("#Reload");
        await two.page.waitForFunction(() => document.documentElement.dataset.version === "2");
        await two.page.waitForSelector('main[aria-busy="false"]');
        await two.page.waitForFunction(() => document.getElementById("Text1").value.startsWith("PSIONIC"));
        assert.deepEqual(await versionShown(two.page), whole("2"));
        assert.equal(await two.page.isHidden("#Update"), true);

        // Back to the first version: offered again, and left alone this time; the visit after
        // the page is closed has it whole.
        deploy(site, first, new Date());
        await two.page.reload();
        await two.page.waitForSelector("#Update:not([hidden])");
        assert.deepEqual(await versionShown(two.page), whole("2"));
        await two.page.close();
        const three = await visit(context, server.url);
        assert.deepEqual(await versionShown(three.page), whole("1"));
        assert.equal(await three.page.isHidden("#Update"), true);
        for (const { problems } of [one, two, three]) assert.deepEqual(problems, []);
      } finally {
        await context.close();
        await server.close();
      }
    });
  }
});
