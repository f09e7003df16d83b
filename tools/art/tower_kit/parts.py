"""Building parts shared by every tower: walls, roofs, battlements, banners, crystals, gears.

Local drawing space: the tower's foot (the middle of its shadow) at (0, 0), y down, 1 unit = 1 px
of art at 100 px per world unit. Round walls are seen a little from above, so their rims are
ellipses about a third as tall as they are wide (RY).
"""

import math

from enemy_kit.pen import K, darken, lighten, mix, outline_of

RY = 0.34  # rim ellipse height / width
LINE = '#3a2a22'


def shadow(pen, cx, cy, rx, ry=None, opacity=0.26):
    pen.ellipse(cx, cy, rx, ry if ry is not None else rx * 0.3, '#000000', shade=None, stroke=None,
                opacity=opacity)


def shine(pen, x, y, rx, ry, rot=-30, opacity=0.42):
    pen.ellipse(x, y, rx, ry, '#ffffff', rot=rot, shade=None, stroke=None, opacity=opacity)


def glow(pen, x, y, r, col, opacity=0.8, ry=None):
    pen.ellipse(x, y, r, ry if ry is not None else r, col, shade='soft', light=0.5, stroke=None,
                opacity=opacity)


def front_arc(cx, cy, rx, ry, reverse=False):
    """The near half of a rim ellipse, left to right through its lowest point (or back)."""
    if not reverse:
        return [('C', cx - rx, cy + K * ry, cx - K * rx, cy + ry, cx, cy + ry),
                ('C', cx + K * rx, cy + ry, cx + rx, cy + K * ry, cx + rx, cy)]
    return [('C', cx + rx, cy + K * ry, cx + K * rx, cy + ry, cx, cy + ry),
            ('C', cx - K * rx, cy + ry, cx - rx, cy + K * ry, cx - rx, cy)]


def frustum(pen, cx, top, bottom, rxt, rxb=None, col='#a89c8c', shade='cyl', sw=1.0, light=0.3,
            dark=0.32, stroke='auto'):
    """The visible side of a round wall, wider at the foot when rxb > rxt."""
    rxb = rxt if rxb is None else rxb
    cmds = [('M', cx - rxt, top), ('L', cx - rxb, bottom)]
    cmds += front_arc(cx, bottom, rxb, rxb * RY)
    cmds += [('L', cx + rxt, top)]
    cmds += front_arc(cx, top, rxt, rxt * RY, reverse=True)
    pen.path(cmds, col, shade=shade, light=light, dark=dark, sw=sw, stroke=stroke)


def rim_y(cx, cy, rx, x):
    """Height of the near rim of an ellipse at x."""
    t = max(-1.0, min(1.0, (x - cx) / rx))
    return cy + rx * RY * math.sqrt(1 - t * t)


def courses(pen, cx, top, bottom, rxt, rxb, col, rows, joints=3, seed=0, opacity=0.45):
    """Stone courses on a round wall: curved bed joints and staggered head joints."""
    line = darken(col, 0.42)
    ys = [top + (bottom - top) * (i / rows) for i in range(1, rows)]
    bounds = [top] + ys + [bottom]
    for y in ys:
        f = (y - top) / (bottom - top)
        rx = rxt + (rxb - rxt) * f
        pen.path([('M', cx - rx, y)] + front_arc(cx, y, rx * 0.985, rx * RY * 0.985), None, stroke=line,
                 sw=0.45, closed=False, opacity=opacity)
    for r in range(rows):
        y0, y1 = bounds[r], bounds[r + 1]
        fm = ((y0 + y1) / 2 - top) / (bottom - top)
        rx = rxt + (rxb - rxt) * fm
        for j in range(joints):
            u = (j + 0.5 + 0.5 * ((r + seed) % 2)) / (joints + 0.5)
            a = math.pi * (1 - u)
            x = cx + rx * math.cos(a) * 0.96
            if abs(x - cx) > rx * 0.9:
                continue
            ya = rim_y(cx, y0, rx, x) + 1.2
            yb = rim_y(cx, y1, rx, x) - 1.2
            if yb - ya > 2.5:
                pen.line([(x, ya), (x, yb)], line, 0.45, opacity=opacity)


def cap(pen, cx, y, rx, col, shade='rad', sw=1.0, light=0.35, dark=0.2, ry=None):
    pen.ellipse(cx, y, rx, rx * RY if ry is None else ry, col, shade=shade, light=light, dark=dark, sw=sw)


def cone(pen, cx, base, rx, h, col, rows=3, scallops=True, sw=1.0, apex_dx=0.0):
    """A pointed roof on a round rim: shingle rows, a scalloped eave."""
    ax, ay = cx + apex_dx, base - h
    ry = rx * RY
    cmds = [('M', cx - rx, base), ('L', ax, ay), ('L', cx + rx, base)]
    cmds += front_arc(cx, base, rx, ry, reverse=True)
    pen.path(cmds, col, shade='cyl', light=0.32, dark=0.34, sw=sw)
    line = darken(col, 0.38)
    for i in range(1, rows + 1):
        f = i / (rows + 1)
        y = ay + (base - ay) * f
        r = rx * f
        x0 = ax + (cx - ax) * f
        pen.path([('M', x0 - r, y)] + front_arc(x0, y, r, r * RY), None, stroke=line, sw=0.5, closed=False,
                 opacity=0.6)
    for u in (-0.55, 0.0, 0.55):
        x = cx + rx * u
        pen.line([(ax, ay + 3), (x, rim_y(cx, base, rx, x) - 1)], line, 0.45, opacity=0.45)
    if scallops:
        n = max(6, int(rx / 5.5))
        sr = rx / n * 0.98
        for i in range(n):
            u = -1 + (2 * i + 1) / n
            x = cx + rx * u * 0.97
            y = rim_y(cx, base, rx, x) - sr * 0.35
            c = darken(col, 0.06 + 0.16 * (u + 1) / 2)
            pen.path([('M', x - sr, y), ('C', x - sr, y + sr * 1.3, x + sr, y + sr * 1.3, x + sr, y), ('Z',)], c,
                     shade=None, stroke=outline_of(col), sw=0.55)
    # the lit side of the cone
    pen.path([('M', ax - 1, ay + 6), ('L', cx - rx * 0.62, base - 2), ('L', cx - rx * 0.34, base + 1), ('Z',)],
             '#ffffff', shade=None, stroke=None, opacity=0.22)


def box(pen, cx, w, top, bottom, col, depth=10, sw=1.0, top_col=None, shade='cyl'):
    """A square block seen from the front and a little above: front face and top face."""
    x0, x1 = cx - w / 2, cx + w / 2
    pen.poly([(x0, top), (x1, top), (x1, bottom), (x0, bottom)], col, shade=shade, light=0.28, dark=0.3, sw=sw)
    tc = top_col or lighten(col, 0.22)
    pen.poly([(x0, top), (x0 + depth * 0.25, top - depth), (x1 - depth * 0.25, top - depth), (x1, top)], tc,
             shade='rad', light=0.25, dark=0.12, sw=sw)


def bricks(pen, x0, x1, top, bottom, col, rows, per_row=3, opacity=0.45, seed=0):
    line = darken(col, 0.42)
    h = (bottom - top) / rows
    for r in range(1, rows):
        pen.line([(x0 + 1.5, top + r * h), (x1 - 1.5, top + r * h)], line, 0.45, opacity=opacity)
    w = (x1 - x0) / per_row
    for r in range(rows):
        off = w / 2 if (r + seed) % 2 else 0
        for j in range(1, per_row + 1):
            x = x0 + j * w - off
            if x0 + 3 < x < x1 - 3:
                pen.line([(x, top + r * h + 1.2), (x, top + (r + 1) * h - 1.2)], line, 0.45, opacity=opacity)


def merlons(pen, cx, y, rx, n, h, w, col, half='back', sw=0.9):
    """Battlement teeth standing on a rim: the far half (behind what stands on the floor) or the
    near half."""
    ry = rx * RY
    items = []
    for i in range(n):
        a = math.pi * (i + 0.5) / n
        if half == 'back':
            a = -a
        x = cx + rx * math.cos(a)
        yy = y + ry * math.sin(a)
        items.append((yy, x))
    items.sort()
    for yy, x in items:
        shade = (x - cx) / rx  # right side darker
        c = darken(col, 0.12 + 0.14 * shade) if half == 'back' else darken(col, 0.04 + 0.14 * shade)
        ww = w * (0.55 + 0.45 * math.sqrt(max(0.0, 1 - ((x - cx) / rx) ** 2)))
        pen.poly([(x - ww / 2, yy), (x - ww / 2, yy - h), (x + ww / 2, yy - h), (x + ww / 2, yy)], c,
                 shade='vert', light=0.2, dark=0.15, sw=sw)
        pen.poly([(x - ww / 2, yy - h), (x - ww / 2 + 1, yy - h - 2.5), (x + ww / 2 - 1, yy - h - 2.5),
                  (x + ww / 2, yy - h)], lighten(c, 0.25), shade=None, sw=sw * 0.8)


def flag(pen, x, base, pole_h, col, w=22, h=13, wave=0.0, tail=True, pole='#6b4a2e', finial='#f3c64a'):
    top = base - pole_h
    pen.line([(x, base), (x, top)], outline_of(pole), 2.0)
    pen.line([(x, base), (x, top)], pole, 1.1)
    s = math.sin(wave * 2 * math.pi)
    c = math.cos(wave * 2 * math.pi)
    y0 = top + 1.5
    pts_top = [('M', x, y0), ('C', x + w * 0.35, y0 - 3 * s, x + w * 0.65, y0 + 3 * s, x + w, y0 + 1 + 2 * c)]
    if tail:
        tip = [('L', x + w * 0.72, y0 + h * 0.5 + 1.5 * c), ('L', x + w, y0 + h + 2 * c)]
    else:
        tip = [('L', x + w * 1.0, y0 + h * 0.45 + 2 * c)]
    bottom = [('C', x + w * 0.65, y0 + h + 3 * s, x + w * 0.35, y0 + h - 3 * s, x, y0 + h), ('Z',)]
    if not tail:
        bottom = [('C', x + w * 0.6, y0 + h * 0.8 + 2 * s, x + w * 0.3, y0 + h - 2 * s, x, y0 + h), ('Z',)]
    pen.path(pts_top + tip + bottom, col, shade='lin', light=0.3, dark=0.25, sw=0.8)
    pen.circle(x, top - 1, 2.6, finial, sw=0.6)


def banner(pen, x, y, w, h, col, trim='#f3c64a', emblem=None, wave=0.0, rod='#7a5230'):
    """A cloth hanging from a rod, with a swallowtail and a trimmed edge."""
    s = math.sin(wave * 2 * math.pi) * 1.2
    cmds = [('M', x - w / 2, y), ('L', x + w / 2, y), ('C', x + w / 2 + s, y + h * 0.4, x + w / 2 - s, y + h * 0.7,
                                                       x + w / 2, y + h),
            ('L', x, y + h - h * 0.2), ('L', x - w / 2, y + h),
            ('C', x - w / 2 - s, y + h * 0.7, x - w / 2 + s, y + h * 0.4, x - w / 2, y), ('Z',)]
    pen.path(cmds, col, shade='lin', light=0.28, dark=0.3, sw=0.8)
    pen.path([('M', x - w / 2 + 2.5, y + 2), ('L', x - w / 2 + 2.5, y + h - 4)], None, stroke=trim, sw=0.7,
             closed=False, opacity=0.9)
    pen.path([('M', x + w / 2 - 2.5, y + 2), ('L', x + w / 2 - 2.5, y + h - 4)], None, stroke=trim, sw=0.7,
             closed=False, opacity=0.9)
    if emblem:
        emblem(pen, x, y + h * 0.42, min(w, h) * 0.34)
    pen.line([(x - w / 2 - 3, y), (x + w / 2 + 3, y)], outline_of(rod), 2.0)
    pen.line([(x - w / 2 - 3, y), (x + w / 2 + 3, y)], rod, 1.1)


def crystal(pen, cx, cy, w, h, col, glow_r=None, glow_op=0.7, sw=0.9):
    if glow_r:
        glow(pen, cx, cy, glow_r, col, opacity=glow_op)
    t = (cx, cy - h / 2)
    b = (cx, cy + h / 2)
    lu = (cx - w / 2, cy - h * 0.14)
    ld = (cx - w * 0.36, cy + h * 0.26)
    ru = (cx + w / 2, cy - h * 0.14)
    rd = (cx + w * 0.36, cy + h * 0.26)
    mid = (cx + w * 0.06, cy - h * 0.05)
    pen.poly([t, ru, rd, b, ld, lu], col, shade='lin', light=0.2, dark=0.25, sw=sw)
    pen.poly([t, mid, b, ld, lu], lighten(col, 0.35), shade='lin', light=0.35, dark=0.05, stroke=None)
    pen.poly([t, ru, mid], lighten(col, 0.55), shade=None, stroke=None, opacity=0.8)
    pen.poly([t, ru, rd, b, ld, lu], None, stroke=outline_of(col), sw=sw)
    pen.line([t, mid, b], lighten(col, 0.7), 0.4, opacity=0.7)
    shine(pen, cx - w * 0.2, cy - h * 0.18, w * 0.08, h * 0.14, rot=10, opacity=0.7)


def gear(pen, cx, cy, r, teeth, col, rot=0.0, hole=True, sw=0.9):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(rot) + 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (1, 2) else r * 0.78
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    pen.poly(pts, col, shade='rad', light=0.35, dark=0.3, sw=sw)
    if hole:
        pen.circle(cx, cy, r * 0.42, darken(col, 0.25), shade='rad', light=0.1, dark=0.2, sw=sw * 0.7)
        pen.circle(cx, cy, r * 0.16, darken(col, 0.55), shade=None, stroke=None)


def rivets(pen, pts, r, col):
    for x, y in pts:
        pen.circle(x, y, r, col, light=0.5, dark=0.2, sw=0.4)


def window(pen, cx, cy, w, h, frame='#d8cdb8', glass='#2b2233', lit=None):
    """An arched window slit: stone frame, dark (or lit) opening."""
    def arch(ww, hh, dy=0.0):
        return [('M', cx - ww / 2, cy + hh / 2 + dy), ('L', cx - ww / 2, cy - hh / 2 + ww / 2 + dy),
                ('C', cx - ww / 2, cy - hh / 2 - ww * 0.18 + dy, cx + ww / 2, cy - hh / 2 - ww * 0.18 + dy,
                 cx + ww / 2, cy - hh / 2 + ww / 2 + dy),
                ('L', cx + ww / 2, cy + hh / 2 + dy), ('Z',)]
    pen.path(arch(w + 4, h + 4), frame, shade='lin', light=0.2, dark=0.2, sw=0.7)
    pen.path(arch(w, h), lit or glass, shade='vert' if lit else None, light=0.3, dark=0.2, stroke=None)
    if lit:
        glow(pen, cx, cy, w * 1.3, lit, opacity=0.25)


def door(pen, cx, base, w, h, wood='#7b4f2c', frame='#cfc3ad'):
    cmds = [('M', cx - w / 2, base), ('L', cx - w / 2, base - h + w / 2),
            ('C', cx - w / 2, base - h - w * 0.15, cx + w / 2, base - h - w * 0.15, cx + w / 2, base - h + w / 2),
            ('L', cx + w / 2, base), ('Z',)]
    pen.path([('M', cx - w / 2 - 3, base), ('L', cx - w / 2 - 3, base - h + w / 2),
              ('C', cx - w / 2 - 3, base - h - w * 0.3 - 3, cx + w / 2 + 3, base - h - w * 0.3 - 3,
               cx + w / 2 + 3, base - h + w / 2), ('L', cx + w / 2 + 3, base), ('Z',)], frame, shade='lin',
             light=0.2, dark=0.2, sw=0.7)
    pen.path(cmds, wood, shade='lin', light=0.25, dark=0.3, sw=0.7)
    for u in (-0.17, 0.17):
        pen.line([(cx + w * u, base - 1), (cx + w * u, base - h + w * 0.3)], darken(wood, 0.4), 0.45, opacity=0.7)
    pen.circle(cx + w * 0.3, base - h * 0.4, 1.3, '#f0c04a', shade=None, sw=0.3)


def plank_band(pen, cx, top, bottom, rx, col, planks=5):
    """A round wooden wall of upright planks (a hoarding)."""
    frustum(pen, cx, top, bottom, rx, rx, col, light=0.28, dark=0.34)
    line = darken(col, 0.4)
    for i in range(1, planks):
        u = -1 + 2 * i / planks
        x = cx + rx * u
        pen.line([(x, rim_y(cx, top, rx, x) + 0.5), (x, rim_y(cx, bottom, rx, x) - 0.5)], line, 0.5, opacity=0.6)


def post(pen, x0, y0, x1, y1, col, width=3.2):
    """A wooden beam as a thick outlined stroke."""
    pen.line([(x0, y0), (x1, y1)], outline_of(col), width + 1.4)
    pen.line([(x0, y0), (x1, y1)], col, width)
    pen.line([(x0 - width * 0.18, y0), (x1 - width * 0.18, y1)], lighten(col, 0.35), width * 0.3, opacity=0.8)


def pipe(pen, pts, col, width=3.4):
    pen.line(pts, outline_of(col), width + 1.5)
    pen.line(pts, col, width)
    pen.line([(x - width * 0.22, y - width * 0.22) for x, y in pts], lighten(col, 0.45), width * 0.3, opacity=0.8)


def sparkle(pen, x, y, r, col, opacity=1.0):
    k = r * 0.22
    pen.path([('M', x, y - r), ('Q', x + k, y - k, x + r, y), ('Q', x + k, y + k, x, y + r),
              ('Q', x - k, y + k, x - r, y), ('Q', x - k, y - k, x, y - r)], col, shade=None,
             stroke=None, opacity=opacity)


def zigzag(pen, pts, col, width=1.2, opacity=1.0):
    """A small lightning stroke with a dark edge."""
    pen.line(pts, darken(col, 0.35), width * 2.0, opacity=opacity)
    pen.line(pts, lighten(col, 0.55), width, opacity=opacity)


def star(pen, cx, cy, r, col, points=5, inner=0.45, rot=-90, sw=0.7):
    pts = []
    for i in range(points * 2):
        a = math.radians(rot + 180.0 * i / points)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    pen.poly(pts, col, shade='rad', light=0.4, dark=0.2, sw=sw)


def puff(pen, x, y, r, col='#efe8dc', opacity=0.85, seed=0, n=5):
    for i in range(n):
        a = 2 * math.pi * i / n + seed
        d = r * 0.55
        pr = r * (0.5 + 0.2 * ((i * 7 + seed * 3) % 3) / 2)
        pen.circle(x + math.cos(a) * d, y + math.sin(a) * d * 0.6, pr, col, light=0.3, dark=0.15,
                   stroke=darken(col, 0.25), sw=0.5, opacity=opacity)


__all__ = ['RY', 'shadow', 'shine', 'glow', 'front_arc', 'frustum', 'rim_y', 'courses', 'cap', 'cone', 'box',
           'bricks', 'merlons', 'flag', 'banner', 'crystal', 'gear', 'rivets', 'window', 'door', 'plank_band',
           'post', 'pipe', 'sparkle', 'zigzag', 'star', 'puff', 'darken', 'lighten', 'mix', 'outline_of']
