// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bundles the page's modules into STAGE: page.js with everything the window's part imports, in
// one script with no imports of its own, and start.js, the window's first steps, in one classic
// script, both of which web/make_version.py writes into the page itself so that the first click
// waits for no other file; the list's part (list.js, which page.js imports
// only when it is needed) with everything it imports, and what it shares with the modules below
// in scripts of their own; each with a source map. core.js and report_file.js keep their names as
// modules of their own too, so that the tests reach the page's core and its saved bytes as the
// page does, and list_worker.js its own, which the list's part starts as a worker. The core's
// loader and the QR code's library are files of their own, loaded when used.
// The scripts' names hold esbuild's hash of their content: RECORD lists those written, so that
// the next build takes them out of STAGE before writing its own, and no old script is served.
// Usage: node bundle.mjs SOURCE_DIR STAGE_DIR RECORD
import { existsSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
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

const COMMON = {
  outdir: stageDir,
  bundle: true,
  format: "esm",
  minify: true,
  sourcemap: "linked",
  // Every browser that runs WebAssembly modules and top-level await; no syntax is lowered.
  target: "es2022",
  metafile: true,
  logLevel: "warning",
};
const built = await Promise.all([
  // The list's part is left for page.js to ask for when it is needed.
  build({ ...COMMON, entryPoints: [join(sourceDir, "page.js")], external: ["./list.js", "./mindwell_core.js"] }),
  // A classic script, which runs where the page has it, while the rest is still being parsed.
  build({ ...COMMON, entryPoints: [join(sourceDir, "start.js")], format: "iife" }),
  build({
    ...COMMON,
    entryPoints: ["list.js", "list_worker.js", "core.js", "report_file.js"].map((name) => join(sourceDir, name)),
    splitting: true,
    entryNames: "[name]",
    chunkNames: "shared-[hash]",
    external: ["./mindwell_core.js", "./qrcode.js"],
  }),
]);

writeFileSync(record, built.flatMap(({ metafile }) => Object.keys(metafile.outputs)).map((output) => `${basename(output)}\n`).join(""));
