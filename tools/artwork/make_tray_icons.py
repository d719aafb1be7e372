#!/usr/bin/env python3
"""Draws the two frames of the tray offer's animated icon and writes them as Windows icons.

offer_frame_a.ico  a red sale badge (a twelve-pointed star) with a white percent sign
offer_frame_b.ico  the same badge in gold with a red percent sign, turned by half a point

Each icon holds a 16 x 16 and a 32 x 32 image, 32 bpp with alpha and an AND mask. Shapes are
signed-distance functions sampled 4 x 4 per pixel for smooth edges.
Usage: make_tray_icons.py OUTPUT_DIR
"""

import math
import os
import struct
import sys

RED = (214, 40, 40)
GOLD = (250, 190, 30)
WHITE = (255, 255, 255)
OUTLINE = (90, 20, 20)


def star_distance(x, y, points, inner, outer, turn):
    """Approximate distance to a star outline (negative inside), in units of the icon's size."""
    r = math.hypot(x, y)
    a = math.atan2(y, x) + turn
    sector = 2 * math.pi / points
    t = abs(((a % sector) / sector) * 2 - 1)  # 1 at a point, 0 between points
    edge = inner + (outer - inner) * t
    return r - edge


def percent_distance(x, y):
    """Distance to a percent sign: two rings and a slanted bar."""
    ring1 = abs(math.hypot(x + 0.17, y - 0.17) - 0.09) - 0.045
    ring2 = abs(math.hypot(x - 0.17, y + 0.17) - 0.09) - 0.045
    # Bar from (-0.22, -0.26) to (0.22, 0.26).
    ax, ay, bx, by = -0.22, -0.26, 0.22, 0.26
    px, py = x - ax, y - ay
    dx, dy = bx - ax, by - ay
    h = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
    bar = math.hypot(px - dx * h, py - dy * h) - 0.05
    return min(ring1, ring2, bar)


def render(size, badge, sign, turn):
    pixels = []  # rows top to bottom, (b, g, r, a)
    samples = 4
    for row in range(size):
        line = []
        for col in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    # Icon space from -0.5 to 0.5, y up.
                    x = (col + (sx + 0.5) / samples) / size - 0.5
                    y = 0.5 - (row + (sy + 0.5) / samples) / size
                    d = star_distance(x, y, 12, 0.38, 0.49, turn)
                    if d > 0:
                        continue
                    colour = OUTLINE if d > -0.045 else badge
                    if d <= -0.045 and percent_distance(x, y) < 0:
                        colour = sign
                    acc[0] += colour[2]
                    acc[1] += colour[1]
                    acc[2] += colour[0]
                    acc[3] += 255
            n = samples * samples
            alpha = acc[3] / n
            if alpha > 0:
                # Colours premultiplied by coverage in the sums; undo for straight alpha.
                k = 255.0 / acc[3]
                line.append((round(acc[0] * k), round(acc[1] * k), round(acc[2] * k), round(alpha)))
            else:
                line.append((0, 0, 0, 0))
        pixels.append(line)
    return pixels


def dib(pixels):
    size = len(pixels)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = b''.join(bytes(p) for row in reversed(pixels) for p in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(pixels):
        bits = bytearray(mask_stride)
        for col, p in enumerate(row):
            if p[3] == 0:
                bits[col // 8] |= 0x80 >> (col % 8)
        mask += bits
    return header + xor + bytes(mask)


def write_icon(path, images):
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    blobs = []
    for size, data in images:
        out += struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
        blobs.append(data)
    with open(path, 'wb') as f:
        f.write(out + b''.join(blobs))


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else '.'
    frames = {
        'offer_frame_a.ico': (RED, WHITE, 0.0),
        'offer_frame_b.ico': (GOLD, RED, math.pi / 12),
    }
    for name, (badge, sign, turn) in frames.items():
        images = [(size, dib(render(size, badge, sign, turn))) for size in (16, 32)]
        write_icon(os.path.join(out_dir, name), images)


if __name__ == '__main__':
    main()
