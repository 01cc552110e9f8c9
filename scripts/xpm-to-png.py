#!/usr/bin/env python3
"""The program's icon (an XPM of one character per pixel) as a PNG, each pixel
a square of SCALE × SCALE, for the installable page's web app manifest.

    python3 scripts/xpm-to-png.py resources/mainicon.xpm 6 out.png
"""
import re
import struct
import sys
import zlib


def read_xpm(path):
    strings = re.findall(r'"([^"]*)"', open(path, encoding="ascii").read())
    width, height, colours, per = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for line in strings[1:1 + colours]:
        key, rest = line[:per], line[per:].split()
        value = rest[rest.index("c") + 1]
        palette[key] = (0, 0, 0, 0) if value.lower() == "none" else (
            int(value[1:3], 16), int(value[3:5], 16), int(value[5:7], 16), 255)
    rows = strings[1 + colours:1 + colours + height]
    return [[palette[row[i * per:(i + 1) * per]] for i in range(width)] for row in rows]


def png(pixels, scale):
    height, width = len(pixels) * scale, len(pixels[0]) * scale
    raw = bytearray()
    for row in pixels:
        line = bytearray([0])
        for rgba in row:
            line += bytes(rgba) * scale
        raw += line * scale
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(
        ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    source, scale, target = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    with open(target, "wb") as out:
        out.write(png(read_xpm(source), scale))
