"""Shapes for small flat images, as signed distances: a shape is a function
of a point giving its distance to the outline, negative inside. Distances
make outlines, insets and cut-outs one subtraction each, and the edges come
out the same at every size. Coordinates are those of a 16-unit grid, y down."""
import math


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def distance(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
    return distance


def circle(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def segment(ax, ay, bx, by, width):
    """A stroke of `width` with round ends."""
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy

    def distance(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length))
        return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) - width / 2
    return distance


def polyline(points, width):
    return union(*(segment(*a, *b, width) for a, b in zip(points, points[1:])))


def polygon(points):
    def distance(x, y):
        best = float("inf")
        inside = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            best = min(best, math.hypot(x - (ax + t * dx), y - (ay + t * dy)))
            if (ay > y) != (by > y) and x < ax + (y - ay) * dx / dy:
                inside = not inside
        return -best if inside else best
    return distance


def arc(cx, cy, radius, start, end, width):
    """A stroke along a circle from angle `start` to `end` (degrees, clockwise
    on screen from the positive x axis), with round ends."""
    a0, a1 = math.radians(start), math.radians(end)
    ends = [(cx + radius * math.cos(a), cy + radius * math.sin(a)) for a in (a0, a1)]

    def distance(x, y):
        angle = math.atan2(y - cy, x - cx)
        if (angle - a0) % (2 * math.pi) <= (a1 - a0) % (2 * math.pi):
            return abs(math.hypot(x - cx, y - cy) - radius) - width / 2
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - width / 2
    return distance


def star(cx, cy, outer, inner, points=5, turn=-90.0):
    corners = []
    for i in range(2 * points):
        angle = math.radians(turn + i * 180.0 / points)
        radius = outer if i % 2 == 0 else inner
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return polygon(corners)


def gear(cx, cy, body, tip, teeth, tooth_width):
    """A toothed wheel: `teeth` teeth of `tooth_width` reaching out to `tip`."""
    parts = [circle(cx, cy, body)]
    for i in range(teeth):
        angle = 2 * math.pi * i / teeth
        c, s = math.cos(angle), math.sin(angle)
        half = tooth_width / 2

        def tooth(x, y, c=c, s=s, half=half):
            # The tooth in its own frame: along the radius u, across it v.
            u, v = (x - cx) * c + (y - cy) * s, -(x - cx) * s + (y - cy) * c
            qx, qy = abs(u - (body + tip) / 2 + 0.5) - ((tip - body) / 2 + 0.5), abs(v) - half
            return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0)
        parts.append(tooth)
    return union(*parts)


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def subtract(shape, *holes):
    return lambda x, y: max(shape(x, y), *(-hole(x, y) for hole in holes))


def grown(shape, by):
    return lambda x, y: shape(x, y) - by


def moved(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


def intersect(*shapes):
    return lambda x, y: max(shape(x, y) for shape in shapes)


def border(shape, width=1.0):
    """The band of `width` inside the outline of `shape`."""
    return subtract(shape, grown(shape, -width))
