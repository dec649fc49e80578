// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bundles the page's modules into STAGE: page.js with everything the window's part imports, the
// list's part (list.js, which page.js imports only when it is needed) with everything it imports,
// and what both share in a script of its own; each with a source map. core.js and report_file.js
// keep their names as modules of their own too, so that the tests reach the page's core and its
// saved bytes as the page does, and list_worker.js its own, which the list's part starts as a
// worker. Then writes the page, index.html, with its
// script's shared parts asked for at once beside the script, so that none waits for another.
// The core's loader and the QR code's library are files of their own, loaded when used.
// The scripts' names hold esbuild's hash of their content: RECORD lists those written, so that
// the next build takes them out of STAGE before writing its own, and no old script is served.
// Usage: node bundle.mjs SOURCE_DIR STAGE_DIR RECORD
import { existsSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { basename, join, relative } from "node:path";
import { build } from "esbuild";

const [sourceDir, stageDir, record] = process.argv.slice(2);
if (!sourceDir || !stageDir || !record) {
  console.error("usage: node bundle.mjs SOURCE_DIR STAGE_DIR RECORD");
  process.exit(2);
}
if (existsSync(record)) {
  for (const name of readFileSync(record, "utf-8").split("\n").filter(Boolean)) {
    rmSync(join(stageDir, name), { force: true });
  }
}

const ENTRY = "page.js";
const { metafile } = await build({
  entryPoints: [ENTRY, "list.js", "list_worker.js", "core.js", "report_file.js"].map((name) => join(sourceDir, name)),
  outdir: stageDir,
  bundle: true,
  splitting: true,
  format: "esm",
  minify: true,
  sourcemap: "linked",
  // Every browser that runs WebAssembly modules and top-level await; no syntax is lowered.
  target: "es2022",
  entryNames: "[name]",
  chunkNames: "shared-[hash]",
  external: ["./mindwell_core.js", "./qrcode.js"],
  metafile: true,
  logLevel: "warning",
});

const entry = Object.entries(metafile.outputs).find(([, output]) => basename(output.entryPoint ?? "") === ENTRY);
const preloads = entry[1].imports
  .filter((imported) => imported.kind === "import-statement" && !imported.external)
  .map((imported) => `<link rel="modulepreload" href="${basename(imported.path)}">`);

const script = `<script type="module" src="${ENTRY}"></script>`;
const page = readFileSync(join(sourceDir, "index.html"), "utf-8");
if (!page.includes(script)) {
  console.error(`bundle.mjs: ${relative(".", join(sourceDir, "index.html"))} has no ${script}`);
  process.exit(1);
}
writeFileSync(join(stageDir, "index.html"), page.replace(script, [script, ...preloads].join("\n")));
writeFileSync(record, Object.keys(metafile.outputs).map((output) => `${basename(output)}\n`).join(""));
