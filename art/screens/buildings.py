"""What the islanders have built. Each stands on (0, 0)."""
from kit import paint, shapes, svg
from kit.palette import BISCUIT, BLUE, CHOCOLATE, CREAM, GOLD, MINT, PINK, PURPLE, RED, SKY, WHITE, YELLOW

from . import sweets
from .brush import (ICING, SNOW, SWEET, WAFER, dripping, ground_shadow, puff, solid, sprinkles, stripes,
                    topping, waffle)


def arch(x, y, width, height):
    r = width / 2
    return f"M{x - r} {y}V{y - height + r}a{r} {r} 0 0 1 {width} 0V{y}Z"


def window(x, y, width=9, height=13):
    return (svg.path(arch(x, y, width, height), svg.linear(GOLD.dark, GOLD.light), stroke=WHITE, stroke_width=1.6)
            + svg.line(f"M{x} {y}v{1 - height}", CHOCOLATE.light, 0.8))


def door(x, y, width, height):
    d = arch(x, y, width, height)
    return (svg.line(d, WHITE, 3.5) + svg.path(d, svg.linear(CHOCOLATE.dark, CHOCOLATE.light))
            + svg.path(d, stripes(CHOCOLATE.rim, 4, share=0.15))
            + svg.circle(x + width / 4, y - height * 0.4, 1.2, GOLD.base))


def flag(x, y, shade):
    return svg.place(svg.line("M0 0V-19", WAFER.rim, 1.3)
                     + svg.path("M0 -19Q6 -21 9 -17T19 -15Q13 -11 9 -12T0 -10Z", svg.linear(shade.base, shade.dark)), x,
                     y)


def tier(half, height, shade, icing, seed=1):
    """One iced round cake; its top is `height` above its foot."""
    sag = half * 0.16
    wall = f"M{-half} {-height}V0A{half} {sag} 0 0 0 {half} 0V{-height}Z"
    lip = half + 2
    hem = [(lip * t, -height + 3 + sag * (1 - t * t) ** 0.5) for t in (1, 0.75, 0.4, 0, -0.4, -0.75, -1)]
    top = f"M{-lip} {-height}A{lip} {sag} 0 0 1 {lip} {-height}" + dripping(hem, seed, height * 0.32, 7) + "Z"
    return solid(wall, shade, half * 0.2) + topping(top, icing, 3)


def tower(height, shade, roof):
    wall = f"M-13 {-height}V0Q0 5 13 0V{-height}Z"
    return (solid(wall, CREAM, 5, svg.path(wall, stripes(shade.base, 15, 62, 0.42))) + window(0, 24 - height)
            + flag(0, -height - 30, shade) + svg.place(sweets.whip(roof), 0, 3 - height, (0.62, 0.72)))


def castle():
    """Three tiers of cake between four towers: 200 wide and 190 tall."""
    pearls = "".join(solid(shapes.oval(x, 10 - x * x / 480, 4.6), SWEET[i % 6], 1.6)
                     for i, x in enumerate((-58, -48, -38, -28, 28, 38, 48, 58)))
    return (ground_shadow(125, y=4)
            + svg.place(tower(104, BLUE, SKY), -52, -12) + svg.place(tower(116, PURPLE, YELLOW), 52, -12)
            + tier(68, 52, PINK, ICING) + svg.place(tier(47, 42, BISCUIT, PINK, 2), 0, -52)
            + svg.place(tier(28, 34, MINT, ICING, 3), 0, -94) + svg.place(sweets.whip(), 0, -126, 0.7)
            + svg.place(sweets.cherry(), 0, -155, 0.95)
            + "".join(window(x, y) for x, y in ((-44, -8), (44, -8), (-26, -54), (0, -51), (26, -54), (0, -94)))
            + door(0, 10, 28, 36) + pearls
            + svg.place(tower(66, RED, PINK), -80, 6) + svg.place(tower(66, RED, MINT), 80, 6))


def cupcake_house(case, cream):
    wall = "M-33 -42L-26 -2Q0 5 26 -2L33 -42Z"
    pleats = "".join(svg.line(f"M{x * 1.25} -42L{x} 3", case.dark, 1.6, opacity=0.45) for x in range(-21, 22, 7))
    return (ground_shadow(44) + solid(wall, case, 6, pleats) + door(-7, 1, 15, 24) + window(14, -12)
            + svg.place(sweets.whip(cream), 0, -36, (1.28, 0.95)) + sprinkles(4, 12, (-22, -66, 44, 26), 3)
            + svg.place(sweets.cherry(), 3, -79, 0.7))


def cottage(roof=ICING):
    """A gingerbread cottage."""
    eaves = "M-46 -36L0 -84L46 -36" + dripping([(44, -31), (0, -68), (-44, -31)], 5, 10, 8) + "Z"
    beads = "".join(solid(shapes.oval(x, -84 + abs(x) * 1.04, 4.4), SWEET[i % 6], 1.6)
                    for i, x in enumerate(range(-39, 40, 13)))
    return (ground_shadow(50) + waffle(shapes.box(18, -82, 12, 30, 2), 5, depth=2)
            + solid("M-34 0V-42L0 -76L34 -42V0Q0 4 -34 0Z", BISCUIT._replace(base="#d98f4a"), 6)
            + beads + topping(eaves, roof, 3) + door(0, 1, 17, 27) + window(-22, -11, 10, 15) + window(22, -11, 10, 15)
            + sweets.swirl(0, -43, 7, RED))


def lighthouse():
    wall = "M-20 0L-12 -92H12L20 0Q0 7 -20 0Z"
    return (ground_shadow(32) + paint.glow(0, -105, 48, YELLOW.light, 0.9)
            + puff(svg.path(wall, WHITE) + svg.path(wall, stripes(RED.base, 27, 66)), RED._replace(light=WHITE), 6, 0.5)
            + door(0, 3, 11, 18) + window(0, -52, 7, 11) + solid(shapes.box(-10, -114, 20, 22, 3), YELLOW, 2)
            + svg.line("M-4 -113v20M4 -113v20", GOLD.rim, 1) + solid(shapes.box(-19, -96, 38, 7, 3.5), WAFER, 2)
            + svg.place(sweets.whip(PINK), 0, -111, 0.5))


def igloo():
    dome = "M-44 0C-46 -62 46 -62 44 0Q0 8 -44 0Z"
    joints = "M-44 -14Q0 -5 44 -14M-40 -28Q0 -20 40 -28M-26 -40Q0 -35 26 -40M-28 -11v13M26 -11v13M-18 -24l-1 13M16 -24l1 13M0 -37v12M-24 -38l-4 11M24 -38l4 11"
    return (ground_shadow(56, opacity=0.2) + solid(dome, SNOW, 9, svg.line(joints, SNOW.dark, 1.3))
            + topping(arch(-2, 7, 32, 29), SNOW, 3) + svg.path(arch(-2, 7, 19, 21), svg.linear(GOLD.dark, GOLD.light))
            + svg.place(sweets.cherry(), 0, -44, 0.8))


def boat():
    """A wafer boat under striped sails: 110 wide and 125 tall."""
    main = "M4 -112C38 -92 52 -58 48 -26Q26 -34 4 -26Q14 -66 4 -112Z"
    return (svg.ellipse(0, 4, 66, 7, WHITE, opacity=0.45) + svg.line("M0 -16V-116", WAFER.rim, 3)
            + flag(0, -112, YELLOW)
            + solid(main, ICING, 6, svg.path(main, stripes(PINK.base, 24, 82)))
            + solid("M-5 -102Q-34 -66 -46 -28Q-24 -34 -5 -27Q-11 -62 -5 -102Z", ICING, 6)
            + waffle("M-56 -22Q0 -12 58 -26Q50 2 30 4H-32Q-50 0 -56 -22Z")
            + topping("M-58 -25Q0 -16 60 -29" + dripping([(58, -24), (0, -15), (-56, -20)], 3, 9, 8) + "Z", CHOCOLATE,
                      2)
            + svg.line("M-52 4q9 -6 17 0t17 0t17 0t17 0t17 0t17 0", WHITE, 3.5))


def balloon(shade):
    bag = "M-9 -24C-16 -38 -32 -48 -32 -68C-32 -108 32 -108 32 -68C32 -48 16 -38 9 -24Z"
    gores = "".join(svg.place(svg.path(bag, colour), scale=(width, 1))
                    for width, colour in ((0.66, WHITE), (0.26, shade.base)))
    return (svg.line("M-8 -25L-6 -10M8 -25L6 -10", WAFER.rim, 1) + waffle("M-9 -12H9L6 0H-6Z", 4, depth=2)
            + solid(bag, shade, 8, gores) + solid(shapes.box(-10, -27, 20, 5, 2), GOLD, 1.5))


def bridge():
    """An arch of wafers, 130 wide."""
    posts = "".join(svg.line(f"M{x} {y}v-17", WHITE, 3.4) + solid(shapes.oval(x, y - 19, 4), RED, 1.5)
                    for x, y in ((-56, -8), (-29, -23), (0, -28), (29, -23), (56, -8)))
    return (svg.line("M-56 -21Q0 -61 56 -21", PINK.base, 2.6) + posts
            + waffle("M-68 2Q0 -62 68 2L46 6Q0 -36 -46 6Z", 7, depth=3))
