// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The world lists of the tests, every world invented: the reader's samples, a sector's list and
// long plain lists made from fixed seeds, and list links packed as the page packs them.
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { deflateRawSync } from "node:zlib";

// The reader's own sample files, one or two for each layout (tests/lists/samples), one of them
// again as UTF-16 with its byte-order mark, and a list read as UTF-8 whose later name holds the
// bytes of a UTF-16 mark, which are not UTF-8: file names and bytes.
const SAMPLES_DIR = fileURLToPath(new URL("../../lists/samples/", import.meta.url));
export const SAMPLES = readdirSync(SAMPLES_DIR).sort().map((file) => ({ file, bytes: readFileSync(join(SAMPLES_DIR, file)) }));
SAMPLES.push({
  file: "columns-utf16.txt",
  bytes: Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(readFileSync(join(SAMPLES_DIR, "columns.txt"), "utf8"), "utf16le")]),
});
SAMPLES.push({
  file: "not-utf8.txt",
  bytes: Buffer.concat([Buffer.from("Zo\u00eb Orsol B867889-C\nBad", "utf8"), Buffer.from([0xff, 0xfe]), Buffer.from(" Harbour C5749A0-D\n")]),
});

// Draws from a fixed seed: next(n) is a whole number from 0 to n - 1.
function draws(seed) {
  let state = seed;
  return (n) => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return (state >>> 0) % n;
  };
}

const SYLLABLES = ["ka", "mor", "vel", "tin", "ash", "rew", "qui", "lon", "dar", "eth", "sol", "bri"];
const DIGITS = "0123456789ABCDEFG";

function worldName(next) {
  const word = Array.from({ length: 2 + next(2) }, () => SYLLABLES[next(SYLLABLES.length)]).join("");
  return `${word[0].toUpperCase()}${word.slice(1)}`;
}

function worldUwp(next) {
  return `${"ABCDEX"[next(6)]}${DIGITS[next(10)]}${DIGITS[next(11)]}${DIGITS[next(11)]}` +
    `${DIGITS[next(11)]}${DIGITS[next(10)]}${DIGITS[next(10)]}-${DIGITS[next(16)]}`;
}

// A whole sector, 32 by 40 hexes, as a column-aligned file: every hex holding a world when
// `full`, else about two in five.
export function sectorList(full = false) {
  const next = draws(20261213);
  const lines = [
    "Hex  Name                 UWP       Remarks",
    "---- -------------------- --------- --------",
  ];
  for (let x = 1; x <= 32; x += 1) {
    for (let y = 1; y <= 40; y += 1) {
      if (!full && next(5) >= 2) continue;
      const hex = `${String(x).padStart(2, "0")}${String(y).padStart(2, "0")}`;
      lines.push(`${hex} ${worldName(next).padEnd(20)} ${worldUwp(next)} Ni`);
    }
  }
  return `${lines.join("\n")}\n`;
}

// `count` worlds in the plain layout, a name and a UWP a line.
export function plainList(count) {
  const next = draws(4102);
  return Array.from({ length: count }, () => `${worldName(next)} ${worldUwp(next)}\n`).join("");
}

// Worlds whose names are long runs of drawn letters, which deflate packs poorly: 1,200 of them
// pack into more than any list link holds.
export function unlinkableList(count) {
  const next = draws(7919);
  const name = () => Array.from({ length: 250 }, () => "abcdefghijklmnopqrstuvwxyz"[next(26)]).join("");
  return Array.from({ length: count }, () => `${name()} ${worldUwp(next)}\n`).join("");
}

// A list link's fragment, packed as the page packs it: `linked` is the worlds as the core writes
// them for a link, "Hex\tName\tUWP" and a world a line, as text or as bytes.
export function listFragment(linked, seed) {
  const bytes = Buffer.isBuffer(linked) ? linked : Buffer.from(linked, "utf8");
  return `#list=${deflateRawSync(bytes).toString("base64url")}&seed=${seed}`;
}
