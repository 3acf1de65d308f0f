"""The chapter map's pictures: each chapter as a cake in the sea."""
from kit import paint, shapes, svg
from kit.output import Picture
from kit.palette import BLUE, CREAM, ORANGE, PINK, PURPLE, RED, SKY, YELLOW

from . import buildings, landmarks, panel, sweets, terrain
from .brush import GRASS, SAND, SNOW, haze, solid, stand
from .landmarks import BERRY_ICE, COCOA, GATEAU, LEMON_ICE, SPONGE, STRAWBERRY_ICE

WIDTH, HEIGHT = 320, 252


def _island(layers, top, seed, scenery, shore=SAND):
    """`scenery` stands on a top whose middle is (0, 0) and that reaches 134 by 36 from there."""
    ground = (terrain.surf(147, 39) + solid(shapes.oval(0, -3, 143, 36), shore, 4)
              + svg.place(terrain.cliff(130, 32, layers, top, seed, 34, 15), 0, -10))
    return Picture(WIDTH, HEIGHT, svg.place(ground + svg.place(scenery, 0, -42), WIDTH / 2, HEIGHT - 51, 0.965))


def sugarplum_shore():
    lane = svg.path("M-22 4Q-26 20 -12 34H22Q-4 20 -2 4Z", CREAM.base)
    return _island(SPONGE, GRASS, 3, lane + stand(
        (buildings.castle(), -12, -4, 0.83), (buildings.lighthouse(), 100, 2, 0.72),
                                                  (sweets.floss_tree(PINK), -108, 2, 0.62),
        (sweets.lollipop(PURPLE), -80, 24, 0.42), (buildings.cupcake_house(BLUE, PINK), 64, 26, 0.44),
        (sweets.gumdrop(YELLOW), -52, 28, 0.34), (sweets.gumdrop(RED), 32, 32, 0.28),
                                                  (sweets.palm(), -128, 52, 0.46, -14),
                                                  (sweets.palm(), 126, 54, (-0.4, 0.4), 12)))


def cocoa_falls():
    pool = svg.path("M-44 4Q-50 22 -16 26L-14 36H22L24 26Q56 20 48 4Z", COCOA.base, stroke=CREAM.dark, stroke_width=2)
    return _island(GATEAU, GRASS, 5, pool + stand(
        (landmarks.cocoa_falls(), 0, 0, 0.78), (buildings.cottage(), -78, 24, 0.5),
                                                  (sweets.chocolate_bar(), 76, 26, 0.46, 10),
        (sweets.floss_tree(ORANGE), 114, 12, 0.46), (sweets.strawberry(), 50, 31, 0.36),
                                                  (sweets.whip(), -116, 12, 0.36),
        (landmarks.waterfall(17, 40), 4, 74, 1)), COCOA)


def sorbet_peaks():
    return _island(("#ffaccb", "#ffaccb", "#9cecd2", "#c2a8f6"), SNOW, 7, stand(
        (landmarks.sorbet_peaks(), 0, -2, 0.74), (sweets.pine(), -112, 12, 0.52), (sweets.pine(), -86, 24, 0.4),
        (buildings.igloo(), -30, 27, 0.56), (sweets.ice_pop(ORANGE, COCOA), 74, 24, 0.56, 8),
                                                                                (sweets.pine(BERRY_ICE), 112, 12, 0.5),
        (sweets.scoop(LEMON_ICE), 32, 29, 0.42), (sweets.crystals(SKY), -122, 66, 0.5), (sweets.crystals(PURPLE), 112,
                                                                                         72, 0.42),
        (sweets.scoop(STRAWBERRY_ICE), 50, 32, 0.28)), SNOW)


def coming_soon():
    """An island that the clouds still hide."""
    peak = haze(svg.place(landmarks.volcano(), 116, 122, 0.52), "#b49ce8", 0.3)
    clouds = "".join(terrain.cloud(x, y, size) for x, y, size in ((62, 118, 0.72), (172, 120, 0.7), (116, 136, 0.9)))
    twinkles = paint.sparkle(44, 44, 9) + paint.sparkle(190, 56, 7) + paint.sparkle(170, 24, 5)
    return Picture(228, 168, svg.place(peak + clouds + twinkles, -2, -12)
                   + panel.heading("Coming soon", 114, 128, 224, PURPLE, 40, 26))


def frames():
    return {"lv_map1_on.png": sugarplum_shore(), "lv_map2_on.png": cocoa_falls(), "lv_map3_on.png": sorbet_peaks(),
            "comingsoon.png": coming_soon()}
