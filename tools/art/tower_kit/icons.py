"""Button pictures: every tower identity as a 100 px icon (plain and not-enough-gold), the upgrade
and sale pictures, and the main towers' mode pictures (plain and the mode in force)."""

import math

from enemy_kit.pen import rotate, scale, translate

from . import archer, artillery, lightning, liquid, mains
from .frame import icon_pen
from .ink import TPen
from .menu import GOLD, GREEN, INK, arrow_up, check, coin, new, padlock, poor_badge, sell_icon
from .parts import darken, glow, gear, lighten, outline_of, puff, shine, sparkle, star, zigzag

KINDS = {0: archer, 1: liquid, 2: lightning, 3: artillery}
BRANCH_ARROW = {0: '#5aa8ff', 1: '#ff9a3a'}  # the left fork in blue, the right fork in orange


def draw_identity(pen, identity):
    k, level, branch = identity
    if level == 5:
        mains.draw(pen, identity, {})
    else:
        KINDS[k].draw(pen, identity, {}, with_figures=True)


def tower_icon(identity, poor=False, size=100):
    k, level, branch = identity
    main = level == 5
    probe = TPen(10, 10)
    draw_identity(probe, identity)
    pen, s = icon_pen(probe.box, size)
    pen.stroke_px = max(2.4, 1.8 / s)  # outlines about 2 px whatever the shrink
    draw_identity(pen, identity)
    pen.pop()
    pen.pop()
    if level >= 1 and not main:
        col = BRANCH_ARROW[branch] if level >= 3 else GREEN
        pen.circle(18, 20, 15, INK, shade=None, stroke=None, opacity=0.75)
        arrow_up(pen, 18, 21, 11, col, bend=0 if level < 3 else (-1 if branch == 0 else 1))
    if poor:
        pen.grey_all()
        poor_badge(pen, size - 19, size - 19, 14)
    return pen.svg()


def upgrade_icon(branch=None, poor=False, size=100):
    pen = new(size)
    col = GREEN if branch is None else BRANCH_ARROW[branch]
    bend = 0 if branch is None else (-1 if branch == 0 else 1)
    arrow_up(pen, size / 2, size / 2 + 2, size * 0.38, col, bend=bend)
    if branch is not None:
        for i in range(3):
            sparkle(pen, size * (0.7 if branch == 0 else 0.3), size * (0.25 + 0.12 * i), 4 - i, '#ffffff', 0.8)
    if poor:
        pen.grey_all()
        poor_badge(pen, size - 19, size - 19, 14)
    return pen.svg()


def sell_picture(size=100):
    pen = new(size)
    sell_icon(pen, size / 2 - 2, size / 2 + 4, size * 0.42)
    return pen.svg()


def lock_picture(size=100):
    pen = new(size)
    pen.circle(size / 2, size / 2, size * 0.42, '#3a4250', shade='rad', light=0.2, dark=0.3, stroke=None, opacity=0.8)
    padlock(pen, size / 2, size / 2 + 4, size * 0.36)
    return pen.svg()


def confirm_picture(main=False, size=100):
    pen = new(size)
    if main:
        glow(pen, size / 2, size / 2, size * 0.48, '#ffd76a', opacity=0.7)
        check(pen, size / 2, size / 2, size * 0.36, disc='#e0a82a')
        for x, y, r in ((0.2, 0.2, 6), (0.82, 0.26, 5), (0.78, 0.82, 4)):
            sparkle(pen, size * x, size * y, r, '#fff6c8', 0.95)
    else:
        check(pen, size / 2, size / 2, size * 0.38)
    return pen.svg()


# --- main tower modes ------------------------------------------------------------------------

def _bird(pen, c, s, col='#ff8a2a'):
    """A phoenix in flight, wings raised."""
    for sgn in (-1, 1):
        pen.path([('M', c, c), ('C', c + sgn * s * 0.3, c - s * 0.5, c + sgn * s * 0.8, c - s * 0.7, c + sgn * s * 1.0,
                                 c - s * 0.55),
                  ('C', c + sgn * s * 0.8, c - s * 0.3, c + sgn * s * 0.6, c - s * 0.05, c + sgn * s * 0.2, c + s * 0.15),
                  ('Z',)], col, shade='lin', light=0.5, dark=0.25, sw=1.0)
    pen.ellipse(c, c + s * 0.1, s * 0.18, s * 0.32, '#ffcf4a', sw=0.9)
    pen.path([('M', c - s * 0.12, c + s * 0.35), ('L', c, c + s * 0.9), ('L', c + s * 0.12, c + s * 0.35), ('Z',)],
             '#e8502a', shade=None, sw=0.8)
    pen.circle(c, c - s * 0.28, s * 0.13, '#ffcf4a', sw=0.8)


def _badge_play(pen, x, y, r, on):
    """Small round badge: a play triangle (switch on) or a pause (switch off)."""
    pen.circle(x, y, r, INK, shade=None, stroke=None, opacity=0.85)
    if on:
        pen.poly([(x - r * 0.35, y - r * 0.5), (x + r * 0.55, y), (x - r * 0.35, y + r * 0.5)], GREEN, shade=None,
                 stroke='#0e2a12', sw=0.8)
    else:
        for dx in (-0.28, 0.28):
            pen.poly([(x + r * dx - r * 0.14, y - r * 0.48), (x + r * dx + r * 0.14, y - r * 0.48),
                      (x + r * dx + r * 0.14, y + r * 0.48), (x + r * dx - r * 0.14, y + r * 0.48)], '#ff6a55',
                     shade=None, stroke='#3a0e0a', sw=0.8)


def _active_ring(pen, size):
    glow(pen, size / 2, size / 2, size * 0.5, '#ffe27a', opacity=0.55)
    pen.circle(size / 2, size / 2, size * 0.44, None, stroke=GOLD, sw=1.6)
    star(pen, size * 0.82, size * 0.18, 9, '#ffe27a', sw=0.8)


def mode_picture(name, active=False, size=100):
    pen = new(size)
    c = size / 2
    if active:
        _active_ring(pen, size)
    if name in ('phoenix_stop', 'phoenix_go'):
        _bird(pen, c, size * 0.36)
        _badge_play(pen, size * 0.78, size * 0.78, 13, name.endswith('go'))
    elif name in ('thunder_stop', 'thunder_go'):
        pen.circle(c, c - 4, size * 0.22, '#9aa0b4', sw=1.0)
        pen.circle(c - 14, c + 2, size * 0.16, '#8a90a8', sw=1.0)
        pen.circle(c + 14, c + 2, size * 0.17, '#8a90a8', sw=1.0)
        zigzag(pen, [(c + 2, c + 8), (c - 6, c + 22), (c + 4, c + 22), (c - 4, c + 38)], '#7fd6ff', 2.2)
        _badge_play(pen, size * 0.78, size * 0.78, 13, name.endswith('go'))
    elif name in ('alchemy_slow', 'alchemy_frozen'):
        liq = '#8fdc3c' if name.endswith('slow') else '#6fd0ff'
        pen.circle(c, c + 8, size * 0.27, lighten(liq, 0.6), shade='glass', stroke=darken(liq, 0.55), sw=1.2)
        pen.path([('M', c - size * 0.25, c + 10), ('C', c - size * 0.25, c + size * 0.42, c + size * 0.25, c + size * 0.42,
                                                   c + size * 0.25, c + 10), ('Z',)], liq, shade='rad', stroke=None)
        pen.poly([(c - 6, c - size * 0.36), (c + 6, c - size * 0.36), (c + 6, c - size * 0.16), (c - 6, c - size * 0.16)],
                 lighten(liq, 0.6), shade='glass', stroke=darken(liq, 0.55), sw=1.0)
        pen.ellipse(c, c - size * 0.37, 8, 3.5, '#8a5a34', sw=0.8)
        if name.endswith('frozen'):
            for a in (0, 60, 120):
                t = math.radians(a)
                pen.line([(c - math.cos(t) * 11, c + 16 - math.sin(t) * 11), (c + math.cos(t) * 11, c + 16 + math.sin(t) * 11)],
                         '#ffffff', 1.6)
        else:
            for dx, dy, r in ((-8, 14, 3), (6, 20, 2.2), (2, 8, 1.8)):
                pen.circle(c + dx, c + dy, r, '#e8ffc8', shade=None, stroke=None)
    elif name == 'autobot_mine':
        pen.circle(c, c + 6, size * 0.26, '#8a929e', sw=1.2)
        pen.ellipse(c, c + 6 - size * 0.05, size * 0.22, size * 0.14, '#b4bcc6', shade='rad', sw=0.8)
        pen.circle(c, c - size * 0.06, 6, '#e8503a', sw=0.8)
        glow(pen, c, c - size * 0.06, 14, '#ff6a4a', 0.6)
        for i in range(4):
            a = math.radians(45 + 90 * i)
            pen.line([(c + math.cos(a) * size * 0.22, c + 6 + math.sin(a) * size * 0.22),
                      (c + math.cos(a) * size * 0.32, c + 6 + math.sin(a) * size * 0.32)], '#f2c230', 2.4)
    elif name == 'autobot_octo':
        from .artillery import octobot
        octobot(pen, c, c - 2, size * 0.26)
    elif name == 'autobot_trap':
        pen.ellipse(c, c + 16, size * 0.38, size * 0.12, '#5c6068', sw=1.0)
        for i in range(5):
            x = c - size * 0.28 + i * size * 0.14
            pen.poly([(x - 5, c + 16), (x, c - 14 + (i % 2) * 8), (x + 5, c + 16)], '#dfe6ee', shade='lin',
                     stroke='#2a3240', sw=0.9)
    elif name == 'autobot_sentinel':
        from .artillery import pull_bot
        pull_bot(pen, c, c + 2, size * 0.24, body='#e8a030', claws=False)
        for i in range(3):
            pen.line([(c - size * 0.42 + i * 5, c - 4 + i * 6), (c - size * 0.3 + i * 5, c - 4 + i * 6)], '#ffffff', 1.2,
                     opacity=0.8)
    elif name == 'autobot_rally':
        pen.line([(c - 10, c + size * 0.36), (c - 10, c - size * 0.36)], '#3a2010', 3.4)
        pen.line([(c - 10, c + size * 0.36), (c - 10, c - size * 0.36)], '#c99a5a', 1.8)
        pen.path([('M', c - 9, c - size * 0.34), ('C', c + 4, c - size * 0.4, c + 10, c - size * 0.24, c + size * 0.34,
                                                   c - size * 0.3),
                  ('L', c + size * 0.24, c - size * 0.14), ('L', c + size * 0.34, c + 2),
                  ('C', c + 8, c + 6, c + 2, c - 8, c - 9, c - 4), ('Z',)], '#3fb5a8', shade='lin', sw=1.0)
        pen.ellipse(c - 10, c + size * 0.37, 12, 4, '#000000', shade=None, stroke=None, opacity=0.3)
    return pen.svg()


MODES = {
    # main tower id: the pictures of its mode buttons, in button order
    0: ['phoenix_stop'],
    1: ['alchemy_slow', 'alchemy_frozen'],
    2: ['thunder_stop'],
    3: ['autobot_mine', 'autobot_octo', 'autobot_trap', 'autobot_sentinel', 'autobot_rally'],
}
# activeOptionSprite of the two switches: shown while automatic use is off (pressing turns it on)
SWITCH_OFF = {0: 'phoenix_go', 2: 'thunder_go'}
