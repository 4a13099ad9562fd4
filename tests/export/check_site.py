#!/usr/bin/env python3
"""Checks a results site folder as a browser would meet it, with Python's own HTML parser.

Every page must be well-formed (each element closed in order, nothing left open), carry no
script, no inline event handler and no reference outside the folder; every link must lead to a
file of the folder, and a link to #part of a page to an element with that id. Prints one line
per fault and exits 1 when there is any.
"""
import os
import re
import sys
from html.parser import HTMLParser

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source",
        "track", "wbr"}
SVG_EMPTY = {"rect", "line", "polygon", "circle", "path", "polyline", "ellipse"}
LINKING = {"href", "src", "action", "srcset", "poster", "data", "xlink:href", "formaction"}


class Page(HTMLParser):
    def __init__(self, name):
        super().__init__(convert_charrefs=True)
        self.name = name
        self.stack = []
        self.faults = []
        self.links = []
        self.ids = set()
        self.text = []

    def fault(self, what):
        self.faults.append(f"{self.name}:{self.getpos()[0]}: {what}")

    def attributes(self, tag, attrs):
        for key, value in attrs:
            if value is None:
                value = ""
            if key == "id":
                self.ids.add(value)
            if key.startswith("on"):
                self.fault(f"event handler {key} on <{tag}>")
            if key in LINKING:
                self.links.append(value)
            if key == "style" and "url(" in value:
                self.fault("a url() in a style attribute")
            if re.search(r"(?i)\b(https?|ftp|data|javascript):|^//", value):
                self.fault(f"an outside reference {value!r} in <{tag} {key}>")

    def handle_starttag(self, tag, attrs):
        if tag in ("script", "iframe", "object", "embed", "base"):
            self.fault(f"a <{tag}> element")
        self.attributes(tag, attrs)
        if tag not in VOID:
            self.stack.append(tag)

    def handle_startendtag(self, tag, attrs):
        if tag not in VOID and tag not in SVG_EMPTY:
            self.fault(f"<{tag}/> is not an empty element")
        self.attributes(tag, attrs)

    def handle_endtag(self, tag):
        if tag in VOID:
            self.fault(f"</{tag}> closes an empty element")
            return
        if not self.stack or self.stack[-1] != tag:
            self.fault(f"</{tag}> while <{self.stack[-1] if self.stack else 'nothing'}> is open")
            if tag in self.stack:
                while self.stack and self.stack.pop() != tag:
                    pass
            return
        self.stack.pop()

    def handle_data(self, data):
        self.text.append(data)

    def handle_decl(self, decl):
        if decl.lower() != "doctype html":
            self.fault(f"declaration {decl!r}")

    def unknown_decl(self, data):
        self.fault(f"unknown declaration {data!r}")


def main(folder):
    faults = []
    pages = {}
    names = sorted(os.listdir(folder))
    if "index.html" not in names or "style.css" not in names:
        faults.append("index.html or style.css missing")
    for name in names:
        if name == ".scoralis-export":
            continue  # the export's own list of the files it wrote
        path = os.path.join(folder, name)
        raw = open(path, "rb").read()
        try:
            text = raw.decode("utf-8")
        except UnicodeDecodeError as error:
            faults.append(f"{name}: not UTF-8 ({error})")
            continue
        if name.endswith(".css"):
            if re.search(r"(?i)url\(|@import|https?:", text):
                faults.append(f"{name}: an outside reference in the style sheet")
            continue
        if not name.endswith(".html"):
            faults.append(f"{name}: an unexpected file")
            continue
        if not text.startswith("<!DOCTYPE html>"):
            faults.append(f"{name}: no doctype")
        if '<meta charset="utf-8">' not in text:
            faults.append(f"{name}: no charset")
        page = Page(name)
        page.feed(text)
        page.close()
        if page.stack:
            page.fault(f"left open: {page.stack}")
        faults += page.faults
        pages[name] = page
    for name, page in pages.items():
        for link in page.links:
            target, _, anchor = link.partition("#")
            target = target or name
            if "/" in target or target not in names:
                faults.append(f"{name}: link {link!r} leads outside the site")
            elif anchor and target in pages and anchor not in pages[target].ids:
                faults.append(f"{name}: link {link!r} names no element of {target}")
    for fault in faults:
        print(fault)
    print(f"{len(pages)} pages checked")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
