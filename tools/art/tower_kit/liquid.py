"""Liquid towers (kind 1): a sludge barrel, a tar tank, a venom tank on ever taller stone; the
spray branch turns into an acid fountain and a geyser, the oil branch into a slinger and a works.

pose['shot']: None at rest, else the attack frame 0 (pressure), 1 (the release: the spray or the
jar leaves), 2 (follow-through).
"""

import math

from enemy_kit.pen import translate

from .archer import corbel, stone_tower
from .parts import (RY, box, bricks, cap, courses, darken, door, frustum, gear, glow, lighten, merlons, pipe, post,
                    puff, rim_y, rivets, shadow, shine, sparkle, star, window)
from .vessels import barrel, drip, glass_tank, metal_tank, nozzle, spray

STONE = '#bdb3a6'
MOSS = '#6f9a4a'
SLUDGE = '#86a83a'
TAR = '#cf8a2c'
VENOM = '#9b55d8'
ACID = '#a8e43c'
OIL = '#3b3238'
BRASS = '#c9963e'
COPPER = '#b8743c'
IRON = '#6d7179'

# Where the spray leaves (the release point the code should use as the fire point), per identity.
FIRE = {}


def plinth(pen, top, rxt, rxb, col=STONE, rows=3):
    stone_tower(pen, top, 0, rxt, rxb, col, rows=rows)
    cap(pen, 0, top, rxt + 2, lighten(col, 0.12), light=0.25, dark=0.12)


def shoot(pen, tip, angle, col, pose):
    s = pose.get('shot')
    if s == 1:
        spray(pen, tip[0], tip[1], angle, col, 0.25)
    elif s == 2:
        spray(pen, tip[0], tip[1], angle, col, 0.85)


def sludge_sprayer(pen, pose):
    shadow(pen, 0, 0, 44)
    stone_tower(pen, -56, 0, 32, 37, STONE, rows=4)
    door(pen, 0, rim_y(0, 0, 37, 0) - 1, 12, 18)
    pen.push(translate(0, -14))  # the barrel stands on a stone drum
    cap(pen, 0, -42, 34, lighten(STONE, 0.12), light=0.25, dark=0.12)
    squash = 1.5 if pose.get('shot') == 0 else 0.0
    # the hand pump on the left
    post(pen, -26, -44, -26, -92 + squash * 4, IRON, 2.6)
    post(pen, -34, -92 + squash * 6, -12, -99 + squash * 2, '#8a5a34', 2.4)
    pen.circle(-26, -93 + squash * 4, 2.4, IRON)
    barrel(pen, 4, -92 + squash, -44, 21, liquid=SLUDGE)
    for x, ln in ((-6, 7), (10, 10), (19, 5)):
        drip(pen, x, rim_y(4, -92 + squash, 21, x) - 1, ln, SLUDGE)
    tip = nozzle(pen, 20, -66, -32, 16, BRASS)
    shoot(pen, tip, -32, SLUDGE, pose)
    pen.ellipse(-16, -46, 9, 3, SLUDGE, shade='rad', sw=0.5, opacity=0.9)
    pen.pop()


def tar_sprayer(pen, pose):
    shadow(pen, 0, 0, 46)
    stone_tower(pen, -58, 0, 33, 38, STONE, rows=4)
    door(pen, 0, rim_y(0, 0, 38, 0) - 1, 13, 20)
    cap(pen, 0, -58, 35, lighten(STONE, 0.1), light=0.25, dark=0.12)
    bulge = 1.5 if pose.get('shot') == 0 else 0
    pipe(pen, [(-28, -60), (-28, -96), (-20, -100)], IRON, 3.0)
    metal_tank(pen, 0, -104 - bulge, -60, 23 + bulge * 0.6, COPPER, TAR, level=0.55)
    # a pressure gauge
    pen.circle(-28, -84, 5.5, '#e8e2d4', shade='rad', sw=0.7)
    pen.line([(-28, -84), (-25, -87 + bulge * 4)], '#c0392b', 0.7)
    tip = nozzle(pen, 22, -82, -28, 20, BRASS, 5)
    shoot(pen, tip, -28, TAR, pose)
    drip(pen, 23, -60, 8, TAR)


def venom_sprayer(pen, pose):
    shadow(pen, 0, 0, 48)
    stone_tower(pen, -64, 0, 35, 40, STONE, rows=5)
    window(pen, -16, -36, 5, 11, lit='#b68ae0')
    door(pen, 4, rim_y(0, 0, 40, 4) - 1, 13, 20)
    corbel(pen, -74, 40, STONE, depth=10)
    cap(pen, 0, -74, 40, lighten(STONE, 0.12), light=0.25, dark=0.12)
    t = {None: 0.0, 0: 0.2, 1: 0.45, 2: 0.7}[pose.get('shot')]
    glass_tank(pen, 0, -128, -78, 24, VENOM, level=0.72, band=COPPER, dome=True,
               bubbles=((-0.3, 0.15, 2.2), (0.25, 0.45, 1.6), (0.0, 0.75, 2.6), (0.4, 0.05, 1.4)), t=t)
    pen.circle(0, -143, 3, COPPER)
    tipr = nozzle(pen, 24, -96, -24, 20, BRASS, 4.6)
    tipl = nozzle(pen, -24, -96, -156, 14, BRASS, 4.0)
    shoot(pen, tipr, -24, VENOM, pose)
    if pose.get('shot') in (1, 2):
        spray(pen, tipl[0], tipl[1], -156, VENOM, 0.2 if pose['shot'] == 1 else 0.7, reach=16, n=4)
    glow(pen, 0, -104, 30, VENOM, opacity=0.25)


def acid_fountain(pen, pose):
    shadow(pen, 0, 0, 52)
    stone_tower(pen, -86, 0, 36, 42, '#b9b8a6', rows=6)
    door(pen, 0, rim_y(0, 0, 42, 0) - 1, 14, 22)
    for x in (-18, 18):
        window(pen, x, -42, 5, 12, lit=ACID)
    pen.push(translate(0, -14))  # a taller drum than the level before
    corbel(pen, -80, 44, '#b9b8a6', depth=10)
    # the lower basin, brimming with acid
    frustum(pen, 0, -92, -80, 46, 40, '#cfcab6')
    cap(pen, 0, -92, 46, '#dcd6c2', light=0.2, dark=0.1)
    pen.ellipse(0, -91, 40, 40 * RY * 0.9, ACID, shade='rad', light=0.4, dark=0.2, sw=0.6)
    glow(pen, 0, -92, 40, ACID, opacity=0.35, ry=16)
    # the column and the upper bowl
    frustum(pen, 0, -120, -92, 7, 9, '#cfcab6')
    frustum(pen, 0, -128, -120, 22, 16, '#d8d2be')
    cap(pen, 0, -128, 22, '#e2dcc8', light=0.2, dark=0.1)
    pen.ellipse(0, -127.5, 18, 18 * RY * 0.85, ACID, shade='rad', light=0.4, dark=0.2, sw=0.5)
    # three spouting arcs
    for s in (-1, 1):
        pen.path([('M', s * 16, -127), ('C', s * 28, -140, s * 36, -118, s * 34, -94)], None,
                 stroke=darken(ACID, 0.3), sw=2.2, closed=False, opacity=0.9)
        pen.path([('M', s * 16, -127), ('C', s * 28, -140, s * 36, -118, s * 34, -94)], None,
                 stroke=lighten(ACID, 0.4), sw=1.1, closed=False)
    h = {None: 0, 0: 4, 1: 10, 2: 6}[pose.get('shot')]
    pen.path([('M', -2.5, -128), ('C', -3, -140 - h, 3, -140 - h, 2.5, -128), ('Z',)], lighten(ACID, 0.3),
             shade='vert', sw=0.6)
    glow(pen, 0, -136 - h, 10, ACID, opacity=0.6)
    tip = nozzle(pen, 30, -86, -30, 14, BRASS, 4.4)
    shoot(pen, tip, -30, ACID, pose)
    tip2 = nozzle(pen, -30, -86, -150, 12, BRASS, 4.0)
    if pose.get('shot') in (1, 2):
        spray(pen, tip2[0], tip2[1], -150, ACID, 0.3 if pose['shot'] == 1 else 0.75, reach=16, n=4)
    pen.pop()



def caustic_geyser(pen, pose):
    shadow(pen, 0, 0, 60)
    rock = '#9e9a86'
    # a rugged base of boulders and stone
    for x, y, r in ((-40, -8, 14), (42, -7, 12), (-30, -30, 11), (36, -28, 10)):
        pen.ellipse(x, y, r, r * 0.8, rock, sw=0.8)
    stone_tower(pen, -82, 0, 38, 46, '#b4b09a', rows=6, seed=1)
    for x, y in ((-20, -30), (14, -52), (-6, -70)):
        pen.path([('M', x, y), ('L', x + 5, y + 7), ('L', x + 2, y + 13), ('L', x + 7, y + 20)], None,
                 stroke=ACID, sw=0.9, closed=False, opacity=0.9)
    door(pen, 4, rim_y(0, 0, 46, 4) - 1, 15, 22)
    corbel(pen, -90, 48, '#b4b09a', depth=10)
    merlons(pen, 0, -100, 48, 9, 9, 9, '#b4b09a')
    cap(pen, 0, -100, 48, '#cbc6b0', light=0.2, dark=0.1)
    pen.ellipse(0, -99, 36, 36 * RY * 0.85, ACID, shade='rad', light=0.4, dark=0.25, sw=0.6)
    glow(pen, 0, -104, 46, ACID, opacity=0.35, ry=22)
    # the geyser column
    h = {None: 54, 0: 46, 1: 70, 2: 62}[pose.get('shot')]
    w = 9 if pose.get('shot') != 1 else 11
    pen.path([('M', -w, -100), ('C', -w * 0.7, -100 - h * 0.5, -w * 0.5, -100 - h * 0.85, 0, -100 - h),
              ('C', w * 0.5, -100 - h * 0.85, w * 0.7, -100 - h * 0.5, w, -100), ('Z',)], lighten(ACID, 0.2),
             shade='cyl', light=0.5, dark=0.2, sw=0.8)
    for i, (dx, dy) in enumerate(((-10, -6), (9, -3), (-4, 2), (5, 6))):
        pen.circle(dx, -100 - h + dy, 4.5 - i * 0.5, lighten(ACID, 0.35), sw=0.5)
    glow(pen, 0, -100 - h * 0.6, 24, ACID, opacity=0.45)
    for s in (-1, 1):
        tip = nozzle(pen, s * 34, -86, -26 if s > 0 else -154, 14, BRASS, 4.4)
        if s > 0:
            shoot(pen, tip, -26, ACID, pose)
        elif pose.get('shot') in (1, 2):
            spray(pen, tip[0], tip[1], -154, ACID, 0.3 if pose['shot'] == 1 else 0.75, reach=16, n=4)
    for s in (-1, 1):
        nozzle(pen, s * 20, -70, 150 if s < 0 else 30, 10, BRASS, 3.6)


def oil_jar(pen, x, y, r=7):
    pen.path([('M', x - r * 0.45, y - r * 1.2), ('L', x + r * 0.45, y - r * 1.2), ('L', x + r * 0.45, y - r * 0.8),
              ('C', x + r * 1.2, y - r * 0.6, x + r * 1.2, y + r, x, y + r),
              ('C', x - r * 1.2, y + r, x - r * 1.2, y - r * 0.6, x - r * 0.45, y - r * 0.8), ('Z',)], '#a8683a',
             shade='rad', light=0.35, dark=0.3, sw=0.8)
    pen.path([('M', x - r * 0.75, y - r * 0.1), ('C', x - r * 0.4, y + r * 0.2, x + r * 0.4, y + r * 0.2, x + r * 0.75,
                                                 y - r * 0.1)], None, stroke='#2b2226', sw=1.3, closed=False)
    pen.ellipse(x, y - r * 1.2, r * 0.5, r * 0.18, OIL, shade=None, sw=0.5)


def sling_arm(pen, pivot, angle, length, jar, wood='#8a5a34'):
    a = math.radians(angle)
    end = (pivot[0] + math.cos(a) * length, pivot[1] + math.sin(a) * length)
    post(pen, pivot[0], pivot[1], end[0], end[1], wood, 3.4)
    pen.ellipse(end[0], end[1], 7, 3.5, darken(wood, 0.2), rot=angle, sw=0.7)
    if jar:
        oil_jar(pen, end[0], end[1] - 6, 6.5)
    pen.circle(pivot[0], pivot[1], 3.2, IRON)
    return end


def oil_slinger(pen, pose):
    shadow(pen, 0, 0, 54)
    stone_tower(pen, -74, 0, 38, 43, STONE, rows=5)
    door(pen, -6, rim_y(0, 0, 43, -6) - 1, 13, 20)
    pen.push(translate(0, -18))  # a taller drum than the level before
    # iron-bound timber deck
    frustum(pen, 0, -70, -56, 44, 42, '#7d5434')
    for x in (-30, -10, 10, 30):
        post(pen, x, rim_y(0, -70, 44, x), x, rim_y(0, -56, 42, x), '#5e3d24', 1.6)
    cap(pen, 0, -70, 44, '#a47448', light=0.2, dark=0.12)
    # barrels of oil at the back left
    barrel(pen, -26, -94, -72, 11, wood='#6a4428', liquid=OIL)
    barrel(pen, -10, -88, -70, 9, wood='#6a4428', liquid=OIL)
    # the sling on its frame
    post(pen, 6, -72, 16, -104, '#6e4a2a', 3.0)
    post(pen, 28, -72, 16, -104, '#6e4a2a', 3.0)
    s = pose.get('shot')
    angle = {None: -160, 0: -172, 1: -62, 2: -48}[s]
    sling_arm(pen, (16, -104), angle, 30, jar=s in (None, 0))
    if s == 1:
        oil_jar(pen, 36, -146, 6.5)
    for x in (-40, 40):
        pen.ellipse(x, -4, 10, 3, OIL, shade='rad', sw=0.4, opacity=0.9)
    drip(pen, 38, -58, 8, OIL)
    pen.pop()



def grease_works(pen, pose):
    shadow(pen, 0, 0, 62)
    brick = '#b4674a'
    # chimney at the back left with its smoke
    box(pen, -34, 16, -150, -60, '#9a5a42', depth=6)
    bricks(pen, -42, -26, -150, -60, '#9a5a42', 10, per_row=2)
    pen.poly([(-44, -150), (-24, -150), (-24, -156), (-44, -156)], '#5c5f66', shade='vert', sw=0.8)
    w = pose.get('wave', 0.0)
    for i, (dx, dy, r) in enumerate(((0, -166, 7), (6, -178, 9), (2, -192, 10))):
        puff(pen, -34 + dx + 3 * math.sin(w * 6.28 + i), dy, r, '#8e8a90', opacity=0.75 - i * 0.15, seed=i)
    box(pen, 0, 88, -70, 0, brick, depth=12)
    bricks(pen, -44, 44, -70, 0, brick, 6, per_row=5)
    door(pen, 0, -1, 16, 24, wood='#5b5f66', frame='#c9c0b0')
    # hazard stripes along the top edge
    for i in range(11):
        x = -44 + i * 8
        pen.poly([(x, -70), (x + 4, -70), (x + 8, -64), (x + 4, -64)], '#f2c230' if i % 2 == 0 else '#2b2b30',
                 shade=None, stroke=None)
    pen.line([(-44, -64), (44, -64)], '#2b2b30', 0.6)
    # the oil tank on the right
    metal_tank(pen, 30, -112, -74, 15, IRON, '#c89a3a', level=0.7, dome=True)
    pipe(pen, [(16, -90), (2, -90), (2, -80)], IRON, 3.2)
    gear(pen, -12, -92, 11, 9, BRASS, rot=pose.get('gear', 0.0))
    gear(pen, 4, -98, 7, 7, '#a8a08a', rot=-pose.get('gear', 0.0) * 1.3)
    post(pen, -20, -78, -4, -118, '#5c5f66', 3.0)
    post(pen, 10, -78, -4, -118, '#5c5f66', 3.0)
    s = pose.get('shot')
    angle = {None: -165, 0: -176, 1: -60, 2: -46}[s]
    sling_arm(pen, (-4, -118), angle, 34, jar=s in (None, 0), wood='#6d7179')
    if s == 1:
        oil_jar(pen, 20, -162, 7)
    for x in (-50, 48):
        pen.ellipse(x, -3, 12, 3.5, OIL, shade='rad', sw=0.4, opacity=0.9)


LINE = {
    (1, 0, 0): sludge_sprayer,
    (1, 1, 0): tar_sprayer,
    (1, 2, 0): venom_sprayer,
    (1, 3, 0): acid_fountain,
    (1, 4, 0): caustic_geyser,
    (1, 3, 1): oil_slinger,
    (1, 4, 1): grease_works,
}


def draw(pen, identity, pose, with_figures=False):
    LINE[identity](pen, pose)
