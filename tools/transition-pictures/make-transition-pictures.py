#!/usr/bin/env python3
"""Draws the two grey pictures the slideshow's transitions use and writes
them as PNG files into the images folder.

- "restrictedshine": a soft highlight, bright in a narrow diagonal band and
  dark at the sides; it shades the back of the curling page and the crest
  of the ripple.
- "transitionmask": smooth grey blotches (value noise over a few octaves);
  the disintegrating transition shows the new picture where the mask is
  darker than its progress.

Usage: tools/transition-pictures/make-transition-pictures.py [FOLDER]
  FOLDER  default: resources/data/Images
"""

import math
import os
import random
import struct
import sys
import zlib

SIZE = 256


def write_grey_png(path, size, pixel):
    rows = bytearray()
    for y in range(size):
        rows.append(0)  # no filter
        for x in range(size):
            rows.append(max(0, min(255, int(round(pixel(x, y))))))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 0, 0, 0, 0)  # 8-bit grey
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        out.write(chunk(b"IEND", b""))


def shine(x, y):
    # Distance from the diagonal through the centre, as a fraction of the side.
    d = abs((x - y) / SIZE)
    band = math.exp(-((d / 0.18) ** 2))
    return 40 + 215 * band


def make_noise(seed):
    rng = random.Random(seed)
    octaves = []
    for cells in (4, 8, 16, 32):
        grid = [[rng.random() for _ in range(cells + 1)] for _ in range(cells + 1)]
        for i in range(cells + 1):  # wraps, so the mask tiles without seams
            grid[i][cells] = grid[i][0]
        grid[cells] = list(grid[0])
        octaves.append((cells, grid))

    def smooth(t):
        return t * t * (3 - 2 * t)

    def value(x, y):
        total, weight, amplitude = 0.0, 0.0, 1.0
        for cells, grid in octaves:
            fx, fy = x * cells / SIZE, y * cells / SIZE
            ix, iy = int(fx), int(fy)
            tx, ty = smooth(fx - ix), smooth(fy - iy)
            top = grid[iy][ix] * (1 - tx) + grid[iy][ix + 1] * tx
            bottom = grid[iy + 1][ix] * (1 - tx) + grid[iy + 1][ix + 1] * tx
            total += amplitude * (top * (1 - ty) + bottom * ty)
            weight += amplitude
            amplitude *= 0.5
        return total / weight

    # Stretched so the grey runs over the whole range.
    samples = [value(x, y) for y in range(0, SIZE, 4) for x in range(0, SIZE, 4)]
    low, high = min(samples), max(samples)
    return lambda x, y: 255 * (value(x, y) - low) / (high - low)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "resources/data/Images"
    os.makedirs(folder, exist_ok=True)
    write_grey_png(os.path.join(folder, "restrictedshine.png"), SIZE, shine)
    write_grey_png(os.path.join(folder, "transitionmask.png"), SIZE, make_noise(75))


if __name__ == "__main__":
    main()
