#!/usr/bin/env python3
"""Draws Corvane's default launcher icon and writes res/icon.ico, and its
256-pixel image as dist/corvane.png, the programs' icon on the desktop, with
the desktop's smaller sizes as dist/icons/corvane-SIZE.png (the editor's
windows carry those up to 64 pixels).

A rounded tile with a blue-to-teal gradient carrying a white launch arrow (a
chevron over a short bar). Every size is drawn from the shapes, 4x4
supersampled, and stored as a PNG image: Windows reads PNG images in icons of
every size since Vista, and they take a quarter of the room of 32-bit DIBs
(the icon is in every launcher).
Run it again after changing the design; the .ico is committed.
"""
import math
import struct
import sys
from pathlib import Path

from raster import png, render

SIZES = [16, 20, 24, 32, 40, 48, 64, 256]
DESKTOP_SIZES = [16, 24, 32, 48, 64, 128]

TOP = (0x1E, 0x4F, 0xA8)
BOTTOM = (0x12, 0x9C, 0x9A)
MARK = (0xFF, 0xFF, 0xFF)
SHADOW = (0x0B, 0x2A, 0x55)


def inside_rounded_square(x, y, margin, radius):
    lo, hi = margin, 1.0 - margin
    if not (lo <= x <= hi and lo <= y <= hi):
        return False
    cx = min(max(x, lo + radius), hi - radius)
    cy = min(max(y, lo + radius), hi - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def on_mark(x, y, dx=0.0, dy=0.0):
    """The launch arrow: a right-pointing chevron and a bar below it."""
    x -= dx
    y -= dy
    width = 0.085
    chevron = min(distance_to_segment(x, y, 0.30, 0.26, 0.56, 0.46),
                  distance_to_segment(x, y, 0.56, 0.46, 0.30, 0.66))
    bar = distance_to_segment(x, y, 0.58, 0.70, 0.74, 0.70)
    return chevron <= width or bar <= width * 0.85


def sample(x, y):
    """Colour and coverage of one sample point in the unit square."""
    if not inside_rounded_square(x, y, 0.04, 0.20):
        return None
    if on_mark(x, y):
        return MARK
    if on_mark(x, y, 0.025, 0.03):
        return SHADOW
    t = y
    return tuple(round(a + (b - a) * t) for a, b in zip(TOP, BOTTOM))


def main():
    root = Path(__file__).resolve().parent.parent
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "res" / "icon.ico"
    desktop_icon = Path(sys.argv[2]) if len(sys.argv) > 2 else root / "dist" / "corvane.png"
    images = [(size, png(size, render(size, sample))) for size in SIZES]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    data = b""
    for size, image in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset + len(data))
        data += image
    target.write_bytes(directory + data)
    print(f"{target}: {len(images)} images, {len(directory) + len(data)} bytes")
    desktop_icon.write_bytes(images[-1][1])
    print(f"{desktop_icon}: {SIZES[-1]} pixels")
    icon_folder = desktop_icon.parent / "icons"
    icon_folder.mkdir(exist_ok=True)
    drawn = dict(images)
    for size in DESKTOP_SIZES:
        (icon_folder / f"corvane-{size}.png").write_bytes(drawn.get(size) or png(size, render(size, sample)))
    print(f"{icon_folder}: {len(DESKTOP_SIZES)} images")


if __name__ == "__main__":
    main()
