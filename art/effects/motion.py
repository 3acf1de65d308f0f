"""Builds timelines. Here a key's time is a share (0 to 1) of its layer's life, and sizes are in points."""
import json
import math

from kit.palette import rgb

from .frames import FRAMES

PIECE_SIZE = 100  # of the frames borrowed from the board's sheets

FADE_OUT = [(0, 1), (1, 0)]
FADE_LATE = [(0.6, 1), (1, 0)]
FADE_IN_OUT = [(0, 0, "out"), (0.25, 1, "inout"), (1, 0)]


def swell(start, end):
    """A track that sets off fast and settles."""
    return [(0, start, "out"), (1, end)]


def flare(peak, crest=0.3):
    """A track from nothing to `peak` and back."""
    return [(0, 0, "out"), (crest, peak, "inout"), (1, 0)]


def _track(track, start, end, factor=1):
    if not isinstance(track, list):
        return round(track * factor, 3)
    keys = {round(start + at * (end - start)): [round(value * factor, 3), *ease] for at, value, *ease in track}
    return [[frame, *key] for frame, key in keys.items()]


def layer(picture, start, end, size, height=None, tint=None, add=False, anchor=None, **tracks):
    """One of our FRAMES, or a board piece by its full name, `size` wide and in proportion unless `height` is given."""
    ours = picture in FRAMES
    full_width, full_height = FRAMES[picture][:2] if ours else (PIECE_SIZE, PIECE_SIZE)
    fields = {"frame": f"fx_{picture}.png" if ours else picture, "from": start, "to": end,
              "blend": "add" if add else None, "tint": tint and rgb(tint), "anchor": anchor,
              "scaleX": _track(size, start, end, 1 / full_width),
              "scaleY": _track(height, start, end, 1 / full_height) if height
              else _track(size, start, end, 1 / full_width)}
    fields |= {name: _track(track, start, end) for name, track in tracks.items()}
    return {name: value for name, value in fields.items() if value is not None}


def light(picture, start, end, size, tint=None, **tracks):
    """A layer that is added to what lies behind it."""
    return layer(picture, start, end, size, tint=tint, add=True, **tracks)


def spot(distance, angle):
    """The x and y of a place `angle` degrees clockwise from straight up."""
    return {"x": distance * math.sin(math.radians(angle)), "y": distance * math.cos(math.radians(angle))}


def thrown(angle, near, far, drop=0):
    """The x and y tracks of something flung outwards that slows down while it falls by `drop`."""
    origin, target = spot(near, angle), spot(far, angle)
    moments = [step / 8 for step in range(9)]

    def along(axis, fall):
        return [(t, target[axis] + (origin[axis] - target[axis]) * (1 - t) ** 2.6 - fall * t * t) for t in moments]

    return {"x": along("x", 0), "y": along("y", drop)}


def fan(dice, count, first=0, spread=360):
    """`count` directions, roughly even over `spread` degrees."""
    return [first + spread * (i + dice.uniform(0.2, 0.8)) / count for i in range(count)]


def scatter(dice, pictures, count, start, end, size, reach, drop, tints=(None,), near=10, least=0.65):
    """Pieces that tumble outwards, fall and dwindle. Each flies at least `least` of `reach`."""
    layers = []
    for i, angle in enumerate(fan(dice, count)):
        width, turn = size * dice.uniform(0.75, 1.2), dice.uniform(0, 360)
        layers.append(layer(pictures[i % len(pictures)], start, end - dice.randrange((end - start) // 4),
                            [(0, 0.7 * width, "out"), (0.2, width, "in"), (1, 0.35 * width)],
                            tint=tints[i % len(tints)],
                            rotation=[(0, turn), (1, turn + dice.choice((-1, 1)) * dice.uniform(120, 300))],
                            opacity=[(0.75, 1), (1, 0)], **thrown(angle, near, reach * dice.uniform(least, 1.1), drop)))
    return layers


def glitter(dice, count, start, end, size, reach, tints=(None,), picture="sparkle", drop=0):
    """Twinkles that drift outwards, one after another."""
    layers, slack = [], (end - start) // 3
    for i, angle in enumerate(fan(dice, count)):
        delay, distance = dice.randrange(slack), reach * dice.uniform(0.7, 1)
        layers.append(layer(picture, start + delay, end - slack + delay, flare(size * dice.uniform(0.7, 1.15)),
                            tint=tints[i % len(tints)], add=picture == "sparkle", rotation=[(0, -20), (1, 40)],
                            **thrown(angle, 0.55 * distance, distance, drop)))
    return layers


def timeline(*layers):
    """The text of a timeline file, which lasts as long as its last layer."""
    lines = ",\n".join(json.dumps(each, separators=(",", ":")) for each in layers)
    return f'{{"frames":{max(each["to"] for each in layers)},"layers":[\n{lines}\n]}}\n'
