#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes outside_text/display_width_table.inc from Python's own Unicode database: the code points
a terminal draws in no column (combining marks, format controls, the Hangul vowels and finals that
join a syllable) and those it draws in two (East Asian wide and full-width, most emoji), as sorted
ranges. Run by hand when the table should follow a newer Unicode:
    python3 tools/make_width_table.py > outside_text/display_width_table.inc
"""
import sys
import unicodedata


def ranges(test):
    found, start = [], None
    for code in range(0x110000):
        if test(chr(code)):
            if start is None:
                start = code
        elif start is not None:
            found.append((start, code - 1))
            start = None
    if start is not None:
        found.append((start, 0x10FFFF))
    return found


def zero(character):
    code = ord(character)
    return (unicodedata.category(character) in ("Mn", "Me", "Cf") and code != 0x00AD) or \
        0x1160 <= code <= 0x11FF or code == 0x200B


def wide(character):
    return unicodedata.east_asian_width(character) in ("W", "F") and not zero(character)


def table(name, found):
    rows = "\n".join(f"    {{0x{first:X}, 0x{last:X}}}," for first, last in found)
    return f"inline constexpr CodeRange {name}[] = {{\n{rows}\n}};\n"


# REUSE-IgnoreStart: the table's own licence lines, not this script's.
sys.stdout.write(
    "// SPDX-FileCopyrightText: 2026 The Mindwell developers\n"
    "// SPDX-License-Identifier: GPL-3.0-or-later\n"
    f"// Made by tools/make_width_table.py from Unicode {unicodedata.unidata_version}; do not edit.\n"
    + table("kZeroWidth", ranges(zero)) + table("kDoubleWidth", ranges(wide)))
# REUSE-IgnoreEnd
