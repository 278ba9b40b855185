#!/usr/bin/env python3
"""Writes the built-in decorative vector frames of box borders: for each
model, the nine SVG parts ("HautGauche" ... "Fond") and its Params.xml into
its folder of the vector frames resource folder.

Each model is designed once, as its top edge (a band 20 units deep, the
outer side at y = 0, the pattern running along x) and its top-left corner
(20 by 20, the outer sides at x = 0 and y = 0). The other edges and corners
are the same drawings turned or mirrored point by point, so the four sides
always match. Only what the program's SVG reader reads is written: rect,
circle and ellipse elements, and paths of M, L, C and Z commands with
absolute coordinates.

Usage: tools/cadresvectoriels/make-cadres.py [ROOT]
  ROOT  default: resources/data/Vectoriel/Cadres
"""

import math
import os
import sys

D = 20  # depth of the band
K = 0.5522847498  # cubic handle of a quarter circle

# Where a point of the top edge lands on each edge, and whether the part
# runs vertically.
EDGES = {
    "Haut": (lambda x, y: (x, y), False),
    "Bas": (lambda x, y: (x, D - y), False),
    "Gauche": (lambda x, y: (y, x), True),
    "Droite": (lambda x, y: (D - y, x), True),
}
# Where a point of the top-left corner lands on each corner.
CORNERS = {
    "HautGauche": lambda x, y: (x, y),
    "HautDroite": lambda x, y: (D - x, y),
    "BasGauche": lambda x, y: (x, D - y),
    "BasDroite": lambda x, y: (D - x, D - y),
}


def n(v):
    return ("%.3f" % v).rstrip("0").rstrip(".")


def paint(fill=None, stroke=None, width=None):
    out = ' fill="%s"' % (fill or "none")
    if stroke:
        out += ' stroke="%s" stroke-width="%s"' % (stroke, n(width or 1))
    return out


# --- Primitives: each is a function of the point mapping ------------------------------------


def rect(x, y, w, h, fill):
    def make(t):
        (x1, y1), (x2, y2) = t(x, y), t(x + w, y + h)
        return '<rect x="%s" y="%s" width="%s" height="%s"%s/>' % (
            n(min(x1, x2)), n(min(y1, y2)), n(abs(x2 - x1)), n(abs(y2 - y1)), paint(fill))
    return make


def circle(cx, cy, r, fill=None, stroke=None, width=None):
    def make(t):
        x, y = t(cx, cy)
        return '<circle cx="%s" cy="%s" r="%s"%s/>' % (n(x), n(y), n(r), paint(fill, stroke, width))
    return make


def path(commands, fill=None, stroke=None, width=None):
    """commands: ("M", x, y), ("L", x, y), ("C", x1, y1, x2, y2, x, y), ("Z",)."""
    def make(t):
        parts = []
        for c in commands:
            points = [t(c[i], c[i + 1]) for i in range(1, len(c), 2)]
            parts.append(c[0] + " " + " ".join("%s %s" % (n(x), n(y)) for x, y in points))
        return '<path d="%s"%s/>' % (" ".join(parts), paint(fill, stroke, width))
    return make


def line(x1, y1, x2, y2, stroke, width):
    return path([("M", x1, y1), ("L", x2, y2)], None, stroke, width)


def quarter(cx, cy, r, start, end):
    """Cubic commands of a quarter circle from the angle start to end (degrees, 90 apart)."""
    a0, a1 = math.radians(start), math.radians(end)
    p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    p3 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
    s = 1 if end > start else -1
    c1 = (p0[0] - s * K * r * math.sin(a0), p0[1] + s * K * r * math.cos(a0))
    c2 = (p3[0] + s * K * r * math.sin(a1), p3[1] - s * K * r * math.cos(a1))
    return p0, ("C",) + c1 + c2 + p3


def repeat(length, step, make):
    out = []
    x = step / 2
    while x < length:
        out.extend(make(x))
        x += step
    return out


# --- The models -------------------------------------------------------------------------------
# Each gives: pattern length, whether the pattern stretches, the top edge's
# primitives (a function of the length), the corner's primitives and the
# background colour.


def model_test():
    edge = lambda L: [rect(0, 9, L, 2, "#000000")]
    corner = [rect(9, 9, 11, 2, "#000000"), rect(9, 9, 2, 11, "#000000")]
    return 100, True, edge, corner, "#ffffff"


def model_gabarit():
    def edge(L):
        return [rect(0, 0, L, D, "#e6e6e6"), line(0, 0.5, L, 0.5, "#9a9a9a", 1), line(0, 19.5, L, 19.5, "#9a9a9a", 1)] + repeat(
            L, 10, lambda x: [rect(x - 2.5, 9, 5, 2, "#7a7a7a")])
    corner = [rect(0, 0, D, D, "#e6e6e6"),
              path([("M", 0.5, 20), ("L", 0.5, 0.5), ("L", 20, 0.5)], None, "#9a9a9a", 1),
              path([("M", 19.5, 20), ("L", 19.5, 19.5), ("L", 20, 19.5)], None, "#9a9a9a", 1),
              rect(8, 8, 4, 4, "#7a7a7a")]
    return 40, False, edge, corner, "#f4f4f4"


def model_rococo():
    gold, dark, ground = "#c9a13b", "#8a6a1c", "#f3e6bd"
    def scroll(x):
        return [path([("M", x - 8, 10), ("C", x - 6, 4, x - 2, 4, x, 10), ("C", x + 2, 16, x + 6, 16, x + 8, 10)],
                     None, gold, 1.6),
                circle(x, 10, 1.4, dark)]
    def edge(L):
        return [rect(0, 6, L, 8, ground), line(0, 6, L, 6, dark, 1.2), line(0, 14, L, 14, dark, 1.2)] + repeat(L, 20, scroll)
    corner = [rect(6, 6, 14, 14, ground),
              path([("M", 20, 6), ("L", 6, 6), ("L", 6, 20)], None, dark, 1.2),
              path([("M", 20, 14), ("L", 14, 14), ("L", 14, 20)], None, dark, 1.2),
              path([("M", 10, 16), ("C", 2, 16, 2, 2, 10, 2), ("C", 16, 2, 16, 10, 10, 10), ("C", 7, 10, 7, 7, 9, 7)],
                   None, gold, 1.8),
              circle(10, 10, 1.8, dark)]
    return 40, False, edge, corner, "#fbf5e2"


def model_ethnique():
    terre, noir, sable = "#b5532c", "#2b1a12", "#e9cfa3"
    def motif(x):
        return [path([("M", x - 6, 16), ("L", x, 4), ("L", x + 6, 16), ("Z",)], terre),
                path([("M", x - 3, 16), ("L", x, 10), ("L", x + 3, 16), ("Z",)], noir)]
    def edge(L):
        return [rect(0, 2, L, 16, sable), line(0, 2.5, L, 2.5, noir, 1), line(0, 17.5, L, 17.5, noir, 1)] + repeat(L, 12, motif)
    corner = [rect(2, 2, 18, 18, sable),
              path([("M", 20, 2.5), ("L", 2.5, 2.5), ("L", 2.5, 20)], None, noir, 1),
              path([("M", 11, 4), ("L", 18, 11), ("L", 11, 18), ("L", 4, 11), ("Z",)], terre),
              path([("M", 11, 8), ("L", 14, 11), ("L", 11, 14), ("L", 8, 11), ("Z",)], noir)]
    return 48, False, edge, corner, "#f6ead6"


def model_vintage():
    sepia, clair, ground = "#6b4e31", "#d9c3a0", "#efe2c9"
    def edge(L):
        return [rect(0, 3, L, 14, ground), line(0, 3.5, L, 3.5, sepia, 1), line(0, 7, L, 7, sepia, 0.6),
                line(0, 16.5, L, 16.5, sepia, 1)] + repeat(L, 10, lambda x: [circle(x, 12, 1.3, clair)])
    corner = [rect(3, 3, 17, 17, ground),
              path([("M", 20, 3.5), ("L", 3.5, 3.5), ("L", 3.5, 20)], None, sepia, 1),
              path([("M", 20, 7), ("L", 7, 7), ("L", 7, 20)], None, sepia, 0.6),
              path([("M", 20, 16.5), ("L", 16.5, 16.5), ("L", 16.5, 20)], None, sepia, 1),
              circle(12, 12, 2.2, sepia)]
    return 40, False, edge, corner, "#f7efe0"


def plain_model(dark, light, fond):
    def edge(L):
        return [rect(0, 4, L, 12, light), line(0, 4.5, L, 4.5, dark, 1.2), line(0, 15.5, L, 15.5, dark, 1.2),
                line(0, 10, L, 10, dark, 2)]
    def arc(r):
        start, c = quarter(20, 20, r, 270, 180)
        return [("M",) + start, c]
    outer_start, outer = quarter(20, 20, 16, 270, 180)
    inner_start, inner = quarter(20, 20, 4, 180, 270)
    corner = [path([("M",) + outer_start, outer, ("L",) + inner_start, inner, ("Z",)], light),
              path(arc(15.5), None, dark, 1.2), path(arc(4.5), None, dark, 1.2), path(arc(10), None, dark, 2)]
    return 100, True, edge, corner, fond


def model_palmettes_bleu():
    bleu, clair = "#2c5aa0", "#dce7f6"
    def palmette(x):
        out = [line(x, 17, x, 10, bleu, 1)]
        for angle in (-50, -25, 0, 25, 50):
            a = math.radians(angle)
            # A leaf 10 long from the foot (x, 15), turned by the angle.
            cx, cy = x + 5 * math.sin(a), 15 - 5 * math.cos(a)
            out.append(leaf(cx, cy, 5, 1.6, angle + 90, bleu))
        return out
    def edge(L):
        return [rect(0, 2, L, 16, clair), line(0, 2.5, L, 2.5, bleu, 1), line(0, 17.5, L, 17.5, bleu, 1)] + repeat(L, 16, palmette)
    corner = [rect(2, 2, 18, 18, clair),
              path([("M", 20, 2.5), ("L", 2.5, 2.5), ("L", 2.5, 20)], None, bleu, 1),
              circle(11, 11, 5, None, bleu, 1.4), circle(11, 11, 2, bleu)]
    return 48, False, edge, corner, "#f2f6fc"


def leaf(cx, cy, rx, ry, angle, fill):
    """A pointed leaf along the angle (degrees), as two cubics."""
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    at = lambda u, v: (cx + u * ca - v * sa, cy + u * sa + v * ca)
    return path([("M",) + at(-rx, 0), ("C",) + at(-rx / 2, -ry * 1.3) + at(rx / 2, -ry * 1.3) + at(rx, 0),
                 ("C",) + at(rx / 2, ry * 1.3) + at(-rx / 2, ry * 1.3) + at(-rx, 0), ("Z",)], fill)


def model_vert():
    vert, feuille, clair = "#2f6b34", "#5d9b4f", "#e3efd9"
    def motif(x):
        return [leaf(x - 2, 6.5, 3.5, 1.8, -35, feuille), leaf(x + 3, 13.5, 3.5, 1.8, -35, feuille)]
    def edge(L):
        return [rect(0, 3, L, 14, clair), line(0, 10, L, 10, vert, 1.2)] + repeat(L, 14, motif)
    corner = [rect(3, 3, 17, 17, clair),
              path([("M", 20, 10), ("L", 10, 10), ("L", 10, 20)], None, vert, 1.2),
              leaf(7, 7, 4, 2, 45, feuille), circle(10, 10, 1.5, vert)]
    return 42, False, edge, corner, "#f3f8ee"


def model_stuc():
    creme, ombre, lumiere = "#efe7d6", "#b9ab8e", "#ffffff"
    def edge(L):
        return [rect(0, 0, L, D, creme), line(0, 1, L, 1, lumiere, 1.5), line(0, 6, L, 6, ombre, 1),
                line(0, 19, L, 19, ombre, 1.5)] + repeat(
            L, 8, lambda x: [circle(x, 12.5, 2.6, ombre), circle(x - 0.4, 12, 2.2, creme)])
    corner = [rect(0, 0, D, D, creme),
              path([("M", 20, 1), ("L", 1, 1), ("L", 1, 20)], None, lumiere, 1.5),
              path([("M", 20, 6), ("L", 6, 6), ("L", 6, 20)], None, ombre, 1),
              circle(13, 13, 3.2, ombre), circle(12.6, 12.6, 2.6, creme)]
    return 40, False, edge, corner, "#f7f2e7"


MODELS = {
    "Test": model_test,
    "Gabarit": model_gabarit,
    "Rococo": model_rococo,
    "Ethnique": model_ethnique,
    "Vintage": model_vintage,
    "Bleu": lambda: plain_model("#1f4e8c", "#c9daf0", "#eef4fb"),
    "Marron": lambda: plain_model("#5a3a22", "#d8c0a5", "#f5ede4"),
    "Palmettes_Bleu": model_palmettes_bleu,
    "Vert": model_vert,
    "Stuc": model_stuc,
}


def svg(width, height, elements):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%s" height="%s" viewBox="0 0 %s %s">\n'
            '%s\n</svg>\n' % (n(width), n(height), n(width), n(height), "\n".join("  " + e for e in elements)))


def write(path_, text):
    with open(path_, "w", encoding="utf-8") as out:
        out.write(text)


def make(root, name):
    length, stretch, edge, corner, fond = MODELS[name]()
    folder = os.path.join(root, name)
    os.makedirs(folder, exist_ok=True)
    for part, (t, vertical) in EDGES.items():
        width, height = (D, length) if vertical else (length, D)
        write(os.path.join(folder, part + ".svg"), svg(width, height, [p(t) for p in edge(length)]))
    for part, t in CORNERS.items():
        write(os.path.join(folder, part + ".svg"), svg(D, D, [p(t) for p in corner]))
    write(os.path.join(folder, "Fond.svg"), svg(100, 100, [rect(0, 0, 100, 100, fond)(lambda x, y: (x, y))]))
    write(os.path.join(folder, "Params.xml"),
          '<?xml version="1.0" encoding="UTF-8"?>\n<params>\n'
          '    <stretchPattern value="%s"/>\n    <patternVisibleWidth value="1"/>\n'
          '    <stretchFond value="1"/>\n</params>\n' % ("YES" if stretch else "NO"))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "data", "Vectoriel", "Cadres")
    root = os.path.normpath(root)
    for name in MODELS:
        make(root, name)
        print(os.path.join(root, name))


if __name__ == "__main__":
    main()
