"""Renders drawings and writes them in the formats of docs/assets.md."""
import io
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

import numpy as np
from PIL import Image
from scipy import ndimage

from . import svg

PIXELS_PER_POINT = 2
GRID = 8


class Picture(NamedTuple):
    """A drawing and the size of its canvas in points; (0, 0) is the top left."""
    width: float
    height: float
    drawing: str


def render(picture):
    """A Picture as an RGBA PIL image. An image is passed through, so either kind can be saved."""
    if isinstance(picture, Image.Image):
        return picture.convert("RGBA")
    width, height = (str(round(side * PIXELS_PER_POINT)) for side in picture[:2])
    png = subprocess.run(["rsvg-convert", "--unlimited", "-w", width, "-h", height], check=True,
                         input=svg.document(*picture).encode(), stdout=subprocess.PIPE).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def render_all(pictures):
    """{name: Picture} as {name: image}, rendered in parallel."""
    with ThreadPoolExecutor(4) as pool:
        return dict(zip(pictures, pool.map(render, pictures.values())))


def _bleed(image):
    """Gives clear pixels the colour of the nearest visible one, so that filtering adds no dark fringe."""
    pixels = np.array(image)
    clear = pixels[..., 3] == 0
    if clear.any() and not clear.all():
        distance, (rows, columns) = ndimage.distance_transform_edt(clear, return_indices=True)
        near = clear & (distance <= GRID)
        pixels[near, :3] = pixels[rows[near], columns[near], :3]
    return Image.fromarray(pixels)


def _write(file, image):
    file.parent.mkdir(parents=True, exist_ok=True)
    if file.suffix == ".jpg":
        image.convert("RGB").save(file, quality=90, subsampling=0, optimize=True)
    else:
        _bleed(image).save(file, compress_level=9)


def save(assets, pictures):
    """Writes {file name: Picture or image} as loose files, PNG or JPEG by their endings."""
    for name, image in render_all(pictures).items():
        _write(assets / name, image)


def _slot(side):
    return -(-side // GRID) * GRID + GRID


def _arrange(images, width):
    """Drops the images, tallest first, each into the highest place it fits. Returns (height, places)."""
    skyline = np.full(width // GRID - 1, GRID)
    places = {}
    for name in sorted(images, key=lambda name: (-images[name].height, -images[name].width, name)):
        span = _slot(images[name].width) // GRID
        tops = np.lib.stride_tricks.sliding_window_view(skyline, span).max(axis=1)
        column = int(tops.argmin())
        places[name] = ((column + 1) * GRID, int(tops[column]))
        skyline[column:column + span] = tops[column] + _slot(images[name].height)
    return int(skyline.max()), places


def _pack(assets, image_name, pictures, element):
    """Writes the pictures as one image, and returns the XML lines that say where each one is."""
    images = render_all(pictures)
    narrowest = max(_slot(image.width) for image in images.values()) + GRID
    layouts = {width: _arrange(images, width) for width in range(narrowest, max(narrowest, 2048) + 1, GRID)}
    width = min(layouts, key=lambda w: (w + 64) * (layouts[w][0] + 64))  # small, and not a long strip
    height, places = layouts[width]

    sheet = Image.new("RGBA", (width, height))
    lines = f"  <image>{image_name}</image>\n"
    margin = GRID // 2
    for name, image in images.items():
        x, y = places[name]
        extruded = np.pad(np.array(image), ((margin, margin), (margin, margin), (0, 0)), mode="edge")
        sheet.paste(Image.fromarray(extruded), (x - margin, y - margin))
        lines += f'  <{element} x="{x}" y="{y}" w="{image.width}" h="{image.height}">{name}</{element}>\n'
    _write(assets / image_name, sheet)
    return lines


def save_sheet(assets, name, frames, image_name=None):
    """Packs {frame name: Picture or image} into the sheet `name` ("x.plist", "x.atlas") and "x.png"."""
    lines = _pack(assets, image_name or str(Path(name).with_suffix(".png")), frames, "frame")
    (assets / name).write_text(f"<sheet>\n{lines}</sheet>\n")


def save_font(assets, name, glyphs, spacing=0, image_name=None):
    """Packs {character: Picture or image} into the font `name`. `spacing` is in points."""
    lines = _pack(assets, image_name or str(Path(name).with_suffix(".png")), glyphs, "glyph")
    (assets / name).parent.mkdir(parents=True, exist_ok=True)
    (assets / name).write_text(f'<font spacing="{round(spacing * PIXELS_PER_POINT)}">\n{lines}</font>\n')
