"""Lightning towers (kind 2): copper coils on slate, growing into a spire under its own storm
cloud; the chain branch crowns it with prongs, the beam branch with a lens and a sun lance.

pose['shot']: None at rest, 0 charging, 1 the strike (the frame that calls the strike), 2 fading;
pose['beam']: 0/1 the two frames of a beam in progress; pose['pulse']: 0/1 the idle shimmer.
"""

import math

from enemy_kit.pen import translate

from .archer import corbel, stone_tower
from .parts import (RY, cap, crystal, darken, door, frustum, glow, lighten, merlons, outline_of, rim_y, shadow,
                    shine, sparkle, star, window, zigzag)

SLATE = '#9aa0b4'
COPPER = '#c97b3d'
SPARK = '#7fd6ff'
GOLD = '#f0c04a'
MARBLE = '#e9e4da'


def charge_of(pose):
    if pose.get('beam') is not None:
        return 1.0
    return {None: 0.25 + 0.15 * pose.get('pulse', 0), 0: 0.7, 1: 1.0, 2: 0.45}[pose.get('shot')]


def coil(pen, cx, top, bottom, rx, col=COPPER):
    """Copper windings around a rod: a stack of bright front arcs."""
    frustum(pen, cx, top, bottom, rx * 0.55, rx * 0.55, '#4d4f5a', light=0.2, dark=0.3)
    n = int((bottom - top) / 4.2)
    for i in range(n):
        y = bottom - 2 - i * (bottom - top - 3) / n
        cmds = [('M', cx - rx, y), ('C', cx - rx, y + rx * RY * 0.55, cx - rx * 0.55, y + rx * RY, cx, y + rx * RY),
                ('C', cx + rx * 0.55, y + rx * RY, cx + rx, y + rx * RY * 0.55, cx + rx, y)]
        pen.path(cmds, None, stroke=outline_of(col), sw=1.55, closed=False)
        pen.path(cmds, None, stroke=col, sw=0.9, closed=False)
        pen.path(cmds[:2], None, stroke=lighten(col, 0.5), sw=0.35, closed=False, opacity=0.8)
    cap(pen, cx, top, rx * 0.9, '#5a5c66', light=0.3, dark=0.2)


def orb(pen, cx, cy, r, charge, col=SPARK, arcs=True, seed=0):
    glow(pen, cx, cy, r * (2.2 + 2.2 * charge), col, opacity=0.55 + 0.45 * charge)
    pen.circle(cx, cy, r, lighten(col, 0.15), shade='rad', light=0.6, dark=0.25, stroke=darken(col, 0.45), sw=0.8)
    pen.circle(cx - r * 0.15, cy - r * 0.1, r * (0.35 + 0.25 * charge), '#ffffff', shade='soft', stroke=None,
               light=0.0)
    shine(pen, cx - r * 0.38, cy - r * 0.42, r * 0.28, r * 0.16, rot=-35, opacity=0.8)
    if arcs and charge > 0.3:
        n = 2 if charge < 0.9 else 4
        for i in range(n):
            a = math.radians(seed * 47 + i * 360 / n + 20)
            p0 = (cx + math.cos(a) * r, cy + math.sin(a) * r)
            ln = r * (0.8 + 1.2 * charge)
            p1 = (p0[0] + math.cos(a + 0.5) * ln * 0.5, p0[1] + math.sin(a + 0.5) * ln * 0.5)
            p2 = (p0[0] + math.cos(a - 0.2) * ln, p0[1] + math.sin(a - 0.2) * ln)
            zigzag(pen, [p0, p1, p2], col, 0.7, opacity=0.9)


def insulators(pen, cx, y, rx, n=4, col='#f2efe6'):
    for i in range(n):
        u = -0.75 + 1.5 * i / (n - 1)
        x = cx + rx * u
        yy = rim_y(cx, y, rx, x) - 3
        pen.ellipse(x, yy, 3.2, 2.2, col, sw=0.5)
        pen.ellipse(x, yy - 3, 2.4, 1.8, col, sw=0.5)


def cloud(pen, cx, cy, w, col='#c9cfe0', charge=0.3):
    for dx, dy, r in ((-w * 0.32, 2, w * 0.22), (w * 0.3, 3, w * 0.2), (0, -w * 0.06, w * 0.3),
                      (-w * 0.08, 4, w * 0.24), (w * 0.14, 1, w * 0.22)):
        pen.circle(cx + dx, cy + dy, r, col, light=0.35, dark=0.25, sw=0.8)
    pen.ellipse(cx, cy + w * 0.12, w * 0.46, w * 0.1, darken(col, 0.2), shade=None, stroke=None, opacity=0.6)
    if charge > 0.6:
        zigzag(pen, [(cx - 4, cy + 6), (cx + 2, cy + 13), (cx - 3, cy + 17), (cx + 3, cy + 25)], SPARK, 0.9)


def fins(pen, top, rxb, col=SLATE, h=None):
    """Buttress fins either side of a spire's foot: they give the spires their flared stance."""
    h = h or -top * 0.55
    for sgn in (-1, 1):
        x0 = sgn * (rxb - 4)
        pen.poly([(x0, -h), (x0 + sgn * 13, -h * 0.35), (x0 + sgn * 15, 0), (x0, rim_y(0, 0, rxb, x0))],
                 darken(col, 0.05 if sgn < 0 else 0.2), shade='vert', light=0.25, dark=0.2, sw=0.9)
        pen.line([(x0 + sgn * 3, -h * 0.8), (x0 + sgn * 11, -h * 0.3)], lighten(col, 0.35), 0.6, opacity=0.7)


def spire_body(pen, top, rxt, rxb, col=SLATE, rows=6, windows=True, bands=True, with_fins=True):
    if with_fins:
        fins(pen, top, rxb, col)
    stone_tower(pen, top, 0, rxt, rxb, col, rows=rows)
    door(pen, 0, rim_y(0, 0, rxb, 0) - 1, 13, 20, wood='#5a4a6a', frame=lighten(col, 0.3))
    if windows:
        window(pen, -rxt * 0.45, top * 0.55, 4.5, 11, frame=lighten(col, 0.3), lit='#9fe4ff')
        window(pen, rxt * 0.45, top * 0.7, 4.5, 11, frame=lighten(col, 0.3), lit='#9fe4ff')
    if bands:
        for f in (0.25, 0.62):
            y = top * f
            r = rxb + (rxt - rxb) * f
            frustum(pen, 0, y - 2.5, y + 2.5, r + 1, r + 1, COPPER, light=0.45, dark=0.3)


def spark_coil(pen, pose):
    c = charge_of(pose)
    shadow(pen, 0, 0, 42)
    stone_tower(pen, -46, 0, 30, 35, SLATE, rows=4)
    door(pen, 0, rim_y(0, 0, 35, 0) - 1, 12, 18, wood='#5a4a6a', frame=lighten(SLATE, 0.3))
    cap(pen, 0, -46, 32, lighten(SLATE, 0.15), light=0.25, dark=0.12)
    insulators(pen, 0, -46, 26)
    coil(pen, 0, -94, -50, 13)
    orb(pen, 0, -104, 8.5, c, seed=1)


def storm_coil(pen, pose):
    c = charge_of(pose)
    shadow(pen, 0, 0, 46)
    spire_body(pen, -52, 31, 36, rows=4, bands=False, with_fins=False)
    cap(pen, 0, -52, 33, lighten(SLATE, 0.15), light=0.25, dark=0.12)
    for s in (-1, 1):  # small side coils
        coil(pen, s * 22, -74, -54, 6)
        orb(pen, s * 22, -79, 4, c * 0.8, arcs=False)
    coil(pen, 0, -104, -54, 16)
    orb(pen, 0, -116, 10.5, c, seed=2)


def tempest_spire(pen, pose):
    c = charge_of(pose)
    shadow(pen, 0, 0, 46)
    spire_body(pen, -92, 25, 36, rows=6)
    corbel(pen, -100, 31, SLATE, depth=8)
    cap(pen, 0, -100, 31, lighten(SLATE, 0.15), light=0.25, dark=0.12)
    insulators(pen, 0, -100, 26)
    coil(pen, 0, -130, -104, 11)
    orb(pen, 0, -140, 10, c, seed=3)
    cloud(pen, 0, -166, 44, charge=c)


def prong(pen, x0, y0, x1, y1, col=COPPER):
    pen.line([(x0, y0), (x1, y1)], outline_of(col), 4.2)
    pen.line([(x0, y0), (x1, y1)], col, 2.8)
    pen.line([(x0 - 0.8, y0), (x1 - 0.8, y1)], lighten(col, 0.5), 0.8, opacity=0.8)


def chain_spire(pen, pose):
    c = charge_of(pose)
    shadow(pen, 0, 0, 48)
    spire_body(pen, -104, 26, 37, rows=7)
    pen.push(translate(0, -12))  # a taller drum than the level before
    corbel(pen, -100, 32, SLATE, depth=8)
    cap(pen, 0, -100, 32, lighten(SLATE, 0.15), light=0.25, dark=0.12)
    coil(pen, 0, -122, -104, 10)
    tips = [(-24, -146), (0, -156), (24, -146)]
    for (x, y) in tips:
        prong(pen, x * 0.3, -120, x, y + 6)
    # chain links hanging between the prongs
    for (a, b) in ((tips[0], tips[1]), (tips[1], tips[2])):
        for i in range(1, 4):
            t = i / 4
            x = a[0] + (b[0] - a[0]) * t
            y = a[1] + (b[1] - a[1]) * t + 8 + 5 * math.sin(math.pi * t)
            pen.ellipse(x, y, 2.6, 1.8, '#c9ccd6', shade=None, stroke='#5a5d6a', sw=0.6, rot=30 * (i % 2))
    for i, (x, y) in enumerate(tips):
        orb(pen, x, y, 6.5 if i != 1 else 8, c, seed=i + 4, arcs=i == 1)
    if c > 0.6:
        zigzag(pen, [tips[0], (-10, -158), tips[1]], SPARK, 0.8)
        zigzag(pen, [tips[1], (12, -158), tips[2]], SPARK, 0.8)
    pen.pop()



def storm_crown(pen, pose):
    c = charge_of(pose)
    shadow(pen, 0, 0, 54)
    spire_body(pen, -110, 28, 41, rows=7)
    pen.push(translate(0, -14))  # a taller drum than the level before
    corbel(pen, -104, 36, SLATE, depth=9)
    merlons(pen, 0, -104, 36, 7, 8, 8, SLATE)
    cap(pen, 0, -104, 36, lighten(SLATE, 0.15), light=0.25, dark=0.12)
    coil(pen, 0, -126, -106, 9)
    # a royal crown of gold: a band with five spikes, a storm orb on every spike
    band_top, band_bot, rx = -134, -122, 24
    spikes = []
    for i in range(5):
        u = -0.8 + 1.6 * i / 4
        x = rx * u
        spikes.append((x, rim_y(0, band_top, rx, x), 12 + 6 * (1 - abs(u))))
    frustum(pen, 0, band_top, band_bot, rx, rx * 0.92, GOLD, light=0.45, dark=0.35)
    for x, y, h in spikes:
        pen.poly([(x - 4.5, y + 1), (x, y - h), (x + 4.5, y + 1)], GOLD, shade='lin', light=0.45, dark=0.3, sw=0.8)
    for u in (-0.6, 0.0, 0.6):
        x = rx * u
        pen.ellipse(x, rim_y(0, (band_top + band_bot) / 2, rx, x) - 1, 2.6, 2.2, '#e24a5a' if u else '#4ab0e8',
                    shade='rad', light=0.5, dark=0.2, sw=0.5)
    orb(pen, 0, -160, 11, c, seed=7)
    for i, (x, y, h) in enumerate(spikes):
        orb(pen, x, y - h - 3, 3.8, c, arcs=False)
        if c > 0.6:
            zigzag(pen, [(x, y - h - 3), ((x + 0) / 2 + (3 if i % 2 else -3), (y - h - 163) / 2), (0, -160)], SPARK, 0.6,
                   opacity=0.85)
    pen.pop()



def lens(pen, cx, cy, r, col, charge):
    glow(pen, cx, cy, r * (2.0 + 3.0 * charge), col, opacity=0.4 + 0.6 * charge)
    pen.circle(cx, cy, r + 3, GOLD, shade='rad', light=0.45, dark=0.3, sw=0.9)
    pen.circle(cx, cy, r, lighten(col, 0.25), shade='rad', light=0.6, dark=0.2, stroke=darken(GOLD, 0.3), sw=0.6)
    pen.circle(cx, cy, r * (0.3 + 0.35 * charge), '#ffffff', shade='soft', stroke=None, light=0.0)
    shine(pen, cx - r * 0.35, cy - r * 0.35, r * 0.3, r * 0.16, rot=-35, opacity=0.8)


def zap_spire(pen, pose):
    c = charge_of(pose)
    shadow(pen, 0, 0, 48)
    spire_body(pen, -104, 26, 37, rows=7)
    pen.push(translate(0, -12))  # a taller drum than the level before
    corbel(pen, -100, 32, SLATE, depth=8)
    cap(pen, 0, -100, 32, lighten(SLATE, 0.15), light=0.25, dark=0.12)
    # a caged crystal lance with a lens at its tip
    for s in (-1, 1):
        prong(pen, s * 18, -102, s * 12, -140, GOLD)
    crystal(pen, 0, -126, 14, 40, SPARK, glow_r=18 + 10 * c, glow_op=0.4 + 0.3 * c)
    lens(pen, 0, -154, 8, SPARK, c)
    if pose.get('beam') is not None:
        for i in range(3):
            a = math.radians(pose['beam'] * 40 + i * 120)
            zigzag(pen, [(math.cos(a) * 9, -154 + math.sin(a) * 9), (math.cos(a) * 17, -154 + math.sin(a) * 15)], SPARK,
                   0.7)
    pen.pop()



def sunlance_spire(pen, pose):
    c = charge_of(pose)
    shadow(pen, 0, 0, 54)
    spire_body(pen, -110, 27, 40, MARBLE, rows=7)
    pen.push(translate(0, -14))  # a taller drum than the level before
    corbel(pen, -104, 34, MARBLE, depth=9)
    cap(pen, 0, -104, 34, lighten(MARBLE, 0.2), light=0.25, dark=0.12)
    # the sun disc behind the lance
    rays = 12
    pts = []
    for i in range(rays * 2):
        a = math.radians(i * 180 / rays + (pose.get('beam') or 0) * 7.5)
        r = 38 if i % 2 == 0 else 27
        pts.append((math.cos(a) * r, -142 + math.sin(a) * r))
    glow(pen, 0, -142, 50, '#ffd76a', opacity=0.3 + 0.4 * c)
    pen.poly(pts, GOLD, shade='rad', light=0.45, dark=0.2, sw=0.8)
    pen.circle(0, -142, 24, '#fff1b8', shade='rad', light=0.4, dark=0.15, stroke=darken(GOLD, 0.3), sw=0.8)
    for s in (-1, 1):
        prong(pen, s * 20, -106, s * 10, -124, GOLD)
    crystal(pen, 0, -136, 16, 52, '#ffe69a', glow_r=16 + 10 * c, glow_op=0.5)
    lens(pen, 0, -170, 7, '#fff3c4', c)
    if pose.get('beam') is not None:
        for i in range(4):
            a = math.radians(pose['beam'] * 45 + i * 90)
            sparkle(pen, math.cos(a) * 13, -170 + math.sin(a) * 13, 4, '#ffffff', 0.9)
    pen.pop()


LINE = {
    (2, 0, 0): spark_coil,
    (2, 1, 0): storm_coil,
    (2, 2, 0): tempest_spire,
    (2, 3, 0): chain_spire,
    (2, 4, 0): storm_crown,
    (2, 3, 1): zap_spire,
    (2, 4, 1): sunlance_spire,
}



def draw(pen, identity, pose, with_figures=False):
    LINE[identity](pen, pose)
