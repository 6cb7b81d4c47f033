#!/usr/bin/env python3
"""Draws the window icon at the sizes of the hicolor icon theme (stdlib only).

The 32-pixel design of src/app/resources is enlarged pixel for pixel, as
tiles are, and halved by averaging for 16 pixels.
"""
import sys
from pathlib import Path

HERE = Path(__file__).parent
SIZES = (16, 32, 64, 128, 256)


def load_drawing():
    """The window icon's own drawing script, imported from its folder."""
    sys.path.insert(0, str(HERE.parent.parent / "src" / "app" / "resources"))
    import draw_images
    return draw_images


def enlarged(pixels, factor):
    return [[p for p in row for _ in range(factor)] for row in pixels for _ in range(factor)]


def halved(pixels):
    size = len(pixels) // 2
    out = []
    for y in range(size):
        row = []
        for x in range(size):
            block = [pixels[2 * y + j][2 * x + i] for j in (0, 1) for i in (0, 1)]
            alpha = sum(p[3] for p in block)
            if alpha == 0:
                row.append((0, 0, 0, 0))
                continue
            colour = tuple(round(sum(p[c] * p[3] for p in block) / alpha) for c in range(3))
            row.append(colour + (round(alpha / 4),))
        out.append(row)
    return out


if __name__ == "__main__":
    drawing = load_drawing()
    base = drawing.icon()
    for size in SIZES:
        pixels = halved(base) if size < 32 else enlarged(base, size // 32)
        folder = HERE / f"{size}x{size}"
        folder.mkdir(exist_ok=True)
        drawing.write_png(folder / "org.quil.Quil.png", pixels)
