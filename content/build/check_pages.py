#!/usr/bin/env python3
"""Checks rendered colouring pages as the canvas gets them: size, transparent
background, black outlines, closed areas, and how a child's fills look on them.

Usage: check_pages.py PNG_DIR [PAGES_TXT] [--palette THEME_H] [--threshold N] [--min-area N]
                      [--only PAGE]

Each page must be 2048x1280 RGBA with transparent corners, every pixel that is
not fully clear black and every opaque pixel inside FRAME (where the drawing is
placed). An "area" is what the bucket fills from a tap on clear paper: the
4-connected pixels whose channels are all at most THRESHOLD (the canvas's fill
threshold). A page needs at least MIN_REGIONS areas of MIN_AREA pixels, and
every probe point listed below in an area of its own, apart from the corner's.
It must have
- no speck: an area smaller than --min-area (too small for a finger), or one
  without a fully clear pixel (a tap there finds nothing to fill);
- no passage: two parts of clear paper (alpha 0), each big enough to tap,
  joined into one area only through semi-transparent pixels, a gap in a line
  that looks closed but lets the fill through;
- no light seam: with every area filled in a palette colour and the page
  laid over it as the screen shows it, no pixel in or beside an area may come
  out lighter than both the paint and the line (for each of the palette's
  colours, read from THEME_H).
"""
import argparse
import bisect
import re
import struct
import sys
import zlib
from collections import Counter
from pathlib import Path

WIDTH, HEIGHT = 2048, 1280
# The 2048x1536 drawing scaled to 1184x888 at (432, 216), as content/CMakeLists.txt renders it.
FRAME = (432, 216, 1184, 888)
SOURCE_WIDTH = 2048
MIN_REGIONS = 10
MIN_AREA = 150
LINE = (0, 0, 0)  # the outlines' colour

# Points known to lie inside a figure, in the SVG's own coordinates; each must
# not share the corner's region.
PROBES = {
    "page_cat": [(1024, 560), (1024, 1080)],
    "page_puppy": [(850, 420), (1000, 1100)],
    "page_house": [(1024, 900), (900, 635)],
    "page_car": [(1024, 1000), (950, 760), (1100, 1000)],  # the doors apart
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


def regions(rows, is_open):
    """Labels the 4-connected runs of pixels whose alpha is_open with union-find;
    returns (find, runs): runs[y] lists (start, end, label) of row y."""
    clear = bytes(1 if is_open(a) else 0 for a in range(256))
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


def in_svg(x, y):
    """A rendered pixel's point in the SVG, rounded, for messages."""
    left, top, width, _ = FRAME
    scale = width / SOURCE_WIDTH
    return round((x + 0.5 - left) / scale), round((y + 0.5 - top) / scale)


def label_at(find, runs_by_row, x, y):
    for s, e, label in runs_by_row[y]:
        if s <= x < e:
            return find(label)
    return None


def group_runs(find, runs_by_row):
    """Root label -> list of (y, start, end)."""
    groups = {}
    for y, cur in enumerate(runs_by_row):
        for s, e, label in cur:
            groups.setdefault(find(label), []).append((y, s, e))
    return groups


def read_palette(theme_h):
    """The swatch colours of the app's theme, as (r, g, b) bytes."""
    text = Path(theme_h).read_text()
    block = text[text.index("swatches{{"):]
    block = block[:block.index("}};")]
    colours = []
    for m in re.finditer(r"\{([^{}]*)\},", block):
        channels = []
        for v in [p.strip() for p in m.group(1).split(",")][:3]:
            over = re.fullmatch(r"(\d+) / 255\.0f", v)
            channels.append(int(over.group(1)) if over else round(float(v.rstrip("f")) * 255))
        colours.append(tuple(channels))
    if len(colours) != 20:
        raise SystemExit(f"{theme_h}: found {len(colours)} swatches, expected 20")
    return colours


def read_threshold(canvas_model_h):
    """The canvas's default fill threshold (kDefaultPaintThreshold)."""
    m = re.search(r"^constexpr uint8_t kDefaultPaintThreshold = (\d+);",
                  Path(canvas_model_h).read_text(), re.M)
    if not m:
        raise SystemExit(f"{canvas_model_h}: no kDefaultPaintThreshold")
    return int(m.group(1))


def luma(rgb):
    return (299 * rgb[0] + 587 * rgb[1] + 114 * rgb[2]) // 1000


def composite(mask, paint):
    """The page pixel mask (r, g, b, a) over paint (r, g, b), rounded as the screen does."""
    a = mask[3]
    return tuple((2 * (m * a + p * (255 - a)) + 255) // 510 for m, p in zip(mask[:3], paint))


def pixel(rows, x, y):
    return tuple(rows[y][x * 4:x * 4 + 4])


def light_seams(rows, areas, open_rows, palette):
    """For each palette colour, the pixels in or beside the filled areas that
    show lighter than both the paint and the line once the page lies over it.
    open_rows[y] has 1 at each pixel of row y that the fill takes."""
    h, w = len(rows), len(rows[0]) // 4
    painted, beside = Counter(), set()
    for runs in areas:
        for y, s, e in runs:
            painted.update(memoryview(rows[y][s * 4:e * 4]).cast("I"))
            # Beside the run: the pixels left and right of it end the run, so
            # they are not taken; above and below, those the fill does not take.
            for x in (s - 1, e):
                if 0 <= x < w:
                    beside.add((x, y))
            for yy in (y - 1, y + 1):
                if 0 <= yy < h:
                    for m in re.finditer(rb"\x00", open_rows[yy][s:e]):
                        beside.add((s + m.start(), yy))
    unpainted = Counter(rows[y][x * 4:x * 4 + 4] for x, y in beside)
    line = luma(LINE)
    found = {}
    for colour in palette:
        limit = max(luma(colour), line)
        n = sum(c for px, c in painted.items()
                if luma(composite(tuple(struct.pack("I", px)), colour)) > limit)
        n += sum(c for px, c in unpainted.items()
                 if luma(composite(tuple(px), (255, 255, 255))) > limit)
        if n:
            found[colour] = n
    return found


def passages(rows, threshold, cfind, cruns, big_parts):
    """Where a connected set of semi-transparent pixels that the fill takes
    touches two parts of clear paper: the fill runs through it from one to the
    other. Yields the middle of each such set, in SVG coordinates."""
    h = len(rows)
    starts = [[s for s, _, _ in row] for row in cruns]

    def clear_part(x, y):
        if not 0 <= y < h:
            return None
        k = bisect.bisect_right(starts[y], x) - 1
        if k >= 0:
            s, e, label = cruns[y][k]
            if s <= x < e:
                return cfind(label)
        return None

    # Semi-transparent sets joined through small bits of clear paper count as one.
    sfind, sruns = regions(rows, lambda a: 0 < a <= threshold)
    joined = {}

    def top(k):
        while joined.get(k, k) != k:
            k = joined[k]
        return k

    touched, box = {}, {}
    for y, row in enumerate(sruns):
        for s, e, label in row:
            root = ("semi", sfind(label))
            near = {clear_part(s - 1, y), clear_part(e, y)}
            for yy in (y - 1, y + 1):
                for x in range(s, e):
                    near.add(clear_part(x, yy))
            near.discard(None)
            touched.setdefault(root, set()).update(near & big_parts)
            for part in near - big_parts:
                a, b = top(root), top(("clear", part))
                if a != b:
                    joined[a] = b
            b = box.setdefault(root, [s, y, e - 1, y])
            b[0], b[2], b[3] = min(b[0], s), max(b[2], e - 1), y
    merged, merged_box = {}, {}
    for root, parts in touched.items():
        t = top(root)
        merged.setdefault(t, set()).update(parts)
        x0, y0, x1, y1 = box[root]
        b = merged_box.setdefault(t, [x0, y0, x1, y1])
        b[0], b[1], b[2], b[3] = min(b[0], x0), min(b[1], y0), max(b[2], x1), max(b[3], y1)
    for t, parts in merged.items():
        if len(parts) > 1:
            x0, y0, x1, y1 = merged_box[t]
            yield in_svg((x0 + x1) // 2, (y0 + y1) // 2)


def faults(rows, palette, threshold, min_area, find=None, runs=None):
    """The specks, passages and light seams of a page given as rows of RGBA
    bytes (find and runs: its areas, when already labelled)."""
    if find is None:
        find, runs = regions(rows, lambda a: a <= threshold)
    groups = group_runs(find, runs)
    area = {r: sum(e - s for _, s, e in g) for r, g in groups.items()}
    problems = []
    # Clear paper, and which area each part of it lies in.
    cfind, cruns = regions(rows, lambda a: a == 0)
    clear_parts = group_runs(cfind, cruns)
    with_clear = set()
    for part in clear_parts.values():
        y, s, _ = part[0]
        with_clear.add(label_at(find, runs, s, y))
    big_parts = {r for r, part in clear_parts.items()
                 if sum(e - s for _, s, e in part) >= min_area}
    for where in passages(rows, threshold, cfind, cruns, big_parts):
        problems.append(f"passage of semi-transparent pixels between two areas at {where}")
    specks = [(r, a) for r, a in area.items() if a < min_area or r not in with_clear]
    for r, a in specks:
        y, s, _ = groups[r][0]
        problems.append(f"speck of {a} px at {in_svg(s, y)}")

    areas = [g for r, g in groups.items() if r in with_clear and area[r] >= 2]
    takes = bytes(1 if a <= threshold else 0 for a in range(256))
    open_rows = [row[3::4].translate(takes) for row in rows]
    for colour, n in light_seams(rows, areas, open_rows, palette).items():
        problems.append(f"{n} light seam pixels under {colour}")
    return problems


def check(path, palette, threshold, min_area):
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
            if max(row[i:i + 3]) > 40:
                bad += 1
    if bad:
        problems.append(f"{bad} pixels are not black")
    if outside_frame:
        problems.append(f"{outside_frame} painted pixels outside the frame")
    find, runs = regions(rows, lambda a: a <= threshold)
    groups = group_runs(find, runs)
    area = {r: sum(e - s for _, s, e in g) for r, g in groups.items()}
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

    problems += faults(rows, palette, threshold, min_area, find, runs)
    frac = area.get(outside, 0) / (w * h)
    return problems, (len(big), frac)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("folder")
    parser.add_argument("pages_txt", nargs="?")
    parser.add_argument("--palette", default=str(Path(__file__).resolve().parents[2] /
                                                 "engine/ui/Theme.h"))
    # By default the canvas's own fill threshold, which the build passes too.
    parser.add_argument("--threshold", type=int, default=None)
    parser.add_argument("--min-area", type=int, default=80)
    parser.add_argument("--only", help="check this page alone (its name without .png)")
    args = parser.parse_args()
    if args.threshold is None:
        args.threshold = read_threshold(Path(__file__).resolve().parents[2] / "canvas/CanvasModel.h")
    folder = Path(args.folder)
    palette = read_palette(args.palette)
    names = [p.stem for p in sorted(folder.glob("*.png"))]
    if args.pages_txt:
        names = Path(args.pages_txt).read_text().split() + ["blank_sheet"]
    if args.only:
        if args.only not in names:
            raise SystemExit(f"{args.only}: not a page of {folder}")
        names = [args.only]
    failed = False
    for name in names:
        problems, stats = check(folder / f"{name}.png", palette, args.threshold, args.min_area)
        status = "ok" if not problems else "FAIL\n    " + "\n    ".join(problems)
        if stats:
            print(f"{name:16} regions={stats[0]:4} outside={stats[1]:.0%}  {status}")
        else:
            print(f"{name:16} {status}")
        failed |= bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
