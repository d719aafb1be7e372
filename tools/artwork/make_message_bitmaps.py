#!/usr/bin/env python3
"""Draws the branded dialogs' artwork and writes it as Windows bitmaps.

banner_default.bmp     194 x 338, 8 bpp run-length coded: the brand's blue panel with soft rings.
banner_mobile_app.bmp  194 x 338, 8 bpp run-length coded: the blue panel with a phone whose screen
                       shows app tiles.
glyph_<name>.bmp       24 x 24, 8 bpp, pure magenta is the transparent colour: next, back, cancel,
                       ok (each also as <name>_disabled in grey), download, install.

Drawn in the manner of the special-offer artwork (make_offer_bitmaps.py), whose shapes this script
uses; the files are written by dib_files.py. Usage: make_message_bitmaps.py OUTPUT_DIR
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from dib_files import write_bmp8, write_bmp_rle8  # noqa: E402
from make_offer_bitmaps import (  # noqa: E402
    DEEP_BLUE, MID_BLUE, ORANGE, WHITE, clamp, coverage, d_circle, d_polygon, d_ring, d_round_box,
    d_segment, mix, render_glyph)

MAGENTA = (255, 0, 255)
BANNER_W, BANNER_H = 194, 338


# ---------------------------------------------------------------------------------------------
# Banners

def panel(x, y):
    """The blue brand panel: a diagonal gradient with two faint circles and an orange foot line."""
    t = clamp((0.8 * y + 0.3 * x) / (0.8 * BANNER_H + 0.3 * BANNER_W))
    color = mix(DEEP_BLUE, MID_BLUE, t)
    for cx, cy, r, a in ((20, 30, 110, 0.07), (180, 320, 140, 0.06)):
        color = mix(color, WHITE, a * coverage(d_circle(x, y, cx, cy, r)))
    return mix(color, ORANGE, coverage(abs(y - (BANNER_H - 3.0)) - 1.5))


def default_banner(x, y):
    color = panel(x, y)
    # Three concentric rings and a dot: the brand's mark.
    for r, a in ((52, 0.9), (38, 0.6), (24, 0.35)):
        color = mix(color, WHITE, a * coverage(d_ring(x, y, 97, 130, r, 2.2)))
    return mix(color, ORANGE, coverage(d_circle(x, y, 97, 130, 10)))


def mobile_banner(x, y):
    color = panel(x, y)
    # A phone: dark body, white screen, four coloured app tiles, a home button.
    body = d_round_box(x, y, 52, 70, 142, 250, 14)
    color = mix(color, (6, 36, 74), 0.35 * clamp(1.0 - max(0.0, d_round_box(x - 4, y - 5, 52, 70, 142, 250, 14)) / 6))
    color = mix(color, (28, 32, 40), coverage(body))
    color = mix(color, WHITE, coverage(d_round_box(x, y, 60, 88, 134, 226, 3)))
    tiles = ((66, 96, ORANGE), (100, 96, (34, 150, 70)), (66, 130, MID_BLUE), (100, 130, (200, 60, 60)))
    for tx, ty, fill in tiles:
        color = mix(color, fill, coverage(d_round_box(x, y, tx, ty, tx + 28, ty + 28, 5)))
    for i in range(3):
        color = mix(color, (190, 198, 210), coverage(d_round_box(x, y, 66, 168 + 14 * i, 128 - 18 * i, 176 + 14 * i, 3)))
    color = mix(color, (90, 96, 108), coverage(d_ring(x, y, 97, 238, 5, 1.2)))
    color = mix(color, (90, 96, 108), coverage(d_segment(x, y, 86, 79, 108, 79, 1.5)))
    # A download arrow coming to the phone.
    arrow = [(97, 290), (112, 272), (103, 272), (103, 258), (91, 258), (91, 272), (82, 272)]
    return mix(color, ORANGE, coverage(d_polygon(x, y, arrow)))


def render(paint):
    return [[paint(x + 0.5, y + 0.5) for x in range(BANNER_W)] for y in range(BANNER_H)]


# ---------------------------------------------------------------------------------------------
# Glyphs

GREEN, GREEN_DARK = (34, 150, 70), (22, 104, 48)
BLUE, BLUE_LIGHT = (24, 110, 196), (120, 190, 245)
RED = (196, 48, 48)


def next_glyph():
    arrow = [(21.5, 12), (12, 3), (12, 8), (3, 8), (3, 16), (12, 16), (12, 21)]
    return [(lambda x, y: d_polygon(x, y, arrow) - 0.4, BLUE),
            (lambda x, y: d_segment(x, y, 5, 11, 11, 11, 0.9), BLUE_LIGHT)]


def back_glyph():
    arrow = [(2.5, 12), (12, 3), (12, 8), (21, 8), (21, 16), (12, 16), (12, 21)]
    return [(lambda x, y: d_polygon(x, y, arrow) - 0.4, BLUE),
            (lambda x, y: d_segment(x, y, 13, 11, 19, 11, 0.9), BLUE_LIGHT)]


def cancel_glyph():
    return [(lambda x, y: d_circle(x, y, 12, 12, 10.5), RED),
            (lambda x, y: min(d_segment(x, y, 8, 8, 16, 16, 1.7), d_segment(x, y, 16, 8, 8, 16, 1.7)), WHITE)]


def ok_glyph():
    return [(lambda x, y: d_circle(x, y, 12, 12, 10.5), GREEN),
            (lambda x, y: min(d_segment(x, y, 6.5, 12.5, 10.5, 16.5, 1.8),
                              d_segment(x, y, 10.5, 16.5, 17.5, 8, 1.8)), WHITE)]


def download_glyph():
    arrow = [(12, 17), (19, 9.5), (15, 9.5), (15, 2.5), (9, 2.5), (9, 9.5), (5, 9.5)]
    return [(lambda x, y: d_polygon(x, y, arrow) - 0.4, GREEN),
            (lambda x, y: min(d_segment(x, y, 3, 16, 3, 20.5, 1.3), d_segment(x, y, 3, 20.5, 21, 20.5, 1.3),
                              d_segment(x, y, 21, 16, 21, 20.5, 1.3)), GREEN_DARK)]


def install_glyph():
    # A phone with an arrow coming down onto its screen.
    arrow = [(12, 16), (17, 10.5), (14, 10.5), (14, 5), (10, 5), (10, 10.5), (7, 10.5)]
    return [(lambda x, y: d_round_box(x, y, 5, 1.5, 19, 22.5, 2.5), (40, 44, 52)),
            (lambda x, y: d_round_box(x, y, 7, 4, 17, 18.5, 0.5), WHITE),
            (lambda x, y: d_polygon(x, y, arrow) - 0.3, GREEN),
            (lambda x, y: d_circle(x, y, 12, 20.5, 1.0), (150, 156, 166))]


def disabled(shapes):
    """The same shapes in flat greys: what a disabled button shows."""
    def grey(c):
        v = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]
        return (round(150 + (v - 128) * 0.35),) * 3
    return [(dist, grey(fill)) for dist, fill in shapes]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    write_bmp_rle8(os.path.join(out, "banner_default.bmp"), render(default_banner))
    write_bmp_rle8(os.path.join(out, "banner_mobile_app.bmp"), render(mobile_banner))
    glyphs = {"next": next_glyph, "back": back_glyph, "cancel": cancel_glyph, "ok": ok_glyph}
    for name, shapes in glyphs.items():
        write_bmp8(os.path.join(out, f"glyph_{name}.bmp"), render_glyph(shapes()), MAGENTA)
        write_bmp8(os.path.join(out, f"glyph_{name}_disabled.bmp"), render_glyph(disabled(shapes())), MAGENTA)
    write_bmp8(os.path.join(out, "glyph_download.bmp"), render_glyph(download_glyph()), MAGENTA)
    write_bmp8(os.path.join(out, "glyph_install.bmp"), render_glyph(install_glyph()), MAGENTA)


if __name__ == "__main__":
    main()
