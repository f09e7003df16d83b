"""Tanks, barrels, nozzles and sprays for the liquid towers (and the alchemy tower)."""

import math

from .parts import RY, cap, darken, front_arc, frustum, glow, lighten, outline_of, rim_y, rivets, shine


def barrel(pen, cx, top, bottom, rx, wood='#9a6638', hoop='#5c5f66', liquid=None):
    """An upright barrel, its lid open on a liquid when given."""
    belly = rx * 1.08
    cmds = [('M', cx - rx, top), ('C', cx - belly, top + (bottom - top) * 0.3, cx - belly, top + (bottom - top) * 0.7,
                                  cx - rx, bottom)]
    cmds += front_arc(cx, bottom, rx, rx * RY)
    cmds += [('C', cx + belly, top + (bottom - top) * 0.7, cx + belly, top + (bottom - top) * 0.3, cx + rx, top)]
    cmds += front_arc(cx, top, rx, rx * RY, reverse=True)
    pen.path(cmds, wood, shade='cyl', light=0.3, dark=0.35)
    for i in range(1, 5):
        u = -1 + 2 * i / 5
        x = cx + rx * u
        pen.line([(x, rim_y(cx, top, rx, x) + 1), (x, rim_y(cx, bottom, rx, x) - 1)], darken(wood, 0.4), 0.5,
                 opacity=0.6)
    for f in (0.18, 0.8):
        y = top + (bottom - top) * f
        r = rx * (1.0 + 0.07 * math.sin(math.pi * f))
        pen.path([('M', cx - r, y)] + front_arc(cx, y, r, r * RY), None, stroke=outline_of(hoop), sw=1.6, closed=False)
        pen.path([('M', cx - r, y)] + front_arc(cx, y, r, r * RY), None, stroke=hoop, sw=0.8, closed=False)
    cap(pen, cx, top, rx, darken(wood, 0.1), light=0.2, dark=0.2)
    if liquid:
        cap(pen, cx, top + 1, rx * 0.82, liquid, light=0.35, dark=0.15, sw=0.6)
        shine(pen, cx - rx * 0.3, top, rx * 0.25, rx * 0.07, rot=0, opacity=0.5)


def metal_tank(pen, cx, top, bottom, rx, metal='#b87a3e', liquid='#c08a2e', level=0.6, dome=True):
    """A riveted copper tank with a gauge window showing the liquid inside."""
    frustum(pen, cx, top, bottom, rx, rx, metal, light=0.35, dark=0.35)
    for y in (top + 4, bottom - 4):
        pen.path([('M', cx - rx, y)] + front_arc(cx, y, rx, rx * RY), None, stroke=darken(metal, 0.35), sw=0.6,
                 closed=False, opacity=0.8)
        rivets(pen, [(cx + rx * u, rim_y(cx, y, rx, cx + rx * u)) for u in (-0.75, -0.38, 0, 0.38, 0.75)], 1.1,
               lighten(metal, 0.2))
    wx, wt, wb = cx - rx * 0.1, top + 8, bottom - 8
    ww = rx * 0.42
    pen.poly([(wx - ww / 2, wt), (wx + ww / 2, wt), (wx + ww / 2, wb), (wx - ww / 2, wb)], '#3a3340', shade=None,
             sw=0.7)
    ly = wb - (wb - wt) * level
    pen.poly([(wx - ww / 2 + 1, ly), (wx + ww / 2 - 1, ly), (wx + ww / 2 - 1, wb - 1), (wx - ww / 2 + 1, wb - 1)],
             liquid, shade='vert', light=0.35, dark=0.2, stroke=None)
    pen.line([(wx - ww / 2 + 2, wt + 2), (wx - ww / 2 + 2, wb - 2)], '#ffffff', 0.6, opacity=0.5)
    if dome:
        pen.path([('M', cx - rx, top), ('C', cx - rx, top - rx * 0.75, cx + rx, top - rx * 0.75, cx + rx, top)]
                 + front_arc(cx, top, rx, rx * RY, reverse=True), metal, shade='rad', light=0.45, dark=0.25)
        pen.circle(cx, top - rx * 0.55, 2.4, darken(metal, 0.2))
    else:
        cap(pen, cx, top, rx, lighten(metal, 0.1))


def glass_tank(pen, cx, top, bottom, rx, liquid, level=0.7, band='#b87a3e', bubbles=(), dome=False, t=0.0):
    """A glass cylinder of glowing liquid with metal bands; bubbles as (u, v, r) inside."""
    frustum(pen, cx, top, bottom, rx, rx, lighten(liquid, 0.75), shade='glass', light=0.2, dark=0.15,
            stroke=darken(liquid, 0.5))
    ly = bottom - (bottom - top) * level
    frustum(pen, cx, ly, bottom - 1, rx - 1.5, rx - 1.5, liquid, light=0.35, dark=0.3, stroke=None)
    pen.ellipse(cx, ly, rx - 1.5, (rx - 1.5) * RY, lighten(liquid, 0.3), shade='rad', light=0.3, dark=0.1,
                stroke=darken(liquid, 0.2), sw=0.5)
    for (u, v, r) in bubbles:
        by = bottom - (bottom - ly) * ((v + t) % 1.0) - 2
        pen.circle(cx + rx * u, by, r, lighten(liquid, 0.55), shade=None, stroke=lighten(liquid, 0.8), sw=0.4,
                   opacity=0.85)
    pen.poly([(cx - rx * 0.62, top + 4), (cx - rx * 0.42, top + 4), (cx - rx * 0.42, bottom - 4),
              (cx - rx * 0.62, bottom - 4)], '#ffffff', shade=None, stroke=None, opacity=0.35)
    for y in (top, bottom):
        frustum(pen, cx, y - 2, y + 3, rx + 1.5, rx + 1.5, band, light=0.35, dark=0.3)
    if dome:
        pen.path([('M', cx - rx - 1.5, top - 2), ('C', cx - rx, top - rx * 0.9, cx + rx, top - rx * 0.9, cx + rx + 1.5,
                                                  top - 2)] + front_arc(cx, top - 2, rx + 1.5, (rx + 1.5) * RY, True),
                 band, shade='rad', light=0.45, dark=0.25)
    else:
        cap(pen, cx, top - 2, rx + 1.5, lighten(band, 0.1))


def nozzle(pen, x, y, angle, length, col='#c9963e', width=4.5):
    """A pipe ending in a flared spout, from (x, y) along angle (degrees, 0 right, - up)."""
    a = math.radians(angle)
    ex, ey = x + math.cos(a) * length, y + math.sin(a) * length
    nx, ny = -math.sin(a), math.cos(a)
    pen.line([(x, y), (ex, ey)], outline_of(col), width + 1.6)
    pen.line([(x, y), (ex, ey)], col, width)
    pen.line([(x + nx * -width * 0.25, y + ny * -width * 0.25), (ex + nx * -width * 0.25, ey + ny * -width * 0.25)],
             lighten(col, 0.45), width * 0.28, opacity=0.8)
    f = width * 0.95
    pen.poly([(ex + nx * width * 0.5, ey + ny * width * 0.5), (ex + nx * f + math.cos(a) * 5, ey + ny * f + math.sin(a) * 5),
              (ex - nx * f + math.cos(a) * 5, ey - ny * f + math.sin(a) * 5), (ex - nx * width * 0.5, ey - ny * width * 0.5)],
             col, shade='rad', sw=0.7)
    return (ex + math.cos(a) * 5, ey + math.sin(a) * 5)


def spray(pen, x, y, angle, col, t, spread=26, reach=34, n=7):
    """A jet and its droplets leaving a spout; t 0..1 how far they got (the jet thins away)."""
    a = math.radians(angle)
    if t < 0.6:
        ln = reach * (0.55 + 0.5 * t)
        w = 5.5 * (1 - t)
        nx, ny = -math.sin(a), math.cos(a)
        end = (x + math.cos(a) * ln, y + math.sin(a) * ln + 3)
        pen.path([('M', x + nx * w * 0.5, y + ny * w * 0.5), ('Q', (x + end[0]) / 2 + nx * w, (y + end[1]) / 2 + ny * w,
                                                               end[0], end[1]),
                  ('Q', (x + end[0]) / 2 - nx * w, (y + end[1]) / 2 - ny * w, x - nx * w * 0.5, y - ny * w * 0.5),
                  ('Z',)], lighten(col, 0.15), shade='lin', light=0.45, dark=0.15, sw=0.7)
    for i in range(n):
        aa = math.radians(angle + spread * ((i / (n - 1)) - 0.5))
        d = reach * (0.45 + 0.75 * t) * (0.75 + 0.3 * ((i * 5) % 3) / 2)
        r = 3.6 * (1.15 - 0.45 * t) * (0.8 + 0.25 * (i % 2))
        pen.circle(x + math.cos(aa) * d, y + math.sin(aa) * d + 5 * t * t, r, col, light=0.5, dark=0.2, sw=0.6,
                   opacity=1.0 - 0.4 * t)
    glow(pen, x, y, 13, lighten(col, 0.3), opacity=0.75 * (1 - t * 0.5))


def drip(pen, x, y, ln, col):
    pen.path([('M', x - 1.6, y), ('C', x - 1.8, y + ln * 0.6, x - 2.6, y + ln, x, y + ln + 1.5),
              ('C', x + 2.6, y + ln, x + 1.8, y + ln * 0.6, x + 1.6, y), ('Z',)], col, shade='rad', sw=0.5)
