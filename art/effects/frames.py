"""The frames of the effect sheet, by their names without "fx_" and ".png"."""
from . import debris, gift_box, lights

FRAMES = lights.FRAMES | debris.FRAMES | {"gift_lid": gift_box.loose_lid()}
