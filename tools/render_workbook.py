#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws a workbook's first sheet as a spreadsheet shows it, for the README's picture, without a
spreadsheet program: the cells as openpyxl reads them, in a grid with the column letters and row
numbers, each column as wide as the workbook says (7 pixels a character), the header row bold and
frozen (a line under it), and the filter's buttons on the header cells; then photographed by
Debian's headless Chromium. Usage: render_workbook.py WORKBOOK PICTURE.png [ROWS]"""
import html
import subprocess
import sys
import tempfile
from pathlib import Path

from openpyxl import load_workbook
from openpyxl.utils import get_column_letter, range_boundaries
from openpyxl.utils.escape import unescape

workbook, picture = sys.argv[1], Path(sys.argv[2]).resolve()
shown_rows = int(sys.argv[3]) if len(sys.argv) > 3 else 20
sheet = load_workbook(workbook).worksheets[0]
first_column, first_row, last_column, _ = range_boundaries(sheet.auto_filter.ref)
frozen_rows = int(sheet.freeze_panes[1:]) - 1 if sheet.freeze_panes else 0

widths = [round(sheet.column_dimensions[get_column_letter(c)].width * 7) for c in range(1, sheet.max_column + 1)]
head = "".join(f'<th style="width:{w}px">{get_column_letter(c)}</th>' for c, w in enumerate(widths, 1))
rows = []
for number, row in enumerate(sheet.iter_rows(max_row=min(shown_rows, sheet.max_row)), 1):
    cells = []
    for cell in row:
        text = html.escape(unescape(cell.value or ""))
        classes = []
        if cell.font.b:
            classes.append("bold")
        if number == first_row and first_column <= cell.column <= last_column:
            text += '<span class="filter">&#9662;</span>'
        cells.append(f'<td class="{" ".join(classes)}">{text}</td>')
    frozen = ' class="frozen"' if number == frozen_rows else ""
    rows.append(f'<tr{frozen}><th>{number}</th>{"".join(cells)}</tr>')

page = f"""<!doctype html><meta charset="utf-8"><style>
body {{ margin: 0; font: 13px "Liberation Sans", sans-serif; background: #fff; }}
table {{ border-collapse: collapse; table-layout: fixed; }}
th {{ background: #eee; color: #444; font-weight: normal; border: 1px solid #ccc; height: 20px; }}
tr > th:first-child {{ width: 36px; }}
td {{ border: 1px solid #ddd; padding: 0 3px; white-space: pre; overflow: hidden; height: 20px; position: relative; }}
td.bold {{ font-weight: bold; padding-right: 18px; }}
tr.frozen td, tr.frozen th {{ border-bottom: 2px solid #555; }}
.filter {{ position: absolute; right: 1px; top: 2px; width: 14px; height: 14px; border: 1px solid #999;
  background: #f6f6f6; font-size: 10px; line-height: 14px; text-align: center; font-weight: normal; }}
.tab {{ display: inline-block; margin: 6px 0 0 40px; padding: 3px 14px; border: 1px solid #ccc; border-top: none; }}
</style><table><tr><th></th>{head}</tr>{"".join(rows)}</table><div class="tab">{html.escape(sheet.title)}</div>"""

with tempfile.TemporaryDirectory() as folder:
    page_path = Path(folder, "sheet.html")
    page_path.write_text(page, encoding="utf-8")
    width = 37 + sum(w + 1 for w in widths)
    height = 23 * (min(shown_rows, sheet.max_row) + 1) + 34
    subprocess.run(["chromium", "--headless", "--no-sandbox", "--hide-scrollbars", f"--user-data-dir={folder}/home",
                    f"--window-size={width},{height}", f"--screenshot={picture}", page_path.as_uri()],
                   check=True, capture_output=True)
