"""The small enemies: Scrapling, Skitter, Gustbat, Mireling, Cinder Moth, Frost Wisp."""

import math

from .kind import Kind
from .parts import (darken, eye, far, leg, lighten, polar, shine, smooth_tail, sparkle, wing)
from .pen import rotate, scale, smooth_cmds


class Scrapling(Kind):
    id, name, size = 0, 'Scrapling', 'small'
    shadow_rx = 26
    body_y = -45
    SKIN, POT, SACK, RAG = '#86a23c', '#a35b2c', '#dcc89c', '#6e5434'

    def draw(self, pen, ctx):
        S, P, K, R = self.SKIN, self.POT, self.SACK, self.RAG
        b = ctx.lift(4)
        if ctx.side:
            hip = (0, -30 + b)
            leg(pen, hip, 26, -ctx.swing(24), 6.5, 5.5, far(S), lift=ctx.step(6, True), foot_r=(8, 4.5))
            # sack slung on the back
            pen.ellipse(-22, -60 + b, 20, 23, K, rot=-20)
            pen.line([(-30, -52 + b), (-24, -46 + b), (-15, -47 + b)], darken(K, 0.35), 0.8)
            pen.ellipse(-10, -81 + b, 6, 5, darken(K, 0.1))
            far_hand = polar(-8, -80 + b, 1, 0)
            pen.capsule((2, -56 + b), far_hand, 4.5, 4, far(S))
            # hunched body
            pen.ellipse(2, -45 + b, 18, 20, S, rot=25)
            pen.path([('M', -14, -40 + b), ('Q', 2, -30 + b, 18, -38 + b), ('L', 16, -26 + b),
                      ('Q', 0, -20 + b, -14, -28 + b)], R, shade='lin')
            pen.line([(-12, -80 + b), (4, -62 + b), (16, -50 + b)], '#5a3a1e', 1.4)
            # head pushed forward
            hx, hy = 20, -64 + b
            pen.path([('M', hx - 8, hy - 4), ('L', hx - 26, hy - 16), ('L', hx - 6, hy + 4)], S)
            pen.ellipse(hx, hy, 15, 13, S)
            pen.path([('M', hx + 12, hy - 3), ('L', hx + 22, hy + 3), ('L', hx + 11, hy + 5)], S)
            eye(pen, ctx, hx + 6, hy - 3, 4.2, look=(0.35, 0.1))
            pen.line([(hx + 6, hy + 7), (hx + 12, hy + 6)], darken(S, 0.55), 0.7)
            self.pot(pen, hx - 1, hy - 11, 12)
            # near arm swings against the near leg
            sh = (6, -53 + b)
            hand = polar(sh[0], sh[1], 20, 90 - ctx.swing(30))
            pen.capsule(sh, hand, 5, 4.2, S)
            pen.circle(hand[0], hand[1], 5, S)
            leg(pen, hip, 26, ctx.swing(24), 6.5, 5.5, S, lift=ctx.step(6), foot_r=(8, 4.5))
            return
        front = ctx.front
        hip = (0, -30 + b)
        for side, other in ((-1, False), (1, True)):
            leg(pen, (hip[0] + side * 8, hip[1]), 26, side * 4, 6.5, 5.5, S if front else far(S, 0.1),
                lift=ctx.step(6, other), foot_r=(8, 4.5), toe=side)
        sack_x = -19 if front else 19
        if front:
            pen.ellipse(sack_x, -64 + b, 18, 21, K, rot=-10)
        pen.ellipse(0, -46 + b, 20, 19, S)
        pen.path([('M', -19, -40 + b), ('Q', 0, -32 + b, 19, -40 + b), ('L', 17, -26 + b),
                  ('Q', 0, -20 + b, -17, -26 + b)], R, shade='lin')
        for side in (-1, 1):
            sh = (side * 17, -52 + b)
            dy = ctx.swing(3) * side
            hand = (side * 23, -34 + b + dy)
            pen.capsule(sh, hand, 5, 4.2, S)
            pen.circle(hand[0], hand[1], 5, S)
        hx, hy = 0, -66 + b
        for side in (-1, 1):
            pen.path([('M', side * 10, hy - 6), ('L', side * 31, hy - 14), ('L', side * 11, hy + 3)], S)
        pen.ellipse(hx, hy, 16, 14, S)
        if front:
            pen.line([(18, -55 + b), (0, -44 + b), (-14, -52 + b)], '#5a3a1e', 1.4)
            eye(pen, ctx, -6, hy - 2, 4, look=(0, 0.2))
            eye(pen, ctx, 6, hy - 2, 4, look=(0, 0.2))
            pen.path([('M', -2, hy + 2), ('L', 0, hy + 7), ('L', 3, hy + 2)], darken(S, 0.1), shade=None)
            pen.path([('M', -6, hy + 8), ('Q', 0, hy + 12, 6, hy + 8)], None, stroke=darken(S, 0.55),
                     sw=0.7, closed=False)
            pen.poly([(2, hy + 9), (4, hy + 12.5), (5, hy + 8.6)], '#f4efdc', shade=None, sw=0.4)
        else:
            pen.line([(-18, -55 + b), (0, -44 + b), (14, -52 + b)], '#5a3a1e', 1.4)
            pen.ellipse(sack_x, -62 + b, 19, 22, K, rot=10)
            pen.line([(sack_x - 9, -52 + b), (sack_x - 2, -47 + b), (sack_x + 8, -50 + b)],
                     darken(K, 0.35), 0.8)
            pen.ellipse(sack_x + 4, -84 + b, 6, 5, darken(K, 0.1))
        self.pot(pen, 0, hy - 11, 13, front=front)

    def pot(self, pen, x, y, r, front=None):
        P = self.POT
        # a dented pot worn upside down, rim at the brow
        pen.path([('M', x - r - 2, y + 4), ('C', x - r - 2, y - r * 1.2, x + r + 2, y - r * 1.2, x + r + 2, y + 4),
                  ('L', x + r * 0.3, y + 1), ('L', x - r * 0.1, y + 4.5)], P)
        pen.path([('M', x - r * 0.2, y - r * 0.75), ('Q', x + r * 0.2, y - r * 0.3, x + r * 0.6, y - r * 0.6)],
                 None, stroke=darken(P, 0.5), sw=0.8, closed=False)
        pen.ellipse(x, y + 4.5, r + 4, 3.2, darken(P, 0.08), shade='lin')
        pen.ellipse(x - r * 0.1, y - r * 0.95, 3.5, 2.2, darken(P, 0.2))
        shine(pen, x - r * 0.45, y - r * 0.5, r * 0.28, r * 0.16, opacity=0.45)


class Skitter(Kind):
    id, name, size = 1, 'Skitter', 'small'
    death = 'squash'
    shadow_rx = 32
    body_y = -34
    FUR, BELLY, EYE, PINK = '#a99f8b', '#efe5cf', '#e0242a', '#e7a3a0'

    def draw(self, pen, ctx):
        F, B, P = self.FUR, self.BELLY, self.PINK
        b = ctx.lift(5)
        if ctx.side:
            w = 7 * ctx.s()
            smooth_tail(pen, [(-28, -34 + b), (-44, -44 + b + w), (-60, -36 + b - w), (-76, -46 + b + w)],
                        1.5, P)
            hip, sh = (-18, -30 + b), (14, -30 + b)
            g = ctx.swing(34)
            leg(pen, (hip[0] + 3, hip[1]), 26, g * 0.8 + 8, 5, 2.8, far(F), foot_r=(5, 2.6))
            leg(pen, (sh[0] + 3, sh[1]), 26, -g * 0.8 - 8, 4, 2.6, far(F), foot_r=(5, 2.6))
            pen.ellipse(16, -64 + b, 5, 17, far(F), rot=-28)
            pen.ellipse(-4, -37 + b, 28, 14, F, rot=5)
            pen.ellipse(0, -29 + b, 19, 6, B, shade='lin', stroke=None)
            hx, hy = 26, -42 + b
            pen.path([('M', hx - 8, hy - 9), ('Q', hx + 6, hy - 10, hx + 18, hy + 4),
                      ('Q', hx + 6, hy + 9, hx - 8, hy + 8)], F)
            pen.circle(hx + 18, hy + 4, 2.4, P, shade=None, sw=0.5)
            for dy in (-2, 2):
                pen.line([(hx + 14, hy + 5), (hx + 26, hy + 4 + dy * 2)], '#5b534a', 0.45)
            self.ear(pen, 20, -66 + b, -14)
            eye(pen, ctx, hx + 3, hy - 3, 3.6, iris=self.EYE, look=(0.35, 0))
            leg(pen, hip, 26, g + 8, 5.5, 3, F, foot_r=(5.5, 2.8))
            leg(pen, sh, 26, -g - 8, 4.5, 2.8, F, foot_r=(5.5, 2.8))
            return
        front = ctx.front
        w = 6 * ctx.s()
        if front:
            smooth_tail(pen, [(10, -24 + b), (26, -30 + b), (32 + w, -48 + b), (26 + w, -62 + b)], 1.5, P)
            for side, other in ((-1, False), (1, True)):
                leg(pen, (side * 13, -26 + b), 22, side * 6, 4.5, 3, far(F), lift=ctx.step(5, other),
                    foot_r=(5, 2.6), toe=side)
            pen.ellipse(0, -34 + b, 18, 16, F)
            pen.ellipse(0, -30 + b, 11, 11, B, shade='lin', stroke=None)
            for side, other in ((-1, True), (1, False)):
                leg(pen, (side * 7, -26 + b), 20, side * 3, 4, 3, F, lift=ctx.step(5, other),
                    foot_r=(4.5, 2.6), toe=side)
            for side in (-1, 1):
                self.ear(pen, side * 10, -72 + b, side * 14)
            hy = -50 + b
            pen.ellipse(0, hy, 14, 12, F)
            pen.ellipse(0, hy + 6, 7, 5, B, shade=None, stroke=None)
            pen.circle(0, hy + 4, 2.6, P, shade=None, sw=0.5)
            for side in (-1, 1):
                for dy in (-2, 2):
                    pen.line([(side * 5, hy + 6), (side * 17, hy + 5 + dy * 2)], '#5b534a', 0.45)
                eye(pen, ctx, side * 6, hy - 3, 3.4, iris=self.EYE, look=(0, 0.2))
            return
        for side, other in ((-1, False), (1, True)):
            leg(pen, (side * 10, -26 + b), 22, side * 5, 5, 3, F, lift=ctx.step(5, other),
                foot_r=(5, 2.6), toe=side)
        for side in (-1, 1):
            self.ear(pen, side * 10, -72 + b, side * 14, inner=False)
        pen.ellipse(0, -54 + b, 12, 10, F)
        pen.ellipse(0, -36 + b, 19, 17, F)
        smooth_tail(pen, [(0, -24 + b), (3 + w, -12 + b), (14 + w, -6 + b), (28 - w, -10 + b), (36, -18 + b)],
                    1.5, P)

    def ear(self, pen, x, y, rot, inner=True):
        pen.ellipse(x, y, 5.5, 18, self.FUR, rot=rot)
        if inner:
            pen.ellipse(x, y + 2, 2.6, 12, self.PINK, rot=rot, shade=None, stroke=None)


class Gustbat(Kind):
    id, name, size, fly = 4, 'Gustbat', 'small', True
    death = 'fall'
    width = 2.2
    shadow_rx = 22
    hover = 16
    body_y = -56
    WING, BODY, EYE = '#7a47b4', '#c8a8e6', '#ffd93a'

    def draw(self, pen, ctx):
        W, B = self.WING, self.BODY
        c = ctx.c() if not ctx.get('dying') else 0.3
        b = 5 * c
        y = -56 + b
        if ctx.side:
            flap = -22 * c
            pen.push(rotate(flap, about=(-2, y - 4)))
            self.wing(pen, (-2, y - 4), -118, far(W, 0.25))
            pen.pop()
            for fx in (-3, 3):
                pen.capsule((fx, y + 8), (fx - 2, y + 16), 1.6, 1.4, far(B, 0.3))
            pen.path([('M', 4, y - 10), ('L', 8, y - 24), ('L', 12, y - 9)], B)
            pen.ellipse(0, y, 12, 11, B)
            pen.ellipse(11, y - 2, 6, 5, B)
            eye(pen, ctx, 9, y - 4, 3.2, iris=self.EYE, glow=True)
            pen.poly([(14, y + 1), (15.5, y + 5), (16.5, y + 0.5)], '#ffffff', shade=None, sw=0.4)
            pen.push(rotate(flap * 1.2, about=(0, y - 2)))
            self.wing(pen, (0, y - 2), -140, W)
            pen.pop()
            return
        front = ctx.front
        ang = -30 - 22 * c
        for side in (-1, 1):
            pen.push(scale(side, 1))
            self.wing(pen, (8, y - 2), ang, W if front else darken(W, 0.1), span=66)
            pen.pop()
        for side in (-1, 1):
            pen.path([('M', side * 4, y - 9), ('L', side * 9, y - 23), ('L', side * 11, y - 6)], B)
            pen.capsule((side * 4, y + 9), (side * 5, y + 16), 1.6, 1.4, far(B, 0.3))
        pen.ellipse(0, y, 12.5, 12, B)
        if front:
            pen.ellipse(0, y + 4, 7, 5, lighten(B, 0.3), shade=None, stroke=None)
            for side in (-1, 1):
                eye(pen, ctx, side * 5, y - 3, 3.2, iris=self.EYE, glow=True)
                pen.poly([(side * 2.5, y + 4), (side * 3.5, y + 8), (side * 4.8, y + 4)], '#ffffff', shade=None,
                         sw=0.4)

    def wing(self, pen, root, angle, col, span=62):
        wing(pen, root, span, angle, col, ribs=3, depth=0.5, bone=darken(col, 0.45), spread=78, shrink=0.15)


class Mireling(Kind):
    id, name, size = 9, 'Mireling', 'small'
    death = 'squash'
    shadow_rx = 30
    body_y = -40
    poof_colour = '#8a6a4c'
    MUD, LIGHT = '#5e3f25', '#8e6642'

    def blob(self, pen, cx, cy, r, sx):
        pts = []
        n = 14
        for i in range(n):
            a = 2 * math.pi * i / n
            bump = 1.0 + 0.07 * math.sin(5 * a + 1.3) + 0.05 * math.sin(3 * a)
            rx, ry = r * sx * bump, r / sx * bump
            pts.append((cx + math.cos(a) * rx, cy + math.sin(a) * ry * (0.92 if math.sin(a) > 0 else 1)))
        from .pen import smooth_cmds
        pen.path(smooth_cmds(pts, closed=True), self.MUD, light=0.28, dark=0.3)

    def draw(self, pen, ctx):
        M, L = self.MUD, self.LIGHT
        b = ctx.lift(4)
        sx = 1.0 + 0.05 * ctx.c() ** 2
        for side, other in ((-1, False), (1, True)):
            if ctx.side:
                leg(pen, (side * 6, -14 + b), 11, ctx.swing(26) * side, 5, 4.5, far(M, 0.1 if side > 0 else 0.3),
                    foot_r=(7, 3.5))
            else:
                leg(pen, (side * 11, -14 + b), 11, side * 4, 5, 4.5, far(M, 0.2), lift=ctx.step(5, other),
                    foot_r=(7, 3.5), toe=side)
        cy = -42 + b
        self.blob(pen, 0, cy, 31, sx)
        pen.ellipse(-12, cy - 16, 9, 5, L, rot=-30, shade=None, stroke=None, opacity=0.7)
        pen.ellipse(14, cy + 6, 5, 3, L, rot=-20, shade=None, stroke=None, opacity=0.5)
        # drips falling off the underside
        drop = (ctx.phase * 4) % 1.0
        for dx, dy in ((-18, 0), (10, 6)):
            pen.path([('M', dx, cy + 22 + dy), ('Q', dx + 4, cy + 30 + dy, dx, cy + 33 + dy),
                      ('Q', dx - 4, cy + 30 + dy, dx, cy + 22 + dy)], M, shade=None, sw=0.6)
        yd = cy + 30 + 14 * drop
        pen.ellipse(-4 + 22 * (ctx.phase > 0.5), yd, 2.6, 3.4, M, shade=None, sw=0.5,
                    opacity=1.0 - drop * 0.6)
        if ctx.back:
            pen.ellipse(-6, cy - 4, 3, 2, L, shade=None, stroke=None, opacity=0.6)
            return
        ex = [(4, 18)] if ctx.side else [(-11, 11)]
        for x0, x1 in ex:
            eye(pen, ctx, x0, cy - 6, 8, look=(0.3 if ctx.side else 0, 0.15), pupil=0.42)
            eye(pen, ctx, x1, cy - 6, 8, look=(0.3 if ctx.side else 0, 0.15), pupil=0.42)
        mx = 12 if ctx.side else 0
        pen.path([('M', mx - 5, cy + 8), ('Q', mx, cy + 12, mx + 5, cy + 8)], None, stroke='#2a1a10', sw=0.7,
                 closed=False)


class CinderMoth(Kind):
    id, name, size, fly = 11, 'Cinder Moth', 'small', True
    death = 'fall'
    width = 1.9
    shadow_rx = 22
    hover = 16
    body_y = -52
    poof_colour = '#6e6258'
    ORANGE, YELLOW, SPOT, FUR = '#f08a26', '#ffd640', '#3a1e14', '#c47438'

    def wing(self, pen, x, y, rx, ry, rot, back=False):
        O, Y = self.ORANGE, self.YELLOW
        pen.ellipse(x, y, rx, ry, O, rot=rot, light=0.25, dark=0.3)
        pen.push(rotate(rot, about=(x, y)))
        pen.path([('M', x - rx * 0.7, y + ry * 0.3), ('Q', x - rx * 0.3, y - ry * 0.9, x, y - ry * 0.35),
                  ('Q', x + rx * 0.25, y - ry * 0.95, x + rx * 0.7, y + ry * 0.1),
                  ('Q', x, y + ry * 0.75, x - rx * 0.7, y + ry * 0.3)], Y, shade=None, stroke=None,
                 opacity=0.9)
        if not back:
            pen.circle(x + rx * 0.1, y + ry * 0.05, ry * 0.34, self.SPOT, shade=None, stroke=None)
            pen.circle(x + rx * 0.1, y + ry * 0.05, ry * 0.34, 'none', shade=None, stroke='#ff5a1e', sw=0.7)
            pen.circle(x, y - ry * 0.08, ry * 0.1, '#ffffff', shade=None, stroke=None, opacity=0.8)
        pen.pop()

    def embers(self, pen, ctx, x, y, dx):
        for i in range(3):
            t = (ctx.phase + i / 3.0) % 1.0
            px, py = x + dx * (6 + 18 * t) + 4 * math.sin(7 * t + i), y + 6 + 22 * t
            r = 3.2 * (1 - t) + 1
            pen.circle(px, py, r * 2.2, '#ff7a1a', shade='glow', stroke=None, opacity=0.7 * (1 - t))
            pen.circle(px, py, r * 0.7, '#fff0a0', shade=None, stroke=None, opacity=1 - t * 0.7)

    def body(self, pen, x0, y0, x1, y1, r):
        from .pen import darken as dk
        n = 5
        for i in range(n):
            t = i / (n - 1)
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            rr = r * (1.0 - 0.25 * abs(t - 0.4))
            pen.circle(x, y, rr, self.FUR if i % 2 == 0 else dk(self.FUR, 0.15), light=0.3)

    def draw(self, pen, ctx):
        c = ctx.c() if not ctx.get('dying') else 0.0
        b = 4 * c
        if ctx.side:
            y = -46 + b
            self.embers(pen, ctx, -14, y, -1)
            pen.push(rotate(-8 + 14 * c, about=(0, y - 6)))
            self.wing(pen, -10, y - 30, 15, 24, -14, back=True)
            pen.pop()
            self.body(pen, -18, y + 2, 10, y - 4, 7)
            pen.circle(16, y - 6, 7, self.FUR)
            pen.line([(18, y - 12), (26, y - 26), (32, y - 28)], '#4a2a18', 0.8)
            for t in (0.4, 0.7):
                ax, ay = 18 + 10 * t, y - 12 - 15 * t
                pen.line([(ax, ay), (ax + 4, ay + 1)], '#4a2a18', 0.5)
            eye(pen, ctx, 19, y - 7, 3.2, iris='#2a0e08', white='#3a1a10', pupil=0.7)
            pen.push(rotate(-4 + 18 * c, about=(0, y - 6)))
            self.wing(pen, -2, y - 28, 16, 25, -4)
            self.wing(pen, -10, y - 6, 10, 10, 40)
            pen.pop()
            return
        y = -50 + b
        self.embers(pen, ctx, 0, y + 14, 0.3)
        fore = 1.0 - 0.35 * (1 + c) / 2
        for side in (-1, 1):
            pen.push(scale(side * fore, 1, about=(0, 0)))
            self.wing(pen, 21, y - 14, 19, 16, -38, back=ctx.back)
            self.wing(pen, 15, y + 8, 11, 9, 30, back=ctx.back)
            pen.pop()
        self.body(pen, 0, y - 14, 0, y + 14, 7.5)
        pen.circle(0, y - 18, 7.5, self.FUR)
        for side in (-1, 1):
            pts = [(side * 3, y - 24), (side * 10, y - 36), (side * 16, y - 38)]
            pen.line(pts, '#4a2a18', 0.8)
            for t in (0.4, 0.7):
                ax, ay = side * (3 + 10 * t), y - 24 - 13 * t
                pen.line([(ax, ay), (ax + side * 4, ay + 1)], '#4a2a18', 0.5)
            if ctx.front:
                eye(pen, ctx, side * 4, y - 18, 3, iris='#2a0e08', white='#3a1a10', pupil=0.7)


class FrostWisp(Kind):
    id, name, size, fly = 17, 'Frost Wisp', 'small', True
    death = 'fade'
    width = 1.8
    shadow_rx = 20
    hover = 16
    body_y = -56
    poof_colour = '#e6f7ff'
    ICE, CORE = '#d8f0ff', '#3ee6ff'

    def crystals(self, pen, pts):
        for x, y, r, rot in pts:
            pen.push(rotate(rot, about=(x, y)))
            pen.poly([(x, y - r), (x + r * 0.45, y), (x, y + r * 0.7), (x - r * 0.45, y)], '#ffffff',
                     shade='lin', light=0.1, dark=0.18, sw=0.5)
            pen.pop()

    def draw(self, pen, ctx):
        I, C = self.ICE, self.CORE
        c, s = ctx.c(), ctx.s()
        b = 4 * s
        if ctx.side:
            y = -58 + b
            w = 6 * c
            pen.path([('M', 12, y - 20), ('C', 30, y - 20, 34, y + 18, 8, y + 20),
                      ('C', -12, y + 20, -22, y + 10 + w, -40, y + 14 - w),
                      ('Q', -52, y + 16 - w, -62, y + 4 + w),
                      ('Q', -44, y + 4, -30, y - 2 - w * 0.5), ('C', -18, y - 10, -6, y - 20, 12, y - 20)],
                     I, light=0.4, dark=0.2)
            pen.circle(10, y, 11, C, shade='glow', stroke=None, opacity=0.9)
            self.crystals(pen, [(6, y - 20, 7, -10), (20, y - 17, 5, 25), (-6, y - 15, 5, -30),
                                (-24, y - 4, 4, -50)])
            if not ctx.ko:
                for dx in (16, 24):
                    pen.ellipse(dx, y - 2, 2.2, 3, '#16406a', shade=None, stroke=None)
            else:
                eye(pen, ctx, 20, y - 2, 2.4)
            return
        y = -60 + b
        w = 7 * c
        pen.path([('M', 0, y - 22), ('C', 22, y - 22, 24, y + 10, 8, y + 18),
                  ('Q', 4 + w, y + 30, -2 - w, y + 42), ('Q', -6, y + 30, -8, y + 18),
                  ('C', -24, y + 10, -22, y - 22, 0, y - 22)], I, light=0.4, dark=0.2)
        pen.circle(0, y, 11, C, shade='glow', stroke=None, opacity=0.9)
        self.crystals(pen, [(0, y - 22, 7, 0), (13, y - 18, 5, 35), (-13, y - 18, 5, -35),
                            (18, y - 4, 4, 70), (-18, y - 4, 4, -70)])
        if ctx.front:
            if ctx.ko:
                eye(pen, ctx, -5, y - 1, 2.4)
                eye(pen, ctx, 5, y - 1, 2.4)
            else:
                for dx in (-5, 5):
                    pen.ellipse(dx, y - 1, 2.2, 3, '#16406a', shade=None, stroke=None)
        else:
            pen.circle(0, y, 14, '#ffffff', shade=None, stroke=None, opacity=0.25)
        for i in range(2):
            t = (ctx.phase + i * 0.5) % 1.0
            sparkle(pen, (-20 + 40 * i) + 4 * t, y + 20 + 10 * t, 3.5 * (1 - t) + 1, '#ffffff', opacity=1 - t)
