"""Build points: the pads ("idle" empty, "build" occupied), the work effects ("build_tower" and
"upgrade"), the progress bar and the range circle."""

import math

from enemy_kit.pen import rotate, translate

from .ink import TPen
from .menu import GOLD, rounded
from .parts import darken, glow, lighten, post, puff, shine, sparkle, star

PAD = dict(w=120, h=80, cx=60, cy=38, rx=48, ry=20, side=9)
MAIN_PAD = dict(w=170, h=112, cx=85, cy=52, rx=72, ry=30, side=13)
STONE_TOP = '#d8cbb2'
STONE_SIDE = '#8f8270'
MAIN_TOP = '#d4cde4'
MAIN_SIDE = '#6a6582'


def pad_pen(p):
    pen = TPen(p['w'], p['h'], 2.4)
    pen.pivot = (p['cx'] / p['w'], p['cy'] / p['h'])  # the middle of the pad's top: where towers stand
    return pen


def slab(pen, p, top, side, rim=None):
    cx, cy, rx, ry, h = p['cx'], p['cy'], p['rx'], p['ry'], p['side']
    pen.ellipse(cx + 3, cy + h + 3, rx + 3, ry + 2, '#000000', shade=None, stroke=None, opacity=0.24)
    k = 0.5523
    pen.path([('M', cx - rx, cy), ('L', cx - rx, cy + h),
              ('C', cx - rx, cy + h + k * ry, cx - k * rx, cy + h + ry, cx, cy + h + ry),
              ('C', cx + k * rx, cy + h + ry, cx + rx, cy + h + k * ry, cx + rx, cy + h), ('L', cx + rx, cy), ('Z',)],
             side, shade='cyl', light=0.25, dark=0.3)
    for u in (-0.62, -0.18, 0.3, 0.74):  # joints in the side
        x = cx + rx * u
        y = cy + ry * math.sqrt(1 - u * u)
        pen.line([(x, y + 2), (x, y + h - 1)], darken(side, 0.35), 0.5, opacity=0.7)
    if rim:
        pen.ellipse(cx, cy, rx, ry, rim, shade='lin', light=0.4, dark=0.3)
        pen.ellipse(cx, cy, rx * 0.87, ry * 0.85, top, shade='rad', light=0.35, dark=0.2, sw=0.7)
    else:
        pen.ellipse(cx, cy, rx, ry, top, shade='rad', light=0.35, dark=0.2)
    shine(pen, cx - rx * 0.38, cy - ry * 0.42, rx * 0.28, ry * 0.18, rot=-8, opacity=0.4)


def marker(pen, p, glint):
    """The empty pad's invitation: a faint gold ring and four notches pointing in."""
    cx, cy, rx, ry = p['cx'], p['cy'], p['rx'] * 0.62, p['ry'] * 0.62
    pen.ellipse(cx, cy, rx, ry, None, stroke=GOLD, sw=0.7, opacity=0.55 + 0.3 * glint)
    for a in (0, 90, 180, 270):
        t = math.radians(a)
        ox, oy = math.cos(t), math.sin(t)
        tip = (cx + ox * rx * 0.7, cy + oy * ry * 0.7)
        base = (cx + ox * rx * 1.25, cy + oy * ry * 1.25)
        nx, ny = -oy * 5, ox * 2.4
        pen.poly([tip, (base[0] + nx, base[1] + ny), (base[0] - nx, base[1] - ny)], GOLD, shade=None,
                 stroke=darken(GOLD, 0.5), sw=0.5, opacity=0.6 + 0.35 * glint)
    if glint > 0.5:
        sparkle(pen, cx + rx * 0.5, cy - ry * 0.6, 4.5, '#fff6c8', 0.9)


def worn(pen, p):
    """Under a tower: the pad's middle scuffed where the walls stand."""
    cx, cy = p['cx'], p['cy']
    pen.ellipse(cx, cy, p['rx'] * 0.7, p['ry'] * 0.66, darken(STONE_TOP, 0.12), shade=None, stroke=None, opacity=0.7)
    for dx, dy in ((-30, 6), (32, 4), (-12, 12)):
        pen.ellipse(cx + dx * p['rx'] / 48, cy + dy * p['ry'] / 20, 3.5, 2, '#9a8f7c', shade=None, sw=0.4)


def pad(main, state, glint=0.0):
    p = MAIN_PAD if main else PAD
    pen = pad_pen(p)
    if main:
        slab(pen, p, MAIN_TOP, MAIN_SIDE, rim=GOLD)
        if state == 'idle':
            star(pen, p['cx'], p['cy'], 16, GOLD, points=8, inner=0.5)
            marker(pen, p, glint)
        else:
            pen.ellipse(p['cx'], p['cy'], p['rx'] * 0.7, p['ry'] * 0.66, darken(MAIN_TOP, 0.12), shade=None,
                        stroke=None, opacity=0.7)
        for a in (200, 250, 290, 340):  # studs on the gold rim
            t = math.radians(a)
            pen.circle(p['cx'] + math.cos(t) * p['rx'] * 0.935, p['cy'] - math.sin(t) * p['ry'] * 0.93, 3,
                       lighten(GOLD, 0.2), sw=0.5)
    else:
        slab(pen, p, STONE_TOP, STONE_SIDE)
        if state == 'idle':
            marker(pen, p, glint)
        else:
            worn(pen, p)
    return pen.svg()


# --- work effects ----------------------------------------------------------------------------

FX = dict(w=160, h=200, foot=176)


def fx_pen():
    pen = TPen(FX['w'], FX['h'], 2.2)
    pen.pivot = (0.5, FX['foot'] / FX['h'])
    pen.push(translate(FX['w'] / 2, FX['foot']))
    return pen


def build_frame(k, n=4):
    """Scaffold, a pile of stones and a hammer striking; dust and sparks at each blow."""
    pen = fx_pen()
    t = k / n
    wood = '#a87a48'
    for x in (-34, 34):
        post(pen, x, 2, x, -82, wood, 3.0)
    post(pen, -38, -78, 38, -78, wood, 2.6)
    post(pen, -36, -40, 36, -40, wood, 2.4)
    post(pen, -34, -6, 34, -42, wood, 1.8)
    # the rising wall inside
    pen.poly([(-26, 0), (-24, -30), (24, -30), (26, 0)], '#c9bca4', shade='cyl', sw=0.9)
    for y in (-10, -20):
        pen.line([(-25, y), (25, y)], '#8f8270', 0.5, opacity=0.7)
    for x, y in ((-14, -34), (0, -36), (14, -34), (-7, -42), (7, -42)):
        pen.ellipse(x, y, 7, 4, '#b8ab93', sw=0.7)
    # the hammer: raised, swinging, striking, recoiling
    ang = [-120, -70, -20, -60][k]
    piv = (20, -56)
    a = math.radians(ang)
    head = (piv[0] + math.cos(a) * 20, piv[1] + math.sin(a) * 20)
    post(pen, piv[0], piv[1], head[0], head[1], '#8a5a34', 2.2)
    pen.push(rotate(ang + 90, about=head))
    pen.poly([(head[0] - 7, head[1] - 4), (head[0] + 7, head[1] - 4), (head[0] + 7, head[1] + 4),
              (head[0] - 7, head[1] + 4)], '#6d7179', shade='lin', sw=0.8)
    pen.pop()
    if k == 2:
        for i in range(5):
            aa = math.radians(-160 + i * 35)
            sparkle(pen, head[0] + math.cos(aa) * 10, head[1] + math.sin(aa) * 8, 4, '#ffe27a', 0.95)
        glow(pen, head[0], head[1], 14, '#ffd76a', 0.6)
    for i in range(3):
        ph = (t + i / 3) % 1.0
        puff(pen, -30 + i * 28, -4 - ph * 30, 6 + 6 * ph, '#e9e1d2', opacity=0.8 * (1 - ph), seed=i + k)
    return pen.svg()


def upgrade_frame(k, n=4):
    """A column of warm light with gold chevrons and motes rising through the tower."""
    pen = fx_pen()
    t = k / n
    glow(pen, 0, -70, 70, '#ffe9a0', opacity=0.35, ry=100)
    pen.ellipse(0, -2, 54, 16, '#fff2b8', shade='soft', stroke=None, light=0.3, opacity=0.7)
    for i in range(3):
        ph = (t + i / 3) % 1.0
        y = -20 - ph * 130
        w = 22 - 6 * ph
        op = 0.9 * math.sin(math.pi * ph) + 0.05
        pts = [(-w, y + 8), (0, y - 4), (w, y + 8), (w, y + 15), (0, y + 3), (-w, y + 15)]
        pen.poly(pts, '#ffd24a', shade='vert', light=0.4, dark=0.1, stroke='#b07712', sw=0.7, opacity=op)
    for i in range(7):
        ph = (t * 1.5 + i / 7) % 1.0
        x = -44 + (i * 37) % 88
        sparkle(pen, x, -8 - ph * 150, 3.5 + 2 * (i % 2), '#fff6c8', 0.95 * (1 - ph))
    return pen.svg()


def progress_frame(w=120, h=22):
    pen = TPen(w, h, 2.0)
    pen.path(rounded(1, 1, w - 1, h - 1, h / 2 - 1), '#1c2433', shade='vert', light=0.15, dark=0.3, stroke=GOLD, sw=1.0)
    pen.path(rounded(4, 4, w - 4, h - 4, h / 2 - 4), '#0e1420', shade=None, stroke=None)
    return pen.svg()


def progress_fill(w=112, h=14):
    pen = TPen(w, h, 1.6)
    pen.path(rounded(0.5, 0.5, w - 0.5, h - 0.5, h / 2 - 0.5), '#7bd44a', shade='vert', light=0.3, dark=0.3,
             stroke='#2e6a1e', sw=0.6)
    pen.path(rounded(3, 2, w - 3, h * 0.45, h * 0.2), '#ffffff', shade=None, stroke=None, opacity=0.35)
    return pen.svg()


def range_circle(size=200):
    """Radius 1 world unit at scale 1 (200 px across): the point scales it by the tower's range."""
    pen = TPen(size, size, 2.0)
    c = size / 2
    pen.circle(c, c, c - 2, '#fff6d8', shade=None, stroke=None, opacity=0.12)
    pen.circle(c, c, c - 8, '#ffffff', shade=None, stroke=None, opacity=0.06)
    pen.circle(c, c, c - 2, None, stroke='#fff6d8', sw=1.2, opacity=0.85)
    for i in range(24):  # a dashed inner ring
        a0 = math.radians(i * 15)
        a1 = math.radians(i * 15 + 8)
        r = c - 9
        pen.line([(c + math.cos(a0) * r, c + math.sin(a0) * r), (c + math.cos(a1) * r, c + math.sin(a1) * r)],
                 '#ffffff', 0.8, opacity=0.5)
    return pen.svg()
