"""The normal and large flyers: Harpy, Sky Ray, Thunder Wyvern, Ember Drake, Gasbag Drifter."""

import math

from .kind import Kind
from .parts import (bolt, darken, eye, far, feather_wing, lighten, polar, shine, smooth_tail, sparkle, tail,
                    wing)
from .pen import scale


def flap(ctx):
    """Wing beat: 1 with the wings up, -1 down. A dying flyer holds them half open."""
    return 0.3 if ctx.get('dying') else ctx.c()


class Harpy(Kind):
    id, name, size, fly = 7, 'Harpy', 'normal', True
    death = 'fall'
    width = 2.0
    shadow_rx = 26
    hover = 12
    body_y = -50
    OCHRE, CREAM, HAIR, SKIN = '#d98a1c', '#f2e4c0', '#8b1f23', '#e6c29c'

    def talons(self, pen, x, y, dirx=1):
        for i in (-1, 0, 1):
            tip = (x + dirx * (4 + i * 1.5), y + 6 + abs(i))
            pen.path([('M', x, y), ('Q', x + dirx * 5, y + 1 + i * 2, tip[0], tip[1])], None, stroke='#3a2a1a',
                     sw=1.1, closed=False)

    def draw(self, pen, ctx):
        O, C, H, K = self.OCHRE, self.CREAM, self.HAIR, self.SKIN
        f = flap(ctx)
        b = -4 * f
        if ctx.side:
            y = -50 + b
            wa = -120 - 28 * f
            feather_wing(pen, (-4, y - 14), 54, wa - 10, far(C, 0.2), tip_col=far(O, 0.25), n=6, spread=70)
            pen.capsule((-6, y + 10), (6, y + 28), 3, 2.4, '#9a7a4a')
            self.talons(pen, 6, y + 28)
            for i in range(3):
                pen.capsule((-16, y + 6), polar(-16, y + 6, 22, 150 + i * 12), 4, 2.5, darken(O, 0.1 * i),
                            shade='lin')
            pen.ellipse(-2, y, 16, 19, C, rot=-15)
            pen.ellipse(-6, y - 6, 13, 14, O, rot=-15, stroke=None, opacity=0.85)
            pen.capsule((2, y + 10), (14, y + 26), 3.2, 2.6, '#a88a5a')
            self.talons(pen, 14, y + 26)
            hx, hy = 10, y - 24
            for i in range(4):
                pen.capsule((hx - 2, hy - 6), polar(hx - 2, hy - 6, 20 - i * 2, 195 + i * 14 + 6 * f), 4, 1.6,
                            darken(H, 0.1 * i), shade='lin')
            pen.ellipse(hx, hy, 9, 10, K)
            pen.path([('M', hx - 8, hy - 4), ('Q', hx, hy - 16, hx + 9, hy - 5), ('Q', hx + 2, hy - 8, hx - 8, hy - 4)],
                     H)
            eye(pen, ctx, hx + 5, hy - 1, 2.4, iris='#7a2a10', look=(0.4, 0))
            pen.poly([(hx + 8, hy + 1), (hx + 12, hy + 3), (hx + 8, hy + 5)], '#e0a030', shade=None, sw=0.5)
            feather_wing(pen, (0, y - 12), 60, wa, C, tip_col=O, n=6, spread=70)
            return
        front = ctx.front
        y = -50 + b
        wa = -92 - 22 * f
        for side in (-1, 1):
            pen.push(scale(side, 1))
            feather_wing(pen, (8, y - 10), 62, wa, C if front else far(C, 0.1), tip_col=O if front else far(O, 0.1),
                         n=6, spread=80)
            pen.pop()
        for i in (-1, 0, 1):
            pen.capsule((0, y + 12), polar(0, y + 12, 20, 90 + i * 18), 4, 2.5, darken(O, 0.15), shade='lin')
        for side in (-1, 1):
            pen.capsule((side * 5, y + 10), (side * 7, y + 28), 3, 2.5, '#a88a5a')
            self.talons(pen, side * 7, y + 28, side)
        pen.ellipse(0, y, 14, 19, C if front else O)
        if front:
            pen.ellipse(0, y + 4, 8, 11, lighten(C, 0.3), shade=None, stroke=None, opacity=0.7)
        hy = y - 24
        pen.ellipse(0, hy, 9, 10, K if front else H)
        for i in range(-2, 3):
            pen.capsule((0, hy - 6), polar(0, hy - 6, 14, -90 + i * 22), 3.6, 1.6, H, shade='lin')
        if front:
            pen.path([('M', -9, hy - 3), ('Q', 0, hy - 12, 9, hy - 3), ('Q', 0, hy - 7, -9, hy - 3)], H)
            for side in (-1, 1):
                eye(pen, ctx, side * 3.5, hy, 2.2, iris='#7a2a10', look=(0, 0.2))
            pen.poly([(-1.5, hy + 4), (0, hy + 7), (1.5, hy + 4)], '#e0a030', shade=None, sw=0.4)


class SkyRay(Kind):
    id, name, size, fly = 12, 'Sky Ray', 'normal', True
    death = 'fall'
    width = 2.0
    shadow_rx = 34
    hover = 12
    body_y = -50
    poof_colour = '#d8eeee'
    TEAL, BELLY = '#2f9c9a', '#f4f8f6'

    def draw(self, pen, ctx):
        T, W = self.TEAL, self.BELLY
        f = flap(ctx)
        b = -3 * f
        if ctx.side:
            # seen from above at a slant: nose to the right, fins spread up and down the screen
            y = -50 + b
            up, dn = 26 + 8 * f, 22 - 8 * f
            w = 6 * ctx.s()
            smooth_tail(pen, [(-26, y + 2), (-44, y + 4 + w), (-62, y - w), (-78, y + 4 + w)], 1.2, darken(T, 0.2))
            pen.path([('M', 30, y - 2), ('Q', 12, y - 10, -6, y - up - 14), ('Q', -12, y - up + 6, -26, y),
                      ('Q', -12, y + dn - 8, -4, y + dn + 10), ('Q', 12, y + 8, 30, y - 2)], T, light=0.3,
                     dark=0.3)
            pen.path([('M', -4, y + dn + 10), ('Q', -10, y + dn - 4, -24, y + 2), ('Q', -8, y + 6, -4, y + dn + 10)],
                     W, shade='lin', light=0.05, stroke=None, opacity=0.9)
            for i, t in enumerate((0.3, 0.5, 0.7)):
                pen.path([('M', 20 - 40 * t, y - 4), ('Q', 10 - 30 * t, y - up * t * 1.2, 4 - 34 * t, y - up * 0.8)],
                         None, stroke=darken(T, 0.25), sw=0.7, closed=False, opacity=0.6)
            for s in (-1, 1):
                pen.path([('M', 28, y - 2 + s * 3), ('Q', 36, y - 2 + s * 5, 36, y - 2 + s * 10)], None,
                         stroke=darken(T, 0.45), sw=1.4, closed=False)
            eye(pen, ctx, 22, y - 6, 2, iris='#10302e', look=(0.3, -0.2))
            shine(pen, 6, y - 8, 8, 3, rot=-20, opacity=0.4)
            return
        front = ctx.front
        y = -50 + b
        tip = 18 * f
        if not front:
            w = 6 * ctx.s()
            smooth_tail(pen, [(0, y + 8), (w, y + 22), (-w, y + 36), (w * 0.5, y + 48)], 1.2, darken(T, 0.2))
        top = T if not front else T
        pen.path([('M', 0, y - 12), ('Q', 30, y - 12, 68, y - 8 - tip), ('Q', 46, y + 4, 16, y + 10),
                  ('Q', 0, y + 12, -16, y + 10), ('Q', -46, y + 4, -68, y - 8 - tip), ('Q', -30, y - 12, 0, y - 12)],
                 top, light=0.3, dark=0.3)
        if front:
            pen.path([('M', -58, y - 6 - tip * 0.8), ('Q', -30, y + 2, 0, y + 8), ('Q', 30, y + 2, 58, y - 6 - tip * 0.8),
                      ('Q', 40, y + 8, 16, y + 11), ('Q', 0, y + 13, -16, y + 11), ('Q', -40, y + 8, -58, y - 6 - tip * 0.8)],
                     W, shade='lin', light=0.05, stroke=None, opacity=0.95)
            for s in (-1, 1):
                pen.path([('M', s * 7, y - 8), ('Q', s * 10, y + 2, s * 6, y + 8)], darken(T, 0.1), shade=None, sw=0.8)
                eye(pen, ctx, s * 12, y - 6, 2.2, iris='#10302e', look=(0, 0.2))
            pen.path([('M', -6, y + 4), ('Q', 0, y + 7, 6, y + 4)], None, stroke=darken(T, 0.5), sw=0.7, closed=False)
        else:
            for s in (-1, 1):
                for t in (0.35, 0.6):
                    pen.path([('M', s * 8 * t, y - 10), ('Q', s * 50 * t, y - 10, s * 64 * t, y - 2)], None,
                             stroke=darken(T, 0.25), sw=0.7, closed=False, opacity=0.6)
            shine(pen, -16, y - 8, 10, 2.5, rot=-5, opacity=0.35)


class ThunderWyvern(Kind):
    id, name, size, fly = 15, 'Thunder Wyvern', 'large', True
    death = 'fall'
    width = 2.1
    shadow_rx = 34
    hover = 12
    body_y = -52
    SCALE, BELLY, SPARK = '#3d5fa9', '#efe5a0', '#ffffff'

    def sparks(self, pen, tips, ctx):
        for i, (x, y) in enumerate(tips):
            if (i + int(ctx.phase * 4)) % 2 == 0:
                bolt(pen, [(x, y), (x + 4, y - 5), (x + 1, y - 7), (x + 6, y - 12)], self.SPARK, 0.8)
            else:
                sparkle(pen, x, y - 3, 4.5, self.SPARK)

    def head(self, pen, ctx, x, y, S):
        pen.path([('M', x - 8, y - 4), ('L', x - 16, y - 16), ('L', x - 4, y - 8)], darken(S, 0.2), sw=0.8)
        pen.path([('M', x - 8, y - 6), ('Q', x + 6, y - 10, x + 20, y - 2), ('L', x + 20, y + 3),
                  ('Q', x + 6, y + 8, x - 8, y + 5)], S)
        pen.path([('M', x + 2, y + 3), ('L', x + 18, y + 3)], None, stroke=darken(S, 0.5), sw=0.6, closed=False)
        eye(pen, ctx, x + 4, y - 3, 2.4, iris='#fff27a', glow=True)

    def draw(self, pen, ctx):
        S, B = self.SCALE, self.BELLY
        f = flap(ctx)
        b = -4 * f
        if ctx.side:
            y = -48 + b
            wa = -150 - 26 * f
            tips = wing(pen, (-8, y - 12), 58, wa + 10, far(S, 0.25), ribs=3, depth=0.5, spread=70)
            w = 5 * ctx.s()
            tail(pen, [(-20, y + 4), (-38, y + 10 + w), (-56, y + 4 - w), (-70, y - 2 + w)], 7, 2, S)
            pen.poly([(-70, y - 2 + w), (-80, y - 10 + w), (-76, y + 1 + w), (-82, y + 6 + w)], S, shade=None, sw=0.8)
            pen.capsule((-4, y + 12), (0, y + 26), 4, 3, far(S))
            pen.ellipse(-4, y, 22, 15, S, rot=-10)
            pen.ellipse(0, y + 6, 16, 7, B, rot=-10, shade='lin', stroke=None)
            pen.path([('M', 10, y - 8), ('Q', 22, y - 26, 30, y - 36), ('L', 38, y - 30), ('Q', 28, y - 18, 18, y + 4)],
                     S)
            pen.path([('M', 16, y - 2), ('Q', 24, y - 16, 32, y - 28)], None, stroke=B, sw=2.2, closed=False)
            self.head(pen, ctx, 34, y - 36, S)
            pen.capsule((4, y + 10), (10, y + 26), 4.5, 3.2, S)
            for i in (-1, 1):
                pen.line([(10, y + 26), (14 + i, y + 30)], '#1a2a4a', 0.8)
            tips2 = wing(pen, (-4, y - 10), 64, wa, S, ribs=3, depth=0.5, spread=70)
            self.sparks(pen, tips2[:3], ctx)
            return
        front = ctx.front
        y = -48 + b
        wa = -150 - 26 * f
        for side in (-1, 1):
            pen.push(scale(-side, 1))
            tips = wing(pen, (-10, y - 10), 66, wa, S if front else far(S, 0.05), ribs=3, depth=0.5, spread=72)
            self.sparks(pen, tips[:2], ctx)
            pen.pop()
        if not front:
            w = 5 * ctx.s()
            tail(pen, [(0, y + 10), (w, y + 24), (-w, y + 36)], 7, 3, S)
            pen.poly([(-w, y + 36), (-w - 8, y + 46), (-w, y + 40), (-w + 8, y + 46)], S, shade=None, sw=0.8)
        for side in (-1, 1):
            pen.capsule((side * 8, y + 10), (side * 10, y + 26), 4.5, 3.2, S)
        pen.ellipse(0, y, 17, 18, S)
        if front:
            pen.ellipse(0, y + 4, 10, 13, B, shade='lin', stroke=None)
            pen.capsule((0, y - 12), (0, y - 30), 7, 6, S)
            pen.capsule((0, y - 12), (0, y - 28), 3.5, 3, B, shade=None, stroke=None)
            hy = y - 36
            for s in (-1, 1):
                pen.path([('M', s * 5, hy - 4), ('L', s * 14, hy - 16), ('L', s * 8, hy - 2)], darken(S, 0.2), sw=0.8)
            pen.ellipse(0, hy, 10, 9, S)
            pen.ellipse(0, hy + 6, 7, 5, S)
            for s in (-1, 1):
                eye(pen, ctx, s * 5, hy - 2, 2.2, iris='#fff27a', glow=True)
                pen.circle(s * 2.5, hy + 7, 1, '#1a2a4a', shade=None, stroke=None)
        else:
            pen.capsule((0, y - 12), (0, y - 30), 7, 6, S)
            hy = y - 36
            for s in (-1, 1):
                pen.path([('M', s * 5, hy - 4), ('L', s * 14, hy - 16), ('L', s * 8, hy - 2)], darken(S, 0.2), sw=0.8)
            pen.ellipse(0, hy, 10, 9, S)
            for i in range(4):
                pen.poly([(-3, y - 8 + i * 8), (0, y - 13 + i * 8), (3, y - 8 + i * 8)], lighten(S, 0.3), shade=None,
                         sw=0.5)


class EmberDrake(Kind):
    id, name, size, fly = 18, 'Ember Drake', 'normal', True
    death = 'fall'
    width = 1.9
    shadow_rx = 26
    hover = 12
    body_y = -48
    poof_colour = '#7a6a62'
    SCALE, MEMBRANE = '#e0502a', '#ffcf40'

    def smoke(self, pen, ctx, x, y, dx):
        for i in range(3):
            t = (ctx.phase + i / 3.0) % 1.0
            pen.circle(x + dx * (3 + 14 * t), y - 10 * t, 2.5 + 5 * t, '#9a9290', light=0.3, stroke=None,
                       opacity=0.75 * (1 - t))

    def draw(self, pen, ctx):
        S, M = self.SCALE, self.MEMBRANE
        f = flap(ctx)
        b = -4 * f
        bone = darken(S, 0.15)
        if ctx.side:
            y = -46 + b
            wa = -150 - 28 * f
            wing(pen, (-4, y - 10), 44, wa + 8, far(M, 0.25), bone=far(bone), ribs=3, depth=0.45, spread=70)
            tail(pen, [(-16, y + 6), (-30, y + 12), (-42, y + 8)], 6, 2, S)
            pen.poly([(-42, y + 8), (-50, y + 2), (-48, y + 10), (-52, y + 16)], S, shade=None, sw=0.8)
            pen.capsule((-4, y + 14), (-2, y + 24), 3.5, 3, far(S))
            pen.circle(-2, y, 19, S)
            pen.ellipse(2, y + 8, 12, 8, M, shade='lin', stroke=None, opacity=0.8)
            hx, hy = 18, y - 12
            pen.path([('M', hx - 4, hy - 6), ('L', hx - 10, hy - 16), ('L', hx, hy - 8)], '#f7e0a0', sw=0.7)
            pen.ellipse(hx, hy, 11, 10, S)
            pen.ellipse(hx + 9, hy + 3, 6, 5, S)
            pen.circle(hx + 13, hy + 1, 1.2, '#5a1a0a', shade=None, stroke=None)
            eye(pen, ctx, hx + 3, hy - 3, 2.8, look=(0.4, 0), iris='#3a1a0a')
            if not ctx.ko:
                self.smoke(pen, ctx, hx + 14, hy, 1)
            pen.capsule((6, y + 14), (8, y + 24), 3.5, 3, S)
            wing(pen, (0, y - 8), 48, wa, M, bone=bone, ribs=3, depth=0.45, spread=70)
            return
        front = ctx.front
        y = -46 + b
        wa = -150 - 28 * f
        for side in (-1, 1):
            pen.push(scale(-side, 1))
            wing(pen, (-8, y - 6), 48, wa, M if front else far(M, 0.08), bone=bone, ribs=3, depth=0.45, spread=72)
            pen.pop()
        if not front:
            tail(pen, [(0, y + 10), (4, y + 24), (0, y + 34)], 6, 2.5, S)
        for side in (-1, 1):
            pen.capsule((side * 7, y + 14), (side * 8, y + 24), 3.5, 3, S)
        pen.circle(0, y, 19, S)
        if front:
            pen.ellipse(0, y + 5, 12, 12, M, shade='lin', stroke=None, opacity=0.8)
            hy = y - 18
            for s in (-1, 1):
                pen.path([('M', s * 5, hy - 6), ('L', s * 10, hy - 17), ('L', s * 10, hy - 4)], '#f7e0a0', sw=0.7)
            pen.ellipse(0, hy, 12, 10, S)
            pen.ellipse(0, hy + 6, 7, 5, S)
            for s in (-1, 1):
                eye(pen, ctx, s * 5, hy - 2, 2.7, look=(0, 0.2), iris='#3a1a0a')
                pen.circle(s * 2.5, hy + 6, 1.1, '#5a1a0a', shade=None, stroke=None)
            if not ctx.ko:
                self.smoke(pen, ctx, 4, hy + 4, 0.6)
        else:
            hy = y - 18
            for s in (-1, 1):
                pen.path([('M', s * 5, hy - 6), ('L', s * 10, hy - 17), ('L', s * 10, hy - 4)], '#f7e0a0', sw=0.7)
            pen.ellipse(0, hy, 12, 10, S)
            for i in range(3):
                pen.poly([(-3, y - 8 + i * 8), (0, y - 13 + i * 8), (3, y - 8 + i * 8)], M, shade=None, sw=0.5)


class GasbagDrifter(Kind):
    id, name, size, fly = 20, 'Gasbag Drifter', 'large', True
    death = 'fade'
    shadow_rx = 30
    hover = 10
    body_y = -62
    poof_colour = '#f6d2e2'
    DOME, TENDRIL = '#f4b8cf', '#8a4ab0'

    def tendrils(self, pen, ctx, xs, y0, length, col):
        for i, x in enumerate(xs):
            ph = 2 * math.pi * (ctx.phase + i * 0.21)
            pts = []
            for k in range(5):
                t = k / 4.0
                pts.append((x + 5 * math.sin(ph + t * 3) * t, y0 + length * t * (0.8 + 0.2 * ((i * 5) % 3) / 2)))
            smooth_tail(pen, pts, 1.8 - 0.3 * (i % 2), col)

    def draw(self, pen, ctx):
        D, T = self.DOME, self.TENDRIL
        breathe = 0.04 * ctx.s()
        b = -3 * ctx.c()
        y = -64 + b
        xs = (-22, -11, 0, 11, 22)
        self.tendrils(pen, ctx, xs, y + 18, 44, darken(T, 0.15))
        rx, ry = 40 * (1 + breathe), 32 * (1 - breathe)
        pen.path([('M', -rx, y + 10), ('C', -rx * 1.05, y - ry * 1.3, rx * 1.05, y - ry * 1.3, rx, y + 10),
                  ('Q', rx * 0.75, y + 22, rx * 0.5, y + 16), ('Q', rx * 0.25, y + 24, 0, y + 17),
                  ('Q', -rx * 0.25, y + 24, -rx * 0.5, y + 16), ('Q', -rx * 0.75, y + 22, -rx, y + 10)], D,
                 light=0.45, dark=0.2)
        for t in (-0.5, 0, 0.5):
            pen.path([('M', rx * t * 0.9, y + 14), ('Q', rx * t * 1.1, y - ry * 0.4, rx * t * 0.6, y - ry * 0.85)], None,
                     stroke=darken(D, 0.2), sw=0.7, closed=False, opacity=0.6)
        shine(pen, -rx * 0.45, y - ry * 0.55, rx * 0.24, ry * 0.14, rot=-30, opacity=0.8)
        pen.circle(-rx * 0.15, y - ry * 0.8, 2.4, '#ffffff', shade=None, stroke=None, opacity=0.8)
        if ctx.back:
            self.tendrils(pen, ctx, (-16, 6, 18), y + 20, 40, T)
            return
        fx = 14 if ctx.side else 0
        pen.ellipse(fx, y + 14, 13, 8, lighten(D, 0.25), shade=None, stroke=None, opacity=0.9)
        for s in (-1, 1):
            ex = fx + s * 5 + (2 if ctx.side else 0)
            if ctx.ko:
                eye(pen, ctx, ex, y + 12, 2)
            else:
                pen.circle(ex, y + 12, 2.2, '#3a1a3a', shade=None, stroke=None)
                pen.circle(ex - 0.6, y + 11.2, 0.7, '#ffffff', shade=None, stroke=None)
        pen.path([('M', fx - 3, y + 17), ('Q', fx, y + 19.5, fx + 3, y + 17)], None, stroke='#3a1a3a', sw=0.6,
                 closed=False)
        for s in (-1, 1):
            pen.circle(fx + s * 9, y + 16, 2.4, '#ff8ab0', shade=None, stroke=None, opacity=0.6)
        self.tendrils(pen, ctx, (-16, -4, 8, 20) if not ctx.side else (-20, -6, 8, 24), y + 20, 40, T)
