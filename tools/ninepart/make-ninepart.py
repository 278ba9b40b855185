#!/usr/bin/env python3
"""Draws the nine-part box background "Ivoire" and writes its nine PNG parts
and its Params.xml into a model folder.

The whole background is drawn once at its natural size (a rounded ivory
panel with a gold edge and a thin inner line), supersampled for smooth
edges, then cut into four corners, four edges and a centre. Edges and centre
are flat along the direction they are stretched in, so any size looks alike.

Usage: tools/ninepart/make-ninepart.py [FOLDER]
  FOLDER  default: resources/data/Arbres/Modeles/FondCase/Ivoire
"""

import os
import struct
import sys
import zlib

CORNER = 24  # corner side, pixels
MIDDLE = 48  # edge length and centre side
SIZE = 2 * CORNER + MIDDLE
SAMPLES = 4  # supersampling per axis

RADIUS = 14.0
EDGE = 2.5  # width of the gold edge
INNER_INSET = 6.0  # where the thin inner line runs
INNER_WIDTH = 1.0

IVORY = (251, 246, 233)
GOLD = (150, 116, 58)
PALE_GOLD = (201, 169, 110)


def rounded_distance(x, y, inset, radius):
    """Signed distance from (x, y) to the rounded rectangle inset from the
    image's border (negative inside)."""
    half = SIZE / 2.0 - inset
    qx = abs(x - SIZE / 2.0) - (half - radius)
    qy = abs(y - SIZE / 2.0) - (half - radius)
    outside = (max(qx, 0.0) ** 2 + max(qy, 0.0) ** 2) ** 0.5
    return outside + min(max(qx, qy), 0.0) - radius


def colour_at(x, y):
    """The colour (r, g, b, a) of one sample point."""
    d = rounded_distance(x, y, 0.5, RADIUS)
    if d > 0:
        return (0, 0, 0, 0)
    if d > -EDGE:
        return GOLD + (255,)
    inner = rounded_distance(x, y, INNER_INSET, RADIUS - INNER_INSET + 0.5)
    if abs(inner) < INNER_WIDTH / 2:
        return PALE_GOLD + (255,)
    return IVORY + (255,)


def render():
    pixels = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            acc = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    r, g, b, a = colour_at(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if acc[3] == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(acc[i] / acc[3]) for i in range(3)) + (round(alpha),))
        pixels.append(row)
    return pixels


def write_png(path, pixels):
    height = len(pixels)
    width = len(pixels[0])
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def crop(pixels, x, y, width, height):
    return [row[x : x + width] for row in pixels[y : y + height]]


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        root, "resources", "data", "Arbres", "Modeles", "FondCase", "Ivoire")
    os.makedirs(folder, exist_ok=True)
    pixels = render()
    c, m = CORNER, MIDDLE
    parts = {
        "HautGauche": (0, 0, c, c),
        "HautDroite": (c + m, 0, c, c),
        "BasDroite": (c + m, c + m, c, c),
        "BasGauche": (0, c + m, c, c),
        "Haut": (c, 0, m, c),
        "Droite": (c + m, c, c, m),
        "Bas": (c, c + m, m, c),
        "Gauche": (0, c, c, m),
        "Fond": (c, c, m, m),
    }
    for name, (x, y, w, h) in parts.items():
        write_png(os.path.join(folder, name + ".png"), crop(pixels, x, y, w, h))
    # Content margins in percent of the natural width: the text keeps clear
    # of the inner line.
    margin = round(100.0 * (INNER_INSET + 3) / SIZE, 2)
    with open(os.path.join(folder, "Params.xml"), "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n<params>\n')
        for side in ("margeGauche", "margeDroite", "margeHaut", "margeBas"):
            out.write(f'    <{side} value="{margin}"/>\n')
        out.write("</params>\n")


if __name__ == "__main__":
    main()
