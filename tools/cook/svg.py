"""Reads and renders drawings: plain SVG, with the game's palette, typeface and two-tone shading built in."""

import copy
import io
import re
from xml.etree import ElementTree
from xml.etree.ElementTree import SubElement

from jobs import CookError, run_tool
from PIL import Image, ImageColor

PALETTE = {
    "night": "#14102B",
    "panel": "#2A2160",
    "ink": "#0B0818",
    "gold": "#FFC93C",
    "mint": "#00FFC1",
    "danger": "#FF4D6D",
    "left": "#FF8A3D",
    "down": "#FF5FC8",
    "up": "#FFE14D",
    "right": "#45D4FF",
}
SHADOW = "#2B1470"


def read(path):
    """The drawing's root element, its tags without their namespace."""
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise CookError(path, error) from None
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


def text_of(root):
    root.set("xmlns", "http://www.w3.org/2000/svg")
    return ElementTree.tostring(root, encoding="unicode")


def numbers(element, attribute, default=""):
    return [float(word) for word in element.get(attribute, default).split()]


def mix(color, other, share):
    pairs = zip(ImageColor.getrgb(color), ImageColor.getrgb(other))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in pairs)


def variables(root):
    """The palette, and the colours that the root declares as style="--name: #RRGGBB"."""
    return PALETTE | dict(re.findall(r"--([\w-]+):\s*([^;]+)", root.get("style", "")))


def render(root, size, source):
    """The drawing as an RGBA image of `size` pixels; `source` is the file to blame."""
    root = copy.deepcopy(root)
    _resolve_variables(root, source)
    for index, shape in enumerate([e for e in root.iter() if "solid" in e.get("class", "").split()]):
        _shade(shape, f"solid{index}", variables(root)["ink"], source)
    if "font-family" not in root.attrib:
        root.attrib |= {"font-family": "League Spartan", "font-weight": root.get("font-weight", "900")}
    png = run_tool(source, "rsvg-convert", "-w", size[0], "-h", size[1], stdin=text_of(root).encode())
    return Image.open(io.BytesIO(png)).convert("RGBA")


def _resolve_variables(root, source):
    known = variables(root)

    def value(match):
        if match[1] not in known:
            raise CookError(source, f"unknown colour {match[0]}")
        return known[match[1]]

    def resolved(text):
        return text and re.sub(r"var\(--([\w-]+)\)", value, text)

    for element in root.iter():
        element.attrib = {name: resolved(text) for name, text in element.attrib.items()}
        element.text = resolved(element.text)


def _shade(shape, name, ink, source):
    """Turns a shape into a group: its fill, a lit upper left rim, a shadow data-depth units wide, and its outline.

    The shape's children are markings on it, cut off at its edge.
    """
    fill = shape.get("fill", "")
    if not fill.startswith("#"):
        raise CookError(source, f'a solid {shape.tag} needs a fill="#RRGGBB" of its own')
    depth = float(shape.get("data-depth", 14))
    tag, geometry = shape.tag, shape.attrib
    shape.tag = "g"
    shape.attrib = {key: geometry.pop(key) for key in ("id", "transform", "opacity") if key in geometry}

    def layer(parent, shift, **paint):
        SubElement(parent, tag, geometry | paint, transform=f"translate({shift} {shift * 0.8})")

    def clipped(parent, suffix, shift):
        layer(SubElement(shape, "clipPath", id=name + suffix), shift)
        return SubElement(parent, "g", {"clip-path": f"url(#{name}{suffix})"})

    details = list(shape)
    shape[:] = []
    inside = clipped(shape, "", 0)
    layer(inside, 0, fill=mix(fill, SHADOW, 0.32), stroke="none")
    lit = clipped(inside, "lit", -depth)
    layer(lit, 0, fill=mix(fill, "#FFFFFF", 0.4), stroke="none")
    layer(lit, 4 + depth * 0.35, stroke="none")
    inside.extend(details)
    SubElement(shape, tag, {"stroke": ink, "stroke-width": "8"} | geometry, fill="none")
    shape.set("stroke-linejoin", "round")
