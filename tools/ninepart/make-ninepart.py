#!/usr/bin/env python3
"""Draws the nine-part box background "Ivoire" and writes its nine PNG parts
and its Params.xml into a model folder; with --builtin, draws the built-in
background models of box appearances the same way, each in its own colours,
into the box background folder.

The whole background is drawn once at its natural size (a rounded ivory
panel with a gold edge and a thin inner line), supersampled for smooth
edges, then cut into four corners, four edges and a centre. Edges and centre
are flat along the direction they are stretched in, so any size looks alike.

Usage: tools/ninepart/make-ninepart.py [FOLDER]
       tools/ninepart/make-ninepart.py --builtin [ROOT]
  FOLDER  default: resources/data/Arbres/Modeles/FondCase/Ivoire
  ROOT    default: resources/data/Arbres/Modeles/FondCase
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


# The built-in models: ground, edge and inner-line colours, corner radius.
BUILTIN = {
    "KLLOC_ARBRE_FOND_CASE_PARCHEMIN_QZ": ((243, 229, 193), (128, 88, 44), (186, 150, 96), 14.0),
    "KLLOC_ARBRE_FOND_CASE_MODERNE": ((250, 251, 253), (52, 84, 128), (150, 172, 204), 4.0),
    "KLLOC_ARBRE_FOND_CASE_NATURE": ((236, 244, 222), (74, 116, 56), (150, 184, 120), 14.0),
    "KLLOC_ARBRE_FOND_CASE_PAPIER": ((255, 255, 251), (160, 160, 160), (214, 214, 214), 2.0),
    "KLLOC_ARBRE_FOND_CASE_ETIQUETTE": ((255, 250, 236), (150, 42, 42), (212, 150, 140), 10.0),
}


def colour_at(x, y, ground=IVORY, edge=GOLD, line=PALE_GOLD, radius=RADIUS):
    """The colour (r, g, b, a) of one sample point."""
    d = rounded_distance(x, y, 0.5, radius)
    if d > 0:
        return (0, 0, 0, 0)
    if d > -EDGE:
        return edge + (255,)
    inner = rounded_distance(x, y, INNER_INSET, max(radius - INNER_INSET, 0.0) + 0.5)
    if abs(inner) < INNER_WIDTH / 2:
        return line + (255,)
    return ground + (255,)


def render(**colours):
    pixels = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            acc = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    r, g, b, a = colour_at(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES, **colours)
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


def write_model(folder, **colours):
    os.makedirs(folder, exist_ok=True)
    pixels = render(**colours)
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


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    backgrounds = os.path.join(root, "resources", "data", "Arbres", "Modeles", "FondCase")
    if len(sys.argv) > 1 and sys.argv[1] == "--builtin":
        folder = sys.argv[2] if len(sys.argv) > 2 else backgrounds
        for name, (ground, edge, line, radius) in BUILTIN.items():
            write_model(os.path.join(folder, name), ground=ground, edge=edge, line=line, radius=radius)
        return
    write_model(sys.argv[1] if len(sys.argv) > 1 else os.path.join(backgrounds, "Ivoire"))


if __name__ == "__main__":
    main()
