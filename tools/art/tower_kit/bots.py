"""The autobot tower's bots, the spike trap, the rally flag, the phoenix and the thunder tower's
spark and rod glow. Bots are drawn as seen slightly from above, about half a world unit across;
pivot: the middle of the bot's foot (the point it stands on), except the spark and glow (centre).

Each entry of SPRITES is name -> svg maker; CONTROLLERS lists the animation controllers with the
calls their frames make.
"""

import math

from .ink import TPen
from .parts import darken, gear, glow, lighten, rivets, shadow, shine, sparkle, star, zigzag

STEEL = '#8a929e'
BRASS = '#c9963e'
RED = '#d04434'
EYE = '#7ff0ff'


def pen_of(w, h, foot=None, stroke=1.4):
    pen = TPen(w, h, stroke)
    if foot:
        pen.pivot = (foot[0] / w, foot[1] / h)
    return pen


# --- mine bot ---------------------------------------------------------------------------------

def mine(phase=0.0, landed=False):
    w, h = 56, 44
    pen = pen_of(w, h, (28, 34))
    cx, cy = 28, 26
    shadow(pen, cx, 34, 17, 4.5)
    if not landed:
        for s in (-1, 1):  # the little rotor it glides on
            a = phase * math.pi
            pen.line([(cx, 10), (cx + s * 15 * math.cos(a), 10 - 2 * math.sin(a))], '#4a5058', 2.2)
        pen.line([(cx, 10), (cx, 15)], '#4a5058', 2.0)
    pen.ellipse(cx, cy + 2, 17, 9, darken(STEEL, 0.3), shade='cyl', sw=1.0)
    pen.ellipse(cx, cy - 1, 17, 9, STEEL, shade='rad', light=0.4, sw=1.0)
    pen.ellipse(cx, cy - 2, 10, 5.2, '#3a3e46', shade='rad', light=0.3, sw=0.8)
    rivets(pen, [(cx - 13, cy), (cx + 13, cy), (cx, cy + 6), (cx - 7, cy + 5), (cx + 7, cy + 5)], 1.1, BRASS)
    lit = 0.95 if (landed and phase < 0.5) or not landed else 0.35
    glow(pen, cx, cy - 3, 6, RED, opacity=lit * 0.8)
    pen.circle(cx, cy - 3, 2.6, lighten(RED, 0.3), shade='rad', sw=0.6, opacity=lit)
    shine(pen, cx - 7, cy - 5, 4, 1.6)
    return pen.svg()


def small_mine():
    w, h = 22, 16
    pen = pen_of(w, h)
    shadow(pen, 11, 12, 8, 2.2)
    pen.ellipse(11, 9, 8, 4.6, STEEL, shade='rad', light=0.4, sw=0.8)
    pen.circle(11, 8, 1.8, RED, shade='rad', sw=0.5)
    return pen.svg()


# --- driller and spike trap -----------------------------------------------------------------

def driller(phase=0.0, dig=None):
    w, h = 56, 60
    pen = pen_of(w, h, (28, 50))
    cx = 28
    sink = 0 if dig is None else dig * 14
    shadow(pen, cx, 50, 15, 4)
    if dig is not None:  # earth thrown up around the bit
        for i in range(6):
            a = math.radians(200 + i * 28 + dig * 40)
            pen.circle(cx + 16 * math.cos(a), 48 + 5 * math.sin(a) - dig * 4, 2.6, '#8a6a44', shade='rad', sw=0.5)
    top = 14 + sink
    # body: a brass drum with a drill bit below
    pen.poly([(cx - 7, top + 22), (cx + 7, top + 22), (cx, top + 34)], '#cfd6de', shade='lin', sw=0.8)
    for k in range(3):
        y = top + 24 + k * 3.5 + (phase * 3.5) % 3.5
        pen.line([(cx - 5 + k * 1.5, y), (cx + 5 - k * 1.5, y + 1.5)], '#6a7078', 1.0)
    pen.capsule((cx, top + 6), (cx, top + 20), 11, 11, BRASS, shade='cyl', sw=1.0)
    gear(pen, cx, top + 12, 5.5, 8, STEEL, rot=phase * 45)
    pen.circle(cx + 7, top + 4, 2.2, EYE, shade='rad', sw=0.5)
    if dig is None:  # fins it glides on
        for s in (-1, 1):
            pen.poly([(cx + s * 10, top + 8), (cx + s * 20, top + 2 + phase * 3), (cx + s * 11, top + 16)], RED,
                     shade='lin', sw=0.7)
    return pen.svg()


def spike_trap(stage='idle', k=0):
    w, h = 100, 60
    pen = pen_of(w, h, (50, 40))
    cx, cy = 50, 40
    fade = {'idle': 1.0, 'spike': 1.0, 'fade': 0.7 - 0.35 * k}[stage]
    pen.ellipse(cx, cy, 42, 15, '#5a4a3a', shade='rad', light=0.2, sw=0.9, opacity=fade)
    pen.ellipse(cx, cy - 1, 37, 12, '#6e747c', shade='rad', light=0.35, sw=0.8, opacity=fade)
    holes = [(cx + 28 * math.cos(a) * r, cy - 1 + 9 * math.sin(a) * r) for r in (0.35, 0.8)
             for a in [i * math.pi / 4 + r for i in range(8)]]
    up = {'idle': 0.0, 'spike': (0.5, 1.0, 0.8)[k % 3], 'fade': 0.25 * (1 - k)}[stage]
    for x, y in sorted(holes, key=lambda p: p[1]):
        pen.ellipse(x, y, 2.6, 1.2, '#2a2c30', shade=None, stroke=None, opacity=fade)
        if up > 0:
            tip = y - 18 * up
            pen.poly([(x - 2.4, y), (x, tip), (x + 2.4, y)], '#dfe5ea', shade='lin', light=0.4, sw=0.6,
                     opacity=fade)
            if stage == 'spike' and k == 1:
                sparkle(pen, x, tip, 2.2, '#ffffff', 0.8)
    return pen.svg()


# --- sentinel ---------------------------------------------------------------------------------

def sentinel(stage='idle', k=0, right=False):
    w, h = 56, 60
    pen = pen_of(w, h, (28, 52))
    cx = 28
    bob = {'idle': (0, 1.2)[k % 2], 'move': (0, 2.0)[k % 2], 'fly': -6 - 3 * k, 'land': (3, 0)[k % 2]}[stage]
    shadow(pen, cx, 52, 13 if stage != 'fly' else 9, 3.5)
    y0 = 20 + bob
    # legs (walking pose alternates)
    if stage != 'fly':
        step = (4 if k % 2 else -4) if stage == 'move' else 0
        for s in (-1, 1):
            pen.line([(cx + s * 6, y0 + 18), (cx + s * 8 + s * step * 0.5 * s, 51)], '#4a5058', 3.0)
            pen.ellipse(cx + s * 8 + s * step * 0.5 * s, 51, 3.6, 1.6, '#3a3e46', shade=None, sw=0.5)
    else:
        glow(pen, cx, y0 + 24, 7, '#ffb040', opacity=0.8)  # its thruster
    pen.capsule((cx, y0 + 2), (cx, y0 + 16), 12, 12, '#5e7fb0', shade='cyl', sw=1.0)
    pen.ellipse(cx, y0 + 3, 12, 7, lighten('#5e7fb0', 0.2), shade='rad', light=0.4, sw=0.9)
    d = 4 if right else -4
    if stage == 'idle':
        d = 0
    pen.ellipse(cx + d, y0 + 8, 6, 3.6, '#1c2430', shade=None, sw=0.6)
    glow(pen, cx + d, y0 + 8, 5, EYE, opacity=0.7)
    pen.circle(cx + d + (1.5 if right else -1.5) * (stage == 'move'), y0 + 8, 2, EYE, shade='rad', sw=0.4)
    pen.line([(cx - 4, y0 - 3), (cx - 6, y0 - 9)], '#4a5058', 1.2)
    pen.circle(cx - 6, y0 - 9.5, 1.8, RED, shade='rad', sw=0.4)
    rivets(pen, [(cx - 9, y0 + 14), (cx + 9, y0 + 14)], 1.1, BRASS)
    shine(pen, cx - 6, y0 + 2, 4, 1.8)
    return pen.svg()


# --- the rally flag ---------------------------------------------------------------------------

def rally_flag(wave=0.0, rise=1.0):
    w, h = 60, 90
    pen = pen_of(w, h, (18, 84))
    x, base = 18, 84
    shadow(pen, x + 2, base, 12, 3.2)
    pen.ellipse(x, base - 1, 8, 3, '#6a5238', shade='rad', sw=0.7)
    top = base - 70 * rise
    pen.line([(x, base), (x, top)], '#5a3e26', 3.4)
    pen.line([(x - 0.6, base), (x - 0.6, top)], '#8a6240', 1.4)
    pen.circle(x, top - 2, 3, '#f3c64a', shade='rad', sw=0.6)
    s = math.sin(wave * 6.28)
    fw, fh = 34 * rise, 22 * rise
    y = top + 2
    pen.path([('M', x, y), ('C', x + fw * 0.35, y - 3 * s, x + fw * 0.65, y + 3 * s, x + fw, y + 1),
              ('L', x + fw - 6, y + fh / 2), ('L', x + fw, y + fh - 1),
              ('C', x + fw * 0.65, y + fh + 3 * s, x + fw * 0.35, y + fh - 3 * s, x, y + fh), ('Z',)], '#4f86d8',
             shade='lin', light=0.3, sw=0.9)
    if rise > 0.6:
        gear(pen, x + fw * 0.42, y + fh / 2, 5.5 * rise, 8, '#f3c64a', rot=wave * 30)
    return pen.svg()


# --- the phoenix --------------------------------------------------------------------------------

def phoenix(stage='fly_up', k=0):
    w, h = 110, 90
    pen = pen_of(w, h, (55, 48))
    cx, cy = 55, 48
    wing = {'fly_up': (-1.0, 0.0, 1.0)[k % 3], 'fly_fast': (-0.8, 0.8, 0.0)[k % 3], 'idle': (0.35, 0.55)[k % 2]}[stage]
    glow(pen, cx, cy, 34, '#ff8a30', opacity=0.5)
    # the tail: three flame plumes trailing left
    for i, (dy, length) in enumerate(((-6, 40), (0, 48), (6, 38))):
        tx = cx - 14 - length
        pen.path([('M', cx - 12, cy + dy * 0.3), ('C', cx - 26, cy + dy - 6, tx + 10, cy + dy * 2 - 4, tx, cy + dy * 2.2),
                  ('C', tx + 14, cy + dy * 2 + 6, cx - 24, cy + dy + 4, cx - 12, cy + dy * 0.3 + 3), ('Z',)],
                 ('#e8502a', '#ffb23c', '#e8502a')[i], shade='lin', light=0.3, sw=0.7)
    # wings: up, level or down by the flap
    for back in (True, False):
        lift = wing * (26 if back else 30)
        root = (cx - 2, cy - 4)
        tip = (cx + (8 if back else 16), cy - 8 - lift)
        mid = (cx - 22, cy - 6 - lift * 0.7)
        col = '#d8402a' if back else '#ff7a2a'
        pen.path([('M', *root), ('C', mid[0], mid[1] - 6, tip[0] - 20, tip[1] - 4, *tip),
                  ('C', tip[0] - 8, tip[1] + 8, mid[0] + 10, mid[1] + 12, cx + 4, cy + 2), ('Z',)], col,
                 shade='lin', light=0.35, sw=0.8, opacity=0.85 if back else 1.0)
        for f in range(3):
            fx = tip[0] - 6 - f * 8
            fy = tip[1] + 2 + f * (lift * 0.1 + 3)
            pen.line([(fx, fy), (fx - 6, fy + 2)], '#ffd86a', 1.0, opacity=0.8)
    # body and head, facing right
    pen.ellipse(cx + 4, cy, 16, 9, '#ff9a30', shade='rad', light=0.45, sw=0.9)
    pen.circle(cx + 20, cy - 8, 7, '#ffb43c', shade='rad', light=0.45, sw=0.9)
    pen.poly([(cx + 26, cy - 10), (cx + 34, cy - 7), (cx + 26, cy - 5)], '#f3c64a', shade='lin', sw=0.7)
    pen.circle(cx + 22, cy - 9.5, 1.6, '#3a1a10', shade=None, stroke=None)
    for i in range(3):  # crest
        a = math.radians(200 + i * 22)
        pen.line([(cx + 18, cy - 14), (cx + 18 + 10 * math.cos(a), cy - 14 + 10 * math.sin(a))], '#ffd86a', 1.6)
    sparkle(pen, cx + 20, cy - 8, 3, '#fff6c8', 0.7)
    return pen.svg()


# --- thunder: spark and rod glow -------------------------------------------------------------

def spark(k=0):
    w = h = 40
    pen = pen_of(w, h)
    glow(pen, 20, 20, 17, '#7fc8ff', opacity=0.85)
    pts = [(6, 20), (15, 16), (19, 24), (27, 14), (34, 20)]
    zigzag(pen, pts, '#bfe8ff', 2.0)
    zigzag(pen, [(20, 6), (17, 15), (23, 22), (20, 34)], '#dff4ff', 1.4)
    pen.circle(20, 20, 4, '#ffffff', shade='rad', sw=0.4)
    return pen.svg()


def rod_glow():
    w = h = 60
    pen = pen_of(w, h)
    glow(pen, 30, 30, 28, '#6fb8ff', opacity=0.9)
    glow(pen, 30, 30, 14, '#dff4ff', opacity=0.9)
    for a in range(0, 360, 60):
        t = math.radians(a)
        zigzag(pen, [(30 + 6 * math.cos(t), 30 + 6 * math.sin(t)), (30 + 16 * math.cos(t + 0.3), 30 + 16 * math.sin(t + 0.3)),
                     (30 + 24 * math.cos(t), 30 + 24 * math.sin(t))], '#bfe8ff', 1.0, opacity=0.8)
    sparkle(pen, 30, 30, 8, '#ffffff')
    return pen.svg()


SPRITES = {
    'Bullets/mine_fly_0': lambda: mine(0.0),
    'Bullets/mine_fly_1': lambda: mine(0.5),
    'Bullets/mine_landed_0': lambda: mine(0.0, landed=True),
    'Bullets/mine_landed_1': lambda: mine(0.7, landed=True),
    'Bullets/mine_small': small_mine,
    'Bullets/driller_fly_0': lambda: driller(0.0),
    'Bullets/driller_fly_1': lambda: driller(0.5),
    'Bullets/spike_trap_idle_0': lambda: spike_trap('idle'),
    'Bullets/spark': spark,
    'Towers/thunder_glow': rod_glow,
    'Towers/flag_0': lambda: rally_flag(0.0),
    'Towers/flag_1': lambda: rally_flag(0.5),
}
for _i in range(4):
    SPRITES['Bullets/driller_setup_%d' % _i] = (lambda i: lambda: driller(i * 0.25, dig=i / 3.0))(_i)
for _i in range(3):
    SPRITES['Bullets/spike_trap_spike_%d' % _i] = (lambda i: lambda: spike_trap('spike', i))(_i)
    SPRITES['Towers/flag_set_%d' % _i] = (lambda i: lambda: rally_flag(i * 0.3, rise=0.4 + 0.3 * i))(_i)
    SPRITES['Towers/phoenix_fly_up_%d' % _i] = (lambda i: lambda: phoenix('fly_up', i))(_i)
    SPRITES['Towers/phoenix_fly_fast_%d' % _i] = (lambda i: lambda: phoenix('fly_fast', i))(_i)
for _i in range(2):
    SPRITES['Bullets/spike_trap_fade_%d' % _i] = (lambda i: lambda: spike_trap('fade', i))(_i)
    SPRITES['Towers/phoenix_idle_%d' % _i] = (lambda i: lambda: phoenix('idle', i))(_i)
    SPRITES['Bullets/sentinel_fly_%d' % _i] = (lambda i: lambda: sentinel('fly', i))(_i)
    SPRITES['Bullets/sentinel_land_%d' % _i] = (lambda i: lambda: sentinel('land', i))(_i)
    SPRITES['Bullets/sentinel_idle_%d' % _i] = (lambda i: lambda: sentinel('idle', i))(_i)
    SPRITES['Bullets/sentinel_move_%d' % _i] = (lambda i: lambda: sentinel('move', i))(_i)
    SPRITES['Bullets/sentinel_move_right_%d' % _i] = (lambda i: lambda: sentinel('move', i, right=True))(_i)


def _frames(prefix, n):
    return ['%s_%d' % (prefix, i) for i in range(n)]


# name -> (default state, states); a state is (name, frames, length, loop, next, events) and an
# event is {'time': t} or {'frame': f} with its 'call'.
CONTROLLERS = {
    'mine_bot': ('fly', [
        ('fly', _frames('Bullets/mine_fly', 2) * 3, 0.7, False, 'landed', [{'time': 0.7, 'call': 'ChangeLayer'}]),
        ('landed', _frames('Bullets/mine_landed', 2), 0.8, True, None, []),
    ]),
    'driller': ('fly', [
        ('fly', _frames('Bullets/driller_fly', 2), 0.2, True, None, []),
        ('setup', _frames('Bullets/driller_setup', 4), 0.8, False, None, [{'time': 0.8, 'call': 'CreateSpikeTrap'}]),
    ]),
    # four strikes a second, each a quarter of the trap's damage: its damage per second
    'spike_trap': ('idle', [
        ('idle', ['Bullets/spike_trap_idle_0'], 1.0, True, None, []),
        ('spike', _frames('Bullets/spike_trap_spike', 3) + ['Bullets/spike_trap_spike_1'], 1.0, True, None,
         [{'time': t, 'call': 'DealDamage'} for t in (0.0, 0.25, 0.5, 0.75)]),
        ('fade', _frames('Bullets/spike_trap_fade', 2), 1.0, False, None, []),
    ]),
    'sentinel': ('fly', [
        ('fly', _frames('Bullets/sentinel_fly', 2) * 2, 0.7, False, 'land', []),
        ('land', _frames('Bullets/sentinel_land', 2), 0.2, False, 'idle', [{'time': 0.2, 'call': 'AfterSetup'}]),
        ('idle', _frames('Bullets/sentinel_idle', 2), 0.8, True, None, []),
        ('move', _frames('Bullets/sentinel_move', 2), 0.3, True, None, []),
        ('move_right', _frames('Bullets/sentinel_move_right', 2), 0.3, True, None, []),
    ]),
    'phoenix': ('fly_up', [
        ('fly_up', _frames('Towers/phoenix_fly_up', 3), 0.45, True, None, []),
        ('idle', _frames('Towers/phoenix_idle', 2), 0.3, True, None, []),
        ('fly_fast', _frames('Towers/phoenix_fly_fast', 3), 0.3, True, None, []),
    ]),
    'flag': ('idle', [
        ('idle', _frames('Towers/flag', 2), 0.6, True, None, []),
        ('flag_set', _frames('Towers/flag_set', 3), 0.3, False, 'idle', []),
    ]),
}


def controller(name):
    default, states = CONTROLLERS[name]
    out = []
    for sname, frames, length, loop, nxt, events in states:
        s = {'name': sname, 'frames': frames, 'length': length}
        if loop:
            s['loop'] = True
        if nxt:
            s['next'] = nxt
        if events:
            s['events'] = events
        out.append(s)
    return {'default': default, 'states': out}
