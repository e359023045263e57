#!/usr/bin/env python3
"""Checks rendered colouring pages: size, transparent background, black outlines,
and closed regions (a flood fill of the background must not reach the figure).

Usage: check_pages.py PNG_DIR [PAGES_TXT]
Each page must be 2048x1280 RGBA with transparent corners, every opaque pixel
near black and inside FRAME (where the drawing is placed), at least MIN_REGIONS
transparent regions (4-connected, alpha < 128, at least MIN_AREA pixels), and
every probe point listed below in a region of its own, apart from the corner
region.
"""
import re
import struct
import sys
import zlib
from pathlib import Path

WIDTH, HEIGHT = 2048, 1280
# The 2048x1536 drawing scaled to 1184x888 at (432, 216), as content/CMakeLists.txt renders it.
FRAME = (432, 216, 1184, 888)
SOURCE_WIDTH = 2048
MIN_REGIONS = 10
MIN_AREA = 150

# Points known to lie inside a figure, in the SVG's own coordinates; each must
# not share the corner's region.
PROBES = {
    "page_cat": [(1024, 560), (1024, 1080)],
    "page_puppy": [(850, 420), (1000, 1100)],
    "page_house": [(1024, 900), (900, 635)],
    "page_car": [(1024, 1000), (950, 760)],
    "page_rocket": [(1024, 700), (1024, 250)],
    "page_fish": [(1000, 760), (600, 760)],
    "page_flowers": [(1024, 1320), (1024, 300)],
    "page_butterfly": [(1024, 620), (450, 420)],
    "page_castle": [(1024, 850), (550, 450)],
    "page_dinosaur": [(900, 900), (460, 1130)],
    "page_owl": [(1024, 1000), (1024, 420)],
    "page_train": [(430, 950), (1000, 1100)],
}


def read_png(path):
    data = Path(path).read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, ihdr = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            ihdr = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    w, h, depth, ctype, _, _, interlace = ihdr
    assert depth == 8 and ctype == 6 and interlace == 0, "expected 8-bit RGBA"
    raw = zlib.decompress(b"".join(idat))
    stride = w * 4
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if f == 1:
            for i in range(4, stride):
                line[i] = (line[i] + line[i - 4]) & 255
        elif f == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif f == 3:
            for i in range(stride):
                left = line[i - 4] if i >= 4 else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif f == 4:
            for i in range(stride):
                a = line[i - 4] if i >= 4 else 0
                b, c = prev[i], prev[i - 4] if i >= 4 else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, rows


def regions(rows):
    """Labels 4-connected transparent runs with union-find; returns (find, runs)."""
    clear = bytes(1 if a < 128 else 0 for a in range(256))
    parent = []

    def find(i):
        while parent[i] != i:
            parent[i] = parent[parent[i]]
            i = parent[i]
        return i

    runs_by_row, prev_runs = [], []
    for row in rows:
        mask = row[3::4].translate(clear)
        cur = []
        for m in re.finditer(rb"\x01+", mask):
            s, e = m.span()
            label = len(parent)
            parent.append(label)
            for ps, pe, pl in prev_runs:
                if ps < e and pe > s:
                    a, b = find(label), find(pl)
                    if a != b:
                        parent[a] = b
            cur.append((s, e, label))
        runs_by_row.append(cur)
        prev_runs = cur
    return find, runs_by_row


def rendered(x, y):
    """An SVG point's pixel on the rendered page."""
    left, top, width, _ = FRAME
    scale = width / SOURCE_WIDTH
    return int(left + x * scale), int(top + y * scale)


def label_at(find, runs_by_row, x, y):
    for s, e, label in runs_by_row[y]:
        if s <= x < e:
            return find(label)
    return None


def check(path):
    name = Path(path).stem
    problems = []
    w, h, rows = read_png(path)
    if (w, h) != (WIDTH, HEIGHT):
        return [f"size {w}x{h}"], 0
    for x, y in [(0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)]:
        if rows[y][x * 4 + 3] != 0:
            problems.append(f"corner {x},{y} not transparent")
    bad = outside_frame = 0
    left, top, fw, fh = FRAME
    for y, row in enumerate(rows):
        for i in range(0, len(row), 4):
            if row[i + 3] == 0:
                continue
            x = i // 4
            if not (left <= x < left + fw and top <= y < top + fh):
                outside_frame += 1
            if row[i + 3] >= 128 and max(row[i:i + 3]) > 40:
                bad += 1
    if bad:
        problems.append(f"{bad} opaque pixels are not black")
    if outside_frame:
        problems.append(f"{outside_frame} painted pixels outside the frame")
    find, runs = regions(rows)
    area = {}
    for cur in runs:
        for s, e, label in cur:
            root = find(label)
            area[root] = area.get(root, 0) + e - s
    big = [r for r, a in area.items() if a >= MIN_AREA]
    outside = label_at(find, runs, 0, 0)
    if name != "blank_sheet":
        if len(big) < MIN_REGIONS:
            problems.append(f"only {len(big)} regions")
        seen = {}
        for x, y in PROBES.get(name, []):
            lab = label_at(find, runs, *rendered(x, y))
            if lab is None:
                problems.append(f"probe {x},{y} is on a line")
            elif lab == outside:
                problems.append(f"probe {x},{y} leaks to the outside")
            elif lab in seen:
                problems.append(f"probe {x},{y} shares a region with {seen[lab]}")
            else:
                seen[lab] = (x, y)
        if name not in PROBES:
            problems.append("no probe points")
    frac = area.get(outside, 0) / (w * h)
    return problems, (len(big), frac)


def main():
    folder = Path(sys.argv[1])
    names = [p.stem for p in sorted(folder.glob("*.png"))]
    if len(sys.argv) > 2:
        names = Path(sys.argv[2]).read_text().split() + ["blank_sheet"]
    failed = False
    for name in names:
        problems, stats = check(folder / f"{name}.png")
        status = "ok" if not problems else "FAIL " + "; ".join(problems)
        if stats:
            print(f"{name:16} regions={stats[0]:4} outside={stats[1]:.0%}  {status}")
        else:
            print(f"{name:16} {status}")
        failed |= bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
