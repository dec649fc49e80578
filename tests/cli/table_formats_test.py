#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""mindwell-cli's table formats read back by other tools: --format csv through Python's csv
module gives the names, UIDs and seeds of the same runs in JSON Lines, --format overview keeps
its columns, and --format xlsx read by openpyxl holds the CSV's cells as text; workbooks, its own
and another program's, read as lists. Usage: table_formats_test.py MINDWELL_CLI SAMPLES"""
import csv
import io
import json
import os
import pty
import subprocess
import sys
import tempfile
import unicodedata
import unittest
import zipfile
from pathlib import Path

from openpyxl import load_workbook
from openpyxl.utils.escape import unescape

CLI = sys.argv.pop(1)
SAMPLES = Path(sys.argv.pop(1))

KINDS = ["Commercial", "Educational", "Government", "Secret Society"]
# Names a spreadsheet must keep whole: commas, quotes, blanks at the ends, other scripts.
LIST = "\n".join([
    "Kestrel, Landing  C430698-9",
    'The "Hollow" Moon  B867889-C',
    "Orsol  C5749A0-D",
    "Veyrin-\u00e9t\u00e9  A777759-C",
    "\u6771\u6d77\u661f  E5559A5-7",
    "Zoe\u0308 Orsol  C54336A-8",
    "B565776-9",
]) + "\n"

# Hexes and names that a spreadsheet or a reader of lists would take for something else, as a
# table gives them to Mindwell: a name that starts with a tab, or with an apostrophe before a
# formula's first character or another apostrophe, comes after the apostrophe that guards it.
HOSTILE_TABLE = (
    "Hex,Name,UWP\r\n"
    "0101,=SUM(1+2),B867889-C\r\n"
    "0102,+1,C5749A0-D\r\n"
    "0103,-x,E200000-0\r\n"
    "0104,@a,D768521-7\r\n"
    "0105,'\tTabbed,A777759-C\r\n"
    "0106,'quoted,X9A5B47-3\r\n"
    "0107,0107,C430698-9\r\n"
    "0108,1E5,A6A5987-B\r\n"
    '"#1",Hash Deep,B565776-9\r\n'
    "=1,Esc\x1b[2J,B867889-C\r\n"
    "-12,Mirror\u202etxt,C5749A0-D\r\n"
    "0112,'''=x,E200000-0\r\n"
    "0113,Under_x0041_score,B867889-C\r\n"
)
# The hexes and names Mindwell holds from it, and the cells a spreadsheet is given for them.
HOSTILE = [
    ("0101", "=SUM(1+2)", "'=SUM(1+2)"),
    ("0102", "+1", "'+1"),
    ("0103", "-x", "'-x"),
    ("0104", "@a", "'@a"),
    ("0105", "\tTabbed", "'\tTabbed"),
    ("0106", "'quoted", "''quoted"),
    ("0107", "0107", "0107"),
    ("0108", "1E5", "1E5"),
    ("#1", "Hash Deep", "Hash Deep"),
    ("=1", "Esc\x1b[2J", "Esc\x1b[2J"),
    ("-12", "Mirror\u202etxt", "Mirror\u202etxt"),
    ("0112", "''=x", "'''=x"),
    ("0113", "Under_x0041_score", "Under_x0041_score"),
]
HOSTILE_HEX_CELLS = ["0101", "0102", "0103", "0104", "0105", "0106", "0107", "0108", "#1", "'=1",
                     "'-12", "0112", "0113"]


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

    def held(self, *args, stdin=None):
        """The hex and name of each world Mindwell reads from a list."""
        lines = run(*args, "--seed", "3", "--format", "json", stdin=stdin).splitlines()
        return [(obj["hex"], obj["world"]) for obj in map(json.loads, lines)]

    def test_hostile_hexes_and_names_read_back_exactly(self):
        table = Path(self.folder.name, "hostile.csv")
        table.write_bytes(HOSTILE_TABLE.encode("utf-8"))
        held = [(hex_, name) for hex_, name, _ in HOSTILE]
        self.assertEqual(self.held("--worlds", str(table)), held)

        written = run("--worlds", str(table), "--seed", "3", "--format", "csv")
        rows = list(csv.DictReader(io.StringIO(written.decode("utf-8"), newline="")))
        # No cell a spreadsheet would take for a formula, and every row there.
        self.assertEqual([row["Name"] for row in rows], [cell for _, _, cell in HOSTILE])
        self.assertEqual([row["Hex"] for row in rows], HOSTILE_HEX_CELLS)
        # Mindwell reads its own table back as the same worlds, and writes it again byte for byte.
        self.assertEqual(self.held("--worlds", "-", stdin=written), held)
        self.assertEqual(run("--worlds", "-", "--seed", "3", "--format", "csv", stdin=written),
                         written)

        # The overview is a column-aligned list too, as far as it can be: it shows controls
        # escaped, and a line that starts with "#" is a comment.
        overview = run("--worlds", str(table), "--seed", "3", "--format", "overview")
        kept = [(hex_, name) for hex_, name in held if not hex_.startswith("#")]
        read = self.held("--worlds", "-", stdin=overview)
        self.assertEqual(len(read), len(kept))
        for world, read_world in zip(kept, read):
            if world[1].isprintable():
                self.assertEqual(read_world, world)

    def test_csv_header_names_every_column_in_order(self):
        header = self.runs("csv").split(b"\r\n", 1)[0].decode()
        self.assertEqual(header, "Hex,Name,UWP,Population,Law,Seed,Run,UAP,World View,"
                                 "Commercial,Educational,Government,Secret Society")

    @staticmethod
    def at_columns(line, start, width):
        """The characters of `line` that start in its columns `start` to `start + width`, counted
        as a terminal counts them: wide characters two, combining marks none."""
        kept, column = [], 0
        for character in line:
            if start <= column < start + width:
                kept.append(character)
            if unicodedata.category(character) not in ("Mn", "Me", "Cf"):
                column += 2 if unicodedata.east_asian_width(character) in ("W", "F") else 1
        return "".join(kept)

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
            self.assertEqual(self.at_columns(line, uwp_at, 9), uwp, line)
            for kind in ("Commercial", "Secret Society"):
                at = header.index(kind)
                uids = {i["kind"]: i["uid"] for i in obj["institutions"]}
                self.assertEqual(self.at_columns(line, at, 19).strip(),
                                 uids.get(kind.replace(" ", ""), "-"))
        # Read back as a column-aligned list, every world as it was, the wide name too.
        self.assertEqual(self.held("--worlds", "-", stdin=self.runs("overview")),
                         self.held("--worlds", str(self.list)))


def unguarded(cell):
    """A table's hex or name without the apostrophe that guards it."""
    return cell[1:] if len(cell) > 1 and cell[0] == "'" and cell[1] in "=+-@\t\r'" else cell


def display_width(text):
    return sum(0 if unicodedata.category(c) in ("Mn", "Me", "Cf")
               else 2 if unicodedata.east_asian_width(c) in ("W", "F") else 1 for c in text)


class Workbooks(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.lists = {"names": Path(self.folder.name, "worlds.txt"),
                      "hostile": Path(self.folder.name, "hostile.csv")}
        self.lists["names"].write_text(LIST, encoding="utf-8")
        self.lists["hostile"].write_bytes(HOSTILE_TABLE.encode("utf-8"))

    def tearDown(self):
        self.folder.cleanup()

    def written(self, source, fmt, count="1"):
        return run("--worlds", str(source), "--seed", "18446744073709551615", "--count", count,
                   "--format", fmt)

    def workbook(self, source, count="1"):
        path = Path(self.folder.name, source.stem + ".xlsx")
        path.write_bytes(self.written(source, "xlsx", count))
        return path

    def test_the_workbook_holds_the_csv_cells_as_text(self):
        for name, source in self.lists.items():
            for count in ("1", "2"):
                with self.subTest(list=name, count=count):
                    table = self.written(source, "csv", count).decode("utf-8")
                    rows = list(csv.reader(io.StringIO(table, newline="")))
                    expected = [[unguarded(c) if i < 2 else c for i, c in enumerate(row)]
                                for row in rows]
                    sheet = load_workbook(self.workbook(source, count)).worksheets[0]
                    cells = list(sheet.iter_rows())
                    # Text cells only; an empty cell is blank. openpyxl leaves the workbook's
                    # escapes of control characters in, which a spreadsheet shows as the
                    # characters.
                    self.assertEqual({c.data_type for row in cells for c in row if c.value is not None},
                                     {"s"})
                    self.assertEqual([[unescape(c.value or "") for c in row] for row in cells],
                                     expected)
                    self.assertEqual(sheet.freeze_panes, "A2")
                    self.assertEqual(sheet.auto_filter.ref, f"A1:M{len(rows)}")
                    for column, letter in enumerate("ABCDEFGHIJKLM"):
                        widest = max(display_width(row[column]) for row in expected)
                        self.assertGreaterEqual(sheet.column_dimensions[letter].width, widest, letter)

    def held(self, *args):
        lines = run(*args, "--seed", "3", "--format", "json").splitlines()
        return [(obj["hex"], obj["world"]) for obj in map(json.loads, lines)]

    def test_a_workbook_reads_back_as_the_list_it_was_written_from(self):
        for name, source in self.lists.items():
            with self.subTest(list=name):
                book = self.workbook(source)
                table = self.written(source, "csv")
                self.assertEqual(self.written(book, "csv"), table)
                self.assertEqual(run("--worlds", "-", "--seed", "18446744073709551615",
                                     "--format", "csv", stdin=book.read_bytes()), table)
                # Saved again by another program: the same list.
                again = Path(self.folder.name, "saved-again.xlsx")
                load_workbook(book).save(again)
                self.assertEqual(self.written(again, "csv"), table)

    def test_a_workbook_saved_again_by_a_spreadsheet_program_reads_as_its_list(self):
        # Mindwell's workbook of the hostile names, saved again by LibreOffice Calc (its text in
        # shared strings), made once by workbooks/make_saved_by_calc.sh.
        saved = Path(__file__).with_name("workbooks") / "hostile-saved-by-calc.xlsx"
        self.assertEqual(self.written(saved, "csv"), self.written(self.lists["hostile"], "csv"))

    def test_another_programs_workbook_reads_as_its_first_sheet(self):
        result = subprocess.run([CLI, "--worlds", str(SAMPLES / "sector.xlsx"), "--seed", "3",
                                 "--format", "json"], capture_output=True, check=False)
        self.assertEqual(result.returncode, 1)
        worlds = [(obj["hex"], obj["world"]) for obj in map(json.loads, result.stdout.splitlines())]
        self.assertEqual(worlds, [("0101", "Kestrel Landing"), ("0104", "=SUM(1+2)"),
                                  ("0207", "Tamsin's Rest"), ("1010", "Zo\u00eb Crossing"),
                                  ("1012", "Kestrel Landing")])
        self.assertTrue(result.stderr.decode().startswith(
            f"{SAMPLES / 'sector.xlsx'}:8: the UWP column (field 3) holds 'B56H777-8'"))

    def test_a_file_that_is_no_workbook_is_refused_with_a_reason(self):
        def zipped(path, entries, compression=zipfile.ZIP_DEFLATED):
            with zipfile.ZipFile(path, "w", compression) as archive:
                for name, content in entries.items():
                    archive.writestr(name, content)
            return path

        folder = Path(self.folder.name)
        good = self.workbook(self.lists["names"]).read_bytes()
        cases = [
            (zipped(folder / "bomb.xlsx", {"xl/worksheets/sheet1.xml": b"<" * (65 << 20)}),
             "it unpacks to more than the 67108864 bytes a workbook of worlds may hold"),
            (zipped(folder / "empty.xlsx", {"readme.txt": b"Not a workbook"}),
             "it is a zip file, but holds no workbook"),
            (folder / "cut.xlsx", "it is no zip file a workbook is kept in"),
            (folder / "flipped.xlsx", "it is no zip file a workbook is kept in"),
        ]
        (folder / "cut.xlsx").write_bytes(good[:len(good) // 2])
        flipped = bytearray(good)
        # A byte of the first entry's deflated data: its CRC no longer matches.
        flipped[len(b"PK\x03\x04") + 26 + len("[Content_Types].xml") + 30] ^= 0xFF
        (folder / "flipped.xlsx").write_bytes(bytes(flipped))
        for path, reason in cases:
            with self.subTest(path.name):
                result = subprocess.run([CLI, "--worlds", str(path), "--seed", "3"],
                                        capture_output=True, check=False)
                self.assertEqual((result.returncode, result.stdout), (1, b""))
                self.assertEqual(result.stderr.decode(),
                                 f"{path}: cannot be read as a workbook: {reason}\n")

    def test_a_workbook_is_not_written_to_a_terminal(self):
        main, terminal = pty.openpty()
        try:
            result = subprocess.run([CLI, "--uwp", "B867889-C", "--format", "xlsx"],
                                    stdout=terminal, stderr=subprocess.PIPE, check=False)
        finally:
            os.close(terminal)
            os.close(main)
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stderr.decode(),
                         "mindwell-cli: --format xlsx writes a binary workbook, not for a terminal; "
                         "redirect it to a file, such as > worlds.xlsx\n")


if __name__ == "__main__":
    unittest.main()
