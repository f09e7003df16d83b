"""Artillery towers (kind 3): a mortar in a sandbag pit, a heavy mortar on a stone bastion, a great
bronze bombard; the rocket branch raises racks of rockets, the bot branch a crane and a foundry
that throw pulling bots.

pose['shot']: None at rest, 0 the barrel settles, 1 the shot (muzzle flash; the frame that
launches), 2 smoke drifting off.
"""

import math

from enemy_kit.pen import rotate, translate

from .archer import corbel, stone_tower

from .parts import (RY, box, cap, darken, door, flag, frustum, gear, glow, lighten, merlons, outline_of, pipe, post,
                    puff, rim_y, rivets, shadow, shine, sparkle, window)

BASTION = '#b3a78f'
IRON = '#5c6068'
BRONZE = '#c28a3e'
SAND = '#cdb585'
WOOD = '#946338'
RED = '#c23d36'
TEAL = '#3fb5a8'
OCTO = '#9a62d0'


def sandbags(pen, y, rx, rows=2, col=SAND):
    for r in range(rows):
        yy = y - r * 7
        rr = rx - r * 2
        n = int(rr / 6)
        for i in range(n):
            u = -1 + (2 * i + 1 + (r % 2)) / (n + 0.5)
            x = rr * u
            if abs(x) > rr:
                continue
            yb = rim_y(0, yy, rr, x)
            pen.ellipse(x, yb - 3, 7, 4.2, darken(col, 0.05 + 0.12 * (u + 1) / 2), sw=0.7)


def balls(pen, pts, r=4.2, col='#3d4048'):
    for x, y in pts:
        pen.circle(x, y, r, col, light=0.45, dark=0.25, sw=0.6)


def smoke(pen, x, y, t):
    for i in range(3):
        a = -60 + i * 30
        d = 6 + 10 * t + i * 3
        pen.circle(x + math.cos(math.radians(a)) * d, y + math.sin(math.radians(a)) * d - 6 * t, 5 + 4 * t - i,
                   '#d9d6d0', light=0.3, dark=0.2, stroke='#9c978e', sw=0.5, opacity=0.85 - 0.45 * t)


def muzzle_flash(pen, x, y, angle, size=10):
    a = math.radians(angle)
    glow(pen, x, y, size * 2.2, '#ffb340', opacity=0.8)
    pts = []
    for i in range(10):
        aa = a + math.radians(-50 + 100 * i / 9)
        r = size * (1.2 if i % 2 == 0 else 0.6)
        pts.append((x + math.cos(aa) * r, y + math.sin(aa) * r))
    pen.poly([(x, y)] + pts, '#ffd86a', shade=None, stroke='#e07a1e', sw=0.6)
    pen.circle(x, y, size * 0.35, '#ffffff', shade=None, stroke=None)


def mortar(pen, cx, base, r, angle, col=IRON, band=BRONZE):
    """A squat mortar on a block: its mouth at the end of a short, wide barrel."""
    a = math.radians(angle)
    ln = r * 2.2
    mouth = (cx + math.cos(a) * ln, base - r * 0.6 + math.sin(a) * ln)
    pen.capsule((cx, base - r * 0.6), mouth, r * 0.95, r * 0.8, col, sw=1.0)
    nx, ny = -math.sin(a), math.cos(a)
    pen.ellipse(mouth[0], mouth[1], r * 0.85, r * 0.4, '#22242a', rot=angle + 90, shade=None,
                stroke=lighten(col, 0.3), sw=0.9)
    for f in (0.35, 0.7):
        p = (cx + math.cos(a) * ln * f, base - r * 0.6 + math.sin(a) * ln * f)
        pen.line([(p[0] + nx * r * 0.9, p[1] + ny * r * 0.9), (p[0] - nx * r * 0.9, p[1] - ny * r * 0.9)],
                 outline_of(band), 2.6)
        pen.line([(p[0] + nx * r * 0.9, p[1] + ny * r * 0.9), (p[0] - nx * r * 0.9, p[1] - ny * r * 0.9)], band, 1.4)
    box(pen, cx, r * 2.6, base - r * 0.5, base + 2, WOOD, depth=5)
    pen.circle(cx, base - r * 0.6, r * 0.45, band, sw=0.8)
    return mouth


def fire(pen, mouth, angle, pose, size=10):
    s = pose.get('shot')
    if s == 1:
        muzzle_flash(pen, mouth[0], mouth[1], angle, size)
    elif s == 2:
        smoke(pen, mouth[0], mouth[1], 0.7)


def settle(pose):
    return {None: 0, 0: 3, 1: -6, 2: -3}[pose.get('shot')]


def mortar_pit(pen, pose):
    shadow(pen, 0, 0, 46)
    stone_tower(pen, -44, 0, 36, 40, BASTION, rows=3)
    door(pen, -12, rim_y(0, 0, 40, -12) - 1, 11, 16)
    pen.push(translate(0, -16))  # the pit sits on a low stone drum
    cap(pen, 0, -28, 37, '#9c7a52', light=0.2, dark=0.15)
    balls(pen, [(-22, -30), (-15, -28), (-19, -35)])
    m = mortar(pen, 4, -36, 12, -58 + settle(pose))
    sandbags(pen, -26, 38, rows=2)
    fire(pen, m, -58, pose, 9)
    pen.pop()


def heavy_mortar(pen, pose):
    shadow(pen, 0, 0, 50)
    stone_tower(pen, -60, 0, 38, 43, BASTION, rows=5)
    door(pen, -14, rim_y(0, 0, 43, -14) - 1, 12, 18)
    window(pen, 18, -34, 4.5, 10)
    pen.push(translate(0, -12))
    corbel(pen, -56, 42, BASTION, depth=8)
    merlons(pen, 0, -56, 40, 7, 8, 9, BASTION)
    cap(pen, 0, -56, 42, '#a08058', light=0.2, dark=0.15)
    balls(pen, [(-26, -56), (-18, -54), (-22, -61), (26, -55)], 4.6)
    m = mortar(pen, 4, -62, 14, -60 + settle(pose))
    fire(pen, m, -60, pose, 11)
    sandbags(pen, -52, 30, rows=1)
    pen.pop()


def bombard(pen, cx, base, angle, length=48, r=10):
    a = math.radians(angle)
    pivot = (cx - 6, base - 14)
    mouth = (pivot[0] + math.cos(a) * length, pivot[1] + math.sin(a) * length)
    breech = (pivot[0] - math.cos(a) * 12, pivot[1] - math.sin(a) * 12)
    # carriage wheels behind and in front
    pen.circle(cx + 12, base - 8, 10, darken(WOOD, 0.2), sw=0.9)
    pen.capsule(breech, mouth, r * 1.15, r * 0.85, BRONZE, sw=1.0)
    nx, ny = -math.sin(a), math.cos(a)
    for f in (0.05, 0.45, 0.9):
        p = (breech[0] + (mouth[0] - breech[0]) * f, breech[1] + (mouth[1] - breech[1]) * f)
        rr = r * (1.15 - 0.3 * f) + 1
        pen.line([(p[0] + nx * rr, p[1] + ny * rr), (p[0] - nx * rr, p[1] - ny * rr)], outline_of(BRONZE), 3.0)
        pen.line([(p[0] + nx * rr, p[1] + ny * rr), (p[0] - nx * rr, p[1] - ny * rr)], lighten(BRONZE, 0.25), 1.6)
    pen.ellipse(mouth[0], mouth[1], r * 0.9, r * 0.4, '#2a2422', rot=angle + 90, shade=None,
                stroke=lighten(BRONZE, 0.2), sw=1.0)
    pen.poly([(cx - 22, base), (cx + 20, base), (cx + 8, base - 18), (cx - 14, base - 18)], WOOD, shade='vert', sw=0.9)
    pen.circle(cx - 8, base - 6, 10, WOOD, sw=0.9)
    pen.circle(cx - 8, base - 6, 3, IRON, sw=0.5)
    rivets(pen, [(cx - 8 + 7 * math.cos(k), base - 6 + 7 * math.sin(k)) for k in (0, 1.6, 3.1, 4.7)], 1.0, IRON)
    return mouth


def great_bombard(pen, pose):
    shadow(pen, 0, 0, 54)
    stone_tower(pen, -60, 0, 42, 47, BASTION, rows=5)
    door(pen, -16, rim_y(0, 0, 47, -16) - 1, 13, 20)
    window(pen, 20, -32, 5, 11)
    flag(pen, -34, -74, 56, RED, w=24, h=13, wave=pose.get('wave', 0.0))
    corbel(pen, -68, 47, BASTION, depth=9)
    merlons(pen, 0, -68, 45, 9, 9, 9, BASTION)
    cap(pen, 0, -68, 47, '#a08058', light=0.2, dark=0.15)
    balls(pen, [(-30, -68), (-22, -66), (-26, -73)], 4.8)
    m = bombard(pen, 2, -66, -40 + settle(pose) * 0.7)
    fire(pen, m, -40, pose, 12)


def rocket(pen, x, y, angle, ln=26, r=4.2, body='#f1ece2', stripe=RED, fins=True):
    a = math.radians(angle)
    tip = (x + math.cos(a) * ln, y + math.sin(a) * ln)
    nx, ny = -math.sin(a), math.cos(a)
    pen.capsule((x, y), (tip[0] - math.cos(a) * r, tip[1] - math.sin(a) * r), r, r, body, sw=0.8)
    pen.poly([(tip[0] - math.cos(a) * r * 1.6 + nx * r, tip[1] - math.sin(a) * r * 1.6 + ny * r),
              (tip[0] + math.cos(a) * r * 0.8, tip[1] + math.sin(a) * r * 0.8),
              (tip[0] - math.cos(a) * r * 1.6 - nx * r, tip[1] - math.sin(a) * r * 1.6 - ny * r)], stripe,
             shade='rad', sw=0.7)
    m = (x + math.cos(a) * ln * 0.45, y + math.sin(a) * ln * 0.45)
    pen.line([(m[0] + nx * r, m[1] + ny * r), (m[0] - nx * r, m[1] - ny * r)], stripe, 2.2)
    if fins:
        for s in (-1, 1):
            pen.poly([(x + nx * r * s, y + ny * r * s), (x + nx * r * 2.2 * s - math.cos(a) * 4,
                                                         y + ny * r * 2.2 * s - math.sin(a) * 4),
                      (x + math.cos(a) * 6 + nx * r * s, y + math.sin(a) * 6 + ny * r * s)], stripe, shade=None, sw=0.6)
    return tip


def pod(pen, cx, base, angle, cols, rows, loaded, size=9, depth=26):
    """Launcher boxes on a swivel, tilted up by angle: cols boxes side by side (the far ones
    higher), each with rows tubes whose loaded ones show a rocket's nose. Returns the tube mouths in
    launch order (far box first)."""
    post(pen, cx - 7, base, cx, base - 14, IRON, 3.2)
    post(pen, cx + 9, base, cx + 2, base - 14, IRON, 3.2)
    body = '#7a8452'
    h = rows * size
    mouths = []
    a = math.radians(angle)
    for col in range(cols):
        o = (cx + 1 + (cols - 1 - col) * 5 - (cols - 1) * 2.5, base - 18 - (cols - 1 - col) * 6)
        pen.push(rotate(angle, about=o))
        x0, x1 = o[0] - depth / 2, o[0] + depth / 2
        y0, y1 = o[1] - h / 2, o[1] + h / 2
        shade = 0.12 * (cols - 1 - col)
        pen.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], darken(body, shade), shade='vert', light=0.25, dark=0.25,
                 sw=0.9)
        pen.line([(x0 + 3, y0 + 2.5), (x1 - 3, y0 + 2.5)], '#f2c230', 1.1)
        pen.poly([(x1, y0 - 1), (x1 + 4, y0 - 1), (x1 + 4, y1 + 1), (x1, y1 + 1)], darken(body, 0.25 + shade),
                 shade='vert', sw=0.8)
        for r in range(rows):
            my = y0 + (r + 0.5) * size
            pen.circle(x1 + 2, my, size * 0.34, '#2a2e24', shade=None, stroke=None)
            index = col * rows + r
            if index in loaded:
                pen.poly([(x1 + 2, my - size * 0.3), (x1 + 9, my), (x1 + 2, my + size * 0.3)], RED, shade='rad', sw=0.6)
            dx, dy = x1 + 3 - o[0], my - o[1]
            mouths.append((o[0] + dx * math.cos(a) - dy * math.sin(a), o[1] + dx * math.sin(a) + dy * math.cos(a)))
        pen.pop()
    pen.circle(cx + 1, base - 14, 3.6, IRON)
    return mouths


def rocket_battery(pen, pose):
    shadow(pen, 0, 0, 54)
    stone_tower(pen, -74, 0, 42, 47, BASTION, rows=6)
    door(pen, 0, rim_y(0, 0, 47, 0) - 1, 13, 20)
    pen.push(translate(0, -14))  # a taller drum than the level before
    corbel(pen, -68, 47, BASTION, depth=9)
    flag(pen, -36, -76, 52, RED, w=22, h=12, wave=pose.get('wave', 0.0))
    merlons(pen, 0, -68, 45, 9, 9, 9, BASTION)
    cap(pen, 0, -68, 47, '#8c8f96', light=0.2, dark=0.15)
    for x in (-26, 26):  # hazard-striped crates
        box(pen, x, 14, -78, -66, '#7a8a4a', depth=5)
        pen.line([(x - 7, -74), (x + 7, -70)], '#f2c230', 1.4)
    s = pose.get('shot')
    loaded = {None: (0, 1, 2, 3), 0: (0, 1, 2, 3), 1: (0, 1, 2), 2: (0, 1, 2)}[s]
    mouths = pod(pen, 2, -72, -48, 2, 2, loaded, size=9, depth=30)
    launch(pen, mouths[3], -48, s)
    pen.pop()



def launch(pen, mouth, angle, s):
    """A rocket leaving its tube (the release frame), then its smoke."""
    a = math.radians(angle)
    if s == 1:
        rocket(pen, mouth[0] + math.cos(a) * 12, mouth[1] + math.sin(a) * 12, angle, 22, 3.2)
        muzzle_flash(pen, mouth[0], mouth[1], angle, 7)
    elif s == 2:
        smoke(pen, mouth[0], mouth[1], 0.6)


def radar(pen, x, y, t):
    post(pen, x, y, x, y - 30, IRON, 2.2)
    a = 0.6 + 0.4 * math.cos(t * 6.28)
    pen.path([('M', x - 13 * a, y - 40), ('C', x - 8 * a, y - 27, x + 8 * a, y - 27, x + 13 * a, y - 40),
              ('C', x + 6 * a, y - 34, x - 6 * a, y - 34, x - 13 * a, y - 40), ('Z',)], '#d8dce4', shade='lin', sw=0.8)
    pen.line([(x, y - 32), (x, y - 44)], IRON, 1.0)
    pen.circle(x, y - 45, 2, RED, shade=None, sw=0.4)


def skyfire_battery(pen, pose):
    shadow(pen, 0, 0, 62)
    stone_tower(pen, -84, 0, 50, 56, BASTION, rows=6, seed=1)
    door(pen, 0, rim_y(0, 0, 56, 0) - 1, 15, 22, wood='#5b5f66')
    for x in (-30, 30):
        window(pen, x, -36, 5, 11, lit='#ffb85a')
    pen.push(translate(0, -16))  # a taller drum than the level before
    corbel(pen, -76, 56, BASTION, depth=10, brackets=7)
    merlons(pen, 0, -76, 54, 11, 9, 9, BASTION)
    cap(pen, 0, -76, 56, '#8c8f96', light=0.2, dark=0.15)
    radar(pen, -40, -82, pose.get('wave', 0.0))
    flag(pen, 50, -80, 56, RED, w=20, h=11, wave=pose.get('wave', 0.0))
    s = pose.get('shot')
    loaded = {None: (0, 1, 2, 3, 4, 5), 0: (0, 1, 2, 3, 4, 5), 1: (0, 1, 2, 3, 4), 2: (0, 1, 2, 3, 4)}[s]
    pod(pen, -18, -84, -58, 2, 3, (0, 1, 2, 3, 4, 5), size=8, depth=30)
    mouths = pod(pen, 18, -82, -46, 2, 3, loaded, size=8, depth=30)
    launch(pen, mouths[5], -46, s)
    for x in (-52, 52):
        pen.ellipse(x, -2, 8, 4, '#f2c230', shade='rad', sw=0.6)
    pen.pop()



def pull_bot(pen, x, y, r, body=TEAL, claws=True):
    """A round bot with a glass eye and claw arms, as the grapple works throw them."""
    if claws:
        for s in (-1, 1):
            pen.line([(x + s * r * 0.8, y + r * 0.2), (x + s * r * 1.6, y + r * 0.9), (x + s * r * 1.2, y + r * 1.5)],
                     outline_of(IRON), 2.6)
            pen.line([(x + s * r * 0.8, y + r * 0.2), (x + s * r * 1.6, y + r * 0.9), (x + s * r * 1.2, y + r * 1.5)],
                     '#9aa0aa', 1.4)
    pen.circle(x, y, r, body, light=0.45, dark=0.3, sw=0.9)
    pen.circle(x + r * 0.15, y - r * 0.05, r * 0.42, '#1e2a33', shade=None, stroke=lighten(body, 0.4), sw=0.7)
    pen.circle(x + r * 0.22, y - r * 0.1, r * 0.18, '#ffe070', shade=None, stroke=None)
    glow(pen, x + r * 0.2, y - r * 0.1, r * 0.6, '#ffe070', opacity=0.5)
    pen.line([(x, y - r), (x, y - r * 1.4)], IRON, 0.9)
    pen.circle(x, y - r * 1.5, 1.6, RED, shade=None, sw=0.4)


def crane(pen, base_pt, angle, length, load, pose):
    a = math.radians(angle)
    end = (base_pt[0] + math.cos(a) * length, base_pt[1] + math.sin(a) * length)
    post(pen, base_pt[0], base_pt[1], end[0], end[1], '#e0a530', 5.0)
    for i in range(1, 5):  # lattice of the jib
        f = i / 5
        p = (base_pt[0] + math.cos(a) * length * f, base_pt[1] + math.sin(a) * length * f)
        pen.line([(p[0] - 2, p[1] + 3), (p[0] + 2, p[1] - 3)], darken('#e0a530', 0.4), 0.6)
    pen.line([end, (end[0], end[1] + 12)], '#3e4148', 0.8)
    if load:
        pull_bot(pen, end[0], end[1] + 21, 9)
    else:
        pen.path([('M', end[0] - 4, end[1] + 12), ('C', end[0] - 5, end[1] + 17, end[0] + 5, end[1] + 17,
                                                   end[0] + 4, end[1] + 12)], None, stroke='#3e4148', sw=0.9,
                 closed=False)
    pen.circle(base_pt[0], base_pt[1], 3.6, IRON)
    return end


def grapple_works(pen, pose):
    shadow(pen, 0, 0, 56)
    stone_tower(pen, -74, 0, 44, 48, BASTION, rows=6)
    door(pen, 0, rim_y(0, 0, 48, 0) - 1, 14, 20, wood='#5b5f66')
    pen.push(translate(0, -14))  # a taller drum than the level before
    corbel(pen, -68, 48, BASTION, depth=9)
    cap(pen, 0, -68, 48, '#8c8f96', light=0.2, dark=0.15)
    # a little workshop at the back with a sloped roof
    box(pen, -18, 34, -98, -70, '#9a7a58', depth=6)
    pen.poly([(-38, -98), (2, -98), (-4, -110), (-32, -110)], '#5c7a9a', shade='vert', sw=0.9)
    window(pen, -18, -84, 6, 8, lit='#ffd27a')
    gear(pen, 10, -88, 10, 8, BRONZE, rot=pose.get('gear', 0.0))
    s = pose.get('shot')
    angle = {None: -52, 0: -60, 1: -30, 2: -36}[s]
    crane(pen, (22, -78), angle, 40, load=s in (None, 0), pose=pose)
    if s == 1:
        pull_bot(pen, 62, -124, 9)
        glow(pen, 62, -124, 18, '#ffe070', 0.5)
    box(pen, 28, 18, -80, -70, IRON, depth=5)
    pen.pop()



def octobot(pen, x, y, r, t=0.0):
    for i in range(6):
        u = -1 + 2 * i / 5
        sx = x + u * r * 0.8
        wob = math.sin(t * 6.28 + i) * 2.5
        pen.path([('M', sx - 2, y + r * 0.3), ('C', sx + u * 5 - 2, y + r * 1.1, sx + u * 9 + wob, y + r * 1.1,
                                               sx + u * 11 + wob, y + r * 1.5),
                  ('C', sx + u * 7 + wob, y + r * 1.35, sx + u * 5 + 2, y + r * 1.0, sx + 2, y + r * 0.3), ('Z',)],
                 darken(OCTO, 0.1), shade='lin', sw=0.6)
    pen.path([('M', x - r, y + r * 0.35), ('C', x - r * 1.05, y - r * 1.2, x + r * 1.05, y - r * 1.2, x + r,
                                           y + r * 0.35), ('Z',)], OCTO, shade='rad', light=0.45, dark=0.25, sw=0.9)
    pen.ellipse(x, y - r * 0.2, r * 0.55, r * 0.38, '#ddf4ff', shade='rad', light=0.5, dark=0.15, sw=0.6)
    pen.circle(x + r * 0.12, y - r * 0.2, r * 0.18, '#1e2a33', shade=None, stroke=None)
    shine(pen, x - r * 0.4, y - r * 0.55, r * 0.25, r * 0.12, rot=-30)


def octo_foundry(pen, pose):
    shadow(pen, 0, 0, 64)
    w = pose.get('wave', 0.0)
    # the foundry chimney with its smoke
    frustum(pen, -38, -150, -60, 8, 10, '#8a5a46')
    frustum(pen, -38, -156, -150, 11, 11, IRON)
    for i, (dx, dy, r) in enumerate(((0, -166, 7), (5, -178, 9))):
        puff(pen, -38 + dx + 3 * math.sin(w * 6.28 + i), dy, r, '#8e8a90', opacity=0.7 - i * 0.15, seed=i)
    stone_tower(pen, -70, 0, 52, 57, BASTION, rows=5, seed=1)
    # the furnace mouth glowing in the wall
    pen.path([('M', -16, -2), ('L', -16, -24), ('C', -16, -34, 16, -34, 16, -24), ('L', 16, -2), ('Z',)], '#3a2a26',
             shade=None, sw=1.0)
    pen.path([('M', -11, -3), ('L', -11, -22), ('C', -11, -28, 11, -28, 11, -22), ('L', 11, -3), ('Z',)], '#ff9a3a',
             shade='vert', light=0.5, dark=0.1, stroke=None)
    glow(pen, 0, -14, 26, '#ff9a3a', opacity=0.5)
    for x in (-34, 34):
        window(pen, x, -40, 5, 11, lit='#ffb85a')
    corbel(pen, -78, 57, BASTION, depth=10, brackets=7)
    cap(pen, 0, -78, 57, '#8c8f96', light=0.2, dark=0.15)
    gear(pen, -20, -92, 13, 10, BRONZE, rot=pose.get('gear', 0.0))
    gear(pen, -2, -100, 8, 8, '#a8a08a', rot=-pose.get('gear', 0.0) * 1.5)
    pipe(pen, [(-46, -80), (-46, -96), (-38, -100)], IRON, 3.0)
    # the launch pad and its spring
    s = pose.get('shot')
    lift = {None: 0, 0: 4, 1: -18, 2: -4}[s]
    cap(pen, 24, -84, 20, '#6f747c', light=0.3, dark=0.2)
    for i in range(4):
        y = -86 - i * 3 + min(lift, 0) * i / 4 * 0.5 + max(lift, 0) * 0.0
        pen.ellipse(24, y, 9, 3, '#c9ccd6', shade=None, stroke='#5a5d6a', sw=0.6)
    if s in (None, 0, 2):
        octobot(pen, 24, -104 + max(lift, 0) - (0 if s != 2 else -2), 15, w)
    if s == 1:
        octobot(pen, 40, -136, 15, w)
        glow(pen, 24, -94, 20, '#ffe070', 0.5)
    flag(pen, 48, -84, 40, OCTO, w=20, h=11, wave=w)


LINE = {
    (3, 0, 0): mortar_pit,
    (3, 1, 0): heavy_mortar,
    (3, 2, 0): great_bombard,
    (3, 3, 0): rocket_battery,
    (3, 4, 0): skyfire_battery,
    (3, 3, 1): grapple_works,
    (3, 4, 1): octo_foundry,
}


def draw(pen, identity, pose, with_figures=False):
    LINE[identity](pen, pose)
