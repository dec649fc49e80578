#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A workbook's first sheet as openpyxl reads it, as JSON: each row's cells as [text, type] (the
workbook's escapes of control characters replaced, as a spreadsheet shows them), the frozen
cell, the filter's range and each column's width. Usage: workbook_cells.py WORKBOOK"""
import json
import sys

from openpyxl import load_workbook
from openpyxl.utils.escape import unescape

sheet = load_workbook(sys.argv[1]).worksheets[0]
print(json.dumps({
    "rows": [[[unescape(cell.value or ""), cell.data_type] for cell in row] for row in sheet.iter_rows()],
    "frozen": sheet.freeze_panes,
    "filter": sheet.auto_filter.ref,
    "widths": {letter: dimension.width for letter, dimension in sheet.column_dimensions.items()},
}))
