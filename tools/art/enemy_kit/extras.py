"""The enemies' small extras: the health bar, the gem icon of the floating gem text, and the burst
of Mossmother's heal (with its own controller)."""

import json
import math
import os

from .parts import sparkle
from .pen import Pen, darken, lighten

HEAL_FRAMES = 6
HEAL_SECONDS = 0.8
HEAL_SIZE = 320  # px: the burst reaches about 1.5 world units around her


def _write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)


def rounded_rect(x, y, w, h, r):
    k = 0.5523 * r
    return [('M', x + r, y), ('L', x + w - r, y), ('C', x + w - r + k, y, x + w, y + r - k, x + w, y + r),
            ('L', x + w, y + h - r), ('C', x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h),
            ('L', x + r, y + h), ('C', x + r - k, y + h, x, y + h - r + k, x, y + h - r),
            ('L', x, y + r), ('C', x, y + r - k, x + r - k, y, x + r, y), ('Z',)]


def health_frame():
    # 64 × 12: a dark trough with a light rim; the fill sits 2 px inside it
    pen = Pen(64, 12, 1.0)
    pen.path(rounded_rect(0.5, 0.5, 63, 11, 4), '#2a2230', shade='lin', light=0.1, dark=0.3, stroke='#f4efe6', sw=1.0)
    pen.path(rounded_rect(2, 2, 60, 8, 2.5), '#120e16', shade=None, stroke=None, opacity=0.9)
    return pen.svg()


def health_fill():
    # 60 × 8, flat green with a lighter top band; drawn left to right by the fill amount
    pen = Pen(60, 8, 1.0)
    pen.path(rounded_rect(0, 0, 60, 8, 2.5), '#49c23a', shade='lin', light=0.25, dark=0.2, stroke=None)
    pen.path(rounded_rect(1.5, 1, 57, 2.6, 1.3), '#ffffff', shade=None, stroke=None, opacity=0.35)
    return pen.svg()


def gem_icon():
    # 28 × 28 cut gem, lit from the top left
    pen = Pen(28, 28, 1.0)
    c = '#3fb6ff'
    top, mid, bot = 5.0, 11.0, 25.0
    pen.poly([(7, top), (21, top), (26, mid), (14, bot), (2, mid)], c, shade='lin', light=0.35, dark=0.3,
             stroke=darken(c, 0.55), sw=1.2)
    pen.poly([(7, top), (14, top), (10.5, mid), (2, mid)], lighten(c, 0.55), shade=None, stroke=None)
    pen.poly([(14, top), (21, top), (17.5, mid), (10.5, mid)], lighten(c, 0.3), shade=None, stroke=None)
    pen.poly([(21, top), (26, mid), (17.5, mid)], c, shade=None, stroke=None)
    pen.poly([(2, mid), (10.5, mid), (14, bot)], lighten(c, 0.15), shade=None, stroke=None)
    pen.poly([(17.5, mid), (26, mid), (14, bot)], darken(c, 0.3), shade=None, stroke=None)
    pen.poly([(7, top), (21, top), (26, mid), (14, bot), (2, mid)], 'none', shade=None, stroke=darken(c, 0.55),
             sw=1.2)
    sparkle(pen, 7.5, 8, 3.2, '#ffffff')
    return pen.svg()


def heal_frame(k):
    """Rings of green light spreading out, with rising crosses and leaves."""
    pen = Pen(HEAL_SIZE, HEAL_SIZE, 1.0)
    if k >= HEAL_FRAMES:
        return pen.svg()  # empty: the effect rests invisible between heals
    t = k / (HEAL_FRAMES - 1)
    cx = cy = HEAL_SIZE / 2
    g = '#9dff5a'
    fade = 1.0 - t * 0.85
    r = 30 + 120 * math.sqrt(t)
    pen.ellipse(cx, cy, r, r * 0.55, g, shade='glow', stroke=None, opacity=0.35 * fade)
    pen.ellipse(cx, cy, r, r * 0.55, 'none', shade=None, stroke=lighten(g, 0.4), sw=4 - 2.5 * t, opacity=0.9 * fade)
    if t > 0.15:
        r2 = r * 0.65
        pen.ellipse(cx, cy, r2, r2 * 0.55, 'none', shade=None, stroke=g, sw=2.5 - 1.5 * t, opacity=0.7 * fade)
    for i in range(8):
        a = 2 * math.pi * (i / 8 + 0.06)
        d = r * (0.55 + 0.25 * (i % 2))
        x, y = cx + math.cos(a) * d, cy + math.sin(a) * d * 0.55 - 40 * t
        s = 7 - 3 * t
        if i % 2 == 0:
            pen.path([('M', x - s * 0.35, y - s), ('L', x + s * 0.35, y - s), ('L', x + s * 0.35, y - s * 0.35),
                      ('L', x + s, y - s * 0.35), ('L', x + s, y + s * 0.35), ('L', x + s * 0.35, y + s * 0.35),
                      ('L', x + s * 0.35, y + s), ('L', x - s * 0.35, y + s), ('L', x - s * 0.35, y + s * 0.35),
                      ('L', x - s, y + s * 0.35), ('L', x - s, y - s * 0.35), ('L', x - s * 0.35, y - s * 0.35)],
                     '#d8ff9a', shade=None, stroke='#3f8a1e', sw=1.0, opacity=fade)
        else:
            pen.path([('M', x, y - s), ('Q', x + s, y, x, y + s), ('Q', x - s, y, x, y - s)], '#6fcf4a', shade='lin',
                     stroke='#2f6a1a', sw=0.9, opacity=fade)
    return pen.svg()


def heal_controller():
    frames = ['Enemies/enemy_21_heal_%d' % k for k in range(HEAL_FRAMES)]
    return {'default': 'idle',
            'states': [{'name': 'idle', 'frames': ['Enemies/enemy_21_heal_none'], 'length': 1, 'loop': True},
                       {'name': 'buff', 'frames': frames, 'length': HEAL_SECONDS, 'next': 'idle'}]}


def write_extras(assets):
    sprites = os.path.join(assets, 'Sprites', 'Enemies')
    _write(os.path.join(sprites, 'healthbar_frame.svg'), health_frame())
    _write(os.path.join(sprites, 'healthbar_fill.svg'), health_fill())
    _write(os.path.join(sprites, 'gem_small.svg'), gem_icon())


def write_heal(assets):
    folder = os.path.join(assets, 'Sprites', 'Enemies')
    for k in range(HEAL_FRAMES):
        _write(os.path.join(folder, 'enemy_21_heal_%d.svg' % k), heal_frame(k))
    _write(os.path.join(folder, 'enemy_21_heal_none.svg'), heal_frame(HEAL_FRAMES))
    _write(os.path.join(assets, 'Animations', 'enemy_21_heal.json'), json.dumps(heal_controller(), indent=1) + '\n')
