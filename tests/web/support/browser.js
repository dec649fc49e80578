// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, driven by playwright-core; never a downloaded browser.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";

import { PAGE_DIR } from "./page_state.js";
import { servePage } from "./server.js";

// The network here is closed and the tests run as root: no sandbox, no background traffic.
const ARGS = [
  "--no-sandbox", "--disable-gpu", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--no-first-run",
];

function chromiumPath() {
  return process.env.CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
}

export function launchBrowser() {
  return chromium.launch({ executablePath: chromiumPath(), args: ARGS });
}

// A page that records everything the page throws or logs as an error or a warning.
export async function watchedPage(context) {
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(`thrown: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") {
      problems.push(`${message.type()}: ${message.text()}`);
    }
  });
  return { page, problems };
}

// The built page served and opened in a browser of its own, once its core is in; close() ends
// both.
export async function openServedPage() {
  const server = await servePage(PAGE_DIR);
  const browser = await launchBrowser();
  const { page, problems } = await watchedPage(await browser.newContext());
  await page.goto(server.url);
  await page.waitForSelector('#ListPart[aria-busy="false"]');
  const close = async () => {
    await browser.close();
    await server.close();
  };
  return { page, problems, close };
}

// What a file of page tests shares: the built page served, a browser and a scratch folder whose
// name starts with `prefix`, made before its tests; closeTestBed ends them after.
export async function openTestBed(prefix) {
  return { server: await servePage(PAGE_DIR), browser: await launchBrowser(), scratch: mkdtempSync(join(tmpdir(), prefix)) };
}

export async function closeTestBed({ server, browser, scratch }) {
  await browser.close();
  await server.close();
  rmSync(scratch, { recursive: true, force: true });
}
