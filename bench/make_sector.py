#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes one invented sector, 32 by 40 hexes with a world in about three of every eight, as a list
in each layout mindwell-cli reads: plain, column-aligned (also as UTF-16), tab-separated and an
older listing, a line for every hex (a comment where a hex is empty), and a list with no world
for the program's start-up alone. With a count, each list holds its sector's lines that many
times after its one header, so that the program's start-up is a small part of its time. Prints
the number of worlds.

make_sector.py FOLDER [COUNT]"""
import random
import sys
from pathlib import Path

SYLLABLES = ["kes", "tra", "vel", "mor", "dun", "ash", "ir", "ol", "en", "qua", "zel", "bri",
             "tam", "sin", "hol", "lis", "var", "row", "fen", "quil", "lon", "sal", "mere", "tor"]
CODES = "0123456789ABCDEFG"
REMARKS = ["Ag", "Ni", "Hi", "In", "Lo", "Ri", "Po", "De", "Fl", "Ba", "Va", "Wa"]


def name(rng):
    words = [("".join(rng.choice(SYLLABLES) for _ in range(rng.randint(1, 3)))).capitalize()
             for _ in range(rng.choice([1, 1, 1, 2]))]
    return " ".join(words)


def uwp(rng):
    digits = "".join(CODES[rng.randrange(11)] for _ in range(5)) + CODES[rng.randrange(17)]
    return rng.choice("ABCDEX") + digits + "-" + CODES[rng.randrange(17)]


def main(folder, count):
    rng = random.Random(7)
    hexes = []
    for column in range(1, 33):
        for row in range(1, 41):
            place = f"{column:02d}{row:02d}"
            world = (name(rng), uwp(rng), " ".join(rng.sample(REMARKS, 2))) if rng.random() < 0.37 else None
            hexes.append((place, world))
    plain, columns, tabs, listing = [], [], [], []
    for place, world in hexes:
        if world is None:
            for lines in (plain, columns, tabs, listing):
                lines.append(f"# {place}")
            continue
        title, profile, remarks = world
        plain.append(f"{title} {profile} {remarks}")
        columns.append(f"{place} {title:<24} {profile} {remarks}")
        tabs.append(f"{place}\t{title}\t{profile}\t{remarks}")
        listing.append(f"{title:<24} {place} {profile} {remarks}")
    heads = {
        "plain": [],
        "columns": ["Hex  Name                     UWP       Remarks",
                    "---- ------------------------ --------- -------"],
        "tabs": ["Hex\tName\tUWP\tRemarks"],
        "listing": ["AN INVENTED SECTOR, ALL SUBSECTORS", "", "....+....1....+....2....+....3....+....4"],
    }
    bodies = {"plain": plain, "columns": columns, "tabs": tabs, "listing": listing}
    out = Path(folder)
    for layout, body in bodies.items():
        text = "\n".join(heads[layout] + body * count) + "\n"
        (out / f"sector-{layout}.txt").write_text(text, encoding="utf-8")
        if layout == "columns":
            (out / "sector-columns-utf16.txt").write_bytes(("\ufeff" + text).encode("utf-16-le"))
    (out / "empty.txt").write_text("# no worlds\n", encoding="utf-8")
    print(count * sum(1 for _, world in hexes if world is not None))


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 1)
