#!/usr/bin/env python3
"""Checks that the folders under src/ include one another in one direction only.

Each folder has a rank; a file may include its own folder and folders of a lower rank. Folders of
the feature rank may include one another, as long as no chain of includes between folders comes
back to where it started. A folder not in the table is a new feature folder: that is what a new
subsystem is, and it is held to the feature rank's rules (it cannot be included by model, file or
platform, and it cannot reach dialogs, script or the shells).

    check_includes.py SRC_DIR          exit 0 when the includes keep to the rules, 1 otherwise
    check_includes.py --self-test      proves the checker refuses a climbing include and a cycle
"""

import os
import re
import sys
import tempfile

MODEL, FILE, PLATFORM, FEATURE, DIALOGS, SCRIPT, SHELL = range(7)

RANKS = {
    "model": MODEL,
    "file": FILE,
    "platform": PLATFORM,
    "dialogs": DIALOGS,
    # The script player opens any dialog of the catalogue, so it sits above the dialogs.
    "script": SCRIPT,
    "app": SHELL,
    "cli": SHELL,
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCE_ENDINGS = (".h", ".cpp", ".hpp", ".cc", ".h.in")


def rank_of(folder):
    return RANKS.get(folder, FEATURE)


def folder_includes(src):
    """(including folder, included folder) -> [(file, line text)] for every include of src/."""
    edges = {}
    folders = set()
    for root, _, names in os.walk(src):
        rel_root = os.path.relpath(root, src)
        if rel_root == ".":
            continue
        folder = rel_root.split(os.sep)[0]
        folders.add(folder)
        for name in names:
            if not name.endswith(SOURCE_ENDINGS):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for target in INCLUDE.findall(text):
                parts = target.split("/")
                if len(parts) < 2 or not os.path.isdir(os.path.join(src, parts[0])):
                    continue  # a generated header or one beside the file
                if parts[0] != folder:
                    edges.setdefault((folder, parts[0]), []).append(
                        (os.path.relpath(path, src), target))
    return folders, edges


def find_cycle(folders, edges):
    graph = {f: sorted({b for (a, b) in edges if a == f}) for f in folders}
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in graph.get(node, []):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(folders):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def problems_in(src):
    folders, edges = folder_includes(src)
    problems = []
    for (a, b), where in sorted(edges.items()):
        ra, rb = rank_of(a), rank_of(b)
        if rb > ra or (rb == ra and ra != FEATURE):
            for path, target in where:
                problems.append(f'src/{path}: includes "{target}": {a}/ may not include {b}/')
    cycle = find_cycle(folders, edges)
    if cycle:
        steps = []
        for a, b in zip(cycle, cycle[1:]):
            path, target = edges[(a, b)][0]
            steps.append(f'{a}/ -> {b}/ (src/{path} includes "{target}")')
        problems.append("include cycle: " + ", ".join(steps))
    return problems


def self_test():
    cases = [
        ("a lower folder including a higher one",
         {"model/a.h": '#include "dialogs/b.h"\n', "dialogs/b.h": ""}, True),
        ("two shells including each other's files",
         {"app/a.h": '#include "cli/b.h"\n', "cli/b.h": ""}, True),
        ("two feature folders including each other",
         {"results/a.h": '#include "export/b.h"\n', "export/b.h": '#include "results/c.h"\n',
          "results/c.h": ""}, True),
        ("a cycle through a new folder",
         {"server/a.h": '#include "cards/b.h"\n', "cards/b.h": '#include "locking/c.h"\n',
          "locking/c.h": '#include "server/d.h"\n', "server/d.h": ""}, True),
        ("a new folder included by platform",
         {"platform/a.cpp": '#include "server/b.h"\n', "server/b.h": ""}, True),
        ("includes that point down",
         {"app/a.cpp": '#include "dialogs/b.h"\n#include "server/c.h"\n',
          "dialogs/b.h": '#include "model/d.h"\n', "server/c.h": '#include "results/e.h"\n',
          "results/e.h": '#include "platform/f.h"\n', "platform/f.h": '#include "file/g.h"\n',
          "file/g.h": '#include "model/d.h"\n#include <vector>\n', "model/d.h": ""}, False),
    ]
    failures = 0
    for name, files, refused in cases:
        with tempfile.TemporaryDirectory() as src:
            for rel, text in files.items():
                path = os.path.join(src, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w") as f:
                    f.write(text)
            found = problems_in(src)
        if bool(found) != refused:
            failures += 1
            print(f"self-test case failed: {name}: {found or 'nothing refused'}")
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__)
        return 2
    problems = problems_in(argv[1])
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
