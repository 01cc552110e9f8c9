#!/usr/bin/env python3
"""Draws the desktop icons of Depletion from the program's own 32 x 32 icon.

The motif of resources/mainicon.xpm: a framed panel with two dotted guides and three
band edges bent over a depletion layer -- the schematic in red, thermal equilibrium in
black, an applied voltage in blue. This script writes, under resources/desktop/:

  icons/hicolor/32x32/apps/<id>.png      the program's icon itself, pixel for pixel
  icons/hicolor/16x16, 24x24/...         pixel art redrawn for the small sizes, where
                                         a scaled drawing would only blur
  icons/hicolor/48x48 ... 256x256/...    the vector drawing below, rendered with
                                         anti-aliased band edges
  icons/hicolor/scalable/apps/<id>.svg   the same vector drawing
  depletion.ico                          every size, for the Windows executable

Only the standard library is used, so that the icons can be redrawn on any machine:
  python3 scripts/make-icons.py            writes the files
  python3 scripts/make-icons.py --check    fails if the committed files differ
The outputs are committed; the build does not run this script, a test runs --check.
"""

import math
import pathlib
import re
import struct
import sys
import zlib

APP_ID = "io.github.depletion.Depletion"
ROOT = pathlib.Path(__file__).resolve().parent.parent
XPM = ROOT / "resources" / "mainicon.xpm"
OUT = ROOT / "resources" / "desktop"

BLACK = (0x00, 0x00, 0x00)
GRAY = (0x80, 0x80, 0x80)
WHITE = (0xFF, 0xFF, 0xFF)
RED = (0xFF, 0x00, 0x00)
BLUE = (0x00, 0x00, 0xFF)
PALETTE = {"#": BLACK, "g": GRAY, ".": WHITE, "r": RED, "b": BLUE}

# --- Pixel art of the small sizes, in the palette of the 32 x 32 icon. -------------
# One-pixel band edges at 16 px; at 24 px the frame keeps its grey inner line and the
# band edges keep their two-pixel weight.

ICON_16 = [
    "################",
    "#....g....g....#",
    "#.rrrrr........#",
    "#....g.r..g....#",
    "#.......r......#",
    "#....g...rrrrr.#",
    "#.#####........#",
    "#....g.#..g....#",
    "#.......#......#",
    "#....g...#####.#",
    "#.bbbbb........#",
    "#....g.b..g....#",
    "#.......b......#",
    "#....g...bbbbb.#",
    "#..............#",
    "################",
]

ICON_24 = [
    "########################",
    "#gggggggggggggggggggggg#",
    "#g....................g#",
    "#g.....g......g.......g#",
    "#g.rrrrrrrr...........g#",
    "#g.rrrrrrrrr..g.......g#",
    "#g........rrr.........g#",
    "#g.....g...rrrg.......g#",
    "#g..........rrrrrrrrr.g#",
    "#g.....g.....rrrrrrrr.g#",
    "#g.########...........g#",
    "#g.#########..g.......g#",
    "#g........###.........g#",
    "#g.....g...###g.......g#",
    "#g..........#########.g#",
    "#g.bbbbbbbb..########.g#",
    "#g.bbbbbbbbb..........g#",
    "#g.....g..bbb.g.......g#",
    "#g.........bbb........g#",
    "#g.....g....bbbbbbbbb.g#",
    "#g...........bbbbbbbb.g#",
    "#g....................g#",
    "#gggggggggggggggggggggg#",
    "########################",
]

# --- The vector drawing, in the 32-unit grid of the icon's pixels. ------------------

GUIDE_COLUMNS = (11, 20)          # left edges of the dotted guides
GUIDE_ROWS = range(3, 28, 2)      # top edges of their dots
BAND_WIDTH = 2.0
BAND_LEFT, BAND_RIGHT = 3.0, 29.0
# Each band edge: level on the left, bend (two Bezier control points), level on the
# right, as (colour, y_left, x_bend_start, c1, c2, x_bend_end, y_right).
BANDS = (
    (RED, 6.0, 13.0, (16.0, 6.0), (16.0, 12.0), 19.0, 12.0),
    (BLACK, 14.0, 13.0, (16.0, 14.0), (16.0, 20.0), 19.0, 20.0),
    (BLUE, 21.0, 13.0, (15.0, 21.0), (18.0, 28.0), 20.0, 28.0),
)


def band_polyline(band, left, right, steps=48):
    """The band edge as points from left to right, the bend flattened."""
    _, y0, xb0, c1, c2, xb1, y1 = band
    points = [(left, y0)]
    for i in range(steps + 1):
        t = i / steps
        u = 1.0 - t
        x = u**3 * xb0 + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t**3 * xb1
        y = u**3 * y0 + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t**3 * y1
        points.append((x, y))
    points.append((right, y1))
    return points


def svg_text():
    def band_path(band):
        colour, y0, xb0, c1, c2, xb1, y1 = band
        return (f'    <path stroke="{hex_colour(colour)}" d="M{BAND_LEFT:g} {y0:g}H{xb0:g}'
                f'C{c1[0]:g} {c1[1]:g} {c2[0]:g} {c2[1]:g} {xb1:g} {y1:g}H{BAND_RIGHT:g}"/>')

    guides = "".join(f"M{x + 0.5:g} {GUIDE_ROWS.start}V{GUIDE_ROWS.stop}"
                     for x in GUIDE_COLUMNS)
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
        "  <title>Depletion</title>",
        f'  <rect width="32" height="32" fill="{hex_colour(BLACK)}"/>',
        f'  <rect x="1" y="1" width="30" height="30" fill="{hex_colour(GRAY)}"/>',
        f'  <rect x="2" y="2" width="28" height="28" fill="{hex_colour(WHITE)}"/>',
        f'  <path d="{guides}" stroke="{hex_colour(GRAY)}" stroke-width="1" '
        'stroke-dasharray="1 1"/>',
        f'  <g fill="none" stroke-width="{BAND_WIDTH:g}">',
        *[band_path(band) for band in BANDS],
        "  </g>",
        "</svg>",
        "",
    ]
    return "\n".join(lines)


def hex_colour(rgb):
    return "#{:02x}{:02x}{:02x}".format(*rgb)


# --- Rendering the vector drawing. ---------------------------------------------------


class Canvas:
    """An opaque RGB image with coverage-weighted painting."""

    def __init__(self, size):
        self.size = size
        self.pixels = [[BLACK] * size for _ in range(size)]

    def blend(self, x, y, colour, coverage):
        if coverage <= 0.0:
            return
        old = self.pixels[y][x]
        self.pixels[y][x] = tuple(
            round(c * coverage + o * (1.0 - coverage)) for c, o in zip(colour, old))

    def fill_pixels(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.size, y1)):
            for x in range(max(0, x0), min(self.size, x1)):
                self.pixels[y][x] = colour


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0.0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def paint_band(canvas, band, scale, samples=4):
    """Anti-aliased stroke with square ends: a sample is inside when it lies within
    half the band width of the polyline and between its two ends. The width, the two
    levels and the ends snap to whole pixels, so that only the bend is smoothed."""
    width = round(BAND_WIDTH * scale)
    half = width / 2.0

    def level(y):
        return round((y - BAND_WIDTH / 2.0) * scale) + half

    colour, y0, xb0, c1, c2, xb1, y1 = band
    pixel_band = (colour, level(y0), xb0 * scale, (c1[0] * scale, level(c1[1])),
                  (c2[0] * scale, level(c2[1])), xb1 * scale, level(y1))
    left, right = round(BAND_LEFT * scale), round(BAND_RIGHT * scale)
    points = band_polyline(pixel_band, left, right)
    hits = {}
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        x_lo = max(0, int(math.floor(min(ax, bx) - half)))
        x_hi = min(canvas.size - 1, int(math.ceil(max(ax, bx) + half)))
        y_lo = max(0, int(math.floor(min(ay, by) - half)))
        y_hi = min(canvas.size - 1, int(math.ceil(max(ay, by) + half)))
        for y in range(y_lo, y_hi + 1):
            for x in range(x_lo, x_hi + 1):
                for sy in range(samples):
                    for sx in range(samples):
                        key = (x, y, sx, sy)
                        if key in hits:
                            continue
                        px = x + (sx + 0.5) / samples
                        py = y + (sy + 0.5) / samples
                        if left <= px <= right and segment_distance(px, py, ax, ay, bx, by) <= half:
                            hits[key] = True
    coverage = {}
    for x, y, _, _ in hits:
        coverage[(x, y)] = coverage.get((x, y), 0) + 1
    for (x, y), count in coverage.items():
        canvas.blend(x, y, colour, count / (samples * samples))


def render_vector(size):
    """The drawing at a size of at least 48 px. The frame and the guide dots snap to
    whole pixels so that they stay crisp at sizes that are no multiple of 32."""
    scale = size / 32.0
    canvas = Canvas(size)
    for inset, colour in ((1, GRAY), (2, WHITE)):
        edge = int(math.floor(inset * scale))
        canvas.fill_pixels(edge, edge, size - edge, size - edge, colour)
    dot = max(1, int(math.floor(scale)))
    for column in GUIDE_COLUMNS:
        x = int(math.floor(column * scale))
        for row in GUIDE_ROWS:
            y = int(math.floor(row * scale))
            canvas.fill_pixels(x, y, x + dot, y + dot, GRAY)
    for band in BANDS:
        paint_band(canvas, band, scale)
    return canvas.pixels


# --- Pixel art. ----------------------------------------------------------------------


def read_xpm(path):
    strings = re.findall(r'"([^"]*)"', path.read_text(encoding="utf-8"))
    width, height, colours, chars = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for entry in strings[1:1 + colours]:
        key, rest = entry[:chars], entry[chars:].split()
        value = rest[rest.index("c") + 1]
        if not value.startswith("#") or len(value) != 7:
            raise ValueError(f"{path}: only #RRGGBB colours are expected, not {value!r}")
        palette[key] = tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
    rows = strings[1 + colours:1 + colours + height]
    if len(rows) != height or any(len(r) != width * chars for r in rows):
        raise ValueError(f"{path}: rows do not match the {width} x {height} header")
    return [[palette[r[i:i + chars]] for i in range(0, len(r), chars)] for r in rows]


def from_grid(grid):
    if any(len(row) != len(grid) for row in grid):
        raise ValueError("pixel art must be square")
    return [[PALETTE[c] for c in row] for row in grid]


# --- File formats. -------------------------------------------------------------------


def png_bytes(pixels):
    """An 8-bit RGBA PNG (opaque)."""
    width, height = len(pixels[0]), len(pixels)
    raw = b"".join(b"\x00" + bytes(v for rgb in row for v in (*rgb, 255)) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def dib_bytes(pixels):
    """An icon image as a 32-bit device-independent bitmap: BGRA rows bottom-up, then
    the one-bit AND mask (all zero: the image is opaque)."""
    size = len(pixels)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes(v for r, g, b in row for v in (b, g, r, 255))
                      for row in reversed(pixels))
    mask_row = ((size + 31) // 32) * 4
    return header + colour + b"\x00" * (mask_row * size)


def ico_bytes(images):
    """A Windows icon holding each image; sizes from 64 px up as PNG, the rest as DIB,
    which every version of Windows reads."""
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for pixels in images:
        size = len(pixels)
        blob = png_bytes(pixels) if size >= 64 else dib_bytes(pixels)
        entries.append(struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32,
                                   len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    return struct.pack("<HHH", 0, 1, len(images)) + b"".join(entries) + b"".join(blobs)


def drawn_files():
    """Every output file and its bytes."""
    icons = {16: from_grid(ICON_16), 24: from_grid(ICON_24), 32: read_xpm(XPM)}
    for size in (48, 64, 128, 256):
        icons[size] = render_vector(size)
    files = {}
    for size, pixels in sorted(icons.items()):
        if len(pixels) != size:
            raise ValueError(f"the {size} px icon is {len(pixels)} px high")
        target = OUT / "icons" / "hicolor" / f"{size}x{size}" / "apps" / f"{APP_ID}.png"
        files[target] = png_bytes(pixels)
    scalable = OUT / "icons" / "hicolor" / "scalable" / "apps" / f"{APP_ID}.svg"
    files[scalable] = svg_text().encode("utf-8")
    files[OUT / "depletion.ico"] = ico_bytes([icons[s] for s in sorted(icons)])
    return files


def main(argv):
    files = drawn_files()
    if argv[1:] == ["--check"]:
        # The committed icons must be what this script draws from the program's
        # icon as it is now: a changed mainicon.xpm calls for a new run.
        stale = [str(path.relative_to(ROOT)) for path, data in files.items()
                 if not path.is_file() or path.read_bytes() != data]
        if stale:
            sys.exit("out of date (run python3 scripts/make-icons.py): " + ", ".join(stale))
        print(f"{len(files)} icon files are up to date")
        return
    if argv[1:]:
        sys.exit("usage: make-icons.py [--check]")
    for path, data in files.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


if __name__ == "__main__":
    main(sys.argv)
