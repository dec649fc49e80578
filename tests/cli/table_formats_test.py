#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""mindwell-cli's table formats read back by other tools: --format csv through Python's csv
module gives the names, UIDs and seeds of the same runs in JSON Lines, and --format overview keeps
its columns. Usage: table_formats_test.py MINDWELL_CLI"""
import csv
import io
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CLI = sys.argv.pop(1)

KINDS = ["Commercial", "Educational", "Government", "Secret Society"]
# Names a spreadsheet must keep whole: commas, quotes, blanks at the ends, other scripts.
LIST = "\n".join([
    "Kestrel, Landing  C430698-9",
    'The "Hollow" Moon  B867889-C',
    "Orsol  C5749A0-D",
    "Veyrin-\u00e9t\u00e9  A777759-C",
    "\u6771\u6d77\u661f  E5559A5-7",
    "B565776-9",
]) + "\n"


def run(*args, stdin=None):
    return subprocess.run([CLI, *args], input=stdin, capture_output=True, check=True).stdout


class TableFormats(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.list = Path(self.folder.name, "worlds.txt")
        self.list.write_text(LIST, encoding="utf-8")

    def tearDown(self):
        self.folder.cleanup()

    def runs(self, fmt, *extra):
        return run("--worlds", str(self.list), "--seed", "18446744073709551615", "--format", fmt,
                   *extra)

    def test_csv_reads_back_as_the_json_lines_of_the_same_runs(self):
        for count in ("1", "2"):
            with self.subTest(count=count):
                table = self.runs("csv", "--count", count)
                self.assertTrue(table.endswith(b"\r\n"))
                rows = list(csv.DictReader(io.StringIO(table.decode("utf-8"), newline="")))
                objects = [json.loads(line) for line in self.runs("json", "--count", count).splitlines()]
                self.assertEqual(len(rows), len(objects))
                for row, obj in zip(rows, objects):
                    self.assertEqual(row["Name"], obj["world"] or "")
                    self.assertEqual(row["Seed"], obj["seed"])
                    self.assertEqual(row["Run"], str(obj["run"]))
                    self.assertEqual((row["Population"], row["Law"]), (obj["population"], obj["law"]))
                    self.assertEqual(row["UAP"], obj["uap_digit"])
                    self.assertEqual(row["World View"], obj["world_view"])
                    uids = {i["kind"]: i["uid"] for i in obj["institutions"]}
                    for kind in KINDS:
                        self.assertEqual(row[kind], uids.get(kind.replace(" ", ""), ""), kind)

    def test_csv_read_back_as_a_list_gives_the_same_table(self):
        # A spreadsheet's own table: quoted commas, quotes and a line break, other columns.
        table = Path(self.folder.name, "sector.csv")
        table.write_bytes('Hex,Name,UWP,Remarks\r\n0101,"Kestrel, Landing",C430698-9,Ag\r\n'
                          '0102,"The ""Hollow"" Moon",B867889-C,\r\n0103,"Upper\nMere",A777759-C,x\r\n'
                          '0104,Zo\u00eb \u6771,X9A5B47-3,\r\n'.encode("utf-8"))
        first = run("--worlds", str(table), "--seed", "9", "--format", "csv")
        rows = list(csv.DictReader(io.StringIO(first.decode("utf-8"), newline="")))
        self.assertEqual([row["Name"] for row in rows],
                         ["Kestrel, Landing", 'The "Hollow" Moon', "Upper\nMere", "Zo\u00eb \u6771"])
        again = run("--worlds", "-", "--seed", "9", "--format", "csv", stdin=first)
        self.assertEqual(again, first)

    def test_csv_header_names_every_column_in_order(self):
        header = self.runs("csv").split(b"\r\n", 1)[0].decode()
        self.assertEqual(header, "Hex,Name,UWP,Population,Law,Seed,Run,UAP,World View,"
                                 "Commercial,Educational,Government,Secret Society")

    def test_overview_keeps_its_columns_for_every_name_that_fits(self):
        lines = self.runs("overview").decode("utf-8").split("\r\n")
        self.assertEqual(lines[0], "# Overview, seed 18446744073709551615")
        header, ruler, *worlds = [line for line in lines[1:] if line]
        uwp_at = header.index("UWP")
        self.assertEqual(ruler[uwp_at:uwp_at + 9], "-" * 9)
        objects = [json.loads(line) for line in self.runs("json").splitlines()]
        self.assertEqual(len(worlds), len(objects))
        uwps = [entry.split()[-1] for entry in LIST.splitlines()]
        for line, obj, uwp in zip(worlds, objects, uwps):
            self.assertEqual(line[uwp_at:uwp_at + 9], uwp, line)
            for kind in ("Commercial", "Secret Society"):
                at = header.index(kind)
                uids = {i["kind"]: i["uid"] for i in obj["institutions"]}
                self.assertEqual(line[at:at + 19].strip(), uids.get(kind.replace(" ", ""), "-"))


if __name__ == "__main__":
    unittest.main()
