"""The seven full-screen scenes. The board covers y 170 to 630, so the detail lies above and below."""
from PIL import ImageOps

from kit import output, paint, shapes, svg
from kit.output import Picture
from kit.palette import BLUE, CREAM, GOLD, MINT, ORANGE, PINK, PURPLE, RED, SKY, WHITE, YELLOW, Shade

from . import buildings, landmarks, sweets, terrain
from .brush import (BRITTLE, GRASS, ICING, SAND, SNOW, TOFFEE, haze, rays, soft, solid, spots, sprinkles, stand, sugar)
from .landmarks import BERRY_ICE, COCOA, GATEAU, LEMON_ICE, MINT_ICE, SPONGE, STRAWBERRY_ICE
from .terrain import HEIGHT, WIDTH, cloud, hill

BLEED = 40
LAWN = Shade("#b6ee6a", "#62c444", "#228c48", "#16603c")


def _meadow(seed, box):
    flowers = [(sweets.flower((PINK, ICING, SKY)[i % 3]), x, y, 0.55 + t * 0.4)
               for i, (x, y, t) in enumerate(spots(seed, 16, *box))]
    return terrain.tufts(seed + 1, 50, box, GRASS.rim) + stand(*flowers)


def _far_isle(landmark, x, y, scale, air, amount=0.5):
    return haze(svg.place(landmark, x, y, scale), air, amount)


def _castle_isle():
    return (terrain.surf(178, 40) + solid(shapes.oval(0, -4, 170, 35), SAND, 5)
            + svg.place(terrain.cliff(142, 46, SPONGE, GRASS, 3), 0, -8)
            + stand((buildings.castle(), 0, -56, 1), (sweets.floss_tree(PINK), -116, -56, 0.6),
                    (sweets.lollipop(PURPLE), 120, -54, 0.55), (sweets.gumdrop(YELLOW), -98, -38, 0.4),
                    (sweets.gumdrop(RED), 102, -38, 0.4), (sweets.palm(), -156, 4, 0.55, -22),
                    (sweets.palm(), 152, 8, 0.5)))


def title():
    air = "#cdeefc"
    road = terrain.stream([(250, 622, 24), (226, 660, 38), (262, 720, 62), (230, 820, 110)], CREAM, PINK.light,
                          sprinkles(3, 60, (120, 630, 240, 170), 4))
    return (terrain.sky(400, "#3f8ff0", "#7ccbfb", "#d4f3ff", "#ffe9e0") + rays(240, 330, 470, 14, opacity=0.4)
            + paint.glow(240, 330, 220, "#fffbe0", 0.8)
            + cloud(40, 70, 1) + cloud(440, 56, 0.9) + cloud(470, 286, 0.6)
            + cloud(110, 388, 1.3, "#f6d4e8") + cloud(390, 390, 1.4, "#f6d4e8")
            + stand((buildings.balloon(RED), 70, 306, 0.55, -5), (buildings.balloon(PURPLE), 388, 290, 0.34, 6))
            + _far_isle(landmarks.sorbet_peaks(), 440, 392, 0.36, air, 0.35)
            + _far_isle(landmarks.cocoa_falls(), 36, 392, 0.3, air, 0.4)
            + terrain.sea(390, 660, "#8fe4ee", "#30b8e4", "#1e92dc") + svg.place(_castle_isle(), 240, 444, 0.9)
            + stand((buildings.boat(), 340, 574, 0.55), (terrain.surf(34, 9) + sweets.doughnut(PINK), 156, 552, 0.5))
            + hill((580, 604, 628, 624, 616, 584), GRASS, _meadow(2, (0, 620, 480, 110)) + road)
            + stand((sweets.lollipop(RED), 20, 640, 1.45, -6), (sweets.lollipop(YELLOW, ORANGE.base), 68, 622, 0.75, 8),
                    (sweets.floss_tree(PINK), 464, 640, 1.35))
            + hill((706, 738, 806, 812, 742, 700), LAWN, _meadow(5, (0, 730, 480, 70)))
            + stand((sweets.cane(), 26, 770, 1.05, -8), (sweets.gumdrop(PURPLE), 70, 786, 1.15),
                    (sweets.gumdrop(YELLOW), 18, 800, 1.2),
                    (sweets.strawberry(), 116, 800, 0.9), (sweets.doughnut(PINK), 420, 792, 1.3),
                    (sweets.lollipop(BLUE), 462, 774, 0.9, 8), (sweets.gumdrop(RED), 360, 804, 0.8))
            + terrain.vignette("#1a5ad0", 0.14))


def voyage():
    """A dawn crossing. The sky is left open at y 254 for the loading sparkles."""
    air = "#f7b4c8"
    path_of_light = soft(10, svg.path("M205 500H275L370 800H110Z", svg.linear((0, "#fff2c0", 0.8), (1, "#fff2c0", 0))))
    return (terrain.sky(500, "#3b2f9a", "#7350c4", "#c874cc", "#ffa8b4", "#ffe6b0") + terrain.stars(4, 90, 330)
            + rays(240, 505, 420, 16, "#fff0d0", 0.4) + paint.glow(240, 500, 190, "#fff6c8")
            + "".join(cloud(x, y, size, "#c078c8", "#ffdce4", 0.9) for x, y, size in
                      ((20, 170, 0.9), (470, 130, 0.8), (440, 372, 1.15), (46, 350, 1.15)))
            + _far_isle(_castle_isle(), 66, 500, 0.42, air, 0.42)
            + _far_isle(landmarks.sorbet_peaks(), 424, 502, 0.46, air, 0.42)
            + terrain.sea(498, 800, "#ffc8b8", "#b478d4", "#5a5ccc", "#3440a8", glint="#fff0e0") + path_of_light
            + svg.place(buildings.boat(), 238, 650, 1.6, -3)
            + stand((terrain.surf(34, 9, shallows="#c8b8ff") + sweets.doughnut(PINK), 76, 724, 0.95, -5),
                    (terrain.surf(22, 6, shallows="#c8b8ff") + sweets.gumdrop(MINT), 410, 700, 0.8, 6))
            + terrain.vignette("#2a1668", 0.35))


def open_sea():
    """Behind the chapter map, whose islands lie on the water in the middle."""
    islet = terrain.surf(52, 15) + solid(shapes.oval(0, -4, 47, 14), SAND, 4)
    return (terrain.sky(230, "#4a9cf2", "#8fd4fc", "#eafaff") + paint.glow(70, 60, 220, WHITE, 0.6)
            + cloud(60, 226, 1.2) + cloud(250, 228, 0.7) + cloud(420, 226, 1.1) + cloud(430, 124, 0.6)
            + cloud(84, 130, 0.5)
            + svg.place(buildings.balloon(PINK), 380, 176, 0.4, 5)
            + terrain.sea(224, 800, "#90e6f0", "#38c0e8", "#209ce0", "#1a72cc")
            + paint.glow(240, 430, 280, "#b8fff0", 0.4)
            + stand((buildings.boat(), 408, 618, 0.5),
                    (islet + stand((sweets.palm(), -12, -6, 0.75), (sweets.gumdrop(RED), 20, -2, 0.4)), 56, 650, 0.9))
            + cloud(30, 790, 1.7) + cloud(450, 784, 1.6) + cloud(170, 822, 1.5) + cloud(320, 826, 1.5)
            + cloud(40, 836, 1.4) + cloud(450, 834, 1.4)
            + terrain.vignette("#1a5ad0", 0.12))


def sugarplum_shore():
    air = "#cdeefc"
    beach = (560, 540, 548, 580, 590, 570)
    headland = (terrain.surf(92, 20) + terrain.cliff(84, 44, SPONGE, GRASS, 2)
                + stand((buildings.lighthouse(), -14, -42, 0.95), (sweets.floss_tree(PINK), 38, -44, 0.55),
                        (sweets.gumdrop(PURPLE), -56, -38, 0.4)))
    return (terrain.sky(330, "#46a0f4", "#92d8fc", "#e4f8ff", "#fff0e0") + rays(40, 90, 520, 16, opacity=0.3)
            + paint.glow(40, 90, 200, "#fffff0") + cloud(130, 158, 0.8) + cloud(410, 130, 0.95) + cloud(250, 322, 1.2)
            + cloud(30, 320, 0.9)
            + terrain.sea(324, 590, "#9ce8f0", "#3cc4e8", "#58dce0", "#b0f8e8")
            + _far_isle(_castle_isle(), 96, 334, 0.44, air, 0.3) + haze(svg.place(headland, 424, 384), air, 0.1)
            + svg.place(buildings.boat(), 190, 450, 0.42)
            + svg.line(terrain.ridge(*(y - 18 for y in beach)), WHITE, 2.5, stroke_dasharray="70 16 24 20", opacity=0.7)
            + soft(1.5, svg.path(terrain.ridge(*(y - 9 for y in beach)), WHITE))
            + hill(beach, SAND, sugar(1, 200, (0, 540, 480, 150), 1, SAND.dark)
                   + sprinkles(2, 26, (0, 570, 480, 110), 4))
            + stand((sweets.palm(), 8, 612, 1.5, 2), (sweets.palm(), 470, 640, (-1.3, 1.3)),
                    (sweets.doughnut(SKY), 160, 642, 0.6))
            + hill((650, 664, 700, 696, 672, 660), GRASS, _meadow(3, (0, 680, 480, 80)))
            + stand((buildings.cupcake_house(BLUE, PINK), 400, 730, 0.95), (sweets.floss_tree(PURPLE), 462, 738, 0.85),
                    (sweets.lollipop(RED), 42, 738, 0.95, -5), (sweets.lollipop(YELLOW, ORANGE.base), 92, 726, 0.62, 7),
                    (sweets.gumdrop(ORANGE), 338, 736, 0.5))
            + hill((738, 748, 776, 780, 768, 752), LAWN, _meadow(8, (0, 765, 480, 40)))
            + stand((sweets.gumdrop(PURPLE), 28, 796, 1.1), (sweets.strawberry(), 84, 796, 0.9),
                    (sweets.gumdrop(YELLOW), 446, 802, 0.95))
            + terrain.vignette("#1a5ad0", 0.12))


def cocoa_falls():
    air = "#ffd9a4"
    moss = Shade("#e6ee7a", "#a4c846", "#54923c", "#35642e")

    def mesa(x, y, half, height, seed):
        return svg.place(terrain.cliff(half, height, GATEAU, moss, seed), x, y)

    river = terrain.stream([(244, 505, 92), (246, 548, 96), (292, 600, 50), (226, 680, 56), (256, 750, 80),
                            (220, 830, 110)],
                           COCOA._replace(base="#8a4522"), COCOA.light)
    mallows = stand(*((svg.ellipse(0, 1, 22, 6, COCOA.light, opacity=0.7) + buildings.tier(14, 15, shade, shade), x, y,
                       size, tilt)
                      for shade, x, y, size, tilt in ((ICING, 226, 790, 1, 8), (STRAWBERRY_ICE, 270, 780, 0.8, -10))))
    return (terrain.sky(430, "#f08a5c", "#ffb870", "#ffe2a0", "#fff4d0") + rays(70, 150, 560, 16, "#fff8d8", 0.4)
            + paint.glow(70, 150, 220, "#fffbe0") + cloud(400, 130, 1, "#f8b088", "#fff6e4")
            + cloud(60, 210, 0.75, "#f8b088", "#fff6e4")
            + haze(mesa(30, 470, 70, 190, 5) + mesa(450, 470, 76, 226, 6) + mesa(140, 470, 50, 150, 7)
                   + mesa(350, 470, 50, 170, 8), air, 0.62)
            + haze(hill((470, 452, 470, 466, 450, 468), moss), air, 0.3) + river
            + haze(svg.place(landmarks.cocoa_falls(), 236, 500, 1.62), air, 0.16)
            + soft(14, svg.ellipse(240, 520, 170, 20, CREAM.base), 0.45)
            + _meadow(4, (0, 570, 140, 190)) + _meadow(6, (356, 570, 124, 190))
            + stand((buildings.bridge(), 250, 768, 1.5), (buildings.cottage(), 404, 716, 0.95),
                    (sweets.floss_tree(ORANGE), 466, 660, 1),
                    (sweets.chocolate_bar(), 40, 700, 0.95, -9), (sweets.floss_tree(STRAWBERRY_ICE), 14, 630, 1.05),
                    (sweets.chocolate_bar(CREAM), 88, 712, 0.6, 12)) + mallows
            + mesa(24, 836, 104, 70, 9) + mesa(462, 842, 100, 62, 10)
            + stand((sweets.whip(), 26, 768, 0.9), (sweets.strawberry(), 82, 774, 0.8),
                    (sweets.doughnut(PINK), 436, 786, 0.95))
            + terrain.mist(air, 0.3) + terrain.vignette("#7a2a1a", 0.28))


def sorbet_peaks():
    air = "#d4e4ff"
    aurora = "".join(soft(14, svg.line(d, colour, 34), 0.5) for d, colour in
                     (("M-20 170C100 60 260 220 500 70", "#8cffd8"), ("M-20 90C140 20 300 150 500 150", "#ffb0e8")))
    pond = (solid(shapes.oval(240, 706, 112, 27), SKY._replace(light=SKY.dark, dark=SKY.light), 5)
            + svg.line("M186 716l34 -22M206 718l20 -13M268 716l26 -17", WHITE, 3, opacity=0.6))
    return (terrain.sky(470, "#3c5cd0", "#6c9cf0", "#b4d8fc", "#ffe4f4") + terrain.stars(6, 50, 200) + aurora
            + haze(stand((landmarks.peak(LEMON_ICE, 7), 20, 480, 1.25), (landmarks.peak(MINT_ICE, 8), 470, 480, 1.4)),
                   air, 0.55)
            + cloud(60, 350, 1, opacity=0.8) + cloud(430, 320, 0.9, opacity=0.8)
            + haze(svg.place(landmarks.sorbet_peaks(), 240, 510, 1.72), air, 0.18)
            + hill((486, 506, 520, 504, 512, 484), SNOW)
            + haze(stand(*((sweets.pine(), x, y, size) for x, y, size in
                           ((24, 528, 0.6), (66, 540, 0.45), (420, 536, 0.5), (460, 528, 0.62), (380, 544, 0.36)))),
                   air, 0.3)
            + hill((590, 610, 636, 630, 604, 592), SNOW, pond
                   + sprinkles(4, 30, (0, 630, 480, 130), 3.5, (PINK, SKY, MINT)))
            + stand((sweets.pine(), 16, 690, 1.3), (sweets.pine(BERRY_ICE), 470, 676, 1.15),
                    (buildings.igloo(), 402, 722, 0.95),
                    (sweets.ice_pop(PINK, landmarks.COCOA), 78, 728, 0.85, 7), (sweets.crystals(SKY), 128, 700, 0.5))
            + hill((734, 752, 780, 778, 764, 742), SNOW, depth=90)
            + stand((sweets.scoop(STRAWBERRY_ICE), 34, 790, 1.15), (sweets.scoop(LEMON_ICE), 92, 798, 0.75),
                    (sweets.crystals(PURPLE), 452, 796, 1), (sweets.scoop(MINT_ICE), 390, 800, 0.75))
            + soft(0.6, sugar(9, 110, (0, 0, WIDTH, HEIGHT), 1.9)) + terrain.vignette("#2c3c9c", 0.25))


def ember_toffee_isle():
    air = "#d8608a"
    fudge = Shade("#d88a68", "#8c4450", "#4c2246", "#2c1234")
    course = [(243, 430, 17), (243, 490, 23), (222, 548, 28), (280, 610, 36), (216, 690, 50), (262, 760, 70),
              (230, 830, 96)]
    flow = terrain.stream(course, TOFFEE, TOFFEE.dark)
    smoke = "".join(cloud(x, y, size, "#8c4490", "#ffb8a4", 0.85)
                    for x, y, size in ((372, 120, 1.15), (306, 158, 0.8), (264, 186, 0.5)))
    embers = "".join(paint.glow(x, y, 3 + t * 5, GOLD.light, 0.9) for x, y, t in spots(3, 46, 0, 130, WIDTH, 660))
    return (terrain.sky(450, "#251a66", "#5c2c8c", "#c04c90", "#ff8a64", "#ffd078") + terrain.stars(2, 80, 240)
            + cloud(40, 280, 1, "#a04490", "#ffa898", 0.8) + cloud(450, 330, 1.1, "#c0508a", "#ffc098", 0.8) + smoke
            + _far_isle(landmarks.peak(BRITTLE, 4, TOFFEE), 20, 446, 0.5, air)
            + _far_isle(landmarks.peak(BRITTLE, 6, TOFFEE), 464, 446, 0.42, air)
            + terrain.sea(440, 540, "#ffb070", "#b04c88", glint="#ffe0a0")
            + hill((520, 490, 478, 478, 492, 524), fudge, depth=260)
            + haze(svg.place(landmarks.volcano(), 242, 490, 1.62), air, 0.08)
            + hill((600, 612, 650, 650, 622, 596), fudge, sugar(2, 120, (0, 600, 480, 200), 1.2, TOFFEE.base))
            + svg.masked(svg.rect(0, 440, WIDTH, 400, svg.linear((0, "#000"), (0.1, WHITE))), soft(16, flow, 0.7)
                         + flow)
            + haze(stand((sweets.toffee_apple(), 22, 676, 1.25, -5), (sweets.toffee_apple(), 466, 668, 1.1, 5),
                         (sweets.toffee_apple(), 84, 716, 0.7, 5), (buildings.cottage(TOFFEE), 398, 724, 0.88)),
                   "#7a2a60", 0.16)
            + hill((736, 752, 850, 860, 768, 744), BRITTLE)
            + stand((sweets.crystals(GOLD), 40, 790, 1.15), (sweets.crystals(ORANGE), 96, 798, 0.6),
                    (sweets.crystals(GOLD), 444, 796, 0.9), (sweets.crystals(PINK), 336, 690, 0.45))
            + terrain.mist("#6a2c78", 0.3) + embers + terrain.vignette("#1c0c3c", 0.4))


def pictures():
    scenes = {"startbg0.jpg": title, "loading.jpg": voyage, "bg_levelscene.jpg": open_sea,
              "gamebg00.jpg": sugarplum_shore, "gamebg01.jpg": cocoa_falls, "gamebg02.jpg": sorbet_peaks,
              "gamebg03.jpg": ember_toffee_isle}
    # Filters see nothing beyond the canvas, and would round off whatever its edge cuts.
    wide = {name: Picture(WIDTH + 2 * BLEED, HEIGHT + 2 * BLEED, svg.place(scene(), BLEED, BLEED))
            for name, scene in scenes.items()}
    return {name: ImageOps.crop(image, BLEED * output.PIXELS_PER_POINT)
            for name, image in output.render_all(wide).items()}
