"""Archer towers (kind 0): wooden post, stone tower, marksman tower with a roof; the frost branch
in pale stone and ice, the volley branch widening into a keep for three and four archers.

Every archer tower has its floor at FIGURE_FLOOR, where the code stands the figures; walls, roofs
and battlements behind that floor, so the figures (drawn in front) stand on it.
"""

import math

from enemy_kit.pen import rotate

from .figures import STYLES, draw_figure
from .frame import FIGURE_FLOOR, figure_xs
from .parts import (RY, banner, cap, cone, courses, crystal, door, flag, frustum, glow, lighten, darken, merlons,
                    plank_band, post, rim_y, shadow, shine, sparkle, window)

F = FIGURE_FLOOR
STONE = '#c4b8a2'
WOOD = '#a06c3c'
PLANK = '#b88a56'
GREEN = '#3f8a46'
RED = '#c23d36'
GOLD = '#f0c04a'
ROOF_RED = '#b8553c'
FROST = '#dfe9f3'
ICE = '#8fd8f5'
ROOF_BLUE = '#4f7fc0'


def chevron(pen, x, y, r, col=GOLD):
    pen.poly([(x, y - r), (x + r, y + r * 0.2), (x + r * 0.45, y + r * 0.2), (x + r * 0.45, y + r),
              (x - r * 0.45, y + r), (x - r * 0.45, y + r * 0.2), (x - r, y + r * 0.2)], col, shade=None, sw=0.55)


def snowflake(pen, x, y, r, col='#ffffff'):
    for a in (0, 60, 120):
        t = math.radians(a - 90)
        dx, dy = math.cos(t) * r, math.sin(t) * r
        pen.line([(x - dx, y - dy), (x + dx, y + dy)], darken(col, 0.35), 1.3)
        pen.line([(x - dx, y - dy), (x + dx, y + dy)], col, 0.7)


def crossed_arrows(pen, x, y, r, col=GOLD):
    for s in (-1, 1):
        pen.line([(x - r * s, y + r), (x + r * s, y - r)], darken(col, 0.4), 1.4)
        pen.line([(x - r * s, y + r), (x + r * s, y - r)], col, 0.8)
        pen.poly([(x + r * s * 1.25, y - r * 1.25), (x + r * s * 0.55, y - r * 0.95), (x + r * s * 0.95, y - r * 0.55)],
                 col, shade=None, sw=0.5)


def stone_tower(pen, top, bottom, rxt, rxb, col=STONE, rows=5, seed=0):
    frustum(pen, 0, top, bottom, rxt, rxb, col)
    courses(pen, 0, top, bottom, rxt, rxb, col, rows, joints=3, seed=seed)
    shine(pen, -rxt * 0.55, top + (bottom - top) * 0.3, rxt * 0.12, (bottom - top) * 0.22, rot=0, opacity=0.22)


def corbel(pen, y, rx, col=STONE, depth=11, brackets=5):
    """A projecting ring under the fighting floor, carried by little brackets."""
    for i in range(brackets):
        u = -0.8 + 1.6 * i / (brackets - 1)
        x = rx * u * 0.9
        yb = rim_y(0, y + depth, rx * 0.9, x)
        pen.poly([(x - 3, yb - 1), (x + 3, yb - 1), (x + 1.5, yb + 5), (x - 1.5, yb + 5)], darken(col, 0.08),
                 shade='vert', sw=0.7)
    frustum(pen, 0, y, y + depth, rx, rx * 0.96, col, light=0.32, dark=0.3)


def floor(pen, rx, col):
    cap(pen, 0, F, rx, col, light=0.25, dark=0.12)
    pen.ellipse(0, F + 0.5, rx * 0.8, rx * RY * 0.72, darken(col, 0.08), shade=None, stroke=None, opacity=0.5)


def back_stakes(pen, rx, col=WOOD, n=7, h=16):
    """A palisade of pointed stakes along the back of the floor."""
    ry = rx * RY
    for i in range(n):
        a = -math.pi * (i + 0.5) / n
        x = rx * 0.96 * math.cos(a)
        y = F + ry * 0.96 * math.sin(a)
        c = darken(col, 0.1 + 0.12 * (x / rx))
        pen.poly([(x - 3.4, y + 2), (x - 3.4, y - h), (x, y - h - 5), (x + 3.4, y - h), (x + 3.4, y + 2)], c,
                 shade='cyl', sw=0.75)


def canopy(pen, rx, base, h, col, pillar=STONE, pillars=(-0.82, 0.82), snow=False, finial=None):
    """A roof raised over the floor on pillars standing at its back."""
    for u in pillars:
        x = rx * u
        yb = F - rx * RY * 0.55
        pen.poly([(x - 3.2, yb), (x - 3.2, base + 4), (x + 3.2, base + 4), (x + 3.2, yb)], pillar, shade='cyl', sw=0.8)
    cone(pen, 0, base, rx, h, col, rows=3)
    if snow:
        pen.path([('M', -rx * 0.28, base - h * 0.72), ('C', -rx * 0.12, base - h * 0.8, rx * 0.05, base - h * 0.74,
                                                       rx * 0.26, base - h * 0.72),
                  ('L', 0, base - h), ('Z',)], '#ffffff', shade='rad', light=0.1, dark=0.1, sw=0.6)
    if finial:
        finial(pen, 0, base - h)


def figures(pen, identity):
    k, level, branch = identity
    row = level if branch == 0 else level + 2
    names = ['archer_0', 'archer_1', 'archer_2', 'archer_frost_3', 'archer_frost_4', 'archer_volley_3',
             'archer_volley_4']
    n = 3 if row == 5 else 4 if row == 6 else 2
    st = STYLES[names[row]]
    for x in figure_xs(n):
        pen.push((1, 0, 0, 1, x, F))
        draw_figure(pen, st)
        pen.pop()


def archer_post(pen, pose):
    shadow(pen, 0, 0, 44)
    for x in (-30, 30):  # footing stones
        pen.ellipse(x, -3, 9, 5, '#a89c88', sw=0.8)
    post(pen, -18, -6, -20, -88, darken(WOOD, 0.25))
    post(pen, 18, -6, 20, -88, darken(WOOD, 0.25))
    post(pen, -30, -4, -26, -86, WOOD, 4.0)
    post(pen, 30, -4, 26, -86, WOOD, 4.0)
    post(pen, -28, -14, 27, -60, WOOD, 2.6)
    post(pen, 28, -14, -27, -60, WOOD, 2.6)
    post(pen, -27, -62, 26, -82, WOOD, 2.4)
    back_stakes(pen, 34, WOOD, n=7, h=14)
    flag(pen, -26, F - 10, 52, GREEN, w=24, h=13, wave=pose.get('wave', 0.0))
    plank_band(pen, 0, F, F + 12, 35, PLANK, planks=6)
    floor(pen, 35, lighten(PLANK, 0.1))


def archer_tower(pen, pose):
    shadow(pen, 0, 0, 46)
    stone_tower(pen, -56, 0, 30, 35, rows=4)
    door(pen, 0, rim_y(0, 0, 35, 0) - 1, 13, 20)
    # timber frame over the stone
    frustum(pen, 0, -86, -56, 31, 31, '#8c6a48')
    for x in (-22, -8, 8, 22):
        post(pen, x, rim_y(0, -56, 31, x) - 1, x, rim_y(0, -86, 31, x) + 1, WOOD, 2.4)
    post(pen, -29, -60, 29, -82, WOOD, 2.0)
    window(pen, -14, -38, 5, 11)
    back_stakes(pen, 37, WOOD, n=8, h=16)
    flag(pen, 30, F - 12, 58, GREEN, w=26, h=14, wave=pose.get('wave', 0.0))
    plank_band(pen, 0, F, F + 13, 38, PLANK, planks=7)
    floor(pen, 38, lighten(PLANK, 0.1))
    banner(pen, 0, -52, 16, 24, GREEN, GOLD, emblem=chevron)


def marksman_tower(pen, pose):
    shadow(pen, 0, 0, 50)
    stone_tower(pen, -86, 0, 31, 37, rows=6)
    door(pen, 0, rim_y(0, 0, 37, 0) - 1, 14, 22)
    window(pen, -15, -50, 5, 12)
    window(pen, 15, -50, 5, 12)
    canopy(pen, 42, -142, 40, ROOF_RED, finial=lambda p, x, y: flag(p, x, y + 2, 20, GREEN, w=18, h=10,
                                                                     wave=pose.get('wave', 0.0)))
    merlons(pen, 0, F, 40, 7, 11, 9, STONE)
    corbel(pen, F, 41, STONE, depth=12)
    floor(pen, 41, '#d6cbb6')
    for x in (-21, 21):
        banner(pen, x, F + 14, 14, 28, GREEN, GOLD, emblem=chevron)


def frost_archers(pen, pose):
    shadow(pen, 0, 0, 52)
    stone_tower(pen, -86, 0, 32, 38, FROST, rows=6)
    door(pen, 0, rim_y(0, 0, 38, 0) - 1, 14, 22, wood='#5f7fa8', frame='#eef4fa')
    window(pen, -15, -52, 5, 12, frame='#eef4fa', lit='#8fe0ff')
    window(pen, 15, -52, 5, 12, frame='#eef4fa', lit='#8fe0ff')

    def ice_tip(p, x, y):
        crystal(p, x, y - 6, 9, 18, ICE, glow_r=12, glow_op=0.6)

    canopy(pen, 43, -142, 38, ROOF_BLUE, pillar=FROST, snow=True, finial=ice_tip)
    # ice shards breaking out of the wall under the floor, either side
    for sgn in (-1, 1):
        pen.push(rotate(sgn * 38, about=(sgn * 40, F + 8)))
        crystal(pen, sgn * 40, F - 4, 9, 26, ICE)
        pen.pop()
    merlons(pen, 0, F, 41, 7, 11, 9, FROST)
    corbel(pen, F, 42, FROST, depth=12)
    floor(pen, 42, '#eef4fa')
    # icicles under the corbel
    for x in (-34, -24, -12, 0, 12, 24, 34):
        y = rim_y(0, F + 12, 42 * 0.96, x)
        ln = 6 + (abs(x) * 7 % 5)
        pen.poly([(x - 2.2, y - 1), (x + 2.2, y - 1), (x, y + ln)], '#e8f8ff', shade='vert', sw=0.5)
    for x in (-21, 21):
        banner(pen, x, F + 20, 14, 28, '#3f78c0', '#d6f2ff', emblem=snowflake)


def glacier_bowmen(pen, pose):
    shadow(pen, 0, 0, 62)
    # snow drifts at the foot
    pen.ellipse(-26, -2, 22, 7, '#f4faff', sw=0.7)
    pen.ellipse(30, -1, 18, 6, '#f4faff', sw=0.7)
    # ice spires standing either side
    for s in (-1, 1):
        crystal(pen, s * 50, -40, 16, 62, ICE, glow_r=30, glow_op=0.35)
        crystal(pen, s * 60, -20, 10, 34, lighten(ICE, 0.2))
    stone_tower(pen, -88, 0, 34, 41, FROST, rows=6)
    door(pen, 0, rim_y(0, 0, 41, 0) - 1, 15, 24, wood='#4f6f9c', frame='#eef4fa')
    for x in (-17, 17):
        window(pen, x, -54, 5, 13, frame='#eef4fa', lit='#8fe0ff')
    # a glowing rune band
    pen.path([('M', -34, -70)] + [('L', x, rim_y(0, -74, 34, x)) for x in range(-30, 31, 6)] + [('L', 34, -70)],
             None, stroke='#7fe0ff', sw=0.9, closed=False, opacity=0.9)

    def big_tip(p, x, y):
        crystal(p, x, y - 10, 14, 30, ICE, glow_r=22, glow_op=0.7)
        sparkle(p, x + 9, y - 22, 4, '#ffffff', 0.9)

    canopy(pen, 46, -144, 34, ROOF_BLUE, pillar=FROST, snow=True, finial=big_tip)
    merlons(pen, 0, F, 44, 8, 12, 9, FROST)
    for i in range(8):  # frost crystals on the back merlons
        a = -math.pi * (i + 0.5) / 8
        x = 44 * math.cos(a)
        y = F + 44 * RY * math.sin(a)
        if abs(x) > 12:
            crystal(pen, x, y - 16, 5, 9, ICE)
    corbel(pen, F, 45, FROST, depth=13)
    floor(pen, 45, '#eef4fa')
    for x in (-40, -28, -14, 0, 14, 28, 40):
        y = rim_y(0, F + 13, 45 * 0.96, x)
        ln = 7 + (abs(x) * 7 % 6)
        pen.poly([(x - 2.4, y - 1), (x + 2.4, y - 1), (x, y + ln)], '#e8f8ff', shade='vert', sw=0.5)
    for x in (-23, 23):
        banner(pen, x, F + 21, 15, 30, '#2f64b0', '#d6f2ff', emblem=snowflake)


def volley_tower(pen, pose):
    shadow(pen, 0, 0, 60)
    stone_tower(pen, -82, 0, 44, 49, rows=6, seed=1)
    door(pen, 0, rim_y(0, 0, 49, 0) - 1, 17, 26)
    for x in (-30, 30):
        window(pen, x, -46, 5, 12)
    # two tall pennant poles behind the floor
    for x, w in ((-40, 0.0), (40, 0.5)):
        flag(pen, x, F - 12, 56, RED, w=26, h=14, wave=pose.get('wave', 0.0) + w)
    merlons(pen, 0, F, 52, 9, 12, 10, STONE)
    corbel(pen, F, 53, STONE, depth=13, brackets=7)
    floor(pen, 53, '#d6cbb6')
    for x in (-28, 28):
        banner(pen, x, F + 15, 16, 30, RED, GOLD, emblem=crossed_arrows)
    # shields between the banners
    pen.path([('M', -6, -70), ('L', 6, -70), ('L', 6, -63), ('C', 6, -58, 0, -55, 0, -55),
              ('C', 0, -55, -6, -58, -6, -63), ('Z',)], GOLD, shade='rad', sw=0.7)
    pen.line([(0, -69), (0, -57)], RED, 1.2)


def hundred_bows_keep(pen, pose):
    shadow(pen, 0, 0, 78)
    # flanking turrets behind the main wall
    for s in (-1, 1):
        x = s * 66
        frustum(pen, x, -116, -4, 15, 17, STONE)
        courses(pen, x, -116, -4, 15, 17, STONE, 7, joints=2, seed=1 if s > 0 else 0)
        window(pen, x, -80, 4, 10, lit='#e9a849')
        cone(pen, x, -116, 19, 34, ROOF_RED, rows=2)
        flag(pen, x, -148, 18, RED, w=18, h=10, wave=pose.get('wave', 0.0) + (0.3 if s > 0 else 0))
    stone_tower(pen, -82, 0, 57, 61, rows=6, seed=1)
    door(pen, 0, rim_y(0, 0, 61, 0) - 1, 20, 30, wood='#6e4326')
    pen.line([(-9, rim_y(0, 0, 61, 0) - 30), (9, rim_y(0, 0, 61, 0) - 30)], GOLD, 1.0)
    for x in (-38, 38):
        window(pen, x, -46, 6, 13, lit='#e9a849')
    # the great banner pole at the back
    flag(pen, 0, F - 14, 66, RED, w=32, h=17, wave=pose.get('wave', 0.0) + 0.6)
    merlons(pen, 0, F, 65, 11, 13, 11, STONE)
    corbel(pen, F, 66, STONE, depth=14, brackets=9)
    pen.path([('M', -66, F + 2)] + [('L', x, rim_y(0, F + 2, 66, x)) for x in range(-60, 61, 10)] + [('L', 66, F + 2)],
             None, stroke=GOLD, sw=0.9, closed=False)
    floor(pen, 66, '#d6cbb6')
    for x in (-34, 0, 34):
        banner(pen, x, F + 16, 16 if x else 20, 30 if x else 36, RED, GOLD, emblem=crossed_arrows)


LINE = {
    (0, 0, 0): archer_post,
    (0, 1, 0): archer_tower,
    (0, 2, 0): marksman_tower,
    (0, 3, 0): frost_archers,
    (0, 4, 0): glacier_bowmen,
    (0, 3, 1): volley_tower,
    (0, 4, 1): hundred_bows_keep,
}


def draw(pen, identity, pose, with_figures=False):
    LINE[identity](pen, pose)
    if with_figures:
        figures(pen, identity)
