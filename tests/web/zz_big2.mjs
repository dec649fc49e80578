import { launchBrowser } from "./support/browser.js";
import { servePage } from "./support/server.js";
import { plainList } from "./support/lists.js";
const browser = await launchBrowser();
for (const dir of process.argv.slice(2)) {
const server = await servePage(dir);
const page = await browser.newPage();
page.setDefaultTimeout(300000);
await page.goto(server.url);
await page.waitForSelector('main[aria-busy="false"]');
const text = plainList(Number(process.env.N ?? 10000));
await page.evaluate((t) => { const b = document.getElementById("ListText"); b.value = t; b.dispatchEvent(new Event("input", { bubbles: true })); }, text);
const r = await page.evaluate(async () => {
  const t0 = performance.now();
  document.getElementById("RollAll").click();
  await new Promise((res) => { const check = () => (document.getElementById("ListResult").hidden ? setTimeout(check, 5) : res()); check(); });
  const t1 = performance.now();
  document.body.offsetHeight;
  const t2 = performance.now();
  await new Promise((res) => requestAnimationFrame(() => setTimeout(res, 0)));
  const t3 = performance.now();
  return [t1 - t0, t2 - t1, t3 - t2].map(Math.round);
});
console.log(dir, r);
await page.close(); await server.close();
}
await browser.close();
