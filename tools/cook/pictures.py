"""Turns an asset source's drawings into atlas pages and sprites.json."""

import json
import math
import shutil
from collections import defaultdict

import svg
from jobs import CookError
from PIL import Image, ImageFilter

PAGE_SIZE = 2048
PADDING = 2
# Pixels a canvas unit: sharp on a screen 1080 wide, except for backdrops, which would cost too much memory.
RESOLUTION = 1.5
BACKDROP_RESOLUTION = 1
BACKDROP_AREA = 600 * 600
# Each of their subfolders is loaded at a time of its own, so it gets pages of its own.
SPLIT_FOLDERS = ("UIPanel", "Singers")


def cook(jobs, sources, aliases=None):
    """{name: source} to {name: cooked file}; what is not a drawing passes through.

    `aliases`, {name: what it shows}, gives further names to sheets and sprites; that of a sprite is also a sheet of one.
    """
    cooked = {name: path for name, path in sources.items() if not name.endswith(".svg")}
    groups = defaultdict(dict)
    for name in sorted(sources.keys() - cooked.keys()):
        groups[_page_group(name)][name.removesuffix(".svg")] = jobs.submit(draw, sources[name])
    packing = [
        jobs.submit(pack, f"atlas/{group}", {name: drawn.result() for name, drawn in drawings.items()})
        for group, drawings in groups.items()
    ]
    indexes = []
    for packed in packing:
        pages = packed.result()
        indexes.append(pages.pop("sprites.json"))
        cooked |= pages
    return cooked | jobs.run(merge, indexes, aliases or {})


def _page_group(name):
    folders = name.split("/")[:-1] or ["root"]
    return "-".join(folders[: 2 if folders[0] in SPLIT_FOLDERS else 1])


def draw(out, source):
    """Job: a picture for each cell of the drawing, and "cells.json", which tells of each how it becomes a sprite."""
    root = svg.read(source)
    try:
        width, height = float(root.get("width", "")), float(root.get("height", ""))
        count = int(root.get("data-sheet", 1))
        size = [width / count, height]
        backdrop = size[0] * size[1] >= BACKDROP_AREA
        [resolution] = svg.numbers(root, "data-resolution") or [BACKDROP_RESOLUTION if backdrop else RESOLUTION]
        pivot, border = svg.numbers(root, "data-pivot", "0.5 0.5"), svg.numbers(root, "data-border")
        if min(*size, resolution) <= 0 or len(pivot) != 2 or len(border) not in (0, 4):
            raise ValueError
    except (ValueError, ZeroDivisionError):
        raise CookError(source, "the root's width, height or data-* attributes are not what they should be") from None
    resolution = min(resolution, (PAGE_SIZE - 2 * PADDING) / max(size))
    cell_width, cell_height = (max(1, round(side * resolution)) for side in size)
    if "viewBox" not in root.attrib:
        root.set("viewBox", f"0 0 {width} {height}")
    strip = svg.render(root, (cell_width * count, cell_height), source)

    cells = []
    for index in range(count):
        image = strip.crop((index * cell_width, 0, (index + 1) * cell_width, cell_height))
        photo = backdrop and image.getchannel("A").getextrema()[0] >= 250
        alone = photo or root.get("data-page") == "own"
        sprite = {"size": size, "pivot": pivot} | ({"border": border} if border else {})
        box = (0, 0, *image.size) if alone or border else _visible_box(image)
        if box != (0, 0, *image.size):
            x, y = size[0] / cell_width, size[1] / cell_height
            trim = box[0] * x, box[1] * y, (box[2] - box[0]) * x, (box[3] - box[1]) * y
            sprite["trim"] = [round(number, 3) for number in trim]
        file = f"{index}.jpg" if photo else f"{index}.png"
        if photo:
            image.convert("RGB").save(out / file, quality=92, subsampling=0)
        else:
            _bled(image.crop(box)).save(out / file, compress_level=6 if alone else 1)
        cells.append({"file": file, "alone": alone, "sprite": sprite})
    (out / "cells.json").write_text(json.dumps({"sheet": "data-sheet" in root.attrib, "cells": cells}))


def _visible_box(image):
    """What is not transparent, with a pixel to spare so that its edge is filtered as it was drawn."""
    left, top, right, bottom = image.getchannel("A").point(lambda alpha: alpha > 1).getbbox() or (0, 0, 1, 1)
    return max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height)


def _bled(image):
    """Gives transparent pixels the colour of their neighbours; left black, filtering would draw a dark fringe."""
    alpha = image.getchannel("A")
    near = image.convert("RGBa").filter(ImageFilter.BoxBlur(2)).convert("RGBA")
    result = Image.composite(image, near, alpha.point(lambda value: 255 if value else 0))
    result.putalpha(alpha)
    return result


def pack(out, group, drawings):
    """Job: the pages of one group of drawings, {name: files of `draw`}, and their "sprites.json"."""
    (out / group).parent.mkdir(parents=True)
    sprites, sheets, images, pages = {}, {}, {}, 0
    for name, files in drawings.items():
        drawn = json.loads(files["cells.json"].read_text())
        names = [name]
        if drawn["sheet"]:
            names = sheets[name] = [f"{name}/{index}" for index in range(len(drawn["cells"]))]
        for key, cell in zip(names, drawn["cells"]):
            file = files[cell["file"]]
            sprites[key] = cell["sprite"]
            with Image.open(file) as image:
                if cell["alone"]:
                    sprites[key] |= {"page": f"{group}-{pages}{file.suffix}", "rect": [0, 0, *image.size]}
                    shutil.copyfile(file, out / sprites[key]["page"])
                    pages += 1
                else:
                    images[key] = image.copy()

    padded = {key: (image.width + 2 * PADDING, image.height + 2 * PADDING) for key, image in images.items()}
    for number, places in enumerate(arrange(padded), pages):
        name = f"{group}-{number}.png"
        page = Image.new("RGBA", [max(at[axis] + padded[key][axis] for key, at in places.items()) for axis in (0, 1)])
        for key, (x, y) in places.items():
            page.paste(_padded(images[key]), (x, y))
            sprites[key] |= {"page": name, "rect": [x + PADDING, y + PADDING, *images[key].size]}
        page.save(out / name)
    (out / "sprites.json").write_text(json.dumps({"sprites": sprites, "sheets": sheets}))


def arrange(sizes):
    """Shelves rectangles, {name: (width, height)}, tallest first. Returns {name: (x, y)} for each page."""
    area = sum(width * height for width, height in sizes.values())
    page_width = min(PAGE_SIZE, max([math.sqrt(area) * 1.3] + [width for width, _ in sizes.values()]))
    pages, shelves, top = [], [], PAGE_SIZE
    for name, (width, height) in sorted(sizes.items(), key=lambda item: -item[1][1]):
        shelf = next((shelf for shelf in shelves if shelf["x"] + width <= page_width), None)
        if not shelf:
            if top + height > PAGE_SIZE:
                pages.append({})
                top = 0
            shelf = {"page": pages[-1], "x": 0, "y": top}
            shelves.append(shelf)
            top += height
        shelf["page"][name] = shelf["x"], shelf["y"]
        shelf["x"] += width
    return pages


def _padded(image):
    """Repeats the edge pixels outwards, so that filtering never reaches a neighbour on the page."""
    for _ in ("columns", "rows"):
        width, height = image.size
        wider = Image.new("RGBA", (width + 2 * PADDING, height))
        for edge, x in ((0, 0), (width - 1, width + PADDING)):
            wider.paste(image.crop((edge, 0, edge + 1, height)).resize((PADDING, height), Image.NEAREST), (x, 0))
        wider.paste(image, (PADDING, 0))
        image = wider.transpose(Image.TRANSPOSE)
    return image


def merge(out, indexes, aliases):
    """Job: one "sprites.json" from those of all groups."""
    sprites, sheets = {}, {}
    for path in indexes:
        index = json.loads(path.read_text())
        sprites |= index["sprites"]
        sheets |= index["sheets"]
    for name, shown in aliases.items():
        if shown not in sheets and shown not in sprites:
            raise CookError(name, f'stands for "{shown}", which is not drawn')
        sheets[name] = sheets.get(shown, [shown])
        if shown in sprites:
            sprites[name] = sprites[shown]
    (out / "sprites.json").write_text(json.dumps({"sprites": sprites, "sheets": sheets}, sort_keys=True))
