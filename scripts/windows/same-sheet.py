#!/usr/bin/env python3
"""Whether two worksheet PDFs hold the same words at the same places.

Usage: same-sheet.py A.pdf B.pdf [tolerance in points, default 3]

The Windows program draws with DirectWrite and the Linux one with FreeType: the
same text at the same places, but glyph boxes a point or two apart, enough to
change the order in which pdftotext reads two neighbouring columns. So every
word is compared with its box: same words on the same pages, each box within
the tolerance. Prints the largest difference; exit 1 with the first mismatch.
"""
import re
import subprocess
import sys
from collections import defaultdict

WORD = re.compile(r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<')


def words(pdf):
    html = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True,
                          capture_output=True, text=True).stdout
    found, page = defaultdict(list), 0
    for line in html.splitlines():
        if "<page" in line:
            page += 1
        m = WORD.search(line)
        if m:
            found[(page, m.group(5))].append(tuple(float(v) for v in m.groups()[:4]))
    return found


def main():
    a, b = words(sys.argv[1]), words(sys.argv[2])
    tolerance = float(sys.argv[3]) if len(sys.argv) > 3 else 3.0
    if sorted((k, len(v)) for k, v in a.items()) != sorted((k, len(v)) for k, v in b.items()):
        missing = sorted(set(a) ^ set(b)) or [k for k in a if len(a[k]) != len(b.get(k, []))]
        print(f"different words: {missing[:5]}")
        return 1
    largest = 0.0
    for key, boxes in a.items():
        for p, q in zip(sorted(boxes), sorted(b[key])):
            d = max(abs(x - y) for x, y in zip(p, q))
            if d > tolerance:
                print(f"page {key[0]} {key[1]!r}: {p} against {q}")
                return 1
            largest = max(largest, d)
    print(f"{sum(len(v) for v in a.values())} words, each within {largest:.2f} pt")
    return 0


if __name__ == "__main__":
    sys.exit(main())
