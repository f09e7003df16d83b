"""The radial tower menu: button frame, ring, action icons, tags, board and stat pictures.

Buttons are round gold-rimmed discs in the head-up display's blue; the icon sits on top of the
frame, so every icon carries its own dark outline. States show by shape as well as colour: the
padlock, the check mark, and a greyed picture with a slashed coin when gold is short.
"""

import math

from enemy_kit.pen import rotate, scale, translate

from .ink import TPen
from .parts import darken, glow, lighten, outline_of, shine, sparkle, star

GOLD = '#f0c04a'
NAVY = '#2c4a7a'
GREEN = '#4cc25a'
INK = '#1c2433'


def new(w, h=None, stroke=2.6):
    return TPen(w, h or w, stroke)


def rounded(cmds_x0, y0, x1, y1, r):
    x0 = cmds_x0
    k = r * 0.45
    return [('M', x0 + r, y0), ('L', x1 - r, y0), ('C', x1 - k, y0, x1, y0 + k, x1, y0 + r), ('L', x1, y1 - r),
            ('C', x1, y1 - k, x1 - k, y1, x1 - r, y1), ('L', x0 + r, y1), ('C', x0 + k, y1, x0, y1 - k, x0, y1 - r),
            ('L', x0, y0 + r), ('C', x0, y0 + k, x0 + k, y0, x0 + r, y0), ('Z',)]


def coin(pen, x, y, r, face='#f8c836'):
    pen.circle(x, y, r, '#e6a51f', shade='lin', light=0.45, dark=0.35, stroke='#7f4d06', sw=1.0)
    pen.circle(x, y, r * 0.74, face, shade='rad', light=0.5, dark=0.2, stroke='#b07712', sw=0.7)
    pen.poly([(x - r * 0.3, y + r * 0.38), (x - r * 0.3, y - r * 0.08), (x - r * 0.18, y - r * 0.08),
              (x - r * 0.18, y - r * 0.3), (x + r * 0.18, y - r * 0.3), (x + r * 0.18, y - r * 0.08),
              (x + r * 0.3, y - r * 0.08), (x + r * 0.3, y + r * 0.38)], '#b07712', shade=None, stroke=None)
    shine(pen, x - r * 0.38, y - r * 0.42, r * 0.28, r * 0.15, rot=-38, opacity=0.55)


def poor_badge(pen, x, y, r):
    """A coin struck through: the not-enough-gold mark, readable without colour."""
    pen.circle(x, y, r * 1.18, INK, shade=None, stroke=None, opacity=0.85)
    coin(pen, x, y, r)
    pen.line([(x - r * 0.95, y + r * 0.95), (x + r * 0.95, y - r * 0.95)], '#1c1010', 3.6)
    pen.line([(x - r * 0.95, y + r * 0.95), (x + r * 0.95, y - r * 0.95)], '#e0483a', 2.0)


def button(pen, cx, cy, r):
    pen.circle(cx + 1.5, cy + 3, r, '#000000', shade=None, stroke=None, opacity=0.25)
    pen.circle(cx, cy, r, GOLD, shade='lin', light=0.45, dark=0.4, stroke='#7f5208', sw=1.2)
    pen.circle(cx, cy, r * 0.86, '#3f6fb0', shade='rad', light=0.35, dark=0.45, stroke='#8a5c10', sw=0.9)
    pen.circle(cx, cy, r * 0.86, None, stroke=lighten(NAVY, 0.2), sw=0.5)
    shine(pen, cx - r * 0.34, cy - r * 0.44, r * 0.36, r * 0.17, rot=-32, opacity=0.38)


def arrow_up(pen, cx, cy, s, col=GREEN, bend=0.0):
    """A thick arrow pointing up; bend leans it to the upper left (<0) or upper right (>0)."""
    pen.push(rotate(bend * 32, about=(cx, cy)))
    pts = [(cx, cy - s), (cx + s * 0.78, cy - s * 0.1), (cx + s * 0.32, cy - s * 0.1), (cx + s * 0.32, cy + s * 0.8),
           (cx - s * 0.32, cy + s * 0.8), (cx - s * 0.32, cy - s * 0.1), (cx - s * 0.78, cy - s * 0.1)]
    pen.poly(pts, col, shade='lin', light=0.45, dark=0.3, stroke=darken(col, 0.6), sw=1.4)
    pen.poly([(cx - s * 0.2, cy - s * 0.55), (cx - s * 0.5, cy - s * 0.18), (cx - s * 0.2, cy - s * 0.18)], '#ffffff',
             shade=None, stroke=None, opacity=0.45)
    pen.pop()


def padlock(pen, cx, cy, s):
    pen.path([('M', cx - s * 0.42, cy - s * 0.1), ('L', cx - s * 0.42, cy - s * 0.48),
              ('C', cx - s * 0.42, cy - s * 1.05, cx + s * 0.42, cy - s * 1.05, cx + s * 0.42, cy - s * 0.48),
              ('L', cx + s * 0.42, cy - s * 0.1)], None, stroke='#2a2e36', sw=5.2, closed=False)
    pen.path([('M', cx - s * 0.42, cy - s * 0.1), ('L', cx - s * 0.42, cy - s * 0.48),
              ('C', cx - s * 0.42, cy - s * 1.05, cx + s * 0.42, cy - s * 1.05, cx + s * 0.42, cy - s * 0.48),
              ('L', cx + s * 0.42, cy - s * 0.1)], None, stroke='#c9ced8', sw=3.0, closed=False)
    pen.path(rounded(cx - s * 0.68, cy - s * 0.18, cx + s * 0.68, cy + s * 0.78, s * 0.16), GOLD, shade='lin',
             light=0.4, dark=0.35, stroke='#6e4806', sw=1.3)
    pen.circle(cx, cy + s * 0.2, s * 0.14, '#3a2606', shade=None, stroke=None)
    pen.poly([(cx - s * 0.07, cy + s * 0.24), (cx + s * 0.07, cy + s * 0.24), (cx + s * 0.1, cy + s * 0.55),
              (cx - s * 0.1, cy + s * 0.55)], '#3a2606', shade=None, stroke=None)
    shine(pen, cx - s * 0.4, cy - s * 0.02, s * 0.18, s * 0.08, rot=-20, opacity=0.5)


def check(pen, cx, cy, s, disc='#3aa84a'):
    pen.circle(cx, cy, s, disc, shade='rad', light=0.4, dark=0.3, stroke=darken(disc, 0.6), sw=1.4)
    pts = [(cx - s * 0.5, cy + s * 0.02), (cx - s * 0.14, cy + s * 0.38), (cx + s * 0.52, cy - s * 0.36)]
    pen.line(pts, '#173a1c', 7.0)
    pen.line(pts, '#ffffff', 4.4)
    shine(pen, cx - s * 0.4, cy - s * 0.5, s * 0.34, s * 0.15, rot=-32, opacity=0.4)


def sell_icon(pen, cx, cy, s):
    coin(pen, cx - s * 0.12, cy + s * 0.08, s * 0.62)
    # a curved arrow leaving the coin: gold comes back to the player
    a = [(cx + s * 0.1, cy - s * 0.72), (cx + s * 0.6, cy - s * 0.62), (cx + s * 0.76, cy - s * 0.12)]
    pen.path([('M',) + a[0], ('Q',) + a[1] + a[2]], None, stroke='#173a1c', sw=5.2, closed=False)
    pen.path([('M',) + a[0], ('Q',) + a[1] + a[2]], None, stroke=GREEN, sw=3.2, closed=False)
    tip = (cx + s * 0.8, cy + s * 0.12)
    pen.poly([tip, (cx + s * 0.52, cy - s * 0.2), (cx + s * 1.0, cy - s * 0.22)], GREEN, shade=None,
             stroke='#173a1c', sw=1.0)


def board(pen, w, h):
    pen.path(rounded(4, 6, w - 2, h - 1, 26), '#000000', shade=None, stroke=None, opacity=0.3)
    pen.path(rounded(2, 2, w - 4, h - 5, 26), '#2e4670', shade='vert', light=0.12, dark=0.45, stroke='#101a2c', sw=1.6)
    pen.path(rounded(12, 12, w - 14, h - 15, 18), None, stroke=GOLD, sw=0.7, opacity=0.8)
    pen.path(rounded(18, 16, w - 20, 60, 14), '#ffffff', shade=None, stroke=None, opacity=0.08)
    for x, y in ((12, 12), (w - 14, 12), (12, h - 15), (w - 14, h - 15)):
        pen.circle(x, y, 5, GOLD, light=0.5, dark=0.3, sw=0.6)


def price_tag(pen, w, h):
    pen.path(rounded(2, 3, w - 2, h - 1, h * 0.42), '#000000', shade=None, stroke=None, opacity=0.3)
    pen.path(rounded(2, 1, w - 2, h - 4, h * 0.42), '#243a60', shade='vert', light=0.15, dark=0.35, stroke=GOLD, sw=1.0)
    pen.path(rounded(7, 5, w - 7, h * 0.45, h * 0.2), '#ffffff', shade=None, stroke=None, opacity=0.1)


def ring(pen, c, r_out, r_in):
    mid = (r_out + r_in) / 2
    pen.circle(c, c, mid, None, stroke='#14203a', sw=(r_out - r_in) / 2.6, opacity=0.42)
    pen.circle(c, c, r_out, None, stroke=GOLD, sw=0.9, opacity=0.85)
    pen.circle(c, c, r_in, None, stroke=GOLD, sw=0.6, opacity=0.6)
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        pen.circle(c + math.cos(a) * mid, c + math.sin(a) * mid, 3.4, GOLD, light=0.5, dark=0.3, sw=0.5, opacity=0.9)


def sword(pen, cx, cy, s, rot=-45):
    pen.push(rotate(rot, about=(cx, cy)))
    pen.poly([(cx - s * 0.13, cy + s * 0.25), (cx - s * 0.13, cy - s * 0.68), (cx, cy - s * 0.92), (cx + s * 0.13,
                                                                                                   cy - s * 0.68),
              (cx + s * 0.13, cy + s * 0.25)], '#dfe6ee', shade='lin', light=0.3, dark=0.3, stroke='#2a3240', sw=1.0)
    pen.poly([(cx - s * 0.34, cy + s * 0.22), (cx + s * 0.34, cy + s * 0.22), (cx + s * 0.34, cy + s * 0.34),
              (cx - s * 0.34, cy + s * 0.34)], GOLD, shade='lin', stroke='#6e4806', sw=0.9)
    pen.poly([(cx - s * 0.07, cy + s * 0.34), (cx + s * 0.07, cy + s * 0.34), (cx + s * 0.07, cy + s * 0.7),
              (cx - s * 0.07, cy + s * 0.7)], '#7a4b2a', shade=None, stroke='#3a2010', sw=0.8)
    pen.circle(cx, cy + s * 0.76, s * 0.09, GOLD, sw=0.7)
    pen.pop()


def stat_icon(name, size=50):
    pen = new(size, size, 2.0)
    c = size / 2
    if name == 'damage':
        sword(pen, c, c + 1, size * 0.5, -45)
        sword(pen, c, c + 1, size * 0.5, 45)
    elif name == 'range':
        for r, col in ((0.4, '#e24a3a'), (0.27, '#f4efe6'), (0.14, '#e24a3a')):
            pen.circle(c, c, size * r, col, shade='rad', light=0.3, dark=0.2, stroke='#3a1a14', sw=0.9)
        pen.line([(c + size * 0.38, c - size * 0.38), (c + 1, c - 1)], '#3a2010', 2.6)
        pen.line([(c + size * 0.38, c - size * 0.38), (c + 1, c - 1)], '#c99a5a', 1.4)
        pen.poly([(c + size * 0.44, c - size * 0.44), (c + size * 0.28, c - size * 0.42), (c + size * 0.42, c - size * 0.28)],
                 '#f4efe6', shade=None, stroke='#3a2010', sw=0.6)
    elif name == 'speed':
        pen.circle(c, c + 1, size * 0.36, '#f4efe6', shade='rad', light=0.3, dark=0.2, stroke='#2a3240', sw=1.2)
        pen.circle(c, c + 1, size * 0.36, None, stroke=GOLD, sw=0.7)
        pen.line([(c, c + 1), (c, c - size * 0.22)], '#2a3240', 1.6)
        pen.line([(c, c + 1), (c + size * 0.16, c + size * 0.1)], '#2a3240', 1.6)
        pen.poly([(c - 4, c - size * 0.36 - 1), (c + 4, c - size * 0.36 - 1), (c + 3, c - size * 0.46),
                  (c - 3, c - size * 0.46)], GOLD, shade=None, stroke='#6e4806', sw=0.6)
    else:  # duration: an hourglass with frost-blue sand
        s = size * 0.4
        pen.poly([(c - s * 0.7, c - s), (c + s * 0.7, c - s), (c + s * 0.1, c), (c + s * 0.7, c + s), (c - s * 0.7, c + s),
                  (c - s * 0.1, c)], '#e8f4fb', shade='glass', stroke='#2a3240', sw=1.0)
        pen.poly([(c - s * 0.35, c - s * 0.5), (c + s * 0.35, c - s * 0.5), (c, c - s * 0.05)], '#6fd0ff', shade=None,
                 stroke=None)
        pen.poly([(c - s * 0.55, c + s * 0.85), (c + s * 0.55, c + s * 0.85), (c, c + s * 0.35)], '#6fd0ff', shade=None,
                 stroke=None)
        for y in (c - s, c + s):
            pen.poly([(c - s * 0.9, y - 2.5), (c + s * 0.9, y - 2.5), (c + s * 0.9, y + 2.5), (c - s * 0.9, y + 2.5)],
                     '#9a6a3a', shade='lin', stroke='#3a2010', sw=0.7)
    return pen.svg()
