// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built folder and scripts/web.sh's server: compressed copies sent where the browser takes
// them, with the same bytes once decoded; files named by content kept for a year, the page and
// the service worker revalidated.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { request } from "node:http";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { after, before, test } from "node:test";

import { freePort, runServer } from "./support/server.js";
import { PAGE_DIR, builtName } from "./support/page_state.js";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
let server;

before(async () => {
  const port = await freePort();
  server = await runServer("python3", [join(root, "scripts/lib/serve_page.py"), PAGE_DIR, String(port)], port);
});
after(() => server.close());

// The raw answer, undecoded: {status, headers, body}.
function get(path, headers = {}) {
  return new Promise((done, fail) => {
    request(new URL(path, server.url), { headers }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on("error", fail).end();
  });
}

const DECODE = { br: brotliDecompressSync, gzip: gunzipSync, undefined: (body) => body };
const YEAR = "public, max-age=31536000, immutable";

test("each file is sent in the best encoding taken, decoding to its bytes, with its cache rule", async () => {
  const cases = [
    ["", "index.html", "text/html; charset=utf-8", "no-cache"],
    ["sw.js", "sw.js", "text/javascript; charset=utf-8", "no-cache"],
    [builtName("mindwell_core.wasm"), builtName("mindwell_core.wasm"), "application/wasm", YEAR],
    [builtName("sheet.css"), builtName("sheet.css"), "text/css; charset=utf-8", YEAR],
    [builtName("banner-2x.png"), builtName("banner-2x.png"), "image/png", YEAR],
  ];
  for (const [path, file, type, cache] of cases) {
    const bytes = readFileSync(join(PAGE_DIR, file));
    const compressed = !file.endsWith(".png");
    for (const [accepted, expected] of [["br, gzip", "br"], ["gzip", "gzip"], ["", undefined]]) {
      const answer = await get(path, accepted ? { "Accept-Encoding": accepted } : {});
      const encoding = compressed ? expected : undefined;
      assert.equal(answer.status, 200, file);
      assert.equal(answer.headers["content-encoding"], encoding, `${file} for "${accepted}"`);
      assert.deepEqual(DECODE[encoding](answer.body), bytes, `${file} for "${accepted}"`);
      assert.equal(answer.headers["content-type"], type, file);
      assert.equal(answer.headers["cache-control"], cache, file);
      if (compressed) assert.equal(answer.headers.vary, "Accept-Encoding", file);
      const again = await get(path, { "Accept-Encoding": accepted, "If-None-Match": answer.headers.etag });
      assert.deepEqual([again.status, again.body.length], [304, 0], `${file} revalidated`);
    }
  }
  for (const missing of ["nothing.js", `${builtName("list.js")}.br`, "../README.md"]) {
    assert.equal((await get(missing)).status, 404, missing);
  }
});
