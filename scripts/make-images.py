#!/usr/bin/env python3
"""Draws the editor's images, those of the page tree and of the commands, at 16
pixels and at 32 for screens at 200%: editor/images/NAME-SIZE.rgba holds the
pixels the editor reads, editor/images/NAME-SIZE.png the same picture to look
at. Writes editor/images/ImageFiles.h, which names them for the editor.

Flat pictures in the program icon's blue and teal with a few accents, most
edged with a dark outline one grid unit wide, drawn on a 16-unit grid so that
edges fall on pixel edges at both sizes. Run it again after changing a design; the images
are committed.
"""
import sys
from pathlib import Path

from raster import png, premultiplied_rgba, render
from shapes import (arc, border, box, circle, gear, grown, intersect, polygon, polyline, segment, star, subtract,
                    union)

SIZES = [16, 32]
# An image's files at a size, in the form the editor fills in: %1 the name, %2
# the size. The editor reads the raw pixels; the PNG is there to look at.
FILE_NAME = "%1-%2.rgba"
PNG_FILE_NAME = "%1-%2.png"
GRID = 16

NAVY = (0x0B, 0x2A, 0x55)
BLUE = (0x1E, 0x4F, 0xA8)
TEAL = (0x12, 0x9C, 0x9A)
SKY = (0xCF, 0xE3, 0xF7)
PAPER = (0xFF, 0xFF, 0xFF)
AMBER = (0xF4, 0xB7, 0x3C)
AMBER_DARK = (0xD8, 0x93, 0x1F)
GREEN = (0x2E, 0x9E, 0x4F)
CLEAR = None


class Layer:
    """A shape filled with `fill` (CLEAR cuts through what lies below) and
    edged inside with `outline`."""

    def __init__(self, shape, fill, outline=None, width=1.0):
        self.shape, self.fill, self.outline, self.width = shape, fill, outline, width


def cut_around(shape, gap=1.0):
    """Clears a gap around a badge so it stands apart from the picture below."""
    return Layer(grown(shape, gap), CLEAR)


def page(x0=3, x1=13, y0=1, y1=15, fold=4):
    """A sheet with its top right corner folded down."""
    outline = polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)])
    corner = polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)])
    return [Layer(outline, PAPER, NAVY), Layer(corner, SKY, NAVY)]


def lines(x0, rows, lengths):
    return [Layer(box(x0, y, x0 + length, y + 1), BLUE) for y, length in zip(rows, lengths)]


def jar(x0, y0, x1, y1):
    """A jar with a lid: the Java archive."""
    lid = box(x0 + 1, y0, x1 - 1, y0 + 3, 0.75)
    body = box(x0, y0 + 2, x1, y1, 2.0)
    return union(lid, body), [Layer(body, TEAL, NAVY), Layer(lid, BLUE, NAVY)]


def folder(x0, y0, x1, y1, fill):
    tab = box(x0, y0, x0 + 6, y0 + 3, 1.0)
    return [Layer(union(tab, box(x0, y0 + 1, x1, y1, 1.0)), fill, NAVY)]


def project():
    lid = box(1, 3, 15, 7, 1.0)
    return [Layer(box(2, 6, 14, 15, 1.0), BLUE, NAVY), Layer(lid, TEAL, NAVY), Layer(box(6, 9, 10, 11, 0.5), PAPER)]


def executable():
    frame = box(1, 2, 15, 14, 1.0)
    prompt = union(polyline([(4.5, 7.5), (6.5, 9.5), (4.5, 11.5)], 1.4), box(8, 11, 12, 12))
    return [Layer(frame, PAPER), Layer(intersect(frame, box(0, 0, 16, 5)), BLUE), Layer(border(frame), NAVY),
            Layer(prompt, TEAL)]


def java_runtime():
    cup = union(box(3, 6, 11, 10), box(3, 6, 11, 14, 3.0))
    handle = subtract(circle(11, 9.5, 3.0), circle(11, 9.5, 1.5))
    steam = [polyline([(x, 4.5), (x, 3.8), (x + 1, 2.8), (x + 1, 1.5)], 1.1) for x in (5.5, 8.5)]
    return ([Layer(box(1, 13.5, 15, 15, 0.75), NAVY), Layer(handle, BLUE, NAVY), Layer(cup, BLUE, NAVY)]
            + [Layer(s, TEAL) for s in steam])


def application():
    return page() + lines(5, [6, 8, 10, 12], [6, 6, 6, 4])


def service():
    # Solid: an outline crowds the teeth at 16 pixels.
    return [Layer(subtract(gear(8, 8, 5.0, 7.6, 8, 2.6), circle(8, 8, 2.2)), BLUE)]


def splash_screen():
    frame = box(1, 2, 15, 14, 1.0)
    inside = grown(frame, -1)
    return [Layer(frame, SKY), Layer(circle(11, 5.5, 1.6), AMBER),
            Layer(intersect(polygon([(6, 13), (10.5, 7.5), (15, 13)]), inside), BLUE),
            Layer(intersect(polygon([(1, 13), (5.5, 6.5), (10.5, 13)]), inside), TEAL),
            Layer(border(frame), NAVY)]


def version():
    tag = subtract(grown(polygon([(2.2, 8), (6, 3.8), (14.2, 3.8), (14.2, 12.2), (6, 12.2)]), 0.8),
                   circle(5, 8, 1.1))
    one = union(box(10, 5, 12, 11), polygon([(10, 5), (12, 5), (9, 7.5), (8.5, 7)]))
    return [Layer(tag, TEAL, NAVY), Layer(one, PAPER)]


def messages():
    bubble = union(box(1, 2, 15, 12, 2.5), polygon([(4, 10), (4, 15), (9, 10)]))
    dots = [Layer(box(x, 6, x + 2, 8, 0.6), PAPER) for x in (4, 7, 10)]
    return [Layer(bubble, TEAL, NAVY)] + dots


def manifest():
    layers = page()
    for y in (6, 9, 12):
        layers.append(Layer(polyline([(4.5, y + 0.5), (5.5, y + 1.5), (7.5, y - 0.5)], 1.2), GREEN))
        layers.append(Layer(box(8.5, y, 11, y + 1), BLUE))
    return layers


def classpath():
    outline, layers = jar(8, 6, 15, 15)
    return folder(1, 2, 15, 13, AMBER) + [cut_around(outline)] + layers


def new_project():
    plus = union(box(9, 11, 15, 13), box(11, 9, 13, 15))
    return page(2, 12) + [cut_around(plus), Layer(plus, GREEN)]


def open_project():
    flap = polygon([(1, 14), (4, 7), (15.5, 7), (12.5, 14)])
    return folder(1, 2, 14, 14, AMBER_DARK) + [Layer(flap, AMBER, NAVY)]


def save_project():
    body = grown(polygon([(1.5, 1.5), (12.5, 1.5), (14.5, 3.5), (14.5, 14.5), (1.5, 14.5)]), 0.5)
    shutter = box(4, 1, 11, 6)
    return [Layer(body, BLUE, NAVY), Layer(shutter, SKY, NAVY), Layer(box(8, 2, 10, 5), NAVY),
            Layer(box(3, 9, 13, 15), PAPER, NAVY)]


def generate():
    return [Layer(grown(polygon([(4.8, 3.4), (12.8, 8), (4.8, 12.6)]), 1.0), GREEN, NAVY)]


def help_contents():
    mark = union(arc(8, 6.2, 2.2, 180, 90, 1.9), box(7, 8, 9, 10), box(7, 11, 9, 13, 0.5))
    return [Layer(circle(8, 8, 7), BLUE, NAVY), Layer(mark, PAPER)]


def recent_project():
    clock = circle(11.5, 11.5, 4.5)
    hands = union(box(11, 8.5, 12, 12), box(11, 11, 14, 12))
    return page(2, 12) + [cut_around(clock), Layer(clock, TEAL, NAVY), Layer(hands, PAPER)]


def wizard():
    sparkles = [star(x, y, r, r / 3, 4, 0) for x, y, r in ((3.5, 4, 2.0), (13.5, 12.5, 1.8))]
    return ([Layer(segment(2.5, 13.5, 8.5, 7.5, 2.2), NAVY), Layer(star(10.5, 5.5, 5.2, 2.3), AMBER, NAVY, 0.8)]
            + [Layer(s, TEAL) for s in sparkles])


def import_jar():
    _, layers = jar(1, 1, 11, 15)
    arrow = union(box(8, 10, 12, 13), polygon([(11.5, 7.5), (15.5, 11.5), (11.5, 15.5)]))
    return layers + [cut_around(arrow), Layer(arrow, GREEN)]


# Image names, as the editor's resources know them.
IMAGES = {
    "project": project,
    "executable": executable,
    "java-runtime": java_runtime,
    "application": application,
    "service": service,
    "splash-screen": splash_screen,
    "version": version,
    "messages": messages,
    "manifest": manifest,
    "classpath": classpath,
    "new-project": new_project,
    "open-project": open_project,
    "save-project": save_project,
    "generate": generate,
    "help": help_contents,
    "recent-project": recent_project,
    "wizard": wizard,
    "import-jar": import_jar,
}


def sampler(layers):
    def sample(x, y):
        x, y = x * GRID, y * GRID
        for layer in reversed(layers):
            distance = layer.shape(x, y)
            if distance <= 0:
                if layer.fill is CLEAR:
                    return None
                return layer.outline if layer.outline and distance > -layer.width else layer.fill
        return None
    return sample


def identifier(name):
    return "".join(part.capitalize() for part in name.split("-"))


def file_name(pattern, name, size):
    return pattern.replace("%1", name).replace("%2", str(size))


def header():
    names = "\n".join(f'inline constexpr char {identifier(name)}[] = "{name}";' for name in IMAGES)
    every_name = "".join(f"    {identifier(name)},\n" for name in IMAGES)
    sizes = ", ".join(str(size) for size in SIZES)
    return f"""// Written by scripts/make-images.py with the images beside it: run it again
// rather than editing this file.
#pragma once

#include <array>

namespace corvane::editor::images {{

// Every image is a file per size, smallest first; FileName gives its name
// from the image's (%1) and the size (%2). It holds size x size pixels, rows
// top first, as bytes R, G, B, A each, the colour premultiplied by the alpha.
// PngFileName names the same picture as a PNG, to look at.
inline constexpr std::array Sizes{{{sizes}}};
inline constexpr char FileName[] = "{FILE_NAME}";
inline constexpr char PngFileName[] = "{PNG_FILE_NAME}";

{names}

// Every image, in no particular order.
// clang-format off
inline constexpr std::array Names{{
{every_name}}};
// clang-format on

}}  // namespace corvane::editor::images
"""


def main():
    root = Path(__file__).resolve().parent.parent
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "editor" / "images"
    folder.mkdir(parents=True, exist_ok=True)
    for name, draw in IMAGES.items():
        sample = sampler(draw())
        for size in SIZES:
            rows = render(size, sample)
            (folder / file_name(FILE_NAME, name, size)).write_bytes(premultiplied_rgba(rows))
            (folder / file_name(PNG_FILE_NAME, name, size)).write_bytes(png(size, rows))
    (folder / "ImageFiles.h").write_text(header())
    print(f"{folder}: {len(IMAGES)} images at {', '.join(map(str, SIZES))} pixels")


if __name__ == "__main__":
    main()
