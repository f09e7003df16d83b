#!/usr/bin/env python3
"""Writes the art of the battle effects and their animation controllers.

    tools/art/effects.py              # everything, into assets/
    tools/art/effects.py --assets DIR # somewhere else (to look at it before committing)

Sprites (assets/Sprites/…, names without .svg), all centred (pivot in the middle):
  Effects/status_N_<state>_F      statuses riding on a unit; controllers Animations/status_N.json
  Effects/explosion_N_<state>_F   blasts, flashes, the oil puddle; controllers Animations/explosion_N.json
  Effects/bolt_F, Effects/beam_F  line sprites stretched along lightning bolts and beams
  Effects/zap_glow                the glow at both ends of a beam
  Bullets/pull_bot_<state>_F      the artillery's pulling bot; controller Animations/pull_bot.json
  Bullets/bot_hand, Effects/bot_arm   its grabbing hand and the arm line's sprite

100 px of art is one world unit. See docs/art-effects.md.
"""

import argparse
import json
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tower_kit.ink import TPen, darken, lighten  # noqa: E402
from tower_kit.parts import glow, sparkle, zigzag  # noqa: E402


def pen(w, h):
    p = TPen(w, h, 1.6)
    return p


# ---- statuses -------------------------------------------------------------------------------------

def frost_shards(phase, tint='#bfe9ff', dark=False):
    """Slow: a ring of frost shards circling the unit's feet (drawn at half scale by the status)."""
    p = pen(140, 100)
    cx, cy = 70, 62
    glow(p, cx, cy, 56, '#6fc8ff' if not dark else '#6a5a44', opacity=0.45, ry=26)
    for i in range(6):
        a = (i / 6.0 + phase) * 2 * math.pi
        x, y = cx + 48 * math.cos(a), cy + 20 * math.sin(a)
        h = 16 + 5 * math.sin(a * 2 + phase * 6)
        col = tint if not dark else '#4a3a2a'
        p.poly([(x - 5, y), (x, y - h), (x + 5, y), (x, y + 4)], col, shade='lin', light=0.4, dark=0.3,
               stroke=darken(col, 0.55), sw=1.0)
        if not dark:
            sparkle(p, x + 3, y - h + 3, 3.2, '#ffffff', 0.9)
        else:
            p.ellipse(x, y + 6, 4, 2.4, '#2a2016', shade=None, stroke=None, opacity=0.7)
    return p.svg()


def ice_block(stage):
    """Freeze: an ice block forming (stage 0-2), standing (3), breaking apart (4-7)."""
    p = pen(160, 200)
    cx, base = 80, 182
    p.ellipse(cx, base, 56, 12, '#000000', shade=None, stroke=None, opacity=0.22)
    if stage <= 3:
        grow = min(1.0, (stage + 1) / 3.0)
        top = base - 150 * grow
        body = [(cx - 56, base - 6), (cx - 62, base - 70 * grow), (cx - 36, top), (cx + 30, top - 8),
                (cx + 60, base - 80 * grow), (cx + 54, base - 4)]
        p.poly(body, '#a8e4ff', shade='lin', light=0.5, dark=0.25, stroke='#3f86b8', sw=2.4, opacity=0.78)
        p.poly([(cx - 40, base - 20), (cx - 44, base - 60 * grow), (cx - 26, top + 16)], '#ffffff',
               shade=None, stroke=None, opacity=0.45)
        for dx, dy in ((20, 40), (-14, 90), (30, 110)):
            if base - dy * grow > top:
                p.line([(cx + dx - 8, base - dy * grow), (cx + dx + 6, base - dy * grow - 10)], '#e8fbff', 2.0,
                       opacity=0.8)
        sparkle(p, cx + 22, top + 10, 7, '#ffffff', 0.95)
    else:
        k = (stage - 3) / 4.0
        rnd = random.Random(7)
        for i in range(9):
            a = rnd.uniform(-math.pi, 0)
            d = 20 + 90 * k * rnd.uniform(0.6, 1.2)
            x, y = cx + d * math.cos(a), base - 70 + d * math.sin(a) + 120 * k * k
            s = 18 * (1 - 0.5 * k)
            p.poly([(x - s, y), (x - s * 0.3, y - s * 1.2), (x + s, y - s * 0.4), (x + s * 0.4, y + s * 0.6)],
                   '#a8e4ff', shade='lin', light=0.5, dark=0.25, stroke='#3f86b8', sw=1.6,
                   opacity=max(0.0, 0.9 - 0.8 * k))
        glow(p, cx, base - 70, 70 * (1 - k) + 10, '#dff6ff', opacity=0.7 * (1 - k))
    return p.svg()


def flames(phase):
    """Burn: three tongues of fire flickering over the unit."""
    p = pen(90, 110)
    glow(p, 45, 70, 40, '#ff8a2a', opacity=0.55)
    for i, (dx, h) in enumerate(((-18, 52), (0, 74), (18, 48))):
        w = 14
        h = h * (0.85 + 0.15 * math.sin(phase * 2 * math.pi + i * 2.1))
        x, y = 45 + dx, 96
        lean = 6 * math.sin(phase * 2 * math.pi + i)
        p.path([('M', x - w, y), ('C', x - w, y - h * 0.5, x + lean - 4, y - h * 0.7, x + lean, y - h),
                ('C', x + lean + 4, y - h * 0.7, x + w, y - h * 0.5, x + w, y), ('Z',)], '#f06a22',
               shade='vert', light=0.5, dark=0.1, stroke='#a8320e', sw=1.2)
        p.path([('M', x - w * 0.5, y), ('C', x - w * 0.5, y - h * 0.35, x + lean * 0.5, y - h * 0.5,
                                        x + lean * 0.5, y - h * 0.62),
                ('C', x + lean * 0.5 + 2, y - h * 0.4, x + w * 0.5, y - h * 0.3, x + w * 0.5, y), ('Z',)],
               '#ffd45a', shade=None, stroke=None)
    return p.svg()


def web(phase):
    """Web: a sticky web thrown over a tower, with a few drops catching the light.

    Drawn on the towers' own canvas and pivot, so it covers the tower's body rather than its feet.
    """
    p = pen(200, 220)
    p.pivot = (0.5, 0.909)
    cx, cy = 100, 112
    rx, ry = 84, 98
    col = '#f4f0ff'
    # a thin film over the tower: it reads as held under the strands
    p.ellipse(cx, cy, rx * 0.92, ry * 0.92, col, shade=None, stroke=None, opacity=0.16)
    for i in range(8):
        a = i / 8.0 * 2 * math.pi + 0.2
        end = (cx + rx * math.cos(a), cy + ry * math.sin(a))
        p.line([(cx, cy), end], '#6a6480', 3.4, opacity=0.6)
        p.line([(cx, cy), end], col, 1.8, opacity=0.95)
    for k in (0.24, 0.48, 0.72, 0.95):
        pts = []
        for i in range(9):
            a = i / 8.0 * 2 * math.pi + 0.2
            sag = 0.86 if i % 2 else 1.0
            pts.append((cx + rx * k * sag * math.cos(a), cy + ry * k * sag * math.sin(a)))
        p.line(pts, '#6a6480', 3.0, opacity=0.55)
        p.line(pts, col, 1.5, opacity=0.95)
    for i in range(5):
        a = i * 1.3 + phase * 2
        sparkle(p, cx + 0.64 * rx * math.cos(a), cy + 0.64 * ry * math.sin(a), 4, '#ffffff', 0.9)
    return p.svg()


# ---- explosions -----------------------------------------------------------------------------------

def blast(k, size=200, core='#ffe27a', fire='#ff7a2a', smoke='#6a5e58'):
    """A blast at stage k in [0, 1): a white flash, a fireball, then smoke rings fading."""
    p = pen(size, size)
    c = size / 2.0
    r = c * (0.35 + 0.6 * k)
    glow(p, c, c, r * 1.1, fire, opacity=max(0.0, 0.9 - k))
    if k < 0.7:
        n = 9
        pts = []
        for i in range(2 * n):
            a = i / (2.0 * n) * 2 * math.pi
            rr = r * (1.0 if i % 2 == 0 else 0.7)
            pts.append((c + rr * math.cos(a), c + rr * math.sin(a)))
        p.poly(pts, fire, shade='rad', light=0.5, dark=0.2, stroke=darken(fire, 0.45), sw=2.0,
               opacity=1.0 - 0.6 * k)
        p.circle(c, c, r * 0.55 * (1 - k), core, shade='soft', light=0.6, stroke=None)
    for i in range(6):
        a = i / 6.0 * 2 * math.pi + 0.4
        d = r * (0.6 + 0.5 * k)
        p.circle(c + d * math.cos(a), c + d * math.sin(a), c * 0.16 * (0.5 + k), smoke, shade='rad', light=0.3,
                 dark=0.3, stroke=None, opacity=max(0.0, 0.75 * k * (1.2 - k)))
    return p.svg()


def spark(k):
    """The lightning flash at either end of a bolt."""
    p = pen(80, 80)
    glow(p, 40, 40, 36 * (1 - 0.4 * k), '#8fd8ff', opacity=0.9 - 0.6 * k)
    for i in range(6):
        a = i / 6.0 * 2 * math.pi + k
        r0, r1 = 6, 30 * (1 - 0.5 * k)
        zigzag(p, [(40 + r0 * math.cos(a), 40 + r0 * math.sin(a)),
                   (40 + (r0 + r1) * 0.5 * math.cos(a + 0.25), 40 + (r0 + r1) * 0.5 * math.sin(a + 0.25)),
                   (40 + r1 * math.cos(a), 40 + r1 * math.sin(a))], '#bfeaff', 1.6, opacity=1 - 0.5 * k)
    p.circle(40, 40, 7 * (1 - 0.5 * k), '#ffffff', shade=None, stroke=None)
    return p.svg()


def puddle(k):
    """The oil puddle: spreads (k < 1), then lies glistening."""
    p = pen(220, 120)
    s = min(1.0, 0.4 + 0.6 * k)
    p.ellipse(110, 60, 100 * s, 48 * s, '#2a2218', shade='rad', light=0.25, dark=0.2, stroke='#120e08', sw=2.0,
              opacity=0.92)
    for dx, dy, r in ((-50, 6, 22), (40, -10, 26), (6, 18, 20)):
        p.ellipse(110 + dx * s, 60 + dy * s, r * s, r * 0.5 * s, '#3c3226', shade='rad', light=0.3, stroke=None)
    p.ellipse(86, 46, 26 * s, 7 * s, '#fff3d8', shade=None, stroke=None, opacity=0.35)
    p.ellipse(140, 70, 14 * s, 4 * s, '#b8d8ff', shade=None, stroke=None, opacity=0.3)
    return p.svg()


# ---- lines ----------------------------------------------------------------------------------------

def bolt(seed, w=400, h=40, core='#ffffff', edge='#7fd0ff'):
    """A jagged bolt across the whole width, stretched along a line by the game."""
    p = pen(w, h)
    rnd = random.Random(seed)
    pts = [(0, h / 2)]
    for i in range(1, 12):
        pts.append((w * i / 12.0, h / 2 + rnd.uniform(-h * 0.35, h * 0.35)))
    pts.append((w, h / 2))
    p.line(pts, edge, h * 0.55, opacity=0.35)
    p.line(pts, edge, h * 0.3, opacity=0.8)
    p.line(pts, core, h * 0.12)
    return p.svg()


def beam(seed):
    p = pen(400, 40)
    p.rect = None
    glow(p, 200, 20, 200, '#ffb84a', opacity=0.5, ry=18)
    p.line([(0, 20), (400, 20)], '#ffd27a', 16, opacity=0.7)
    p.line([(0, 20), (400, 20)], '#fff6d8', 6)
    rnd = random.Random(seed)
    for i in range(8):
        x = rnd.uniform(10, 390)
        sparkle(p, x, 20 + rnd.uniform(-10, 10), 4, '#ffffff', 0.9)
    return p.svg()


def zap_glow():
    p = pen(90, 90)
    glow(p, 45, 45, 44, '#ffc060', opacity=0.9)
    p.circle(45, 45, 14, '#fff8e0', shade='soft', light=0.6, stroke=None)
    sparkle(p, 45, 45, 26, '#ffffff', 0.9)
    return p.svg()


# ---- the pulling bot ------------------------------------------------------------------------------

def pull_bot(pose):
    """An octobot: a round brass body with a glass dome, legs tucked (flying) or spread (set up)."""
    p = pen(100, 100)
    p.pivot = None
    cx, cy = 50, 56
    spread = {'fly': 0.2, 'setup0': 0.5, 'setup1': 0.8, 'setup2': 1.0, 'idle': 1.0}[pose]
    if pose != 'fly':
        p.ellipse(cx, 86, 34, 8, '#000000', shade=None, stroke=None, opacity=0.25)
    for i in range(6):
        a = math.pi * (0.1 + 0.8 * i / 5.0)
        x1 = cx + 40 * spread * math.cos(a) * (1 if i < 3 else 1)
        y1 = cy + 14 + 22 * spread * math.sin(a) * 0.6
        p.line([(cx + 12 * math.cos(a), cy + 10), (x1, y1)], '#6a4a22', 6)
        p.line([(cx + 12 * math.cos(a), cy + 10), (x1, y1)], '#c89a4a', 3)
    p.circle(cx, cy, 24, '#d8a24a', shade='rad', light=0.4, dark=0.3, stroke='#7a5420', sw=2.2)
    p.ellipse(cx, cy - 10, 16, 12, '#9fe0ff', shade='rad', light=0.5, dark=0.2, stroke='#2e6a8a', sw=1.6)
    p.circle(cx - 5, cy - 14, 4, '#ffffff', shade=None, stroke=None, opacity=0.8)
    p.circle(cx + 8, cy + 8, 3.4, '#ff5a3a' if pose != 'fly' else '#ffd45a', shade=None, stroke='#7a2010', sw=0.8)
    return p.svg()


def bot_hand():
    p = pen(36, 28)
    p.poly([(2, 14), (16, 4), (34, 6), (26, 14), (34, 22), (16, 24)], '#c8cdd2', shade='lin', light=0.4, dark=0.3,
           stroke='#5a6068', sw=1.4)
    p.circle(10, 14, 6, '#d8a24a', shade='rad', stroke='#7a5420', sw=1.0)
    return p.svg()


def bot_arm():
    p = pen(200, 24)
    p.line([(0, 12), (200, 12)], '#5a4020', 14)
    p.line([(0, 12), (200, 12)], '#c89a4a', 9)
    for x in range(10, 200, 22):
        p.line([(x, 5), (x, 19)], '#7a5420', 2.4)
    return p.svg()


# ---- writing --------------------------------------------------------------------------------------

class Writer:
    def __init__(self, assets):
        self.assets = assets
        self.count = 0

    def sprite(self, name, svg):
        path = os.path.join(self.assets, 'Sprites', name + '.svg')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(svg)
        self.count += 1

    def controller(self, name, states, default=None):
        data = {'default': default or states[0]['name'], 'states': states}
        path = os.path.join(self.assets, 'Animations', name + '.json')
        with open(path, 'w') as f:
            json.dump(data, f, indent=1)
            f.write('\n')
        self.count += 1

    def state(self, base, name, svgs, length, loop=False, nxt=None, events=None):
        frames = []
        for i, svg in enumerate(svgs):
            frame = '%s_%s_%d' % (base, name, i)
            self.sprite(frame, svg)
            frames.append(frame)
        s = {'name': name, 'frames': frames, 'length': length}
        if loop:
            s['loop'] = True
        if nxt:
            s['next'] = nxt
        if events:
            s['events'] = events
        return s


def write_all(w):
    # statuses: 0 slow, 1 freeze, 2 burn, 3 web, 4 oil slow
    for sid, dark in ((0, False), (4, True)):
        base = 'Effects/status_%d' % sid
        w.controller('status_%d' % sid, [
            w.state(base, 'start', [frost_shards(k / 12.0, dark=dark) for k in range(3)], 0.3, nxt='loop'),
            w.state(base, 'loop', [frost_shards(0.25 + k / 8.0, dark=dark) for k in range(4)], 0.8, loop=True),
        ])
    base = 'Effects/status_1'
    w.controller('status_1', [
        w.state(base, 'start', [ice_block(k) for k in range(3)], 0.25, nxt='hold'),
        w.state(base, 'hold', [ice_block(3)], 1.0, loop=True),
        w.state(base, 'break', [ice_block(4 + k) for k in range(4)], 0.4,
                events=[{'time': 0.4, 'call': 'Expire2'}]),
    ])
    w.controller('status_2', [w.state('Effects/status_2', 'burn', [flames(k / 3.0) for k in range(3)], 0.3,
                                      loop=True)])
    w.controller('status_3', [w.state('Effects/status_3', 'web', [web(k / 2.0) for k in range(2)], 1.0, loop=True)])

    # explosions: 0 bomb, 1 rocket, 2 spark flash, 3 oil puddle, 4 bot blast
    for eid, length, kw in ((0, 0.5, {}), (1, 0.5, dict(core='#fff2b0', fire='#ff5a3a')),
                            (4, 0.6, dict(size=240, fire='#ff9a2a'))):
        base = 'Effects/explosion_%d' % eid
        w.controller('explosion_%d' % eid, [
            w.state(base, 'explosion', [blast(k / 5.0, **kw) for k in range(5)], length, nxt='done'),
            w.state(base, 'done', [blast(0.99, **kw)], 1.0, loop=True),
        ])
    base = 'Effects/explosion_2'
    w.controller('explosion_2', [w.state(base, 'explosion', [spark(k / 3.0) for k in range(3)], 0.2)])
    base = 'Effects/explosion_3'
    w.controller('explosion_3', [
        w.state(base, 'explosion', [puddle(k / 3.0) for k in range(3)], 0.3, nxt='puddle'),
        w.state(base, 'puddle', [puddle(1.0)], 1.0, loop=True),
    ])

    for i in range(3):
        w.sprite('Effects/bolt_%d' % i, bolt(i + 1))
    for i in range(2):
        w.sprite('Effects/beam_%d' % i, beam(i + 5))
    w.sprite('Effects/zap_glow', zap_glow())

    base = 'Bullets/pull_bot'
    w.controller('pull_bot', [
        w.state(base, 'flying', [pull_bot('fly')], 1.0, loop=True),
        w.state(base, 'setup', [pull_bot('setup0'), pull_bot('setup1'), pull_bot('setup2')], 0.45, nxt='idle',
                events=[{'time': 0.45, 'call': 'OnFinishingSetup'}]),
        w.state(base, 'idle', [pull_bot('idle')], 1.0, loop=True),
    ])
    w.sprite('Bullets/bot_hand', bot_hand())
    w.sprite('Effects/bot_arm', bot_arm())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--assets', default=os.path.join(here, '..', '..', 'assets'))
    args = ap.parse_args()
    w = Writer(os.path.abspath(args.assets))
    write_all(w)
    print('wrote %d files under %s' % (w.count, w.assets))


if __name__ == '__main__':
    main()
