// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The world lists of the tests, every world invented: the reader's samples, a whole sector's
// list made from a fixed seed, and list links packed as the page packs them.
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { deflateRawSync } from "node:zlib";

// The reader's own sample files, one or two for each layout (tests/lists/samples), and one of
// them again as UTF-16 with its byte-order mark: file names and bytes.
const SAMPLES_DIR = fileURLToPath(new URL("../../lists/samples/", import.meta.url));
export const SAMPLES = readdirSync(SAMPLES_DIR).sort().map((file) => ({ file, bytes: readFileSync(join(SAMPLES_DIR, file)) }));
SAMPLES.push({
  file: "columns-utf16.txt",
  bytes: Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(readFileSync(join(SAMPLES_DIR, "columns.txt"), "utf8"), "utf16le")]),
});

// A whole sector, 32 by 40 hexes, about two in five holding a world, as a column-aligned file.
export function sectorList() {
  let state = 20261213;
  const next = (n) => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return (state >>> 0) % n;
  };
  const syllables = ["ka", "mor", "vel", "tin", "ash", "rew", "qui", "lon", "dar", "eth", "sol", "bri"];
  const digits = "0123456789ABCDEFG";
  const lines = [
    "Hex  Name                 UWP       Remarks",
    "---- -------------------- --------- --------",
  ];
  for (let x = 1; x <= 32; x += 1) {
    for (let y = 1; y <= 40; y += 1) {
      if (next(5) >= 2) continue;
      const hex = `${String(x).padStart(2, "0")}${String(y).padStart(2, "0")}`;
      const word = Array.from({ length: 2 + next(2) }, () => syllables[next(syllables.length)]).join("");
      const name = `${word[0].toUpperCase()}${word.slice(1)}`;
      const uwp = `${"ABCDEX"[next(6)]}${digits[next(10)]}${digits[next(11)]}${digits[next(11)]}` +
        `${digits[next(11)]}${digits[next(10)]}${digits[next(10)]}-${digits[next(16)]}`;
      lines.push(`${hex} ${name.padEnd(20)} ${uwp} Ni`);
    }
  }
  return `${lines.join("\n")}\n`;
}

// A list link's fragment, packed as the page packs it.
export function listFragment(rebuiltList, seed) {
  return `#list=${deflateRawSync(Buffer.from(rebuiltList, "utf8")).toString("base64url")}&seed=${seed}`;
}
