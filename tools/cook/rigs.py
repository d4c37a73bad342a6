"""Poses the shared rig, dressed in a singer's drawing, into flip-book pictures, an icon sheet and a cover.

What comes out are drawings again, which are cooked like any other.
"""

import cmath
import copy
import io
import math
import re
from dataclasses import replace
from xml.etree import ElementTree

import poses
import svg
from jobs import CookError

WIDTH, HEIGHT, BELOW_FEET = 760, 680, 40
RESOLUTION = 1
ICON = 150
OUTLINE = {"stroke": "var(--ink)", "stroke-width": "7", "stroke-linejoin": "round", "stroke-linecap": "round"}
MISS_WASH = ("#5A6BFF", 0.3)


def _point(element, attribute, default="0 0"):
    return complex(*svg.numbers(element, attribute, default))


def _xy(point):
    return f"{point.real:.1f} {point.imag:.1f}"


def _about(pivot, change):
    return f"translate({_xy(pivot)}) {change} translate({_xy(-pivot)})"


def _move(element, change):
    element.set("transform", f"{change} {element.get('transform', '')}")


def _group(transform, *children):
    group = ElementTree.Element("g", transform=transform)
    group.extend(children)
    return group


def _hose(start, end, bend, width):
    """A rubbery limb whose middle stands `bend` of its length to one side."""
    path = f"M{_xy(start)} Q{_xy((start + end) / 2 + (end - start) * 1j * bend)} {_xy(end)}"
    return [
        ElementTree.Element("path", {"d": path, "fill": "none", "stroke": color, "stroke-width": str(thickness)})
        for color, thickness in (("var(--ink)", width + 14), ("var(--limb)", width))
    ]


class Figure:
    """One drawing in one look and one pose."""

    def __init__(self, drawing, rig, look, pose, tags=()):
        self.source, self.look, self.pose = drawing, look, pose
        self.root, shared = svg.read(drawing), svg.read(rig)
        self.colors = svg.variables(shared) | dict(svg.variables(self.root).items() - svg.PALETTE.items())
        self.kit = {part.get("id"): part for root in (shared, self.root) for part in root.findall("defs/g")}
        self.tags = {pose.mood, look["name"], *tags} | ({"sing"} if pose.mood in poses.LANES else set())
        self.body = self.root.find("g[@id='body']")
        if self.body is None:
            raise CookError(drawing, 'a singer needs a <g id="body">')
        fillers = {"eyes": self._eyes, "mouth": self._mouth} | ({} if "icon" in tags else {"arm": self._arm})
        for slot in list(self.body.iter("g")):
            if slot.get("class") in fillers:
                fillers[slot.get("class")](slot)
        self._pose_parts(self.root)

    def whole(self):
        """The body on its legs, with the feet at the origin."""
        pose, hips = self.pose, _point(self.body, "data-pivot")
        tall, shift = 1 + pose.stretch, complex(pose.x, pose.y)
        lean = f"rotate({pose.lean})"
        if hips == 0:  # A body that lies on the ground must not dip into it.
            lean, shift = f"skewX({-pose.lean})", complex(pose.x, min(pose.y, 0))
        _move(self.body, f"translate({_xy(shift)}) " + _about(hips, f"{lean} scale({1 / tall} {tall})"))
        legs = []
        for spread in svg.numbers(self.body, "data-legs"):
            for side, step in ((-1, pose.left_foot), (1, pose.right_foot)):
                hip = hips + shift + complex(side * spread / tall, -14) * cmath.rect(1, math.radians(pose.lean))
                ankle = complex(side * (spread + 8), -26) + step
                bend = -side * max(0.08, 0.1 + pose.y / 45)
                tiptoe = -step.imag * 1.2 * (1 if step.real < 0 else -1)
                shoe = _group(f"translate({_xy(ankle)}) rotate({tiptoe}) scale({side} 1)", self._part("shoe"))
                legs += [*_hose(hip, ankle, bend, 17), shoe]
        return _group("", *legs, self.body, *self.root.findall("g[@id='stand']"))

    def portrait(self):
        head = self.body.find(".//g[@id='head']")
        return self.body if head is None else head

    def markup(self, element, facing=1):
        """The element as text that stands on its own, in the look's colours."""
        lane = svg.PALETTE.get(self.pose.mood, "var(--glow)")
        wrapper = _group(f"scale({facing} 1)", element)
        wrapper.attrib |= OUTLINE
        text = ElementTree.tostring(wrapper, encoding="unicode").replace("var(--lane)", lane)
        # The outline and the look's own colours stay variables, which no wash touches.
        for name in self.colors.keys() - {"ink", *self.look.get("colors", {})}:
            text = text.replace(f"var(--{name})", self.colors[name])
        for wash in (self.look.get("wash"), self.pose.mood == "miss" and MISS_WASH):
            if wash:
                text = re.sub(r"#[0-9A-Fa-f]{6}\b", lambda color: svg.mix(color[0], *wash), text)
        return text

    def color(self, name):
        return self.look.get("colors", {}).get(name, self.colors[name])

    def document(self, width, height, attributes, content):
        style = "; ".join(f"--{name}: {color}" for name, color in self.look.get("colors", {}).items())
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" style="{style}" {attributes}>'
            f"{content}</svg>"
        )

    def _part(self, *names):
        """The first of these pieces that the drawing or the shared rig has."""
        for name in names:
            if name in self.kit:
                part = copy.deepcopy(self.kit[name])
                del part.attrib["id"]
                return part
        raise CookError(self.source, f'nothing is drawn for "{names[-1]}"')

    def _eyes(self, slot):
        gap, kind = float(slot.get("data-gap", 30)), slot.get("data-kind")
        for side in (-1, 1) if gap else (1,):
            state = self.pose.eyes
            if state == "wink":
                state = "happy" if side < 0 else "open"
            eye = self._part(f"eye-{kind}-{state}", f"eye-{state}")
            for pupil in eye.findall(".//*[@class='gaze']"):
                gaze = self.pose.gaze * 6
                # The left eye is the right one mirrored, but its pupil and glints must not be.
                _move(pupil, f"scale({side} 1) translate({_xy(gaze)})")
            slot.append(_group(f"translate({side * gap} 0) scale({side} 1)", eye))

    def _mouth(self, slot):
        mouth = self._part(f"mouth-{slot.get('data-kind')}-{self.pose.mouth}", f"mouth-{self.pose.mouth}")
        slot.append(_group(f"scale({self.pose.voice})", mouth))

    def _arm(self, slot):
        shoulder, length = _point(slot, "data-at"), float(slot.get("data-length", 84))
        side = -1 if shoulder.real < 0 else 1
        reach = (self.pose.left_hand if side < 0 else self.pose.right_hand) * length
        wrist, bend = shoulder + reach, 0.3 * side * (1 if reach.imag < 0.5 * length else -1)
        if side > 0 and slot.get("data-holds") != "nothing":
            hand = _group(f"rotate({-14 + 16 * self.pose.swing})", self._part("hand-mic"))
        else:
            heading = math.degrees(cmath.phase(reach * (0.5 - 0.6j * bend)))
            hand = _group(f"rotate({heading}) scale(1 {side})", self._part(f"hand-{self.pose.hand}"))
        slot.extend([*_hose(shoulder, wrist, bend, 15), _group(f"translate({_xy(wrist)})", hand)])

    def _pose_parts(self, parent):
        pose = self.pose
        for part in list(parent):
            wanted, unwanted = (set(part.get(key, "").split()) for key in ("data-when", "data-unless"))
            if wanted and not wanted & self.tags or unwanted & self.tags:
                parent.remove(part)
                continue
            swing, flare, spin, lift, swell = (
                float(part.get(f"data-{key}", 0)) for key in ("swing", "flare", "spin", "lift", "swell")
            )
            angle = swing * pose.swing + flare * pose.energy + spin * pose.turn + pose.nod * (part.get("id") == "head")
            fold = part.get("data-in-icon", "") if "icon" in self.tags else ""
            if angle or swell or fold:
                change = f"{fold} rotate({angle}) scale({1 + swell * pose.energy})"
                _move(part, _about(_point(part, "data-pivot"), change))
            if lift:
                _move(part, f"translate(0 {-lift * max(0, pose.energy)})")
            self._pose_parts(part)


def _facing(look):
    return -1 if look["role"] == "player" else 1


def _halo(name, color, blur, strength):
    """A filter that lays a coloured rim behind a figure, which parts its dark outline from a dark stage."""
    return (
        f'<filter id="{name}" x="-25%" y="-25%" width="150%" height="150%" color-interpolation-filters="sRGB">'
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
        f'<feComponentTransfer result="rim"><feFuncA type="linear" slope="{strength}"/></feComponentTransfer>'
        f'<feFlood flood-color="{color}"/><feComposite operator="in" in2="rim"/>'
        '<feComposite in="SourceGraphic"/></filter>'
    )


def flip_book(out, drawing, rig, look, names):
    """Job: "NAME.svg" for each of the pictures named."""
    all_poses = poses.pictures(mirrored=_facing(look) < 0)
    for name in names:
        figure = Figure(drawing, rig, look, all_poses[name])
        mood = figure.pose.mood
        glow = svg.PALETTE.get("danger" if mood in ("miss", "attack") else mood) or figure.color("glow")
        content = _halo("halo", glow, 5, 1.0 if mood == "idle" else 1.7)
        content += f'<g filter="url(#halo)">{figure.markup(figure.whole(), _facing(look))}</g>'
        attributes = (
            f'viewBox="{-WIDTH / 2} {BELOW_FEET - HEIGHT} {WIDTH} {HEIGHT}" '
            f'data-pivot="0.5 {BELOW_FEET / HEIGHT:.5f}" data-resolution="{look.get("resolution", RESOLUTION)}"'
        )
        (out / f"{name}.svg").write_text(figure.document(WIDTH, HEIGHT, attributes, content))


def _fitted(figure, facing, span):
    """The transform that centres the figure's portrait on the origin, its longer side `span` units long."""
    view = f'viewBox="{-WIDTH / 2} {-HEIGHT} {WIDTH} {HEIGHT}"'
    page = svg.read(io.StringIO(figure.document(WIDTH, HEIGHT, view, figure.markup(figure.portrait(), facing))))
    left, top, right, bottom = svg.render(page, (WIDTH, HEIGHT), figure.source).getchannel("A").getbbox()
    centre = complex((left + right - WIDTH) / 2, (top + bottom) / 2 - HEIGHT)
    return f"scale({span / max(right - left, bottom - top):.4f}) translate({_xy(-centre)})"


def icon(out, drawing, rig, look):
    """Job: "icon.svg", a sheet of the normal face and the losing face."""
    losing = replace(poses.REST, eyes="dizzy", mouth="wobble", mood="miss", energy=-1)
    content = _halo("sticker", "#FFFFFF", 2, 9)
    for cell, pose in enumerate((poses.REST, losing)):
        figure = Figure(drawing, rig, look, pose, ["icon"])
        fit = _fitted(figure, _facing(look), ICON - 14)
        face = f'<g transform="{fit}">{figure.markup(figure.portrait(), _facing(look))}</g>'
        centre = complex(cell + 0.5, 0.5) * ICON
        content += f'<g transform="translate({_xy(centre)})"><g filter="url(#sticker)">{face}</g></g>'
    (out / "icon.svg").write_text(figure.document(2 * ICON, ICON, 'data-sheet="2" data-resolution="1.2"', content))


def cover(out, drawing, rig, look):
    """Job: "cover.svg", the singer in full voice before a burst of its own colour."""
    fit = _fitted(Figure(drawing, rig, look, poses.REST, ["icon"]), 1, ICON * 0.8)
    figure = Figure(drawing, rig, look, replace(poses.REST.toward(poses.HEY, 0.7), x=0, y=0, lean=-2))
    glow = figure.color("glow")
    tile = f'<rect x="3" y="3" width="{ICON - 6}" height="{ICON - 6}" rx="24"'
    rays = "".join(f'<path d="M0 0 L-17 -120 H17Z" transform="rotate({angle})"/>' for angle in range(8, 360, 30))
    content = (
        f'<radialGradient id="burst" r="0.72"><stop offset="0.42" stop-color="{glow}"/>'
        f'<stop offset="1" stop-color="{svg.mix(glow, "#7A1FD8", 0.8)}"/></radialGradient>'
        f'{_halo("sticker", "#FFFFFF", 1.4, 8)}<clipPath id="tile">{tile}/></clipPath>{tile} fill="url(#burst)"/>'
        f'<g clip-path="url(#tile)"><g transform="translate({ICON / 2} {ICON / 2})">'
        f'<g fill="#FFFFFF" opacity="0.2">{rays}</g>'
        f'<g filter="url(#sticker)"><g transform="{fit}">{figure.markup(figure.whole())}</g></g></g></g>'
        f'{tile} fill="none" stroke="{svg.PALETTE["ink"]}" stroke-width="5"/>'
    )
    (out / "cover.svg").write_text(figure.document(ICON, ICON, "", content))
