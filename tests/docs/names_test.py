#!/usr/bin/env python3
"""The maps of the code name what is there: docs/architecture.md and the
README's "Layout of the code" name every folder under src/, and the
architecture's table of the page's scripts names every script of
src/web/page/ (and no script that is gone).

    python3 tests/docs/names_test.py <repository root>
"""
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
src = os.path.join(root, "src")


def read(*path):
    with open(os.path.join(root, *path), encoding="utf-8") as f:
        return f.read()


folders = sorted(
    os.path.relpath(os.path.join(d, n), root).replace(os.sep, "/") + "/"
    for d, names, _ in os.walk(src)
    for n in names
    if n != "page")  # the page's files are listed one by one below
architecture = read("docs", "architecture.md")
readme = read("README.md")
layout = readme.split("## Layout of the code", 1)[1].split("\n## ", 1)[0]

failures = []
for folder in folders:
    short = folder[len("src/"):]
    if f"`{short}`" not in architecture and folder not in architecture:
        failures.append(f"docs/architecture.md does not name {folder}")
    if folder not in layout:
        failures.append(f"the README's layout of the code does not name {folder}")

scripts = sorted(f for f in os.listdir(os.path.join(src, "web", "page")) if f.endswith(".js"))
table = architecture.split("## The page's scripts", 1)[1]
listed = set(re.findall(r"^\| `([\w.-]+\.js)` \|", table, re.M))
for script in scripts:
    if script not in listed:
        failures.append(f"the page's script table does not name {script}")
for script in sorted(listed - set(scripts)):
    failures.append(f"the page's script table names {script}, which is not in src/web/page/")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
