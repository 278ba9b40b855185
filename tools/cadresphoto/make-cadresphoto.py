#!/usr/bin/env python3
"""Draws the seven photo-frame models of box photos ("Ovale", "Cadre_Or",
"Cadre_Venitien", "Cadre_Bleu", "Cadre_Marron", "Cadre_Vert",
"Cadre_Palmettes") and writes, for each, its pictures and its Params.xml
into the resources folder of photo frames.

Each model has a landscape ("Horizontal", 120 x 90) and a portrait
("Vertical", 90 x 120) frame: a bevelled border, transparent inside; a mask
("…Mask"), an oval that is opaque where the photo shows; a background
("…Fond") under the oval; and a square preview ("Square"). The photo's
window is the inner four fifths of the mask. "Ovale" has no rectangular
border: its frame is a bevelled ring round the oval.

Usage: tools/cadresphoto/make-cadresphoto.py [FOLDER]
  FOLDER  default: resources/data/CadresPhoto
"""

import struct, zlib, os, math, sys

def png(path, w, h, pixel):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw.extend(bytes(pixel(x, y)))
    def chunk(t, d):
        c = struct.pack('>I', len(d)) + t + d
        return c + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) \
        + chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b'')
    open(path, 'wb').write(data)

def model(folder, outer, inner, ground, border=0.1, oval=False):
    os.makedirs(folder, exist_ok=True)
    for name, (w, h) in (('Horizontal', (120, 90)), ('Vertical', (90, 120)), ('Square', (100, 100))):
        bx, by = int(w * border), int(h * border)
        def inside(x, y, m=0):
            return bx - m <= x < w - bx + m and by - m <= y < h - by + m
        def ring(x, y):
            # a bevelled ring just outside the oval of the mask
            cx, cy = (w - 1) / 2, (h - 1) / 2
            rx, ry = w / 2 - bx + 2, h / 2 - by + 2
            v = math.sqrt(((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2)
            if v < 0.96 or v > 1.22:
                return (0, 0, 0, 0)
            t = abs(v - 1.09) / 0.13
            c = [int(inner[i] * (1 - t) + outer[i] * t) for i in range(3)]
            return (*c, 255)
        def frame(x, y):
            if oval:
                return ring(x, y)
            if inside(x, y):
                return (0, 0, 0, 0)
            # a bevel: lighter towards the outer edge
            d = min(x, y, w - 1 - x, h - 1 - y)
            t = d / max(bx, by)
            c = [int(outer[i] * (1 - t) + inner[i] * t) for i in range(3)]
            return (*c, 255)
        png(f'{folder}/{name}.png', w, h, frame)
        if name == 'Square':
            continue
        cx, cy = (w - 1) / 2, (h - 1) / 2
        rx, ry = w / 2 - bx + 2, h / 2 - by + 2
        def mask(x, y):
            v = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            a = 255 if v <= 0.92 else (0 if v >= 1 else int(255 * (1 - v) / 0.08))
            return (0, 0, 0, a)
        png(f'{folder}/{name}Mask.png', w, h, mask)
        png(f'{folder}/{name}Fond.png', w, h, lambda x, y: (*ground, 255) if inside(x, y, 2) else (0, 0, 0, 0))
    open(f'{folder}/Params.xml', 'w').write('''<?xml version="1.0" encoding="UTF-8"?>
<params>
\t<pourcentageOffsetGaucheMasqueHorizontal value="0.1"/>
\t<pourcentageLargeurMasqueHorizontal value="0.8"/>
\t<pourcentageOffsetBasMasqueHorizontal value="0.1"/>
\t<pourcentageHauteurMasqueHorizontal value="0.8"/>
\t<pourcentageOffsetGaucheMasqueVertical value="0.1"/>
\t<pourcentageLargeurMasqueVertical value="0.8"/>
\t<pourcentageOffsetBasMasqueVertical value="0.1"/>
\t<pourcentageHauteurMasqueVertical value="0.8"/>
</params>
''')

root = sys.argv[1] if len(sys.argv) > 1 else "resources/data/CadresPhoto"
model(f'{root}/Ovale', (90, 70, 45), (215, 190, 150), (250, 246, 236), border=0.12, oval=True)
model(f'{root}/Cadre_Or', (120, 85, 20), (235, 200, 90), (250, 244, 225))
model(f'{root}/Cadre_Venitien', (110, 20, 30), (225, 175, 80), (248, 238, 222), border=0.13)
model(f'{root}/Cadre_Bleu', (25, 55, 110), (150, 185, 230), (240, 245, 252))
model(f'{root}/Cadre_Marron', (70, 40, 20), (175, 125, 80), (246, 238, 228))
model(f'{root}/Cadre_Vert', (30, 75, 35), (140, 190, 120), (240, 248, 236))
model(f'{root}/Cadre_Palmettes', (250, 250, 250), (210, 225, 235), (255, 255, 255))
