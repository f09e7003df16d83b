"""The four main towers, about two world units tall on the wide main pads.

0 Phoenix tower "Ra": a sandstone sun temple with a fire bowl on top where the phoenix perches.
1 Alchemy tower: a violet-domed laboratory with a great alembic and two flasks (venom, frost).
2 Thunder tower: a dark storm keep with three lightning rods (left, right, top) under a cloud.
3 Autobot tower: a riveted workshop with a gear, a glowing eye and a launch chute.

pose: 'flame' / 'pulse' / 'gear' 0..1 idle phases; 'shot' None or 0..2 attack frames;
'unfold' 0..1 the autobot's start-up, 'kindle' / 'fill' / 'wake' 0..1 the other three's
(the fires lit, the still filled, the rods charged); 'blaze' 0..1 the phoenix strike (a pillar
of fire out of the bowl), 'surge' 0..1 the thunder discharge (the cloud empties down the rods
into a ring of light round the foot); 'mode' the mode in force: the alchemy still in frost
blue (1), the bot waiting in the autobot's chute (0 mine, 1 octobot, 2 trap bot, 3 sentinel).
"""

import math

from enemy_kit.pen import translate

from .archer import corbel, stone_tower
from .artillery import pull_bot
from .lightning import cloud, orb, prong
from .parts import (RY, banner, box, bricks, cap, cone, crystal, darken, door, flag, frustum, gear, glow, lighten,
                    merlons, mix, outline_of, pipe, post, puff, rim_y, rivets, shadow, shine, sparkle, star, window, zigzag)
from .vessels import glass_tank, nozzle, spray

MAIN = True
SAND = '#dcc08a'
GOLD = '#f0c04a'
RED = '#c8402f'
VIOLET = '#7a52b8'
SLATE = '#6f7690'
STEEL = '#8a929e'
BRASS = '#c9963e'


def flame(pen, x, y, w, h, phase, core='#fff2a8', mid='#ffb23c', outer='#e8502a'):
    s = math.sin(phase * 6.28)
    glow(pen, x, y - h * 0.4, w * 1.6, '#ffa040', opacity=0.55)
    for col, f, dx in ((outer, 1.0, 0), (mid, 0.72, 1), (core, 0.42, 0.5)):
        ww, hh = w * f, h * f * (1 + 0.08 * s)
        pen.path([('M', x - ww / 2, y), ('C', x - ww * 0.7, y - hh * 0.45, x - ww * 0.15 + s * 2, y - hh * 0.6,
                                         x + dx + s * 3, y - hh),
                  ('C', x + ww * 0.2 - s * 2, y - hh * 0.55, x + ww * 0.75, y - hh * 0.45, x + ww / 2, y), ('Z',)], col,
                 shade='vert', light=0.3, dark=0.05, stroke=None if col != outer else darken(outer, 0.25), sw=0.6)


def sun_rays(pen, x, y, r, strength):
    """Rays fanning out of the sun disc while the phoenix strikes."""
    for i in range(12):
        a = math.radians(i * 30 + 15 * strength)
        ln = r * (1.0 + 0.9 * strength) * (1.0 if i % 2 == 0 else 0.7)
        w = 0.16
        pts = [(x + math.cos(a - w) * r * 0.8, y + math.sin(a - w) * r * 0.8),
               (x + math.cos(a) * (r + ln), y + math.sin(a) * (r + ln)),
               (x + math.cos(a + w) * r * 0.8, y + math.sin(a + w) * r * 0.8)]
        pen.poly(pts, '#ffe58a', shade=None, stroke=None, opacity=0.75 * strength)


def phoenix_tower(pen, pose):
    shadow(pen, 0, 0, 80)
    ph = pose.get('flame', 0.0)
    lit = pose.get('kindle', 1.0)  # the fires coming alight once the temple is built
    blaze = pose.get('blaze', 0.0)  # the strike: the bowl erupts as the phoenix dives
    # stepped sandstone base
    for i, (top, rx) in enumerate(((-22, 72), (-40, 62))):
        frustum(pen, 0, top, top + 20 if i == 0 else -22, rx, rx + 4, SAND, light=0.3, dark=0.3)
        cap(pen, 0, top, rx, lighten(SAND, 0.12), light=0.2, dark=0.1)
    # two obelisks at the sides
    for s in (-1, 1):
        x = s * 56
        pen.poly([(x - 8, -40), (x - 5, -118), (x, -128), (x + 5, -118), (x + 8, -40)], darken(SAND, 0.04 + 0.1 * (s > 0)),
                 shade='cyl', sw=0.9)
        pen.poly([(x - 5, -118), (x, -128), (x + 5, -118)], GOLD, shade='rad', sw=0.7)
        on = max(0.0, min(1.0, (lit - (0.2 if s < 0 else 0.45)) * 3))  # left one first, then right
        if on > 0:
            flame(pen, x, -129, 8 * (0.5 + 0.5 * on) * (1 + 0.4 * blaze), 14 * on * (1 + 0.9 * blaze), ph + 0.3 * s)
    # the temple body
    stone_tower(pen, -150, -40, 40, 48, SAND, rows=6)
    door(pen, 0, rim_y(0, -40, 48, 0) - 1, 20, 32, wood='#8a3a24', frame='#f2dcae')
    # the sun disc on the front: dim until the fire is lit, blazing with rays during the strike
    if blaze > 0:
        glow(pen, 0, -116, 30 + 26 * blaze, '#ffc040', opacity=0.6 * blaze)
        sun_rays(pen, 0, -116, 19, blaze)
    pen.circle(0, -116, 19, mix('#b89a5a', GOLD, lit), shade='rad', light=0.5, dark=0.25, sw=1.0)
    star(pen, 0, -116, 14, mix('#c8b27a', '#fff2a8' if blaze > 0.5 else '#ffdf7a', lit), points=8, inner=0.55)
    pen.circle(0, -116, 7, mix('#7a3a2a', '#ffd860' if blaze > 0.5 else RED, lit), shade='rad', light=0.4, dark=0.2,
               sw=0.7)
    for x in (-30, 30):
        banner(pen, x, -144, 16, 40, RED, GOLD, emblem=lambda p, bx, by, r: star(p, bx, by, r, GOLD, points=6),
               wave=0.5 * blaze)
    # the fire bowl crown
    corbel(pen, -160, 50, SAND, depth=10)
    merlons(pen, 0, -160, 47, 9, 10, 10, SAND)
    cap(pen, 0, -160, 48, lighten(SAND, 0.15), light=0.2, dark=0.1)
    frustum(pen, 0, -178, -164, 24, 14, GOLD, light=0.5, dark=0.3)
    cap(pen, 0, -178, 24, darken(GOLD, 0.15), light=0.2, dark=0.2)
    if blaze > 0:  # the pillar of fire the phoenix dives out of
        # kept inside the canvas: a glow cut by its edge shows as a box of light
        glow(pen, 0, -212, 40 + 16 * blaze, '#ff9a30', opacity=0.45 + 0.3 * blaze, ry=40 + 18 * blaze)
        flame(pen, 0, -178, 40 + 18 * blaze, 50 + 38 * blaze, ph, core='#fffbe0')
    elif lit > 0:
        h = 46 if pose.get('shot') is None else 60
        flame(pen, 0, -178, 34 * (0.35 + 0.65 * lit), h * lit, ph)
    else:
        puff(pen, 2, -184, 6, '#a39a90', opacity=0.6, seed=1)  # a wisp of smoke over the cold bowl
    for i in range(3 if blaze == 0 else 8):
        a = ph * 6.28 + i * (2.1 if blaze == 0 else 0.8)
        if blaze == 0:
            if lit >= 0.6:
                sparkle(pen, 20 * math.cos(a), -205 - 10 * math.sin(a), 3, '#fff2a8', 0.8)
        else:  # embers thrown up and out
            r = 26 + 22 * blaze + 6 * (i % 3)
            sparkle(pen, r * math.cos(a), -214 - 30 * blaze - 0.5 * r * math.sin(a), 3 + (i % 2), '#fff2a8', 0.9)


# The still's brew by mode: liquid, spray, the vapour bubbles and their rims.
BREWS = {0: ('#8fdc3c', '#c9f27a', '#d6f7a8', '#6a9a3a'), 1: ('#6fd0ff', '#bfeaff', '#e4f7ff', '#4a8ab0')}


def alchemy_tower(pen, pose):
    pulse = pose.get('pulse', 0.0)
    fill = pose.get('fill', 1.0)  # the still filling up once the laboratory is built
    liquid, jet, vapour, rim = BREWS[pose.get('mode', 0)]
    stone_tower(pen, -118, 0, 50, 58, '#b9aec6', rows=7)
    door(pen, 0, rim_y(0, 0, 58, 0) - 1, 20, 30, wood='#5c3a6e', frame='#e2d8ec')
    for x in (-30, 30):
        window(pen, x, -62, 7, 15, frame='#e2d8ec', lit='#b98ef0' if fill > 0.3 else None)
    # side flasks on shelves: venom green on the left, frost blue on the right
    for s, liq in ((-1, '#8fdc3c'), (1, '#6fd0ff')):
        x = s * 64
        box(pen, x, 26, -62, -54, '#7a5236', depth=5)
        pen.circle(x, -74, 11, lighten(liq, 0.6), shade='glass', sw=0.8, stroke=darken(liq, 0.5))
        pen.path([('M', x - 10, -72), ('C', x - 10, -60, x + 10, -60, x + 10, -72), ('Z',)], liq, shade='rad', stroke=None)
        frustum(pen, x, -92, -84, 3.6, 3.6, lighten(liq, 0.6), shade='glass', stroke=darken(liq, 0.5))
        pen.ellipse(x, -93, 4.5, 2, '#8a5a34', sw=0.5)
        # the flask of the brew in the still glows brighter
        chosen = (s < 0) == (liquid == '#8fdc3c')
        glow(pen, x, -72, 16 + (5 if chosen else 0), liq, opacity=(0.35 + 0.2 * pulse + (0.2 if chosen else 0)) * fill)
        pen.circle(x - 3, -70 + pulse * 4, 1.6, '#ffffff', shade=None, stroke=None, opacity=0.8)
    for sgn in (-1, 1):  # copper pipes from the flasks up to the still
        pipe(pen, [(sgn * 64, -96), (sgn * 64, -112), (sgn * 52, -124), (sgn * 40, -132)], BRASS, 2.6)
    corbel(pen, -128, 60, '#b9aec6', depth=10, brackets=7)
    cap(pen, 0, -128, 60, '#d6cce2', light=0.2, dark=0.1)
    # the dome and the alembic on it
    pen.path([('M', -44, -128), ('C', -44, -176, 44, -176, 44, -128)] + [('C', 44, -128 + 15, -44, -128 + 15, -44, -128)],
             VIOLET, shade='rad', light=0.45, dark=0.3, sw=1.0)
    for u in (-0.5, 0.0, 0.5):
        pen.path([('M', 44 * u * 0.3, -164), ('C', 44 * u * 0.8, -150, 44 * u, -138, 44 * u * 1.02, -124)], None,
                 stroke=GOLD, sw=0.8, closed=False, opacity=0.9)
    s = pose.get('shot')
    t = {None: pulse * 0.3, 0: 0.4, 1: 0.7, 2: 0.9}[s]
    bubbles = ((-0.3, 0.2, 2.2), (0.3, 0.55, 1.6), (0.0, 0.85, 2.4)) if fill > 0.5 else ()
    glass_tank(pen, 0, -206, -168, 16, liquid, level=max(0.08, 0.75 * fill), band=BRASS, bubbles=bubbles, t=t,
               dome=True)
    pipe(pen, [(14, -196), (34, -208), (44, -196)], BRASS, 3.0)
    tip = nozzle(pen, 44, -192, 20, 6, BRASS, 3.6)
    pen.circle(0, -222, 3.2, BRASS)
    # the jet out of the spout, drawn large enough to read at the battle's zoom
    if s == 1:
        spray(pen, tip[0], tip[1], -10, jet, 0.3, spread=34, reach=46, n=8)
        glow(pen, 0, -190, 40, jet, 0.6)
    elif s == 2:
        spray(pen, tip[0], tip[1], -10, jet, 0.8, spread=34, reach=46, n=8)
    if fill >= 0.6:
        for i in range(3):
            a = pulse * 6.28 + i * 2.1
            pen.circle(10 * math.cos(a), -214 - 6 * i - 4 * math.sin(a), 2.2 - i * 0.4, vapour, shade=None,
                       stroke=rim, sw=0.4, opacity=0.8)


def ring_flash(pen, cy, rx, ry, strength, front):
    """Half of the ring of light the discharge leaves the foot on: the far half behind the keep,
    the near half in front of it."""
    k = 0.5523
    if front:
        cmds = [('M', -rx, cy), ('C', -rx, cy + k * ry, -k * rx, cy + ry, 0, cy + ry),
                ('C', k * rx, cy + ry, rx, cy + k * ry, rx, cy)]
    else:
        cmds = [('M', -rx, cy), ('C', -rx, cy - k * ry, -k * rx, cy - ry, 0, cy - ry),
                ('C', k * rx, cy - ry, rx, cy - k * ry, rx, cy)]
    pen.path(cmds, None, stroke='#3a8ac8', sw=5.5 * strength, closed=False, opacity=0.45 * strength)
    pen.path(cmds, None, stroke='#bff4ff', sw=2.6 * strength, closed=False, opacity=0.9 * strength)
    pen.path(cmds, None, stroke='#ffffff', sw=0.9, closed=False, opacity=strength)


def thunder_tower(pen, pose):
    pulse = pose.get('pulse', 0.0)
    wake = pose.get('wake', 1.0)  # the rods charging one by one once the keep is built
    surge = pose.get('surge', 0.0)  # the discharge: the cloud empties down the rods to the foot
    c = {None: 0.35 + 0.3 * pulse, 0: 0.7, 1: 1.0, 2: 0.5}[pose.get('shot')]
    if surge > 0:
        c = 1.0
    # the far half of the discharge ring, behind the keep (the sparks start on this ellipse)
    ring = (-16, 90, 50)
    if surge > 0.5:
        ring_flash(pen, *ring, strength=(surge - 0.5) * 2, front=False)
    # buttresses
    for s in (-1, 1):
        pen.poly([(s * 50, -100), (s * 74, -30), (s * 76, 0), (s * 52, rim_y(0, 0, 58, s * 52))],
                 darken(SLATE, 0.05 if s < 0 else 0.2), shade='vert', sw=0.9)
    stone_tower(pen, -146, 0, 46, 58, SLATE, rows=8)
    door(pen, 0, rim_y(0, 0, 58, 0) - 1, 20, 30, wood='#3e3a52', frame='#a9b0c8')
    for x, y in ((-24, -60), (24, -60), (0, -100)):
        window(pen, x, y, 6, 14, frame='#a9b0c8', lit='#9fe4ff' if wake > 0.5 else None)
    # copper bands with runes
    for y in (-40, -120):
        r = 58 + (46 - 58) * (-y / 146)
        frustum(pen, 0, y - 3, y + 3, r + 1, r + 1, '#c97b3d' if surge < 0.5 else '#e8b070', light=0.45, dark=0.3)
    corbel(pen, -156, 54, SLATE, depth=10, brackets=7)
    merlons(pen, 0, -156, 51, 9, 10, 10, SLATE)
    cap(pen, 0, -156, 52, lighten(SLATE, 0.2), light=0.2, dark=0.1)
    # the three rods: left (0), right (1), top (2)
    rods = [((-40, -150), (-70, -176)), ((40, -150), (70, -176)), ((0, -160), (0, -214))]
    for a, b in rods:
        prong(pen, a[0], a[1], b[0], b[1], '#c97b3d')
        for f in (0.3, 0.6):
            p = (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)
            pen.ellipse(p[0], p[1], 4, 2.4, '#f2efe6', sw=0.5)
    for i, (a, b) in enumerate(rods):
        charge = c * max(0.0, min(1.0, (wake - 0.3 * i) * 2.5))  # left, right, then the top rod wakes
        orb(pen, b[0], b[1], 7 if i < 2 else 9, charge, seed=i + 11, arcs=charge > 0.05)
    gathered = 0.55 + 0.45 * wake
    cloud(pen, 0, -228, 64 * gathered, col=mix('#c9cfe0', '#8a90a8', wake) if surge == 0 else '#6a7090',
          charge=c if wake >= 1 else 0)
    if pose.get('shot') == 1:
        zigzag(pen, [(-70, -176), (-40, -196), (0, -214), (36, -196), (70, -176)], '#9fe8ff', 0.9)
    if surge > 0:
        # bolts out of the cloud into every rod
        for i, (tx, ty) in enumerate(((-70, -176), (70, -176), (0, -214))):
            sx = tx * 0.35
            zigzag(pen, [(sx, -222), ((sx + tx) / 2 + (6 if i != 1 else -6), (ty - 222) / 2 + 4), (tx, ty)], '#9fe8ff',
                   1.2 * surge + 0.4)
        glow(pen, 0, -190, 70 * surge, '#7fd6ff', opacity=0.35 * surge)
    if surge > 0.5:
        # the charge runs down the walls and buttresses to the foot
        st = (surge - 0.5) * 2
        for s in (-1, 1):
            zigzag(pen, [(s * 70, -172), (s * 58, -150), (s * 64, -110), (s * 54, -80), (s * 70, -44), (s * 62, -8)],
                   '#9fe8ff', 1.1 * st + 0.3, opacity=0.95)
        zigzag(pen, [(0, -210), (-6, -184), (6, -162)], '#9fe8ff', 1.0, opacity=0.9)
        ring_flash(pen, *ring, strength=st, front=True)
        for i in range(6):
            a = math.radians(i * 60 + 20)
            sparkle(pen, 90 * math.cos(a), -16 + 50 * math.sin(a), 4, '#e8fbff', 0.9 * st)


def chute_mine(pen, x, y, r):
    """The mine bot waiting in the chute: a steel disc with its red light."""
    # darker than the chute's steel, with a brass rim, so that it reads against it
    pen.ellipse(x, y + r * 0.3, r * 1.25, r * 0.7, '#3a3e46', shade='cyl', sw=0.8)
    pen.ellipse(x, y, r * 1.25, r * 0.7, '#5a606a', shade='rad', light=0.4, sw=0.8, stroke=BRASS)
    glow(pen, x, y - r * 0.1, r * 0.9, '#ff5040', opacity=0.8)
    pen.circle(x, y - r * 0.1, r * 0.32, '#ff6a50', shade='rad', sw=0.4)


def chute_octobot(pen, x, y, r):
    pull_bot(pen, x, y, r, body='#e8a030', claws=False)


def chute_driller(pen, x, y, r):
    """The trap bot: a brass capsule on a steel drill bit."""
    pen.poly([(x - r * 0.55, y + r * 0.6), (x + r * 0.55, y + r * 0.6), (x, y + r * 1.5)], '#cfd6de', shade='lin',
             sw=0.6)
    pen.capsule((x, y - r * 0.4), (x, y + r * 0.4), r * 0.8, r * 0.8, BRASS, shade='cyl', sw=0.8)
    pen.circle(x + r * 0.35, y - r * 0.45, r * 0.22, '#7ff0ff', shade='rad', sw=0.4)


def chute_sentinel(pen, x, y, r):
    """The sentinel: a blue capsule with its visor and aerial."""
    pen.capsule((x, y - r * 0.5), (x, y + r * 0.5), r * 0.85, r * 0.85, '#5e7fb0', shade='cyl', sw=0.8)
    pen.ellipse(x + r * 0.1, y - r * 0.25, r * 0.5, r * 0.3, '#1c2430', shade=None, sw=0.5)
    pen.circle(x + r * 0.2, y - r * 0.25, r * 0.17, '#7ff0ff', shade='rad', sw=0.3)
    pen.line([(x - r * 0.3, y - r * 1.2), (x - r * 0.5, y - r * 1.7)], '#4a5058', 0.9)
    pen.circle(x - r * 0.5, y - r * 1.75, 1.4, '#d04434', shade=None, sw=0.3)


CHUTE_BOTS = {0: chute_mine, 1: chute_octobot, 2: chute_driller, 3: chute_sentinel}  # by mode


def autobot_tower(pen, pose):
    g = pose.get('gear', 0.0) * 40
    unfold = pose.get('unfold', 1.0)
    # the riveted workshop body
    box(pen, 0, 120, -92, 0, STEEL, depth=14)
    rivets(pen, [(x, y) for x in (-54, -18, 18, 54) for y in (-84, -8)], 1.6, lighten(STEEL, 0.25))
    for x in (-30, 30):
        pen.poly([(x - 1, -90), (x + 1, -90), (x + 1, -2), (x - 1, -2)], darken(STEEL, 0.25), shade=None, stroke=None)
    pen.path([('M', -20, -2), ('L', -20, -36), ('C', -20, -48, 20, -48, 20, -36), ('L', 20, -2), ('Z',)], '#3a3f48',
             shade=None, sw=1.0)
    for i in range(4):  # the roll-up door
        pen.line([(-18, -8 - i * 8), (18, -8 - i * 8)], '#5c626c', 1.0)
    for i in range(14):  # hazard stripes along the foot
        x = -60 + i * 8.6
        if x > 52:
            break
        if abs(x + 4) > 22:
            pen.poly([(x, -2), (x + 4.3, -2), (x + 8.6, -8), (x + 4.3, -8)], '#f2c230' if i % 2 == 0 else '#2b2b30',
                     shade=None, stroke=None)
    # smokestack
    frustum(pen, 46, -150, -100, 8, 10, '#7a5a4a')
    frustum(pen, 46, -156, -150, 12, 12, '#5c5f66')
    for i in range(2):
        puff(pen, 48 + i * 5, -168 - i * 12, 7 + i * 2, '#9a969c', opacity=0.7 - 0.2 * i, seed=i + 2)
    # the big gear at the back
    gear(pen, -40, -122, 26, 12, BRASS, rot=g)
    # the head: a dome with a glowing eye, rising as it unfolds
    lift = 22 * unfold
    box(pen, 0, 70, -104, -92, '#6f7680', depth=6)
    hy = -104 - lift
    frustum(pen, 0, hy - 30, hy, 30, 30, '#9aa3ae', light=0.35, dark=0.3)
    pen.path([('M', -30, hy - 30), ('C', -30, hy - 62, 30, hy - 62, 30, hy - 30)] + [
        ('C', 30, hy - 20, -30, hy - 20, -30, hy - 30)], '#b4bcc6', shade='rad', light=0.45, dark=0.25, sw=1.0)
    on = 0.4 + 0.6 * unfold
    glow(pen, 6, hy - 22, 22 * on, '#ffdf6a', opacity=0.7 * on)
    pen.ellipse(6, hy - 22, 11, 8, '#2a2f38', shade=None, sw=0.9)
    pen.ellipse(7, hy - 22, 7 * on, 5 * on, '#ffdf6a', shade='rad', light=0.6, dark=0.2, stroke=None)
    for s in (-1, 1):
        pen.line([(s * 16, hy - 48), (s * 22, hy - 64)], '#5c5f66', 1.2)
        pen.circle(s * 22, hy - 65, 2.6, '#e8503a' if s < 0 else '#3fb5a8', sw=0.5)
    # the launch chute on the right with a bot waiting in it
    s = pose.get('shot')
    post(pen, 52, -92, 74, -120, '#5c626c', 6.0)
    post(pen, 52, -92, 74, -120, '#8a929e', 3.6)
    bot = CHUTE_BOTS[pose.get('mode', 0)]
    if s in (None, 0):
        bot(pen, 64 + (0 if s is None else -3), -114 + (0 if s is None else 3), 8)
    elif s == 1:
        bot(pen, 86, -140, 8)
        glow(pen, 76, -124, 18, '#ffdf6a', 0.5)
        puff(pen, 72, -118, 6, '#d9d6d0', opacity=0.7)
    else:
        puff(pen, 76, -126, 8, '#d9d6d0', opacity=0.5)
    flag(pen, -54, -92, 34, '#3fb5a8', w=20, h=11, wave=pose.get('gear', 0.0))


LINE = {
    (0, 5, 1): phoenix_tower,
    (1, 5, 1): alchemy_tower,
    (2, 5, 1): thunder_tower,
    (3, 5, 1): autobot_tower,
}


PLINTH = {1: '#a99cb8', 2: '#626a84', 3: '#7c838e'}


def plinth(pen, col):
    """The broad stepped foot the main towers other than the temple stand on."""
    frustum(pen, 0, -8, 2, 78, 80, darken(col, 0.08), light=0.25, dark=0.3)
    cap(pen, 0, -8, 78, lighten(col, 0.1), light=0.25, dark=0.15)
    frustum(pen, 0, -16, -8, 68, 70, col, light=0.3, dark=0.3)
    cap(pen, 0, -16, 68, lighten(col, 0.18), light=0.25, dark=0.12)
    for i in range(10):
        u = -0.9 + 1.8 * i / 9
        x = 79 * u
        pen.line([(x, rim_y(0, -8, 78, x) + 1), (x, rim_y(0, 2, 80, x) - 1)], darken(col, 0.4), 0.5, opacity=0.6)


def draw(pen, identity, pose, with_figures=False):
    k = identity[0]
    if k == 0:
        LINE[identity](pen, pose)
        return
    shadow(pen, 0, 2, 86)
    plinth(pen, PLINTH[k])
    pen.push(translate(0, -14))
    LINE[identity](pen, pose)
    pen.pop()
