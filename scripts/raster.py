"""Shared by the scripts that draw Corvane's images: a picture given as the
colour at each point of the unit square, sampled 4x4 per pixel, and written
as a PNG with zlib alone (no imaging library is needed to build them) or as
the raw pixels a program can draw without decoding."""
import struct
import zlib

SAMPLES = 4


def render(size, sample):
    """Rows of (r, g, b, a), top row first; `sample(x, y)` gives the colour at
    a point of the unit square, or None where the picture is transparent."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = sample((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
                    if c:
                        r, g, b, covered = r + c[0], g + c[1], b + c[2], covered + 1
            if covered:
                row.append((r // covered, g // covered, b // covered, covered * 255 // (SAMPLES * SAMPLES)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def png(size, rows):
    """A square RGBA PNG of `rows` as render gives them."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def premultiplied_rgba(rows):
    """The pixels of `rows` as render gives them, as bytes R, G, B, A each,
    rows top first, the colour premultiplied by the alpha: the form Qt
    paints from, so a program draws them with nothing to decode."""
    def times_alpha(value, alpha):
        # Rounded as Qt premultiplies, so that the bytes are what Qt makes of the PNG.
        product = value * alpha
        return (product + (product >> 8) + 0x80) >> 8
    return bytes(byte for row in rows for r, g, b, a in row
                 for byte in (times_alpha(r, a), times_alpha(g, a), times_alpha(b, a), a))
