"""A small kit for drawing in the SVG that Qt renders: no clip paths, masks, filters or text.

Shapes are strings, so a drawing is their sum. Angles are degrees, clockwise from straight up.
"""

import hashlib
import math
import re

_gradients = {}


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def _element(tag, body="", **attributes):
    text = "".join(
        f' {name.replace("_", "-")}="{number(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{text}>{body}</{tag}>" if body else f"<{tag}{text}/>"


def _gradient(tag, stops, **geometry):
    body = ""
    for index, stop in enumerate(stops):
        colour, opacity = stop if isinstance(stop, tuple) else (stop, None)
        offset = index / (len(stops) - 1)
        body += _element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
    name = "g" + hashlib.sha1(_element(tag, body, **geometry).encode()).hexdigest()[:6]
    _gradients[name] = _element(tag, body, id=name, **geometry)
    return f"url(#{name})"


def linear(*stops, towards=(0, 1)):
    """A stop is a colour or a (colour, opacity) pair."""
    return _gradient("linearGradient", stops, x1=0, y1=0, x2=towards[0], y2=towards[1])


def radial(*stops, centre=None, radius=None):
    if centre is None:
        return _gradient("radialGradient", stops, cx=0.5, cy=0.5, r=radius or 0.5)
    return _gradient(
        "radialGradient", stops, gradientUnits="userSpaceOnUse", cx=centre[0], cy=centre[1], r=radius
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


def place(body, x=0, y=0, scale=1, angle=0, opacity=None):
    transform = f"translate({number(x)} {number(y)}) rotate({number(angle)}) scale({scale:.4g})"
    return _element("g", body, transform=transform, opacity=opacity)


def mirrored(body):
    """The drawing and its reflection in the vertical axis."""
    return body + _element("g", body, transform="scale(-1 1)")


def around(body, count, start=0):
    return "".join(place(body, angle=start + 360 * step / count) for step in range(count))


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


def document(body, box):
    """`box` is the visible area: left, top, width and height."""
    used = sorted(set(re.findall(r"url\(#(\w+)\)", body)))
    definitions = "".join(_gradients[name] for name in used)
    view_box = " ".join(map(number, box))
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view_box}"><defs>{definitions}</defs>'
        f'<g stroke-linejoin="round" stroke-linecap="round">{body}</g></svg>\n'
    )
