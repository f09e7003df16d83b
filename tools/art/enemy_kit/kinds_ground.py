"""The normal-sized walkers: Cloud Bandit, Shellback, Stormhound, Hexcaller, Iron Beetle,
Shadow Stalker."""

import math

from .kind import Kind
from .parts import darken, eye, far, leg, lighten, polar, shine, tail
from .pen import rotate, smooth_cmds


def blade(pen, hand, angle, length, curve=0.25, col='#dfe3ea', width=4.5):
    """A curved blade from the hand along an angle (0 = right, 90 = down), with a guard."""
    tip = polar(hand[0], hand[1], length, angle)
    mid = polar(hand[0], hand[1], length * 0.55, angle)
    n = polar(0, 0, length * curve, angle - 90)
    back = polar(hand[0], hand[1], width * 0.5, angle - 90)
    edge = polar(hand[0], hand[1], width * 0.5, angle + 90)
    pen.path([('M',) + back, ('Q', mid[0] + n[0], mid[1] + n[1], tip[0], tip[1]),
              ('Q', mid[0] + n[0] * 0.4 + (edge[0] - hand[0]), mid[1] + n[1] * 0.4 + (edge[1] - hand[1]),
               edge[0], edge[1])], col, shade='lin', light=0.5, dark=0.25, sw=0.8)
    g0, g1 = polar(hand[0], hand[1], width * 1.1, angle - 90), polar(hand[0], hand[1], width * 1.1, angle + 90)
    pen.capsule(g0, g1, 1.6, 1.6, '#8a6a2a', shade=None, sw=0.6)


class CloudBandit(Kind):
    id, name, size = 2, 'Cloud Bandit', 'normal'
    shadow_rx = 24
    body_y = -55
    HOOD, LEATHER, MASK, SKIN, BOOT = '#5d7fa8', '#7c5434', '#f3f0e6', '#dcae84', '#4a3322'

    def cloak(self, pen, b, w, front_view=False):
        H = self.HOOD
        if front_view:
            pen.path([('M', -14, -74 + b), ('Q', -26, -50 + b, -24 - w, -32 + b), ('L', 24 + w, -32 + b),
                      ('Q', 26, -50 + b, 14, -74 + b)], darken(H, 0.12), shade='lin')
            return
        pen.path([('M', -4, -76 + b), ('Q', -20, -62 + b, -24 - w, -34 + b),
                  ('L', -16 - w * 0.5, -37 + b), ('L', -12, -32 + b), ('Q', -2, -50 + b, 2, -70 + b)], H,
                 shade='lin')

    def buckler(self, pen, x, y, r):
        pen.circle(x, y, r, '#9a6a3c', light=0.3)
        pen.circle(x, y, r * 0.72, 'none', shade=None, stroke='#5a3a1e', sw=0.7)
        pen.circle(x, y, r * 0.3, '#c9ced6', light=0.5)

    def draw(self, pen, ctx):
        H, L, M, K = self.HOOD, self.LEATHER, self.MASK, self.SKIN
        b = ctx.lift(3)
        w = 3 * ctx.c()
        if ctx.side:
            hip = (0, -40 + b)
            leg(pen, hip, 36, -ctx.swing(26), 5.5, 4.5, far(L), lift=ctx.step(6, True), foot_r=(7, 4),
                foot_col=far(self.BOOT))
            self.cloak(pen, b, w)
            pen.path([('M', -10, -72 + b), ('L', 10, -72 + b), ('Q', 13, -54 + b, 10, -38 + b),
                      ('L', -11, -38 + b), ('Q', -13, -56 + b, -10, -72 + b)], L, shade='lin')
            pen.capsule((-11, -44 + b), (11, -44 + b), 2.6, 2.6, '#3e2a1a', shade=None, sw=0.5)
            # far arm holds the buckler ahead of the chest
            pen.capsule((0, -68 + b), (12, -56 + b), 4, 3.5, far(L))
            self.buckler(pen, 15, -57 + b, 11)
            hx, hy = 3, -84 + b
            pen.path([('M', hx - 13, hy + 10), ('C', hx - 16, hy - 6, hx - 8, hy - 16, hx - 2, hy - 16),
                      ('C', hx + 10, hy - 16, hx + 14, hy - 6, hx + 13, hy + 6), ('L', hx + 4, hy + 10)], H)
            pen.ellipse(hx + 6, hy - 1, 7, 8, K, shade=None)
            pen.path([('M', hx + 1, hy + 1), ('L', hx + 14, hy + 1), ('Q', hx + 14, hy + 9, hx + 4, hy + 10)], M,
                     shade='lin', light=0.1)
            if ctx.ko:
                eye(pen, ctx, hx + 9, hy - 3, 2.2)
            else:
                pen.ellipse(hx + 9.5, hy - 3, 1.6, 2.2, '#1a1420', shade=None, stroke=None)
            pen.path([('M', hx - 13, hy + 10), ('Q', hx - 20, hy - 2, hx - 12, hy - 14)], None,
                     stroke=darken(H, 0.5), sw=0.6, closed=False)
            leg(pen, hip, 36, ctx.swing(26), 5.5, 4.5, L, lift=ctx.step(6), foot_r=(7, 4), foot_col=self.BOOT)
            sh = (-2, -68 + b)
            a = 90 - ctx.swing(24)
            elbow = polar(sh[0], sh[1], 13, a)
            hand = polar(elbow[0], elbow[1], 12, a - 40)
            pen.capsule(sh, elbow, 4.2, 3.6, L)
            pen.capsule(elbow, hand, 3.6, 3.4, K)
            blade(pen, hand, a - 95, 28)
            pen.circle(hand[0], hand[1], 3.8, K)
            return
        front = ctx.front
        hip = (0, -40 + b)
        if front:
            self.cloak(pen, b, w, True)
        for side, other in ((-1, False), (1, True)):
            leg(pen, (side * 6, hip[1]), 36, side * 3, 5.5, 4.5, L if front else far(L, 0.1),
                lift=ctx.step(6, other), foot_r=(6.5, 4), toe=side, foot_col=self.BOOT)
        pen.path([('M', -12, -72 + b), ('L', 12, -72 + b), ('Q', 14, -54 + b, 12, -38 + b),
                  ('L', -12, -38 + b), ('Q', -14, -54 + b, -12, -72 + b)], L, shade='lin')
        pen.capsule((-12, -44 + b), (12, -44 + b), 2.6, 2.6, '#3e2a1a', shade=None, sw=0.5)
        bx = 16 if front else -16
        sx = -bx
        sw_ = ctx.swing(3)
        pen.capsule((sx * 0.8, -68 + b), (sx * 1.2, -48 + b + sw_), 4, 3.4, L)
        pen.circle(sx * 1.2, -47 + b + sw_, 3.8, K)
        pen.capsule((bx * 0.8, -68 + b), (bx * 1.1, -52 + b - sw_), 4, 3.4, L)
        if not front:
            self.cloak_back(pen, b, w)
        hy = -84 + b
        if front:
            blade(pen, (sx * 1.2, -47 + b + sw_), 100 if sx > 0 else 80, 26)
            pen.circle(sx * 1.2, -47 + b + sw_, 3.8, K)
            self.buckler(pen, bx * 1.15, -52 + b - sw_, 11)
            pen.path([('M', -13, hy + 10), ('C', -15, hy - 10, -6, hy - 17, 0, hy - 17),
                      ('C', 6, hy - 17, 15, hy - 10, 13, hy + 10), ('Q', 0, hy + 14, -13, hy + 10)], H)
            pen.ellipse(0, hy + 1, 8, 9, K, shade=None)
            pen.path([('M', -8, hy + 1), ('L', 8, hy + 1), ('Q', 8, hy + 11, 0, hy + 11),
                      ('Q', -8, hy + 11, -8, hy + 1)], M, shade='lin', light=0.1)
            for side in (-1, 1):
                if ctx.ko:
                    eye(pen, ctx, side * 3.5, hy - 3, 2)
                else:
                    pen.ellipse(side * 3.5, hy - 3, 1.5, 2.1, '#1a1420', shade=None, stroke=None)
        else:
            blade(pen, (sx * 1.2, -47 + b + sw_), 100 if sx > 0 else 80, 26)
            self.buckler(pen, bx * 1.15, -52 + b - sw_, 11)
            pen.path([('M', -13, hy + 10), ('C', -15, hy - 10, -6, hy - 17, 0, hy - 17),
                      ('C', 6, hy - 17, 15, hy - 10, 13, hy + 10), ('Q', 0, hy + 16, -13, hy + 10)], H)
            pen.line([(0, hy - 15), (0, hy + 6)], darken(H, 0.4), 0.6)

    def cloak_back(self, pen, b, w):
        H = self.HOOD
        pen.path([('M', -13, -76 + b), ('L', 13, -76 + b), ('Q', 20, -54 + b, 22 + w, -32 + b),
                  ('L', 12, -36 + b), ('L', 4, -31 + b), ('L', -5, -36 + b), ('L', -14, -32 + b),
                  ('L', -22 - w, -34 + b), ('Q', -20, -54 + b, -13, -76 + b)], H, shade='lin')
        pen.line([(-4, -70 + b), (-8, -40 + b)], darken(H, 0.3), 0.6)
        pen.line([(5, -70 + b), (8, -40 + b)], darken(H, 0.3), 0.6)


class Shellback(Kind):
    id, name, size = 3, 'Shellback', 'normal'
    death = 'squash'
    shadow_rx = 34
    body_y = -50
    SHELL, SKIN, BELLY = '#6b7786', '#6f903e', '#cdbf84'

    def dome(self, pen, cx, cy, rx, ry, ridges=True):
        S = self.SHELL
        if ridges:
            # knobbed ridge along the top
            for deg in (35, 60, 90, 120, 145):
                r = math.radians(deg)
                px, py = cx + rx * math.cos(r) * 0.97, cy - ry * math.sin(r) * 0.97
                nx, ny = math.cos(r) * rx / ry, -math.sin(r)
                ln = math.hypot(nx, ny)
                nx, ny = nx / ln, ny / ln
                pen.poly([(px - ny * 5, py + nx * 5), (px + nx * 9, py + ny * 9), (px + ny * 5, py - nx * 5)],
                         darken(S, 0.1), shade='lin', sw=0.8)
        pen.path([('M', cx - rx, cy), ('C', cx - rx, cy - ry * 1.35, cx + rx, cy - ry * 1.35, cx + rx, cy),
                  ('Q', cx, cy + ry * 0.22, cx - rx, cy)], darken(S, 0.15), light=0.32, dark=0.3)
        plate = lighten(S, 0.12)
        for f, n in ((0.2, 4), (0.5, 3), (0.8, 2)) if ridges else ((0.22, 3), (0.55, 2)):
            hw = rx * math.sqrt(max(0.0, 1 - f * f)) * 0.78
            yy = cy - ry * f
            w = hw / n * 0.82
            h = ry * 0.13
            for i in range(n):
                x = cx - hw + hw * (2 * i + 1) / n
                pen.poly([(x - w, yy), (x - w * 0.55, yy - h), (x + w * 0.55, yy - h), (x + w, yy),
                          (x + w * 0.55, yy + h), (x - w * 0.55, yy + h)], plate, shade='lin', light=0.3,
                         dark=0.15, sw=0.7)
        pen.path([('M', cx - rx - 2, cy), ('Q', cx, cy + ry * 0.3, cx + rx + 2, cy)], None,
                 stroke=lighten(S, 0.25), sw=2.2, closed=False)
        shine(pen, cx - rx * 0.45, cy - ry * 0.72, rx * 0.2, ry * 0.1, opacity=0.4)

    def draw(self, pen, ctx):
        K, B = self.SKIN, self.BELLY
        b = ctx.lift(2.5)
        roll = 2.5 * ctx.s()
        if ctx.side:
            hip = (-2, -24 + b)
            leg(pen, (hip[0] - 6, hip[1]), 20, -ctx.swing(22), 7, 6, far(K), lift=ctx.step(5, True),
                foot_r=(9, 5))
            pen.capsule((2, -44 + b), (16, -36 + b), 5, 4.5, far(K))
            pen.ellipse(0, -32 + b, 30, 10, B, shade='lin')
            hx, hy = 30, -44 + b
            pen.capsule((14, -40 + b), (hx, hy), 8, 9, K)
            pen.ellipse(hx + 4, hy, 11, 9, K)
            pen.path([('M', hx + 8, hy + 3), ('Q', hx + 13, hy + 5, hx + 15, hy + 2)], None, stroke='#2b3a18',
                     sw=0.7, closed=False)
            eye(pen, ctx, hx + 6, hy - 3, 3.2, look=(0.4, 0))
            pen.push(rotate(roll, about=(0, -30)))
            self.dome(pen, -6, -30 + b, 34, 52)
            pen.pop()
            pen.capsule((-38, -30 + b), (-46, -24 + b), 3.5, 1.5, K)
            leg(pen, hip, 20, ctx.swing(22), 7, 6, K, lift=ctx.step(5), foot_r=(9, 5))
            pen.capsule((8, -42 + b), (20, -32 + b + ctx.swing(3)), 5, 4.5, K)
            return
        front = ctx.front
        for side, other in ((-1, False), (1, True)):
            leg(pen, (side * 12, -22 + b), 18, side * 6, 7, 6, K, lift=ctx.step(5, other), foot_r=(8.5, 5),
                toe=side)
        if front:
            pen.push(rotate(roll, about=(0, -30)))
            self.dome(pen, 0, -34 + b, 36, 50, ridges=False)
            pen.pop()
            pen.ellipse(0, -36 + b, 22, 17, B, shade='lin')
            for yy in (-42, -32):
                pen.line([(-18, yy + b), (18, yy + b)], darken(B, 0.35), 0.6)
            pen.line([(0, -52 + b), (0, -20 + b)], darken(B, 0.35), 0.6)
            for side in (-1, 1):
                pen.capsule((side * 24, -40 + b), (side * 30, -28 + b + side * ctx.swing(2)), 5, 4.5, K)
            hy = -56 + b
            pen.ellipse(0, hy, 12, 10, K)
            for side in (-1, 1):
                eye(pen, ctx, side * 5, hy - 2, 3, look=(0, 0.2))
            pen.path([('M', -5, hy + 5), ('Q', 0, hy + 8, 5, hy + 5)], None, stroke='#2b3a18', sw=0.7,
                     closed=False)
        else:
            for side in (-1, 1):
                pen.capsule((side * 26, -38 + b), (side * 32, -28 + b), 5, 4.5, far(K, 0.1))
            pen.ellipse(0, -58 + b, 10, 8, far(K, 0.1))
            pen.capsule((0, -24 + b), (0, -16 + b), 3.5, 1.5, K)
            pen.push(rotate(roll, about=(0, -30)))
            self.dome(pen, 0, -28 + b, 36, 54)
            pen.pop()


class Stormhound(Kind):
    id, name, size = 5, 'Stormhound', 'normal'
    death = 'squash'
    width = 1.8
    shadow_rx = 36
    body_y = -42
    FUR, MANE = '#393c46', '#3fe3ff'

    def mane(self, pen, pts, glow=True):
        M = self.MANE
        if glow:
            xs = [p[0] for p in pts]
            ys = [p[1] for p in pts]
            pen.ellipse(sum(xs) / len(xs), sum(ys) / len(ys), (max(xs) - min(xs)) / 2 + 6,
                        (max(ys) - min(ys)) / 2 + 6, M, shade='glow', stroke=None, opacity=0.45)
        pen.poly(pts, M, shade='lin', light=0.5, dark=0.2)

    def paw(self, pen, x, y, r=4.6):
        pen.ellipse(x + 1.5, y - 2, r + 1, r * 0.7, self.MANE, light=0.5)

    def draw(self, pen, ctx):
        F, M = self.FUR, self.MANE
        c = ctx.c()
        b = ctx.lift(8) if not ctx.get('dying') else 0
        pitch = -7 * ctx.s()
        if ctx.side:
            reach = 38 * c  # legs stretched at phase 0, gathered at 0.5
            pen.push(rotate(pitch, about=(0, -42)))
            tail(pen, [(-28, -46 + b), (-42, -54 + b - 4 * c), (-56, -50 + b - 8 * c)], 6, 3.5, F)
            self.mane(pen, [(-52, -52 + b - 8 * c), (-62, -58 + b - 10 * c), (-58, -48 + b - 6 * c)])
            for hip, sgn, col in (((-20, -40 + b), 1, far(F)), ((18, -42 + b), -1, far(F))):
                a = (10 + reach) * sgn if sgn < 0 else -(10 + reach)
                ft = leg(pen, hip, 24, -a if sgn < 0 else a, 5, 3.5, col)
                self.paw(pen, ft[0], ft[1] + 2)
            pen.ellipse(-4, -44 + b, 30, 13, F, rot=-4)
            pen.ellipse(-2, -36 + b, 18, 5, lighten(F, 0.15), shade=None, stroke=None, opacity=0.6)
            hx, hy = 28, -54 + b
            pen.path([('M', hx - 10, hy - 4), ('L', hx - 6, hy - 20), ('L', hx, hy - 6)], F)
            pen.path([('M', hx - 2, hy - 6), ('L', hx + 14, hy - 2), ('L', hx + 20, hy + 3),
                      ('L', hx + 4, hy + 8), ('L', hx - 8, hy + 6)], F)
            pen.ellipse(hx - 2, hy, 10, 9, F)
            pen.circle(hx + 19, hy + 2, 2.3, '#111111', shade=None, stroke=None)
            pen.path([('M', hx + 8, hy + 6), ('L', hx + 11, hy + 9), ('L', hx + 13, hy + 6)], '#ffffff',
                     shade=None, sw=0.4)
            eye(pen, ctx, hx + 3, hy - 3, 2.8, iris=M, glow=True)
            self.mane(pen, [(hx - 4, hy - 8), (hx - 12, hy - 22), (hx - 12, hy - 12), (hx - 22, hy - 22),
                            (hx - 20, hy - 10), (hx - 32, hy - 18), (hx - 28, hy - 6), (hx - 40, hy - 10),
                            (hx - 32, hy + 2), (hx - 16, hy + 6), (hx - 4, hy + 4)])
            for hip, sgn in (((-18, -40 + b), 1), ((20, -42 + b), -1)):
                a = -(16 + reach * 1.1) if sgn > 0 else (16 + reach * 1.1)
                ft = leg(pen, hip, 25, a, 6, 4, F)
                self.paw(pen, ft[0], ft[1] + 2)
            pen.pop()
            return
        front = ctx.front
        hop = ctx.s()
        if front:
            for side in (-1, 1):
                ft = leg(pen, (side * 14, -38 + b), 26, side * 8, 6, 4.5, far(F, 0.15))
                self.paw(pen, ft[0], ft[1] + 2)
            pen.ellipse(0, -42 + b, 18, 16, F)
            pen.ellipse(0, -38 + b, 9, 11, lighten(F, 0.18), shade=None, stroke=None, opacity=0.7)
            for side in (-1, 1):
                ft = leg(pen, (side * 7, -36 + b), 28 - 4 * side * hop, side * 3, 6, 4.5, F)
                self.paw(pen, ft[0], ft[1] + 2)
            self.mane(pen, [(0, -88 + b), (6, -76 + b), (14, -86 + b), (16, -72 + b), (26, -78 + b), (22, -64 + b),
                            (30, -62 + b), (18, -54 + b), (0, -60 + b), (-18, -54 + b), (-30, -62 + b),
                            (-22, -64 + b), (-26, -78 + b), (-16, -72 + b), (-14, -86 + b), (-6, -76 + b)])
            hy = -62 + b
            for side in (-1, 1):
                pen.path([('M', side * 6, hy - 8), ('L', side * 12, hy - 22), ('L', side * 14, hy - 4)], F)
            pen.ellipse(0, hy, 13, 12, F)
            pen.ellipse(0, hy + 7, 7, 6, lighten(F, 0.1))
            pen.circle(0, hy + 5, 2.6, '#111111', shade=None, stroke=None)
            for side in (-1, 1):
                eye(pen, ctx, side * 5.5, hy - 3, 2.8, iris=M, glow=True)
            return
        # from behind: haunches, the back narrowing away, the crest along the spine, the tail
        for side in (-1, 1):
            ft = leg(pen, (side * 11, -36 + b), 30 - 4 * side * hop, side * 5, 7, 5, F)
            self.paw(pen, ft[0], ft[1] + 2)
        for side in (-1, 1):
            pen.path([('M', side * 6, -70 + b), ('L', side * 11, -88 + b), ('L', side * 14, -68 + b)], F)
        pen.ellipse(0, -70 + b, 11, 9, F)
        pen.ellipse(0, -56 + b, 15, 12, F)
        pen.ellipse(0, -42 + b, 20, 15, F)
        self.mane(pen, [(0, -82 + b), (6, -74 + b), (4, -68 + b), (10, -62 + b), (5, -56 + b), (9, -48 + b),
                        (0, -44 + b), (-9, -48 + b), (-5, -56 + b), (-10, -62 + b), (-4, -68 + b), (-6, -74 + b)])
        w = 6 * ctx.c()
        tail(pen, [(0, -40 + b), (3 + w, -26 + b), (8 + w, -14 + b)], 6, 3.5, F)
        self.mane(pen, [(5 + w, -18 + b), (14 + w, -8 + b), (4 + w, -10 + b)], glow=False)


class Hexcaller(Kind):
    id, name, size = 8, 'Hexcaller', 'normal'
    shadow_rx = 22
    body_y = -55
    poof_colour = '#a68bc4'
    ROBE, MASK, ORB, WOOD = '#4b2a70', '#ebe3cd', '#7dff6a', '#6b4a2c'

    def orb(self, pen, x, y, ctx):
        pulse = 1.0 + 0.12 * ctx.s()
        pen.circle(x, y, 15 * pulse, self.ORB, shade='glow', stroke=None, opacity=0.6)
        pen.circle(x, y, 6.5, self.ORB, light=0.7, dark=0.2)

    def staff(self, pen, base, top, ctx):
        mx, my = (base[0] + top[0]) / 2, (base[1] + top[1]) / 2
        pen.path(smooth_cmds([base, (mx + 3, my + 8), (mx - 2, my - 10), (top[0] + 2, top[1] + 8), top]), None,
                 stroke=darken(self.WOOD, 0.5), sw=3.0, closed=False)
        pen.path(smooth_cmds([base, (mx + 3, my + 8), (mx - 2, my - 10), (top[0] + 2, top[1] + 8), top]), None,
                 stroke=self.WOOD, sw=1.8, closed=False)
        pen.path([('M', top[0] - 5, top[1] + 2), ('Q', top[0] - 8, top[1] - 8, top[0], top[1] - 10),
                  ('Q', top[0] + 8, top[1] - 8, top[0] + 5, top[1] + 2)], None, stroke=self.WOOD, sw=1.4,
                 closed=False)
        self.orb(pen, top[0], top[1] - 4, ctx)

    def mask(self, pen, ctx, x, y, side):
        M = self.MASK
        if side:
            pen.path([('M', x - 4, y - 9), ('Q', x + 7, y - 10, x + 9, y), ('L', x + 7, y + 9),
                      ('Q', x, y + 11, x - 4, y + 6)], M, light=0.1, dark=0.2)
            if ctx.ko:
                eye(pen, ctx, x + 4, y - 2, 2.2)
            else:
                pen.circle(x + 4, y - 2, 2.4, '#14091e', shade=None, stroke=None)
                pen.circle(x + 4, y - 2, 1.2, self.ORB, shade=None, stroke=None)
            for i in range(3):
                pen.line([(x + 2 + i * 2.2, y + 5), (x + 2 + i * 2.2, y + 8)], darken(M, 0.5), 0.4)
            return
        pen.path([('M', x - 8, y - 7), ('Q', x, y - 12, x + 8, y - 7), ('L', x + 6, y + 7),
                  ('Q', x, y + 11, x - 6, y + 7)], M, light=0.1, dark=0.2)
        for s in (-1, 1):
            if ctx.ko:
                eye(pen, ctx, x + s * 3.5, y - 2, 2)
            else:
                pen.ellipse(x + s * 3.5, y - 2, 2.3, 2.7, '#14091e', shade=None, stroke=None)
                pen.circle(x + s * 3.5, y - 2, 1.1, self.ORB, shade=None, stroke=None)
        for i in range(-1, 2):
            pen.line([(x + i * 2.2, y + 4), (x + i * 2.2, y + 7)], darken(M, 0.5), 0.4)

    def hood(self, pen, x, y, lean):
        R = self.ROBE
        pen.path([('M', x - 11, y + 8), ('C', x - 13, y - 8, x - 6, y - 18, x + lean, y - 36),
                  ('C', x + 8, y - 18, x + 14, y - 6, x + 12, y + 8)], R, light=0.25)

    def draw(self, pen, ctx):
        R = self.ROBE
        b = ctx.lift(2.5)
        sway = 3 * ctx.c()
        if ctx.side:
            for ft, col in ((ctx.swing(8), '#241430'), (-ctx.swing(8), '#311c40')):
                pen.ellipse(ft + 2, -2, 6, 3.2, col, shade=None)
            pen.path([('M', -6, -70 + b), ('Q', -16, -40 + b, -20 - sway, -2), ('Q', -2, 2, 16 + sway * 0.5, -3),
                      ('Q', 12, -40 + b, 8, -70 + b)], R, shade='lin', light=0.25)
            for x0 in (-8, 2):
                pen.line([(x0, -60 + b), (x0 - 4 - sway * 0.5, -6)], darken(R, 0.35), 0.6)
            pen.capsule((-14, -12), (14, -12), 1.2, 1.2, '#7a55a8', shade=None, stroke=None, opacity=0.6)
            hx, hy = 2, -76 + b
            self.hood(pen, hx, hy, -10)
            self.mask(pen, ctx, hx + 3, hy + 1, True)
            plant = 22 + ctx.swing(6)
            self.staff(pen, (plant, -2), (plant - 2, -96 + b), ctx)
            pen.capsule((0, -64 + b), (plant - 3, -58 + b), 4, 3.4, R)
            pen.circle(plant - 2, -58 + b, 3.6, self.MASK, shade=None)
            return
        front = ctx.front
        sx = -20 if front else 20
        if not front:
            self.staff(pen, (sx, -2), (sx + 2, -96 + b), ctx)
        for side in (-1, 1):
            pen.ellipse(side * 7, -2 + ctx.step(3, side > 0), 6, 3.2, '#241430', shade=None)
        pen.path([('M', -8, -70 + b), ('Q', -16, -40 + b, -20 + sway, -2), ('Q', 0, 3, 20 + sway, -2),
                  ('Q', 16, -40 + b, 8, -70 + b)], R, shade='lin', light=0.25)
        for x0 in (-5, 5):
            pen.line([(x0, -62 + b), (x0 * 2.2 + sway * 0.5, -6)], darken(R, 0.35), 0.6)
        hy = -76 + b
        if front:
            pen.capsule((-4, -50 + b), (4, -50 + b), 3, 3, '#7a55a8', shade=None, sw=0.5)
            self.hood(pen, 0, hy, 0)
            pen.ellipse(0, hy + 2, 9, 9, '#14091e', shade=None, stroke=None)
            self.mask(pen, ctx, 0, hy + 2, False)
            self.staff(pen, (sx, -2), (sx - 2, -96 + b), ctx)
            pen.capsule((-8, -64 + b), (sx, -56 + b), 4, 3.4, R)
            pen.circle(sx, -56 + b, 3.6, self.MASK, shade=None)
            pen.capsule((8, -64 + b), (12, -48 + b), 4, 3.4, R)
        else:
            self.hood(pen, 0, hy, 0)
            pen.line([(0, hy - 30), (0, hy + 6)], darken(R, 0.35), 0.6)
            pen.capsule((8, -64 + b), (sx, -56 + b), 4, 3.4, R)


class IronBeetle(Kind):
    id, name, size = 13, 'Iron Beetle', 'normal'
    death = 'squash'
    width = 1.7
    shadow_rx = 38
    body_y = -34
    SHELL, RIVET, LEG = '#5a626c', '#c57c3f', '#2a2d32'

    def rivets(self, pen, pts):
        for x, y in pts:
            pen.circle(x, y, 1.9, self.RIVET, light=0.5, sw=0.45)

    def legs_side(self, pen, ctx, col, far_side, b):
        # tripod gait: legs 0 and 2 of one side move with leg 1 of the other
        for i, x in enumerate((-16, 2, 18)):
            ph = ctx.swing(14) * (1 if (i % 2 == 0) != far_side else -1)
            lift = ctx.step(4, (i % 2 == 0) == far_side)
            hip = (x + (2 if far_side else 0), -22 + b)
            knee = (x + (i - 1) * 8 + ph * 0.4, -24 + b + lift)
            foot = (x + (i - 1) * 12 + ph, -2 + lift)
            pen.capsule(hip, knee, 3.6, 3, col, shade=None, sw=0.8)
            pen.capsule(knee, foot, 3, 2, col, shade=None, sw=0.8)

    def draw(self, pen, ctx):
        S, L = self.SHELL, self.LEG
        b = ctx.lift(2)
        if ctx.side:
            self.legs_side(pen, ctx, lighten(L, 0.12), True, b)
            pen.ellipse(36, -26 + b, 8, 7, L, light=0.25)
            eye(pen, ctx, 39, -27 + b, 2.3, iris='#ff8a3a', glow=True)
            # the horn sweeps up from the front plate
            pen.path([('M', 28, -44 + b), ('C', 44, -48 + b, 52, -62 + b, 48, -86 + b),
                      ('C', 42, -70 + b, 36, -58 + b, 24, -52 + b)], S, shade='lin', light=0.45, sw=1.1)
            pen.poly([(45, -68 + b), (54, -72 + b), (47, -62 + b)], S, shade=None, sw=0.7)
            pen.path([('M', 14, -24 + b), ('C', 12, -58 + b, 40, -58 + b, 40, -28 + b),
                      ('Q', 26, -20 + b, 14, -24 + b)], lighten(S, 0.05), light=0.4, dark=0.3)
            self.rivets(pen, [(22, -44 + b), (32, -44 + b), (36, -34 + b)])
            pen.path([('M', -40, -22 + b), ('C', -44, -78 + b, 22, -80 + b, 20, -24 + b),
                      ('Q', -10, -14 + b, -40, -22 + b)], S, light=0.4, dark=0.32)
            pen.path([('M', -36, -46 + b), ('Q', -12, -66 + b, 16, -50 + b)], None, stroke=darken(S, 0.45),
                     sw=0.9, closed=False)
            pen.path([('M', -38, -24 + b), ('Q', -10, -18 + b, 18, -26 + b)], None, stroke=lighten(S, 0.3),
                     sw=1.6, closed=False)
            self.rivets(pen, [(-30, -50 + b), (-18, -58 + b), (-4, -60 + b), (9, -55 + b),
                              (-32, -30 + b), (-16, -27 + b), (0, -27 + b), (12, -30 + b)])
            shine(pen, -18, -62 + b, 11, 4, rot=-12, opacity=0.35)
            self.legs_side(pen, ctx, L, False, b)
            return
        front = ctx.front
        for side in (-1, 1):
            for i, y in enumerate((-26, -22, -18)):
                ph = ctx.step(4, (i % 2 == 0) == (side > 0))
                root = (side * 18, y + b)
                knee = (side * (32 + i * 2), y - 6 + i * 3 + b + ph)
                pen.capsule(root, knee, 3.6, 3, L, shade=None, sw=0.8)
                pen.capsule(knee, (side * (38 + i * 4), -2 + ph), 3, 2, L, shade=None, sw=0.8)
        if front:
            pen.path([('M', -34, -22 + b), ('C', -38, -70 + b, 38, -70 + b, 34, -22 + b),
                      ('Q', 0, -14 + b, -34, -22 + b)], S, light=0.4, dark=0.3)
            pen.path([('M', -22, -26 + b), ('C', -24, -48 + b, 24, -48 + b, 22, -26 + b),
                      ('Q', 0, -20 + b, -22, -26 + b)], lighten(S, 0.06), light=0.4, dark=0.3)
            self.rivets(pen, [(-26, -40 + b), (-14, -52 + b), (14, -52 + b), (26, -40 + b), (-14, -36 + b),
                              (14, -36 + b)])
            pen.ellipse(0, -24 + b, 12, 9, L, light=0.25)
            pen.path([('M', -7, -34 + b), ('C', -9, -58 + b, -4, -74 + b, 0, -90 + b),
                      ('C', 4, -74 + b, 9, -58 + b, 7, -34 + b)], S, shade='lin', light=0.45, sw=1.1)
            for side in (-1, 1):
                pen.poly([(side * 2, -68 + b), (side * 11, -74 + b), (side * 3, -60 + b)], S, shade=None, sw=0.7)
                eye(pen, ctx, side * 6.5, -25 + b, 2.3, iris='#ff8a3a', glow=True)
            return
        pen.path([('M', -36, -20 + b), ('C', -40, -80 + b, 40, -80 + b, 36, -20 + b),
                  ('Q', 0, -10 + b, -36, -20 + b)], S, light=0.4, dark=0.3)
        pen.line([(0, -64 + b), (0, -14 + b)], darken(S, 0.5), 1.0)
        self.rivets(pen, [(-22, -52 + b), (-28, -34 + b), (-11, -60 + b), (22, -52 + b), (28, -34 + b),
                          (11, -60 + b), (-12, -22 + b), (12, -22 + b)])
        shine(pen, -18, -54 + b, 9, 4, opacity=0.35)
        pen.path([('M', -5, -62 + b), ('C', -5, -72 + b, -2, -80 + b, 0, -86 + b),
                  ('C', 2, -80 + b, 5, -72 + b, 5, -62 + b)], S, shade='lin', light=0.45)


class ShadowStalker(Kind):
    id, name, size = 14, 'Shadow Stalker', 'normal'
    death = 'fade'
    shadow_rx = 26
    body_y = -45
    poof_colour = '#b48cf0'
    CLOAK, SMOKE, EYE, STEEL = '#211d2a', '#7d4dc0', '#f5ec8c', '#cfd4e6'

    def smoke(self, pen, ctx, pts, r):
        for i, (x, y) in enumerate(pts):
            t = (ctx.phase + i * 0.27) % 1.0
            pen.circle(x - 6 * t, y - 4 * t, r * (0.9 + 0.6 * t), self.SMOKE, shade='glow', stroke=None,
                       opacity=0.8 * (1 - t) + 0.2)
            pen.circle(x - 6 * t, y - 4 * t, r * 0.45 * (1 - t * 0.5), lighten(self.SMOKE, 0.2), shade=None,
                       stroke=None, opacity=0.5 * (1 - t))

    def hem(self, x0, x1, y, n, w, b):
        cmds = []
        for i in range(n + 1):
            x = x0 + (x1 - x0) * i / n
            cmds.append(('L', x, y + (7 if i % 2 else 0) + w * (1 if i % 2 else -1)))
        return cmds

    def draw(self, pen, ctx):
        C, E = self.CLOAK, self.EYE
        b = ctx.lift(3)
        w = 2 * ctx.c()
        if ctx.side:
            self.smoke(pen, ctx, [(-22, -10), (-30, -18), (-10, -6), (-36, -8)], 8)
            hip = (0, -26 + b)
            leg(pen, hip, 22, -ctx.swing(30) + 10, 4.5, 3.5, '#14111a', lift=ctx.step(5, True), foot_r=(6, 3))
            pen.capsule((4, -50 + b), (26, -40 + b), 3.6, 3, lighten(C, 0.06))
            blade(pen, (26, -40 + b), 15, 26, curve=0.05, col=self.STEEL, width=3.4)
            cmds = [('M', 8, -66 + b), ('Q', 22, -52 + b, 16, -30 + b), ('L', 14, -14 + b)]
            cmds += self.hem(14, -30, -12 + b, 6, w, b)
            cmds += [('Q', -28, -40 + b, -8, -64 + b), ('Z',)]
            pen.path(cmds, C, shade='lin', light=0.22)
            pen.path([('M', -4, -64 + b), ('Q', 6, -86 + b, 24, -74 + b), ('Q', 28, -60 + b, 20, -54 + b),
                      ('Q', 6, -52 + b, -4, -64 + b)], C, light=0.22)
            pen.ellipse(16, -64 + b, 7, 6, '#08060c', shade=None, stroke=None)
            for dx in (14, 19.5):
                eye(pen, ctx, dx, -65 + b, 1.7, iris=E, glow=True)
            leg(pen, hip, 22, ctx.swing(30) + 10, 4.5, 3.5, '#1a1620', lift=ctx.step(5), foot_r=(6, 3))
            pen.capsule((2, -54 + b), (22, -34 + b + ctx.swing(2)), 3.8, 3.2, lighten(C, 0.1))
            blade(pen, (22, -34 + b + ctx.swing(2)), 5, 30, curve=0.05, col=self.STEEL, width=3.6)
            self.smoke(pen, ctx, [(-16, -12 + b), (4, -8 + b)], 6)
            return
        front = ctx.front
        for side, other in ((-1, False), (1, True)):
            leg(pen, (side * 7, -26 + b), 22, side * 10, 4.5, 3.5, '#14111a', lift=ctx.step(5, other),
                foot_r=(6, 3), toe=side)
        self.smoke(pen, ctx, [(-20, -10), (18, -12), (0, -6)], 8)
        if not front:
            for side in (-1, 1):
                blade(pen, (side * 22, -36 + b), 90 - side * 60, 26, curve=0.05, col=self.STEEL, width=3.4)
        cmds = [('M', -10, -66 + b), ('Q', -22, -46 + b, -24, -14 + b)]
        cmds += self.hem(-24, 24, -12 + b, 8, w, b)
        cmds += [('Q', 22, -46 + b, 10, -66 + b), ('Z',)]
        pen.path(cmds, C, shade='lin', light=0.22)
        pen.path([('M', -14, -60 + b), ('Q', -12, -86 + b, 0, -88 + b), ('Q', 12, -86 + b, 14, -60 + b),
                  ('Q', 0, -54 + b, -14, -60 + b)], C, light=0.22)
        if front:
            pen.ellipse(0, -68 + b, 9, 7, '#08060c', shade=None, stroke=None)
            for dx in (-4, 4):
                eye(pen, ctx, dx, -69 + b, 1.8, iris=E, glow=True)
            for side in (-1, 1):
                hand = (side * 22, -36 + b + side * ctx.swing(2))
                pen.capsule((side * 10, -56 + b), hand, 3.8, 3.2, lighten(C, 0.1))
                blade(pen, hand, 90 - side * 60, 28, curve=0.05, col=self.STEEL, width=3.6)
        else:
            pen.line([(0, -84 + b), (0, -62 + b)], lighten(C, 0.15), 0.6)
        self.smoke(pen, ctx, [(-12, -12 + b), (12, -10 + b)], 6)
