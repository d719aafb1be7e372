#!/usr/bin/env python3
"""Draws the special-offer dialog's artwork and writes it as Windows bitmaps.

offer_background.bmp  388 x 301, 8 bpp run-length coded: a blue brand panel with a discount badge on
                      the left, white on the right where the dialog's black title and body text sit.
glyph_close.bmp       24 x 24, 8 bpp, pure red is the transparent colour.
glyph_buy.bmp         24 x 24, 8 bpp, pure magenta is the transparent colour.
glyph_upgrade.bmp     24 x 24, 8 bpp, pure magenta is the transparent colour.

Shapes are signed-distance functions; coverage is taken over one pixel for smooth edges. Glyph
edges are blended against the button face grey so that no fringe of the key colour shows. The files
are written by dib_files.py.
Usage: make_offer_bitmaps.py OUTPUT_DIR
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from dib_files import write_bmp8, write_bmp_rle8  # noqa: E402

WHITE = (255, 255, 255)
BUTTON_FACE = (240, 240, 240)


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def coverage(distance):
    """Fraction of a pixel inside a shape whose edge is `distance` away (negative inside)."""
    return clamp(0.5 - distance)


def d_circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def d_ring(x, y, cx, cy, r, half_width):
    return abs(math.hypot(x - cx, y - cy) - r) - half_width


def d_segment(x, y, ax, ay, bx, by, half_width):
    px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
    t = clamp((px * dx + py * dy) / (dx * dx + dy * dy))
    return math.hypot(px - dx * t, py - dy * t) - half_width


def d_round_box(x, y, x0, y0, x1, y1, radius):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius
    qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def d_polygon(x, y, points):
    """Signed distance to a closed polygon (even-odd inside test)."""
    best, inside = float("inf"), False
    n = len(points)
    for i in range(n):
        ax, ay = points[i]
        bx, by = points[(i + 1) % n]
        best = min(best, d_segment(x, y, ax, ay, bx, by, 0.0))
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return -best if inside else best


def star_points(cx, cy, r_outer, r_inner, count, turn=0.0):
    points = []
    for i in range(count * 2):
        r = r_outer if i % 2 == 0 else r_inner
        a = math.pi * i / count + turn - math.pi / 2
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


# ---------------------------------------------------------------------------------------------
# Background

BG_W, BG_H = 388, 301
DEEP_BLUE = (10, 62, 122)
MID_BLUE = (22, 118, 190)
ORANGE = (246, 146, 30)
ORANGE_DARK = (214, 104, 14)


def panel_edge(y):
    """x of the brand panel's curved right edge at row y."""
    return 214.0 + 22.0 * math.sin(math.pi * y / BG_H)


def background_pixel(x, y, badge):
    edge = panel_edge(y)
    # The panel: a diagonal blue gradient with two faint circles for depth.
    t = clamp((0.75 * y + 0.35 * x) / (0.75 * BG_H + 0.35 * 240))
    panel = mix(DEEP_BLUE, MID_BLUE, t)
    for cx, cy, r, a in ((30, 40, 120, 0.07), (200, 300, 150, 0.06)):
        panel = mix(panel, WHITE, a * coverage(d_circle(x, y, cx, cy, r)))
    # Distance to the curved edge measured horizontally is close enough for a gentle curve.
    inside_panel = coverage(x - edge)
    color = mix(WHITE, panel, inside_panel)
    # A thin orange line follows the edge, a soft blue shadow lies just right of it.
    shadow = clamp(1.0 - (x - edge) / 10.0) * (1.0 if x > edge else 0.0)
    color = mix(color, (205, 222, 238), 0.5 * shadow * shadow * (1.0 - inside_panel))
    color = mix(color, ORANGE, coverage(abs(x - edge - 1.5) - 1.5))
    if x < edge + 4:
        color = badge(x, y, color)
    return color


def badge_painter():
    cx, cy = 112.0, 128.0
    star = star_points(cx, cy, 66, 57, 20)
    white_disc, orange_disc, ring = 50.0, 45.0, 40.0

    def paint(x, y, color):
        if math.hypot(x - cx, y - cy) > 74:
            return color
        # Soft shadow under the starburst.
        shade = clamp(1.0 - max(0.0, d_polygon(x - 3, y - 4, star)) / 6.0)
        color = mix(color, (6, 36, 74), 0.35 * shade)
        color = mix(color, ORANGE, coverage(d_polygon(x, y, star)))
        color = mix(color, WHITE, coverage(d_circle(x, y, cx, cy, white_disc)))
        # The orange disc shades from light at the top to darker at the bottom.
        disc = mix((250, 170, 60), ORANGE_DARK, clamp((y - (cy - orange_disc)) / (2 * orange_disc)))
        color = mix(color, disc, coverage(d_circle(x, y, cx, cy, orange_disc)))
        color = mix(color, (255, 220, 170), 0.6 * coverage(d_ring(x, y, cx, cy, ring, 0.8)))
        # The percent sign.
        pct = min(d_ring(x, y, cx - 14, cy - 14, 8.5, 3.2),
                  d_ring(x, y, cx + 14, cy + 14, 8.5, 3.2),
                  d_segment(x, y, cx + 17, cy - 24, cx - 17, cy + 24, 3.6))
        return mix(color, WHITE, coverage(pct))

    return paint


def chevrons(x, y, color):
    """Three rising chevrons under the badge: the upgrade."""
    for i, alpha in enumerate((0.95, 0.65, 0.35)):
        by = 236.0 - 14.0 * i
        d = min(d_segment(x, y, 92, by + 10, 112, by - 4, 3.0), d_segment(x, y, 112, by - 4, 132, by + 10, 3.0))
        color = mix(color, WHITE, alpha * coverage(d))
    return color


def render_background():
    badge = badge_painter()
    rows = []
    for y in range(BG_H):
        row = []
        for x in range(BG_W):
            c = background_pixel(x + 0.5, y + 0.5, badge)
            if 80 < x < 145 and 190 < y < 252:
                c = chevrons(x + 0.5, y + 0.5, c)
            row.append(c)
        rows.append(row)
    return rows


# ---------------------------------------------------------------------------------------------
# Glyphs

GLYPH = 24


def render_glyph(shapes):
    """shapes: list of (distance function, colour), painted in order over the button face.
    Returns rows of (colour or None), None where the pixel is transparent."""
    rows = []
    for y in range(GLYPH):
        row = []
        for x in range(GLYPH):
            px, py = x + 0.5, y + 0.5
            color, alpha = BUTTON_FACE, 0.0
            for dist, fill in shapes:
                a = coverage(dist(px, py))
                if a > 0.0:
                    color = mix(color, fill, a) if alpha > 0.0 else mix(BUTTON_FACE, fill, a)
                    alpha = max(alpha, a)
            row.append(color if alpha >= 0.35 else None)
        rows.append(row)
    return rows


def close_glyph():
    grey = (86, 92, 102)
    return [
        (lambda x, y: d_circle(x, y, 12, 12, 10.5), grey),
        (lambda x, y: min(d_segment(x, y, 8, 8, 16, 16, 1.6), d_segment(x, y, 16, 8, 8, 16, 1.6)), WHITE),
    ]


def buy_glyph():
    green, dark = (34, 150, 70), (22, 104, 48)
    basket = [(6.0, 8.0), (21.0, 8.0), (19.0, 15.0), (8.5, 15.0)]
    return [
        (lambda x, y: d_segment(x, y, 2, 4.5, 5.2, 4.5, 1.3), dark),
        (lambda x, y: d_segment(x, y, 5.2, 4.5, 8.6, 16.5, 1.3), dark),
        (lambda x, y: d_segment(x, y, 8.6, 17.5, 19.5, 17.5, 1.2), dark),
        (lambda x, y: d_polygon(x, y, basket) - 0.6, green),
        (lambda x, y: min(d_segment(x, y, 10.5, 10.3, 17.8, 10.3, 0.6),
                          d_segment(x, y, 9.8, 12.8, 17.2, 12.8, 0.6)), (170, 225, 185)),
        (lambda x, y: d_circle(x, y, 9.5, 20.5, 1.9), dark),
        (lambda x, y: d_circle(x, y, 18, 20.5, 1.9), dark),
    ]


def upgrade_glyph():
    blue, light = (24, 110, 196), (120, 190, 245)
    arrow = [(12, 2.5), (21, 12), (16, 12), (16, 21.5), (8, 21.5), (8, 12), (3, 12)]
    return [
        (lambda x, y: d_polygon(x, y, arrow) - 0.4, blue),
        (lambda x, y: d_segment(x, y, 10.3, 13, 10.3, 19.5, 0.9), light),
    ]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    write_bmp_rle8(os.path.join(out, "offer_background.bmp"), render_background())
    write_bmp8(os.path.join(out, "glyph_close.bmp"), render_glyph(close_glyph()), (255, 0, 0))
    write_bmp8(os.path.join(out, "glyph_buy.bmp"), render_glyph(buy_glyph()), (255, 0, 255))
    write_bmp8(os.path.join(out, "glyph_upgrade.bmp"), render_glyph(upgrade_glyph()), (255, 0, 255))


if __name__ == "__main__":
    main()
