"""Writes drawn artwork as Windows bitmap files in the fewest bytes that the module's loading path
(LoadImage/LoadBitmap into a bitmap compatible with the screen) still reads natively.

write_bmp8       8 bpp, uncompressed, a palette of the colours used; for small glyphs whose key
                 colour must stay exact.
write_bmp_rle8   8 bpp, run-length coded (BI_RLE8), a palette of at most 256 colours chosen for the
                 picture and dithered in its gradients; for the large pictures, whose flat areas make
                 long runs.

Rows are lists of (r, g, b) tuples, the top row first; channels may be floats and are rounded.
"""

import struct
from collections import Counter

BI_RGB, BI_RLE8 = 0, 1
# A colour that covers this share of a picture keeps its exact value in the palette: flat fills such
# as the white beside the offer picture, which the dialogs' own fills must meet without a seam.
PINNED_SHARE = 0.01
# Neighbours within this many levels in every channel make a smooth area, where dithering hides the
# palette's steps; across larger steps lies an edge.
SMOOTH_STEP = 3
# Where a pixel's error goes: the next pixel of its row and three of the row below.
FLOYD_STEINBERG = ((1, 0, 7 / 16), (-1, 1, 3 / 16), (0, 1, 5 / 16), (1, 1, 1 / 16))


def _rounded(rows):
    return [[tuple(int(round(v)) for v in c) for c in row] for row in rows]


def _distance(a, b):
    return (a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2 + (a[2] - b[2]) ** 2


def _nearest(palette):
    cache = {}

    def index(c):
        found = cache.get(c)
        if found is None:
            found = cache[c] = min(range(len(palette)), key=lambda i: _distance(palette[i], c))
        return found

    return index


def _median_cut(weights, count):
    """Splits the colour cube at weighted medians until there are `count` boxes; returns their means."""
    boxes = [sorted(weights.items())]

    def score(box):
        spans = [max(c[k] for c, _ in box) - min(c[k] for c, _ in box) for k in range(3)]
        return max(spans) * sum(w for _, w in box) ** 0.5, spans.index(max(spans))

    while len(boxes) < count:
        splittable = [(score(b), i) for i, b in enumerate(boxes) if len(b) > 1]
        if not splittable:
            break
        (_, channel), i = max(splittable)
        box = sorted(boxes[i], key=lambda e: e[0][channel])
        half, total, cut = 0.0, sum(w for _, w in box), 1
        for cut, (_, w) in enumerate(box, 1):
            half += w
            if half >= total / 2:
                break
        cut = min(max(cut, 1), len(box) - 1)
        boxes[i:i + 1] = [box[:cut], box[cut:]]
    return [tuple(sum(c[k] * w for c, w in b) / sum(w for _, w in b) for k in range(3)) for b in boxes]


def choose_palette(rows, count=256, rounds=8):
    """A palette of at most `count` colours for the picture: every colour when it has no more, else
    a median cut refined by k-means over the picture's colours. Each colour is weighted by the root of
    its pixel count, so that the few pixels of an edge still get near colours of their own, and the
    colours of large flat areas keep their exact values."""
    histogram = Counter(c for row in _rounded(rows) for c in row)
    if len(histogram) <= count:
        return sorted(histogram)
    pixels = sum(histogram.values())
    pinned = sorted(c for c, n in histogram.items() if n >= PINNED_SHARE * pixels)
    weights = {c: n ** 0.5 for c, n in histogram.items()}
    free = _median_cut(weights, count - len(pinned))
    for _ in range(rounds):
        palette = pinned + free
        sums = [[0.0, 0.0, 0.0, 0.0] for _ in palette]
        nearest = _nearest(palette)
        for c, w in weights.items():
            s = sums[nearest(c)]
            s[0] += c[0] * w
            s[1] += c[1] * w
            s[2] += c[2] * w
            s[3] += w
        moved = [(s[0] / s[3], s[1] / s[3], s[2] / s[3]) if s[3] else p
                 for s, p in zip(sums[len(pinned):], free)]
        if moved == free:
            break
        free = moved
    palette = pinned + [tuple(int(round(v)) for v in p) for p in free]
    return list(dict.fromkeys(palette))  # rounding may merge two entries


def _header(width, height, bpp, compression, palette_entries, image_size):
    header_size = 14 + 40 + 4 * palette_entries
    file_header = struct.pack("<2sIHHI", b"BM", header_size + image_size, 0, 0, header_size)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bpp, compression, image_size, 3780, 3780,
                       palette_entries, 0)
    return file_header + info


def _palette_bytes(palette):
    return b"".join(bytes((b, g, r, 0)) for r, g, b in palette)


def write_bmp8(path, rows, transparent):
    """Writes an 8 bpp bitmap; None pixels take the transparent colour (palette entry 0)."""
    colors = Counter(tuple(round(v) for v in c) for row in rows for c in row if c is not None)
    palette = [transparent] + [c for c, _ in sorted(colors.items(), key=lambda kv: -kv[1])][:255]
    nearest = _nearest(palette[1:])

    def index(c):
        return 0 if c is None else 1 + nearest(tuple(round(v) for v in c))

    height, width = len(rows), len(rows[0])
    stride = (width + 3) & ~3
    data = bytearray()
    for row in reversed(rows):
        line = bytes(index(c) for c in row)
        data += line + bytes(stride - len(line))
    with open(path, "wb") as f:
        f.write(_header(width, height, 8, BI_RGB, len(palette), len(data)) + _palette_bytes(palette) + data)


def _encode_row(row):
    """One row in BI_RLE8: runs of one index as (count, index); other stretches of three or more
    pixels in absolute mode (0, count, indices, padded to a 16-bit boundary)."""
    out = bytearray()
    i, n = 0, len(row)
    while i < n:
        run = 1
        while i + run < n and run < 255 and row[i + run] == row[i]:
            run += 1
        if run >= 2:
            out += bytes((run, row[i]))
            i += run
            continue
        # A stretch without repeats ends where a run of three starts.
        end = i
        while end < n and end - i < 255 and not (end + 2 < n and row[end] == row[end + 1] == row[end + 2]):
            end += 1
        if end - i < 3:
            for k in range(i, end):
                out += bytes((1, row[k]))
        else:
            out += bytes((0, end - i)) + bytes(row[i:end]) + (b"\0" if (end - i) % 2 else b"")
        i = end
    return out


def decode_rle8(data, width, height):
    """Reads BI_RLE8 data back into rows of indices, the top row first; fails on anything out of
    bounds, so that the writer is checked against the format rather than against itself."""
    rows = [[None] * width for _ in range(height)]
    x, y, i = 0, 0, 0
    while True:
        count, value = data[i], data[i + 1]
        i += 2
        if count:
            assert x + count <= width and y < height, "run past the row"
            rows[y][x:x + count] = [value] * count
            x += count
        elif value == 0:
            x, y = 0, y + 1
        elif value == 1:
            break
        elif value == 2:
            raise AssertionError("the writer uses no delta")
        else:
            assert x + value <= width and y < height, "absolute run past the row"
            rows[y][x:x + value] = list(data[i:i + value])
            x += value
            i += value + (value % 2)
    assert i == len(data), "data after the end of the bitmap"
    return list(reversed(rows))


def dither(rows, palette):
    """Maps the picture onto the palette. Smooth areas diffuse their error to the pixels ahead
    (Floyd-Steinberg), so that a gradient with more shades than the palette holds does not band;
    pixels whose colour the palette holds exactly, and pixels at an edge, take their nearest entry
    and pass nothing on, so that flat fills stay flat and edges stay crisp."""
    source = _rounded(rows)
    height, width = len(source), len(source[0])
    nearest = _nearest(palette)
    exact = set(palette)

    def smooth(x, y):
        c = source[y][x]
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if 0 <= nx < width and 0 <= ny < height:
                if max(abs(source[ny][nx][k] - c[k]) for k in range(3)) > SMOOTH_STEP:
                    return False
        return True

    error = [[[0.0, 0.0, 0.0] for _ in range(width)] for _ in range(height)]
    indices = []
    for y in range(height):
        line = []
        for x in range(width):
            c = source[y][x]
            if c in exact or not smooth(x, y):
                line.append(nearest(c))
                continue
            wanted = [c[k] + error[y][x][k] for k in range(3)]
            i = nearest(tuple(min(255, max(0, int(round(v)))) for v in wanted))
            line.append(i)
            rest = [wanted[k] - palette[i][k] for k in range(3)]
            for dx, dy, share in FLOYD_STEINBERG:
                nx, ny = x + dx, y + dy
                if 0 <= nx < width and ny < height:
                    for k in range(3):
                        error[ny][nx][k] += rest[k] * share
        indices.append(line)
    return indices


def write_bmp_rle8(path, rows):
    """Writes an 8 bpp run-length coded bitmap of the picture in a palette chosen for it."""
    palette = choose_palette(rows)
    indices = dither(rows, palette)
    height, width = len(indices), len(indices[0])
    data = bytearray()
    for row in reversed(indices):  # bottom-up: the only order that may be compressed
        data += _encode_row(row) + b"\0\0"
    data[-2:] = b"\0\1"  # the last end of line is the end of the bitmap
    assert decode_rle8(data, width, height) == indices
    with open(path, "wb") as f:
        f.write(_header(width, height, 8, BI_RLE8, len(palette), len(data)) + _palette_bytes(palette) + data)
