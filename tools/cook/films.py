"""Films a moving drawing, "X.film.svg": each of its views becomes the picture, GIF or video "X/ID" (docs/content.md)."""

import copy
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

import svg
from jobs import CookError, run_tool

ENDING = ".film.svg"
GIF_FPS = 12.5
VIDEO_FPS = 24
VIDEO_QUALITY = 8


def cook(jobs, sources):
    """{name: source} with each film replaced by the files of its views."""
    shots = {}
    for name, path in sources.items():
        if name.endswith(ENDING):
            root = _with_borrowed_parts(path)
            for view in root.iter("view"):
                shot = jobs.submit(shoot, ElementTree.tostring(root, encoding="unicode"), view.attrib, path)
                shots[f"{name.removesuffix(ENDING)}/{view.get('id')}"] = shot
    rest = {name: path for name, path in sources.items() if not name.endswith(ENDING)}
    return rest | {name: shot.result()[Path(name).name] for name, shot in shots.items()}


def _with_borrowed_parts(path):
    """The drawing, with the `defs` of each file that a `use` names copied into it."""
    root, lenders = svg.read(path), {}
    for use in root.iter("use"):
        file, _, part = use.get("href", "").partition("#")
        if file:
            lenders[file] = path.parent / file
            use.set("href", f"#{part}")
    for lender in lenders.values():
        if not lender.is_file():
            raise CookError(path, f"there is no {lender}")
        root.extend(svg.read(lender).findall("defs"))
    return root


def shoot(out, drawing, view, source):
    """Job: the file that the view names."""
    root, target = ElementTree.fromstring(drawing), out / view["id"]
    size = view["data-size"].split() if "data-size" in view else view["viewBox"].split()[2:]
    root.attrib |= {"viewBox": view["viewBox"], "width": size[0], "height": size[1]}

    def frames(fps):
        times = [index / fps for index in range(round(float(view["data-seconds"]) * fps))]
        with ThreadPoolExecutor(4) as threads:
            yield from threads.map(lambda time: svg.render(posed(root, time), size, source).convert("RGB"), times)

    if target.suffix == ".svg":
        target.write_text(svg.text_of(posed(root, 0)))
    elif target.suffix == ".png":
        svg.render(posed(root, 0), size, source).save(target)
    elif target.suffix == ".gif":
        first, *rest = frames(GIF_FPS)
        first.save(target, save_all=True, append_images=rest, duration=1000 / GIF_FPS, loop=0)
    elif target.suffix == ".ogv":
        with tempfile.TemporaryDirectory() as folder:
            for index, frame in enumerate(frames(VIDEO_FPS)):
                frame.save(f"{folder}/{index:04}.png", compress_level=0)
            options = ["-v", VIDEO_QUALITY, "-f", VIDEO_FPS, "-F", 1, "-o", target]
            run_tool(source, "theora_png2theora", *options, f"{folder}/%04d.png")
    else:
        raise CookError(source, f"a view cannot become {target.name}")


def posed(root, time):
    """A still copy of the drawing as it stands after so many seconds."""
    still = copy.deepcopy(root)
    for element in list(still.iter()):
        for motion in [child for child in element if child.tag in ("animate", "animateTransform")]:
            element.remove(motion)
            value = " ".join(f"{number:.3f}" for number in _value_at(motion, time))
            if motion.tag == "animate":
                element.set(motion.get("attributeName"), value)
            else:
                element.set("transform", f"{element.get('transform', '')} {motion.get('type')}({value})")
    return still


def _value_at(motion, time):
    values = [[float(word) for word in value.split()] for value in motion.get("values").split(";")]
    keys = [float(key) for key in motion.get("keyTimes", "").split(";") if key]
    keys = keys or [index / (len(values) - 1) for index in range(len(values))]
    progress = (time - float(motion.get("begin", 0))) / float(motion.get("dur")) % 1
    index = max(index for index, key in enumerate(keys[:-1]) if key <= progress)
    share = (progress - keys[index]) / (keys[index + 1] - keys[index])
    if motion.get("class") == "eased":
        share *= share * (3 - 2 * share)
    return [start + (end - start) * share for start, end in zip(values[index], values[index + 1])]
