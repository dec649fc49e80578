#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes samples/sector.xlsx, once, as another program saves a workbook (Debian's
python3-openpyxl): hexes typed as numbers (so 101 for 0101), a blank first row and a blank row
between worlds, a name that looks like a formula, a column of remarks, a world whose UWP is wrong,
and a second sheet that is not read."""
from pathlib import Path

from openpyxl import Workbook

book = Workbook()
sheet = book.active
sheet.title = "Marrow Reach"
sheet.append([])
sheet.append(["Hex", "Name", "UWP", "Remarks"])
sheet.append([101, "Kestrel Landing", "C430698-9", "Ag"])
sheet.append([104, "=SUM(1+2)", "A6A5987-B", None])
sheet.append(["0207", "Tamsin's Rest", "E200000-0", "Ba"])
sheet.append([])
sheet.append([1010, "Zo\u00eb Crossing", "X9A5B47-3", "Ag"])
sheet.append([1011, "Quillon Deep", "B56H777-8", "Ri"])
sheet.append([1012, "Kestrel Landing", "B867889-C", None])
# A name that looks like a formula, kept as text, as a spreadsheet keeps what is typed after '.
sheet["B4"].data_type = "s"
notes = book.create_sheet("Notes")
notes.append(["Hex", "Name", "UWP"])
notes.append(["0909", "Not Read", "B867889-C"])
book.save(Path(__file__).with_name("samples") / "sector.xlsx")
