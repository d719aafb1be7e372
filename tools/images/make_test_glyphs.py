#!/usr/bin/env python3
"""Writes the kit tests' images: the theme button tests' glyphs (24 x 24 bitmaps on a magenta (or
red) mask colour), an icon with 16 x 16 and 32 x 32 images, and the branded dialog tests' banner
(20 x 40: 20 blue rows over 20 green ones). Usage: make_test_glyphs.py OUTPUT_DIRECTORY"""

import math
import struct
import sys
from pathlib import Path

MAGENTA = (255, 0, 255)
RED = (255, 0, 0)


def bmp24(pixels, width, height):
    """A bottom-up 24-bit BMP file from rows of (r, g, b), top row first."""
    stride = (width * 3 + 3) & ~3
    body = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        body += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    return header + info + bytes(body)


def canvas(size, background):
    return [[background for _ in range(size)] for _ in range(size)]


def disc(pixels, cx, cy, radius, colour):
    for y, row in enumerate(pixels):
        for x in range(len(row)):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius * radius:
                row[x] = colour


def stroke(pixels, points, width, colour):
    """A thick polyline through the points."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for y, row in enumerate(pixels):
            for x in range(len(row)):
                px, py = x + 0.5, y + 0.5
                dx, dy = x1 - x0, y1 - y0
                t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy)))
                if math.hypot(px - (x0 + t * dx), py - (y0 + t * dy)) <= width / 2:
                    row[x] = colour


def check(colour, background=MAGENTA):
    p = canvas(24, background)
    disc(p, 12, 12, 11, colour)
    stroke(p, [(6.5, 12.5), (10.5, 16.5), (17.5, 7.5)], 3.2, (255, 255, 255))
    return p


def cross(colour, background):
    p = canvas(24, background)
    disc(p, 12, 12, 11, colour)
    stroke(p, [(7.5, 7.5), (16.5, 16.5)], 3.2, (255, 255, 255))
    stroke(p, [(16.5, 7.5), (7.5, 16.5)], 3.2, (255, 255, 255))
    return p


def arrow(colour):
    p = canvas(24, MAGENTA)
    disc(p, 12, 12, 11, colour)
    stroke(p, [(6.5, 12), (17, 12)], 3.2, (255, 255, 255))
    stroke(p, [(12.5, 7), (17.5, 12), (12.5, 17)], 3.2, (255, 255, 255))
    return p


def icon_image(size):
    """A 32-bit BMP entry of an icon: a blue disc with a white dot, transparent around it."""
    p = canvas(size, None)
    disc(p, size / 2, size / 2, size / 2 - 1, (40, 110, 200))
    disc(p, size / 2, size / 2, size / 6, (255, 255, 255))
    colour = bytearray()
    for row in reversed(p):
        for c in row:
            colour += bytes((0, 0, 0, 0)) if c is None else bytes((c[2], c[1], c[0], 255))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(p):
        bits = bytearray(mask_stride)
        for x, c in enumerate(row):
            if c is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return info + bytes(colour) + bytes(mask)


def ico(sizes):
    images = [icon_image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for s, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", s % 256, s % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    glyphs = {
        "check.bmp": check((46, 160, 67)),
        "check_disabled.bmp": check((150, 150, 150)),
        "cross_red_mask.bmp": cross((200, 50, 40), RED),
        "arrow.bmp": arrow((40, 110, 200)),
    }
    for name, pixels in glyphs.items():
        (out / name).write_bytes(bmp24(pixels, 24, 24))
    (out / "dot.ico").write_bytes(ico([16, 32]))
    bands = [[(0, 0, 255)] * 20 for _ in range(20)] + [[(0, 160, 0)] * 20 for _ in range(20)]
    (out / "banner_bands.bmp").write_bytes(bmp24(bands, 20, 40))


if __name__ == "__main__":
    main()
