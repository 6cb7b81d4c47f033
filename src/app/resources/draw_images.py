#!/usr/bin/env python3
"""Draws the window icon and the window cursor as PNG files (stdlib only)."""
import struct
import zlib
from pathlib import Path


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


CLEAR = (0, 0, 0, 0)
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
RED = (220, 30, 30, 255)


def icon():
    # A 4 x 4 map of coloured tiles with the red selection frame on one.
    colours = [(48, 112, 200), (72, 168, 88), (232, 192, 64), (160, 88, 48)]
    size = 32
    pixels = [[CLEAR] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if x in (0, size - 1) or y in (0, size - 1):
                pixels[y][x] = BLACK
                continue
            tile = ((x - 1) // 8 + (y - 1) // 8 * 3) % len(colours)
            r, g, b = colours[tile]
            shade = 30 if (x - 1) % 8 in (0, 7) or (y - 1) % 8 in (0, 7) else 0
            pixels[y][x] = (max(r - shade, 0), max(g - shade, 0), max(b - shade, 0), 255)
    for i in range(8, 26):
        for j in (8, 9, 24, 25):
            pixels[j][i] = RED
            pixels[i][j] = RED
    return pixels


def cursor():
    # An arrow, black outline and white inside, with a small tile frame.
    size = 32
    pixels = [[CLEAR] * size for _ in range(size)]
    for y in range(17):
        for x in range(y + 1):
            if x > 11:
                break
            edge = x == 0 or x == y or y == 16 or x == 11
            pixels[y][x] = BLACK if edge else WHITE
    for y in range(17, 21):
        for x in range(5, 9):
            pixels[y][x] = BLACK if x in (5, 8) or y == 20 else WHITE
    for i in range(12, 22):
        for j in (12, 21):
            pixels[j][i] = RED
            pixels[i][j] = RED
    return pixels


if __name__ == "__main__":
    here = Path(__file__).parent
    write_png(here / "icon.png", icon())
    write_png(here / "cursor.png", cursor())
