#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes hostile-saved-by-calc.xlsx, once: mindwell-cli's workbook of the hostile names' table
# (table_formats_test.py's HOSTILE_TABLE, given as HOSTILE_CSV) opened and saved again by
# LibreOffice Calc, as a user's spreadsheet program saves it: its text in shared strings, its own
# styles and parts. Needs Debian's libreoffice-calc-nogui, which the tests themselves do not.
# Usage: make_saved_by_calc.sh MINDWELL_CLI HOSTILE_CSV
set -euo pipefail
cli=${1:?usage: make_saved_by_calc.sh MINDWELL_CLI HOSTILE_CSV}
table=${2:?usage: make_saved_by_calc.sh MINDWELL_CLI HOSTILE_CSV}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" --worlds "$table" --seed 18446744073709551615 --format xlsx >"$work/hostile.xlsx"
HOME=$work soffice --headless --convert-to 'xlsx:Calc MS Excel 2007 XML' --outdir "$work/saved" \
    "$work/hostile.xlsx"
cp "$work/saved/hostile.xlsx" "$(dirname "$0")/hostile-saved-by-calc.xlsx"
