import { writeFileSync } from "node:fs";
import { launchBrowser } from "./support/browser.js";
import { servePage } from "./support/server.js";
import { plainList } from "./support/lists.js";
const browser = await launchBrowser();
const dir = process.argv[2];
const server = await servePage(dir);
const page = await browser.newPage();
page.setDefaultTimeout(300000);
await page.goto(server.url);
await page.waitForSelector('main[aria-busy="false"]');
const text = plainList(3000);
await page.evaluate((t) => { const b = document.getElementById("ListText"); b.value = t; b.dispatchEvent(new Event("input", { bubbles: true })); }, text);
const cdp = await page.context().newCDPSession(page);
await cdp.send("Profiler.enable");
await cdp.send("Profiler.start");
await page.evaluate(async () => {
  document.getElementById("RollAll").click();
  await new Promise((res) => { const check = () => (document.getElementById("ListResult").hidden ? setTimeout(check, 5) : res()); check(); });
});
const { profile } = await cdp.send("Profiler.stop");
const self = new Map();
const byId = new Map(profile.nodes.map((n) => [n.id, n]));
const dt = profile.timeDeltas; const counts = new Map();
profile.samples.forEach((id, i) => counts.set(id, (counts.get(id) ?? 0) + (dt[i] ?? 0)));
for (const [id, t] of counts) { const n = byId.get(id); const key = `${n.callFrame.functionName} ${n.callFrame.url.split("/").pop()}:${n.callFrame.lineNumber}`; self.set(key, (self.get(key) ?? 0) + t); }
console.log([...self].sort((a, b) => b[1] - a[1]).slice(0, 25).map(([k, t]) => `${Math.round(t / 1000)}ms ${k}`).join("\n"));
await browser.close(); await server.close();
