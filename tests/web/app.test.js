// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as an app: installable, and once opened it loads and rolls with the network gone.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { launchBrowser, watchedPage } from "./support/browser.js";
import { hangingServer, servePage } from "./support/server.js";
import { PAGE_DIR, asShown, cliReport, fragmentOf, seedOf, waitForReport } from "./support/page_state.js";

let browser;

before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser.close();
});

// Opens the page and waits until its service worker controls it with every file kept.
async function firstVisit(server) {
  const context = await browser.newContext();
  const { page, problems } = await watchedPage(context);
  await page.goto(server.url);
  await page.waitForSelector('main[aria-busy="false"]');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return { context, page, problems };
}

test("the browser can install it as an app", async () => {
  const server = await servePage(PAGE_DIR);
  const { context, page, problems } = await firstVisit(server);
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  // A test's browser context is an incognito profile, which no browser installs apps from;
  // nothing else may stand in the way.
  assert.deepEqual(installabilityErrors.filter(({ errorId }) => errorId !== "in-incognito"), []);
  const { errors } = await cdp.send("Page.getAppManifest");
  assert.deepEqual(errors, []);
  await context.close();
  await server.close();
  assert.deepEqual(problems, []);
});

test("after one visit it loads and rolls offline", async () => {
  const server = await servePage(PAGE_DIR);
  const { context, page, problems } = await firstVisit(server);
  // Cut off twice over: the browser offline, and the server gone.
  await server.close();
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('main[aria-busy="false"]');
  await page.click("#Command1");
  await page.click('#List1 option[value="7"]');
  const before = page.url();
  await page.click('#List2 option[value="A+"]');
  await waitForReport(page, before);
  assert.equal(await page.inputValue("#Text1"), asShown(cliReport("7", "A+", seedOf(page))));
  await context.close();
  assert.deepEqual(problems, []);
});

// The page never waits on the network, so any bound far inside a browser's own network timeout
// tells a page served from its copy from one that hangs; 10 s holds on a loaded machine too.
test("after one visit it is ready on a network that takes connections and never answers", async () => {
  const server = await servePage(PAGE_DIR);
  const first = await firstVisit(server);
  await first.page.close();
  const { port } = new URL(server.url);
  await server.close();
  const hanging = await hangingServer(Number(port));
  const { context } = first;
  const { page, problems } = await watchedPage(context);
  try {
    const fragment = fragmentOf("3", "6", "99");
    const start = Date.now();
    await page.goto(server.url + fragment, { waitUntil: "commit", timeout: 10_000 });
    await page.waitForSelector('main[aria-busy="false"]', { timeout: Math.max(1, 10_000 - (Date.now() - start)) });
    assert.equal(await page.inputValue("#Text1"), asShown(cliReport("3", "6", "99")));
    // Where the browser can, the page comes from the kept copy before the worker has started.
    assert.equal(await page.evaluate(() => performance.getEntriesByType("navigation")[0].workerStart), 0);
  } finally {
    await context.close();
    await hanging.close();
  }
  assert.deepEqual([...first.problems, ...problems], []);
});
