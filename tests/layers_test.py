#!/usr/bin/env python3
"""Fails when a source folder includes a header of a folder it must not depend on.

The folders of src/ are layers; each may include only the folders listed here, so the
dependencies point one way. A figure's model files may include core only; the figure table
(figures/table) includes only the figures' model files, so it stays QtCore."""
import os
import re
import sys

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
TABLE = "figures/table"
# Every folder of src/figures but the table is a figure.
FIGURES = sorted(
    f"figures/{d}"
    for d in os.listdir(os.path.join(SRC, "figures"))
    if os.path.isdir(os.path.join(SRC, "figures", d)) and f"figures/{d}" != TABLE
)
ALLOWED = {
    "core": set(),
    TABLE: {"core", *FIGURES},
    "history": {TABLE, "core"},
    "assets": set(),
    "ui": {"core"},
    "shell": {"ui", "history", "core", TABLE},
    "rules": {"ui", "core"},
    "exercise": {"ui", "rules", "history", "core"},
    "progress": {"ui", "history", "core"},
    "worksheet": {"ui", "rules", "core", TABLE},
    **{f: {"exercise", "ui", "core"} for f in FIGURES},
}
MODEL_ROLES = ("_model.", "_patterns.", "_drawing.", "_steps.", "_exercise.")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder(path):
    parts = path.split("/")
    return "/".join(parts[:2]) if parts[0] == "figures" else parts[0]


def is_model(name):
    return any(role in name.split("/")[-1] for role in MODEL_ROLES)


def main():
    problems = []
    for root, _, files in os.walk(SRC):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            rel = os.path.relpath(os.path.join(root, name), SRC).replace(os.sep, "/")
            me = folder(rel)
            if me == "app":
                continue
            allowed = ALLOWED.get(me)
            if allowed is None:
                problems.append(f"{rel}: the folder {me} has no place among the layers")
                continue
            if me in FIGURES and is_model(name):
                allowed = {"core"}
            with open(os.path.join(root, name), encoding="utf-8") as f:
                text = f.read()
            for inc in INCLUDE.findall(text):
                if "/" not in inc:
                    continue  # a header of the same folder
                other = folder(inc)
                if other != me and other not in allowed:
                    problems.append(f"{rel}: includes {inc}, but {me} may not depend on {other}")
                elif me == TABLE and other in FIGURES and not is_model(inc):
                    problems.append(f"{rel}: includes {inc}, a figure's screen")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
