"""The sound effects and the music."""
from pathlib import Path

from . import music
from .cues import CUES
from .studio import mastered, mix, reverb, write_ogg


def bake(assets: Path):
    for name, cue in CUES.items():
        dry = mix(*cue.layers())
        sound = mix((0, 1, dry), (0, cue.room, reverb(dry, 0.8)))
        write_ogg(assets / f"msc_{name}.ogg", mastered(sound, cue.seconds, cue.level), quality=5)
    write_ogg(assets / "bggame.ogg", music.loop(), quality=4)
