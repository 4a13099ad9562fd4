#!/usr/bin/env python3
"""Prints what an export holds, read with Python's own CSV and zip/XML readers.

    read_export.py csv FOLDER     every *.csv file of the folder, by file name
    read_export.py xlsx FILE      every sheet of the workbook, in workbook order

Output: "table NAME" then one line per row, cells separated by tabs, each cell escaped
(\\\\ \\t \\n \\r), a CSV cell as a spreadsheet program shows it (without the apostrophe
that keeps a formula-like text a text). Workbook cells carry their type: "#" before a number, "'" before text,
nothing for a cell that is not there. After a sheet's rows: "frozen N" (rows frozen at the top)
and "widths W,W,..." (the column widths set).
"""
import csv
import os
import re
import sys
import xml.etree.ElementTree as ET
import zipfile


def escape(text):
    return (text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
            .replace("\r", "\\r"))


def as_spreadsheet_shows(cell):
    # A leading apostrophe before what would start a formula keeps the cell text, and is not
    # shown: read as a spreadsheet program reads it.
    if len(cell) > 1 and cell[0] == "'" and cell[1] in "=+-@\ufffd":
        return cell[1:]
    return cell


def dump_csv(folder):
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".csv"):
            continue
        print("table " + name[:-4])
        with open(os.path.join(folder, name), newline="", encoding="utf-8", errors="strict") as f:
            for row in csv.reader(f, strict=True):
                print("\t".join(escape(as_spreadsheet_shows(cell)) for cell in row))


MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
REL = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
PKG_REL = "{http://schemas.openxmlformats.org/package/2006/relationships}"


def unescape_ooxml(text):
    return re.sub(r"_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m.group(1), 16)), text)


def column_index(ref):
    letters = re.match(r"[A-Z]+", ref).group(0)
    n = 0
    for ch in letters:
        n = n * 26 + ord(ch) - ord("A") + 1
    return n - 1


def text_of(element):
    return unescape_ooxml("".join(t.text or "" for t in element.iter(MAIN + "t")))


def dump_xlsx(path):
    with zipfile.ZipFile(path) as z:
        bad = z.testzip()
        if bad is not None:
            sys.exit("damaged member " + bad)
        shared = []
        if "xl/sharedStrings.xml" in z.namelist():
            root = ET.fromstring(z.read("xl/sharedStrings.xml"))
            shared = [text_of(si) for si in root.iter(MAIN + "si")]
        rels = ET.fromstring(z.read("xl/_rels/workbook.xml.rels"))
        targets = {r.get("Id"): r.get("Target") for r in rels.iter(PKG_REL + "Relationship")}
        book = ET.fromstring(z.read("xl/workbook.xml"))
        for sheet in book.iter(MAIN + "sheet"):
            print("table " + escape(sheet.get("name")))
            target = targets[sheet.get(REL + "id")].lstrip("/")
            if not target.startswith("xl/"):
                target = "xl/" + target
            root = ET.fromstring(z.read(target))
            for row in root.iter(MAIN + "row"):
                cells = {}
                for c in row.iter(MAIN + "c"):
                    kind = c.get("t")
                    v = c.find(MAIN + "v")
                    if kind == "inlineStr":
                        cells[column_index(c.get("r"))] = "'" + text_of(c.find(MAIN + "is"))
                    elif kind == "s":
                        cells[column_index(c.get("r"))] = "'" + shared[int(v.text)]
                    elif kind in ("str",):
                        cells[column_index(c.get("r"))] = "'" + unescape_ooxml(v.text or "")
                    elif v is not None:
                        number = float(v.text)
                        shown = str(int(number)) if number == int(number) else v.text
                        cells[column_index(c.get("r"))] = "#" + shown
                width = max(cells) + 1 if cells else 0
                print("\t".join(escape(cells.get(i, "")) for i in range(width)))
            pane = root.find(".//" + MAIN + "pane")
            frozen = pane.get("ySplit") if pane is not None and pane.get("state") == "frozen" else "0"
            print("frozen " + frozen)
            widths = [col.get("width") for col in root.iter(MAIN + "col")]
            print("widths " + ",".join(widths))


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("csv", "xlsx"):
        sys.exit(__doc__)
    sys.stdout.reconfigure(encoding="utf-8", newline="\n")
    (dump_csv if sys.argv[1] == "csv" else dump_xlsx)(sys.argv[2])
