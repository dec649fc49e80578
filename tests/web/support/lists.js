// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// World lists written for the tests, one for each format the reader knows, every world invented;
// a whole sector's list made from a fixed seed; and list links packed as the page packs them.
import { deflateRawSync } from "node:zlib";

export const SAMPLES = [
  {
    file: "column-aligned.txt",
    text: [
      "Hex  Name                 UWP       Remarks        Z PBG Allegiance Stars",
      "---- -------------------- --------- -------------- - --- ---------- --------",
      "0101 Kestrel Landing      C430698-9 De Na Ni Po      613 Fx         K9 V",
      "0304                      X867A75-5 Ba               002 Fx         M2 V",
      "0512 Quillon Reach        B867889-C Hi In            123 Fx         G2 V",
      "",
    ].join("\n"),
  },
  {
    file: "tab-separated.tsv",
    text: "Name\tRemarks\tUWP\tHex\r\nFarrow Deep\tHi\tA5519B7-D\t1207\r\nOriel\t\tE200400-8\t1310\r\n",
  },
  {
    file: "fixed-layout.txt",
    text: [
      "Marrow Expanse listing",
      "Surveyed for the tests by the Mindwell developers",
      "",
      "Name                Hex  UWP        Remarks",
      "Gannet Rock         0203 D655744-6  Ag Ni",
      "Wrenfield           0405 C7A5966-A  Hi",
      "",
    ].join("\n"),
  },
  {
    file: "name-uwp.txt",
    text: [
      "# invented worlds, and lines that are none",
      "Kestrel Landing C430698-9",
      "<i>Vesper</i> Hollow D768555-7 remarks after the profile",
      "this line has no profile",
      "B867889-C",
      "",
    ].join("\n"),
  },
];

// The column-aligned sample as a UTF-16 file with its byte-order mark.
export const UTF16_SAMPLE = {
  file: "column-aligned-utf16.txt",
  bytes: Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(SAMPLES[0].text, "utf16le")]),
};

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
