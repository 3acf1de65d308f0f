"""The great sight of each island, standing on (0, 0)."""
from kit import paint, shapes, svg
from kit.palette import CREAM, WHITE, YELLOW, Shade

from . import sweets, terrain
from .brush import (BRITTLE, GRASS, SNOW, TOFFEE, dripping, soft, solid, spots, sprinkles, stand, topping)

COCOA = Shade("#e2a56c", "#a25c30", "#6e3519", "#45200f")
SPONGE = ("#f7cd82", "#f7cd82", "#ff86ac", "#fff4dc", "#f0b866")
GATEAU = ("#7e4527", "#6a3620", "#f7dcae", "#8a4c2a", "#6a3620", "#e9a86a", "#5c2c19")
STRAWBERRY_ICE = Shade("#ffeef5", "#ffaccb", "#d873ae", "#9a4a8c")
MINT_ICE = Shade("#f0fff8", "#9cecd2", "#54b8c0", "#2c7c8c")
BERRY_ICE = Shade("#f3e8ff", "#c2a8f6", "#8672d8", "#5648a0")
LEMON_ICE = Shade("#fffde8", "#ffe998", "#e8b070", "#a87848")


def waterfall(half, height):
    """Melted chocolate, falling from `height` into a ring of froth."""
    d = (f"M{-half * 0.7} {-height - 9}Q{-half} {-height - 4} {-half} {-height + 14}L{-half - 3} 0H{half + 3}"
         f"L{half} {-height + 14}Q{half} {-height - 4} {half * 0.7} {-height - 9}Q0 {-height - 13} {-half * 0.7} {-height - 9}Z")
    streaks = "".join(svg.line(f"M{x:.1f} {y:.1f}v{12 + t * 30:.1f}", COCOA.light if i % 3 else COCOA.dark, 1 + t * 1.8,
                               opacity=0.6)
                      for i, (x, y, t) in enumerate(spots(half, int(half * height / 70), -half, -height, 2 * half,
                                                          height)))
    shine = soft(1.5, svg.rect(-half + 3, -height - 2, 2 * half - 6, 7, CREAM.base, 3), 0.6)
    froth = "".join(solid(shapes.oval(x, y, 3.5 + t * 4), CREAM, 3)
                    for x, y, t in sorted(spots(7, half, -half - 7, -5, 2 * half + 14, 9), key=lambda s: s[1]))
    return solid(d, COCOA._replace(base="#9a5028"), 4, streaks + shine) + froth


def cocoa_falls():
    """Terraces of gateau with a fall down the middle: 280 wide and 200 tall."""
    def terrace(half, height, seed):
        return terrain.cliff(half, height, GATEAU, GRASS, seed)

    return (svg.place(terrace(62, 130, 1), 8, -32)
            + stand((sweets.whip() + svg.place(sweets.cherry(), 2, -42), -26, -160, 0.55),
                    (sweets.chocolate_bar(), 46, -160, 0.42, 10))
            + svg.place(terrace(50, 92, 2), -88, -10) + svg.place(terrace(46, 76, 3), 94, -8)
            + svg.place(terrace(66, 58, 4), 4, -4) + svg.ellipse(6, -63, 36, 8, COCOA.base)
            + svg.place(waterfall(15, 88), 8, -68) + svg.place(waterfall(25, 57), 5, 10)
            + stand((sweets.strawberry(), -104, -100, 0.6), (sweets.whip(), -72, -98, 0.45),
                    (sweets.floss_tree(STRAWBERRY_ICE), 102, -82, 0.55)))


def peak(shade, seed, cap=SNOW):
    """A mountain of sorbet under a cap of cream: 220 wide and 190 tall."""
    d = "M-112 0C-80 -40 -58 -96 -32 -158C-18 -194 16 -196 31 -158C56 -98 80 -42 112 0Q0 22 -112 0Z"
    flank = svg.path("M8 -190Q30 -130 14 -104Q44 -70 28 -44Q50 -20 44 20H130V-190Z", shade.dark, opacity=0.35)
    folds = svg.line("M-30 -92Q-42 -62 -62 -40M-12 -66Q-14 -40 -30 -16M-66 -24L-78 -8", shade.light, 3, opacity=0.6)
    cream = topping("M-70 -200H70" + dripping([(66, -126), (0, -120), (-66, -126)], seed, 38, 12) + "Z", cap, 5)
    return solid(d, shade, 12, soft(1.5, flank + folds) + cream + sprinkles(seed, 16, (-30, -176, 60, 54), 4))


def sorbet_peaks():
    """Three summits: 300 wide and 215 tall."""
    return (svg.place(peak(MINT_ICE, 2), -74, -8, 0.7) + svg.place(peak(BERRY_ICE, 3), 78, -8, (0.68, 0.76))
            + peak(STRAWBERRY_ICE, 5) + svg.place(sweets.cherry(), 0, -181, 1.05))


def volcano():
    """Boiling toffee over a cone of brittle: 340 wide and 170 tall, without its smoke."""
    d = "M-172 0C-100 -36 -62 -96 -42 -164Q0 -176 42 -164C62 -96 100 -36 172 0Q0 26 -172 0Z"
    gullies = (svg.path("M20 -160Q34 -70 84 20H180V-160Z", BRITTLE.rim, opacity=0.35)
               + svg.line("M-36 -130Q-58 -60 -112 -14M-14 -100Q-24 -50 -50 -4M50 -80Q76 -36 118 -6", BRITTLE.light, 3,
                          opacity=0.4))
    flows = ("M-45 -165Q0 -180 45 -165L55 -128C58 -112 46 -110 44 -122C40 -136 32 -130 36 -112C42 -86 60 -70 66 -46"
             "C68 -32 54 -30 50 -44C44 -68 28 -80 22 -108C18 -124 8 -122 8 -104C8 -70 18 -40 14 10H-14C-4 -30 -12 -70 -12 -104"
             "C-12 -126 -24 -128 -28 -110C-32 -94 -38 -84 -42 -76C-48 -64 -60 -70 -54 -82C-46 -98 -38 -118 -42 -126C-46 -130 -50 -116 -55 -124Z")
    drop = solid("M0 0Q-9 -22 0 -23Q9 -22 0 0Z", TOFFEE, 2)
    splashes = "".join(svg.place(drop, *shapes.polar(0, -146, reach, angle), size, angle) for angle, reach, size in
                       ((-48, 42, 0.7), (-24, 32, 1), (2, 34, 1.3), (27, 33, 0.9), (50, 44, 0.65)))
    return (paint.glow(0, -150, 84, TOFFEE.base, 0.75) + solid(d, BRITTLE, 9, soft(1.5, gullies))
            + soft(7, svg.path(flows, TOFFEE.dark))
            + solid(flows, TOFFEE, 4,
                    svg.line("M-40 -150L-46 -132M-33 -112L-46 -80M-5 -130Q-6 -70 -1 -40M28 -112Q36 -80 50 -58",
                             TOFFEE.light, 2.5))
            + svg.ellipse(0, -165, 36, 6.5, svg.radial(WHITE, YELLOW.light, TOFFEE.base)) + splashes)
