"""A small kit for drawing in the SVG that Qt renders: no clip paths, masks, filters or text.

Shapes are strings, so a drawing is their sum. Angles are degrees, clockwise from straight up.
"""

import hashlib
import math
import re

_definitions = {}


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def _element(tag, body="", **attributes):
    text = "".join(
        f' {name.replace("_", "-")}="{number(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{text}>{body}</{tag}>" if body else f"<{tag}{text}/>"


def _define(tag, body, **attributes):
    name = "g" + hashlib.sha1(_element(tag, body, **attributes).encode()).hexdigest()[:6]
    _definitions[name] = _element(tag, body, id=name, **attributes)
    return name


def _gradient(tag, stops, **geometry):
    body = ""
    for index, stop in enumerate(stops):
        colour, opacity = stop if isinstance(stop, tuple) else (stop, None)
        offset = index / (len(stops) - 1)
        body += _element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
    return f"url(#{_define(tag, body, **geometry)})"


def linear(*stops, towards=(0, 1)):
    """A stop is a colour or a (colour, opacity) pair."""
    return _gradient("linearGradient", stops, x1=0, y1=0, x2=towards[0], y2=towards[1])


def radial(*stops, centre=None, radius=None):
    if centre is None:
        return _gradient("radialGradient", stops, cx=0.5, cy=0.5, r=radius or 0.5)
    return _gradient(
        "radialGradient", stops, gradientUnits="userSpaceOnUse", cx=centre[0], cy=centre[1],
        r=radius
    )


def _shape(tag, fill, stroke=None, width=None, opacity=None, **geometry):
    return _element(
        tag, **geometry, fill=fill or "none", stroke=stroke, stroke_width=width, opacity=opacity
    )


def path(outline, *paint, **style):
    """Every shape takes fill, stroke, width and opacity after its geometry."""
    return _shape("path", *paint, d=outline, **style)


def line(outline, colour, width, **style):
    return path(outline, None, colour, width, **style)


def rect(x, y, w, h, radius, *paint, **style):
    box = f'<rect width="{number(w)}" height="{number(h)}"'
    return _shape("rect", *paint, x=x, y=y, rx=radius or None, **style).replace("<rect", box)


def circle(x, y, radius, *paint, **style):
    return _shape("circle", *paint, cx=x, cy=y, r=radius, **style)


def ellipse(x, y, rx, ry, *paint, **style):
    return _shape("ellipse", *paint, cx=x, cy=y, rx=rx, ry=ry, **style)


def stamp(body):
    """The same drawing, stored once in a picture however often it is placed."""
    return f'<use xlink:href="#{_define("g", body)}"/>'


def place(body, x=0, y=0, scale=1, angle=0, opacity=None):
    steps = (
        f"translate({number(x)} {number(y)})" if x or y else "",
        f"rotate({number(angle)})" if angle else "",
        f"scale({scale:.4g})" if scale != 1 else "",
    )
    return _element("g", body, transform="".join(steps) or None, opacity=opacity)


def stretched(body, across, down):
    return _element("g", body, transform=f"scale({across:.4g} {down:.4g})")


def mirrored(body):
    """The drawing and its reflection in the vertical axis."""
    return body + stretched(body, -1, 1)


def quartered(body):
    """The drawing and its reflections in both axes."""
    half = stamp(mirrored(stamp(body)))
    return half + stretched(half, 1, -1)


def scattered(body, spots):
    """A spot is x and y, then optionally scale and angle."""
    return "".join(place(stamp(body), *spot) for spot in spots)


def around(body, count, start=0):
    return scattered(body, ((0, 0, 1, start + 360 * step / count) for step in range(count)))


def polygon(points):
    return "M" + "L".join(f"{number(x)},{number(y)}" for x, y in points) + "Z" if points else ""


def polar(x, y, radius, angle):
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def star_points(x, y, radius, tips=8, waist=0.765, angle=0):
    return [
        polar(x, y, radius * (waist if corner % 2 else 1), angle + 180 * corner / tips)
        for corner in range(2 * tips)
    ]


def star(*geometry, **shape):
    return polygon(star_points(*geometry, **shape))


def disc_points(x, y, radius, corners=28):
    return [polar(x, y, radius, 360 * corner / corners) for corner in range(corners)]


def trimmed(points, left, top, right, bottom):
    """The outline of what lies inside the box, in place of a clip path."""
    for axis, edge, inward in ((0, left, 1), (1, top, 1), (0, right, -1), (1, bottom, -1)):
        kept = []
        for start, end in zip(points, points[1:] + points[:1]):
            before, after = (start[axis] - edge) * inward, (end[axis] - edge) * inward
            if before >= 0:
                kept.append(start)
            if (before >= 0) != (after >= 0):
                part = before / (before - after)
                kept.append(tuple(a + part * (b - a) for a, b in zip(start, end)))
        points = kept
    return polygon(points)


def arch(x, y, w, h, rise=None):
    """A pointed arch in the box, open at its foot."""
    rise = rise or w / 3
    left = (x, y + rise * 0.36), (x + w * 0.3, y + rise * 0.4), (x + w / 2, y)
    right = (x + w * 0.7, y + rise * 0.4), (x + w, y + rise * 0.36), (x + w, y + rise)
    curves = "".join("C" + polygon(side)[1:-1].replace("L", " ") for side in (left, right))
    return f"M{number(x)},{number(y + h)}V{number(y + rise)}{curves}V{number(y + h)}"


def _used_definitions(body):
    names = set(re.findall(r"#(g[0-9a-f]{6})", body))
    return names.union(*(_used_definitions(_definitions[name]) for name in names))


def document(body, box):
    """`box` is the visible area: left, top, width and height."""
    # Gradients go first: Qt resolves a paint only among what it has read so far.
    used = sorted((_definitions[name] for name in _used_definitions(body)), reverse=True)
    view_box = " ".join(map(number, box))
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'viewBox="{view_box}"><defs>{"".join(used)}</defs>'
        f'<g stroke-linejoin="round" stroke-linecap="round">{body}</g></svg>\n'
    )
