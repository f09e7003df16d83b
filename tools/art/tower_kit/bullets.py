"""Projectiles: small, bright, readable against grass. Arrows, bolts and rockets point right (the
code turns them along their flight); bombs and bottles are drawn upright. Pivot: the centre."""

import math

from .ink import TPen
from .liquid import oil_jar
from .parts import darken, glow, lighten, sparkle


def pen_of(w, h, stroke=1.4):
    return TPen(w, h, stroke)


def arrow(frost=False, stuck=False):
    w, h = 36, 12
    pen = pen_of(w, h)
    cy = h / 2
    shaft = '#8fb8d8' if frost else '#9a6a3a'
    head = '#c8f4ff' if frost else '#d3d9de'
    tip_x = 33 if not stuck else 24
    if frost and not stuck:
        glow(pen, 30, cy, 8, '#8fe6ff', opacity=0.8)
        for x in (14, 20):
            sparkle(pen, x, cy - 3.5, 2.2, '#dff8ff', 0.9)
    # fletching at the back
    for s in (-1, 1):
        pen.poly([(3, cy + s * 0.6), (1, cy + s * 4.4), (8, cy + s * 4.4), (11, cy + s * 0.6)],
                 '#e8f6ff' if frost else '#f1ece0', shade=None, sw=0.6)
    pen.line([(1, cy), (tip_x - 5, cy)], darken(shaft, 0.5), 2.6)
    pen.line([(1, cy), (tip_x - 5, cy)], shaft, 1.4)
    pen.poly([(4, cy + 4), (6, cy), (4, cy - 4)], '#d0483a' if not frost else '#5aa8e8', shade=None, stroke=None,
             opacity=0.9)
    if stuck:
        # the head is in the ground: a tuft of earth where it went in
        for dx, dy, r in ((0, 0, 3.4), (-2, 2.5, 2.4), (-1.5, -2.8, 2.2), (2, 2, 2.0)):
            pen.circle(tip_x - 4 + dx, cy + dy, r, '#8a6a44', shade='rad', light=0.3, dark=0.2, sw=0.5)
    else:
        pen.poly([(tip_x - 7, cy - 3.6), (tip_x + 1, cy), (tip_x - 7, cy + 3.6), (tip_x - 5.5, cy)], head,
                 shade='lin', light=0.3, dark=0.3, stroke=darken(head, 0.6), sw=0.7)
    return pen.svg()


def phoenix_bolt():
    """A fire bolt: a white-hot head, a flame tapering back to the left."""
    w, h = 36, 20
    pen = pen_of(w, h)
    cy = h / 2
    glow(pen, 26, cy, 12, '#ff9a30', opacity=0.85)
    pen.path([('M', 2, cy), ('C', 10, cy - 8, 22, cy - 7, 30, cy - 5), ('C', 35, cy - 3, 35, cy + 3, 30, cy + 5),
              ('C', 22, cy + 7, 10, cy + 8, 2, cy), ('Z',)], '#f0602a', shade='lin', light=0.3, dark=0.2,
             stroke='#a03010', sw=0.7)
    pen.path([('M', 10, cy), ('C', 16, cy - 4, 24, cy - 4, 29, cy - 3), ('C', 32, cy - 1, 32, cy + 1, 29, cy + 3),
              ('C', 24, cy + 4, 16, cy + 4, 10, cy), ('Z',)], '#ffb43c', shade=None, stroke=None)
    pen.circle(28, cy, 3.4, '#fff6c8', shade=None, stroke=None)
    return pen.svg()


def bomb():
    w = h = 24
    pen = pen_of(w, h)
    pen.circle(11, 14, 8.5, '#3a3e46', shade='rad', light=0.45, dark=0.3, stroke='#14161a', sw=0.9)
    pen.poly([(14, 5), (19, 5), (19, 8.5), (14, 8.5)], '#7a7f88', shade='lin', stroke='#14161a', sw=0.7)
    pen.path([('M', 17, 5), ('C', 18, 2, 20, 2.5, 21, 1.5)], None, stroke='#c9a36a', sw=1.0, closed=False)
    glow(pen, 21, 1.8, 4.5, '#ffb340', opacity=0.9)
    sparkle(pen, 21, 1.8, 2.8, '#fff6c8', 1.0)
    pen.ellipse(8, 10.5, 2.6, 1.6, '#ffffff', rot=-35, shade=None, stroke=None, opacity=0.5)
    return pen.svg()


def rocket():
    w, h = 40, 16
    pen = pen_of(w, h)
    cy = h / 2
    glow(pen, 5, cy, 7, '#ffa040', opacity=0.9)
    pen.path([('M', 8, cy - 2.5), ('C', 3, cy - 2, 0, cy, 0, cy), ('C', 0, cy, 3, cy + 2, 8, cy + 2.5), ('Z',)],
             '#ffd86a', shade=None, stroke='#e07a1e', sw=0.5)
    for s in (-1, 1):
        pen.poly([(9, cy + s * 2.5), (6, cy + s * 6.5), (13, cy + s * 6.5), (16, cy + s * 2.5)], '#c23d36', shade=None,
                 sw=0.6)
    pen.capsule((9, cy), (31, cy), 3.4, 3.4, '#f1ece2', sw=0.8)
    pen.line([(20, cy - 3.4), (20, cy + 3.4)], '#c23d36', 2.0)
    pen.poly([(30, cy - 3.6), (38, cy), (30, cy + 3.6)], '#c23d36', shade='rad', sw=0.7)
    return pen.svg()


def bottle(liquid, frost=False):
    w, h = 22, 28
    pen = pen_of(w, h)
    cx = 11
    glow(pen, cx, 18, 10, liquid, opacity=0.5)
    pen.circle(cx, 18, 8, lighten(liquid, 0.65), shade='glass', stroke=darken(liquid, 0.55), sw=0.9)
    pen.path([('M', cx - 7.6, 19), ('C', cx - 7.4, 27, cx + 7.4, 27, cx + 7.6, 19), ('Z',)], liquid, shade='rad',
             stroke=None)
    pen.poly([(cx - 2.6, 5), (cx + 2.6, 5), (cx + 2.6, 11), (cx - 2.6, 11)], lighten(liquid, 0.65), shade='glass',
             stroke=darken(liquid, 0.55), sw=0.8)
    pen.poly([(cx - 3.2, 2), (cx + 3.2, 2), (cx + 3.2, 5.5), (cx - 3.2, 5.5)], '#8a5a34', shade='lin', sw=0.6)
    pen.ellipse(cx - 3, 15, 1.8, 2.6, '#ffffff', rot=20, shade=None, stroke=None, opacity=0.6)
    if frost:
        for a in (0, 60, 120):
            t = math.radians(a)
            pen.line([(cx - math.cos(t) * 4, 20 - math.sin(t) * 4), (cx + math.cos(t) * 4, 20 + math.sin(t) * 4)],
                     '#ffffff', 0.9)
    else:
        for dx, dy, r in ((-2.5, 21, 1.4), (2, 23, 1.0)):
            pen.circle(cx + dx, dy, r, lighten(liquid, 0.6), shade=None, stroke=None)
    return pen.svg()


def oil_bottle():
    w, h = 24, 26
    pen = pen_of(w, h)
    oil_jar(pen, 12, 15, 8)
    return pen.svg()


ALL = {
    'arrow': lambda: arrow(),
    'arrow_stuck': lambda: arrow(stuck=True),
    'frost_arrow': lambda: arrow(frost=True),
    'frost_arrow_stuck': lambda: arrow(frost=True, stuck=True),
    'phoenix_bolt': phoenix_bolt,
    'bomb': bomb,
    'rocket': rocket,
    'slow_bottle': lambda: bottle('#8fdc3c'),
    'frozen_bottle': lambda: bottle('#6fd0ff', frost=True),
    'oil_bottle': oil_bottle,
}
