"""The bosses: Mossmother (heals the field with her lantern) and the Silkfang Queen (throws webs)."""

import math

from .kind import Kind
from .parts import darken, eye, far, lighten, polar, smooth_tail, sparkle
from .pen import rotate, smooth_cmds

DIRS = ('right', 'left', 'up', 'down')


def bump(t, a, b):
    """0 outside [a, b], rising to 1 in the middle: how strongly a pose holds at t."""
    if t <= a or t >= b:
        return 0.0
    return math.sin(math.pi * (t - a) / (b - a))


def ease(t):
    return t * t * (3 - 2 * t)


class Mossmother(Kind):
    id, name, size = 21, 'Mossmother', 'boss'
    death = 'topple'
    lie_y = -26
    width = 1.7
    headroom = 1.4  # the lifted lantern
    shadow_rx = 34
    body_y = -55
    poof_colour = '#b9d89a'
    BARK, LEAF, LANTERN, FLOWER = '#6b4a30', '#4e8f3a', '#c8ff4a', '#f6a8c8'

    # Heal: she stands, lifts the lantern, it flares (the heal lands at the flare), and she lowers it.
    CAST_FRAMES, CAST_SECONDS, CAST_AT = 6, 1.2, 0.6
    heal_effect = True  # the burst her `buffEffect` plays: Animations/enemy_21_heal
    skill_triggers = ('buff',)
    controller_triggers = {'buff': 'buff_down'}

    @property
    def skills(self):
        return {'buff_' + d: {'frames': self.CAST_FRAMES, 'direction': d, 'pose': 'cast', 'length': self.CAST_SECONDS,
                              'events': [(self.CAST_AT, 'Buff'), (self.CAST_SECONDS, 'RestoreMovement')],
                              'next': 'move_' + d} for d in DIRS}

    def walk_state_triggers(self, d):
        return {'buff': 'buff_' + d}

    def flowers(self, pen, pts):
        for x, y, r in pts:
            for i in range(5):
                a = 2 * math.pi * i / 5
                pen.circle(x + math.cos(a) * r * 0.7, y + math.sin(a) * r * 0.7, r * 0.6, self.FLOWER, shade=None,
                           sw=0.45)
            pen.circle(x, y, r * 0.4, '#ffe066', shade=None, stroke=None)

    def leaves(self, pen, cx, cy, rx, ry, seed=0, col=None):
        col = col or self.LEAF
        pts = []
        n = 16
        for i in range(n):
            a = 2 * math.pi * i / n
            k = 1.0 + (0.16 if i % 2 == 0 else -0.04) + 0.05 * math.sin(i * 2.3 + seed)
            pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
        pen.path(smooth_cmds(pts, closed=True), col, light=0.35, dark=0.3)
        for i in range(5):
            a = 2 * math.pi * (i / 5 + seed * 0.1)
            px, py = cx + math.cos(a) * rx * 0.5, cy + math.sin(a) * ry * 0.5
            pen.ellipse(px, py, rx * 0.2, ry * 0.12, lighten(col, 0.2), rot=math.degrees(a), shade=None,
                        stroke=None, opacity=0.6)

    def lantern(self, pen, x, y, ctx, flare=0.0):
        L = self.LANTERN
        pulse = 1.0 + 0.08 * ctx.s()
        pen.circle(x, y + 6, (20 + 12 * flare) * pulse, L, shade='glow', stroke=None, opacity=0.55 + 0.2 * flare)
        if flare > 0.2:
            for k, r in enumerate((26, 36)):
                pen.circle(x, y + 6, r * (0.7 + 0.5 * flare), 'none', shade=None, stroke=lighten(L, 0.3),
                           sw=1.2 - 0.4 * k, opacity=flare * (0.8 - 0.3 * k))
        pen.line([(x, y - 8), (x, y - 1)], '#3a2a1a', 0.8)
        pen.path([('M', x - 6, y), ('L', x + 6, y), ('L', x + 5, y + 13), ('L', x - 5, y + 13)], L, shade='rad',
                 light=0.7, dark=0.1, stroke='#3a2a1a', sw=0.9)
        for dx in (-2.5, 2.5):
            pen.line([(x + dx, y), (x + dx * 0.9, y + 13)], '#3a2a1a', 0.6)
        pen.path([('M', x - 7, y), ('Q', x, y - 6, x + 7, y)], '#5a3a22', shade=None, sw=0.7)
        pen.capsule((x - 6, y + 13), (x + 6, y + 13), 1.4, 1.4, '#5a3a22', shade=None, sw=0.5)
        if flare > 0.3:
            for i in range(4):
                a = 2 * math.pi * (i / 4 + 0.12)
                d = 16 + 14 * flare
                sparkle(pen, x + math.cos(a) * d, y + 6 + math.sin(a) * d, 3 + 3 * flare, '#f4ffd0', opacity=flare)

    def roots(self, pen, x, y, lift, col, spread=1.0):
        for a, ln in ((-160, 14), (-120, 8), (-60, 8), (-20, 16), (10, 10)):
            tip = polar(x, y + lift, ln * spread, 180 + a if a < -90 else a)
            tip = (tip[0], min(tip[1] + 6, 0.0 + lift * 0.3))
            pen.capsule((x, y - 4 + lift), tip, 4, 1.2, col)

    def face(self, pen, ctx, x, y, side):
        B = self.BARK
        L = self.LANTERN
        if side:
            pen.ellipse(x, y, 13, 14, lighten(B, 0.08))
            pen.path([('M', x + 8, y - 2), ('Q', x + 22, y + 2, x + 24, y + 12), ('Q', x + 16, y + 6, x + 8, y + 5)],
                     lighten(B, 0.08), sw=0.8)
            if ctx.ko:
                eye(pen, ctx, x + 6, y - 4, 2.4)
            else:
                pen.circle(x + 6, y - 4, 4.5, L, shade='glow', stroke=None, opacity=0.7)
                pen.circle(x + 6, y - 4, 1.8, '#f4ffd0', shade=None, stroke=None)
            pen.path([('M', x + 2, y + 8), ('Q', x + 6, y + 10, x + 9, y + 8)], None, stroke='#2a1a10', sw=0.8,
                     closed=False)
            return
        pen.ellipse(x, y, 14, 15, lighten(B, 0.08))
        pen.path([('M', x - 3, y - 2), ('Q', x, y + 14, x + 1, y + 16), ('Q', x + 3, y + 8, x + 3, y - 2)],
                 lighten(B, 0.12), sw=0.7)
        for s in (-1, 1):
            if ctx.ko:
                eye(pen, ctx, x + s * 6, y - 4, 2.2)
            else:
                pen.circle(x + s * 6, y - 4, 4.2, L, shade='glow', stroke=None, opacity=0.7)
                pen.circle(x + s * 6, y - 4, 1.7, '#f4ffd0', shade=None, stroke=None)
        pen.path([('M', x - 5, y + 9), ('Q', x, y + 12, x + 5, y + 9)], None, stroke='#2a1a10', sw=0.8, closed=False)

    def bark_lines(self, pen, lines):
        for pts in lines:
            pen.path(smooth_cmds(pts), None, stroke=darken(self.BARK, 0.4), sw=0.7, closed=False)

    def draw(self, pen, ctx):
        B, Lf = self.BARK, self.LEAF
        cast = ctx.get('cast', None)
        walking = cast is None
        t = 0.0 if walking else cast
        raise_ = 0.0 if walking else ease(min(1.0, t / 0.4)) * (1.0 - ease(max(0.0, (t - 0.7) / 0.3)))
        flare = 0.0 if walking else bump(t, 0.3, 0.9)
        b = ctx.lift(2.5) if walking else -2 * raise_
        if ctx.side:
            self.roots(pen, -6, -6, ctx.step(6, True) if walking else 0, far(B, 0.2))
            pen.capsule((-2, -68 + b), (-20, -44 + b + (ctx.swing(4) if walking else 0)), 4.5, 2.5, far(B, 0.2))
            for a in (70, 100, 130):
                pen.capsule((-20, -44 + b), polar(-20, -44 + b, 9, a), 2, 1, far(B, 0.2))
            pen.path([('M', -18, -10), ('C', -26, -40 + b, -14, -76 + b, 8, -84 + b), ('L', 24, -70 + b),
                      ('C', 10, -60 + b, 12, -34 + b, 14, -10)], B, light=0.3, dark=0.3, sw=1.1)
            self.bark_lines(pen, [[(-10, -14), (-16, -40 + b), (-4, -66 + b)], [(4, -14), (0, -40 + b), (8, -66 + b)]])
            pen.ellipse(4, -46 + b, 6, 8, darken(B, 0.35), shade=None, sw=0.6)
            self.leaves(pen, -4, -82 + b, 20, 12, seed=1)
            self.leaves(pen, 8, -98 + b, 24, 12, seed=2)
            self.leaves(pen, -18, -90 + b, 16, 14, seed=3)
            self.face(pen, ctx, 28, -80 + b, True)
            self.flowers(pen, [(0, -106 + b, 4), (-20, -98 + b, 3.5), (16, -104 + b, 3)])
            self.roots(pen, 6, -6, ctx.step(6) if walking else 0, B)
            # the branch-arm carries the lantern forward below her face, or lifts it high to heal
            sh = (14, -60 + b)
            a = 12 - 80 * raise_ + (ctx.swing(6) if walking else 0)
            hand = polar(sh[0], sh[1], 34, a)
            pen.capsule(sh, hand, 5.5, 3.2, B)
            pen.capsule(hand, polar(hand[0], hand[1], 8, a - 40), 2, 1, B)
            pen.capsule(hand, polar(hand[0], hand[1], 7, a + 50), 2, 1, B)
            self.lantern(pen, hand[0] + 2, hand[1] + 8, ctx, flare)
            return
        front = ctx.front
        lx = -30 if front else 30
        for side, other in ((-1, False), (1, True)):
            self.roots(pen, side * 12, -6, ctx.step(6, other) if walking else 0, B if front else far(B, 0.1))
        if not front:
            sh = (18, -72 + b)
            hand = (lx + 6, -72 + b - 40 * raise_)
            pen.capsule(sh, hand, 5.5, 3.2, B)
            self.lantern(pen, hand[0], hand[1] + 8, ctx, flare)
        self.leaves(pen, 0, -72 + b, 30, 26, seed=4)
        pen.path([('M', -20, -10), ('C', -26, -40 + b, -20, -70 + b, 0, -78 + b), ('C', 20, -70 + b, 26, -40 + b, 20, -10)],
                 B, light=0.3, dark=0.3, sw=1.1)
        self.bark_lines(pen, [[(-10, -14), (-14, -40 + b), (-8, -66 + b)], [(8, -14), (12, -42 + b), (6, -66 + b)]])
        if front:
            pen.ellipse(0, -44 + b, 6, 8, darken(B, 0.35), shade=None, sw=0.6)
            self.face(pen, ctx, 0, -76 + b, False)
            self.leaves(pen, 0, -96 + b, 26, 12, seed=5)
            for s in (-1, 1):
                self.leaves(pen, s * 20, -84 + b, 10, 16, seed=6 + s)
            self.flowers(pen, [(-12, -102 + b, 4), (10, -104 + b, 3.5), (22, -92 + b, 3), (-22, -90 + b, 3)])
            pen.capsule((18, -66 + b), (26, -40 + b + (ctx.swing(3) if walking else 0)), 4.5, 2.5, B)
            sh = (-16, -68 + b)
            hand = (lx, -60 + b - 40 * raise_)
            pen.capsule(sh, hand, 5.5, 3.2, B)
            self.lantern(pen, hand[0], hand[1] + 8, ctx, flare)
        else:
            self.leaves(pen, 0, -90 + b, 30, 18, seed=7)
            self.leaves(pen, 4, -64 + b, 14, 10, seed=8, col=lighten(Lf, 0.05))
            self.flowers(pen, [(-14, -98 + b, 4), (12, -100 + b, 3.5), (-2, -82 + b, 3)])
            pen.capsule((-18, -66 + b), (-26, -40 + b + (ctx.swing(3) if walking else 0)), 4.5, 2.5, B)


class SilkfangQueen(Kind):
    id, name, size = 22, 'Silkfang Queen', 'boss'
    death = 'squash'
    width = 2.0
    shadow_rx = 46
    body_y = -45
    poof_colour = '#e8e2f0'
    BODY, SAC, FANG, CROWN, WEB = '#2c1b3c', '#d66bff', '#f2ebd2', '#e8b830', '#ffffff'

    # Web throw: she rears, flings a web, and settles; the walk resumes when the animation ends.
    THROW_FRAMES, THROW_SECONDS = 5, 0.8
    skill_triggers = ('attack_left', 'attack_up', 'attack_right', 'attack_down')

    @property
    def controller_triggers(self):
        return {'attack_' + d: 'attack_' + d for d in DIRS}

    @property
    def skills(self):
        return {'attack_' + d: {'frames': self.THROW_FRAMES, 'direction': d, 'pose': 'throw',
                                'length': self.THROW_SECONDS,
                                'events': [(self.THROW_SECONDS, 'RestoreMovement')]} for d in DIRS}

    def crown(self, pen, x, y, w, h):
        C = self.CROWN
        pts = [(x - w, y)]
        for i in range(5):
            px = x - w + (2 * w) * (i + 0.5) / 5
            pts += [(px - w * 0.12, y - h * 0.45), (px, y - h if i % 2 == 0 else y - h * 0.8), (px + w * 0.12, y - h * 0.45)]
        pts += [(x + w, y), (x + w * 0.9, y + h * 0.3), (x - w * 0.9, y + h * 0.3)]
        pen.poly(pts, C, light=0.5, dark=0.3, sw=0.8)
        for i, col in enumerate(('#e0304a', '#3ad0ff', '#e0304a')):
            pen.circle(x + (i - 1) * w * 0.55, y - h * 0.05, h * 0.16, col, light=0.6, sw=0.4)

    def sac(self, pen, ctx, x, y, rx, ry):
        S = self.SAC
        pulse = 1.0 + 0.06 * ctx.s()
        pen.ellipse(x, y, rx * 1.25 * pulse, ry * 1.25 * pulse, S, shade='glow', stroke=None, opacity=0.5)
        pen.ellipse(x, y, rx, ry, S, light=0.55, dark=0.25, sw=0.8)
        for i in range(6):
            a = 2 * math.pi * i / 6 + 0.4
            pen.circle(x + math.cos(a) * rx * 0.5, y + math.sin(a) * ry * 0.5, min(rx, ry) * 0.22, lighten(S, 0.5),
                       shade=None, stroke=darken(S, 0.2), sw=0.4, opacity=0.85)

    def eyes(self, pen, ctx, x, y, spread):
        pts = [(-1.6, -0.6), (1.6, -0.6), (-0.6, -1.1), (0.6, -1.1), (-2.4, 0.3), (2.4, 0.3), (-1, 0.2), (1, 0.2)]
        for i, (ex, ey) in enumerate(pts):
            r = 1.9 if i in (2, 3) else 1.4
            if ctx.ko:
                pen.circle(x + ex * spread, y + ey * spread, r * 0.7, '#1a1020', shade=None, stroke=None)
            else:
                pen.circle(x + ex * spread, y + ey * spread, r, '#ff3a5a', shade=None, stroke='#1a0810', sw=0.3)

    def fangs(self, pen, x, y, w, open_=0.0):
        for s in (-1, 1):
            fx = x + s * w * (1 + open_ * 0.6)
            pen.path([('M', fx - 2, y), ('Q', fx + s * 2, y + 6, fx - s * 1, y + 11), ('Q', fx + s * 0.5, y + 5, fx + 2, y)],
                     self.FANG, shade='lin', light=0.2, sw=0.6)

    def leg(self, pen, hip, knee, foot, col, r=3.4):
        mid = (knee[0] + (foot[0] - knee[0]) * 0.45, knee[1] + (foot[1] - knee[1]) * 0.45 - 3)
        pen.capsule(hip, knee, r, r * 0.8, col, shade=None, sw=0.8)
        pen.capsule(knee, mid, r * 0.8, r * 0.6, col, shade=None, sw=0.8)
        pen.capsule(mid, foot, r * 0.6, r * 0.3, col, shade=None, sw=0.8)
        pen.circle(knee[0], knee[1], r * 0.55, lighten(col, 0.25), shade=None, stroke=None)

    def side_legs(self, pen, ctx, col, far_side, b, rear, curl):
        for i in range(4):
            hx = 20 - i * 6 + (3 if far_side else 0)
            hip = (hx, -42 + b)
            reach = (1.5 - i) * 28 + (6 if i < 2 else -10)
            ph = (ctx.swing(10) if ctx.get('throw', None) is None else 0) * (1 if (i % 2 == 0) != far_side else -1)
            up = rear * (10 - i * 3)
            knee = (hx + reach * 0.8 + ph * 0.4, -84 + b - up + abs(i - 1.5) * 6)
            foot = (hx + reach * 1.4 + ph + (8 if far_side else 0), -2 - (up * 1.2 if i < 2 else 0))
            if curl:
                knee = (hip[0] + (knee[0] - hip[0]) * (1 - 0.5 * curl), hip[1] + (knee[1] - hip[1]) * (1 - 0.5 * curl))
                foot = (hip[0] + (foot[0] - hip[0]) * (1 - 0.6 * curl), foot[1] - 20 * curl)
            self.leg(pen, hip, knee, foot, col)

    def glob(self, pen, x, y, r, opacity=1.0):
        pen.circle(x, y, r, self.WEB, shade='rad', light=0.2, dark=0.15, stroke='#b8b0c8', sw=0.6, opacity=opacity)
        for a in (0, 60, 120):
            p, q = polar(x, y, r * 0.9, a), polar(x, y, r * 0.9, a + 180)
            pen.line([p, q], '#c8c0d8', 0.5, opacity=opacity)

    def draw(self, pen, ctx):
        Bd = self.BODY
        throw = ctx.get('throw', None)
        walking = throw is None
        t = 0.0 if walking else throw
        rear = 0.0 if walking else bump(t, -0.2, 0.9)
        fling = 0.0 if walking else bump(t, 0.3, 1.01)
        curl = ctx.get('dying', 0.0)
        b = ctx.lift(2) if walking else 0
        if ctx.side:
            smooth_tail(pen, [(-56, -44 + b), (-66, -30), (-70, -14), (-72, 0)], 0.6, self.WEB, opacity=0.8)
            pen.push(rotate(-14 * rear, about=(-30, -30)))
            self.side_legs(pen, ctx, Bd, True, b, rear, curl)
            pen.ellipse(-30, -48 + b, 30, 25, Bd, light=0.3, dark=0.25)
            self.sac(pen, ctx, -32, -56 + b, 18, 13)
            pen.ellipse(12, -42 + b, 20, 15, Bd, light=0.35)
            self.crown(pen, 12, -54 + b, 12, 12)
            pen.ellipse(30, -38 + b, 9, 9, Bd, light=0.3)
            self.eyes(pen, ctx, 31, -41 + b, 2.4)
            self.fangs(pen, 35, -32 + b, 2.5, fling)
            self.side_legs(pen, ctx, lighten(Bd, 0.12), False, b, rear, curl)
            pen.pop()
            if fling > 0:
                gx = 46 + 40 * t
                gy = -34 - 10 * math.sin(math.pi * t)
                pen.line([(38, -30), ((38 + gx) / 2, gy + 4), (gx, gy)], self.WEB, 0.7, opacity=0.9, smooth=True)
                self.glob(pen, gx, gy, 5 + 7 * t, opacity=min(1.0, fling * 1.6))
            return
        front = ctx.front
        for s in (-1, 1):
            for i in range(4):
                ph = (ctx.step(5, (i % 2 == 0) == (s > 0)) if walking else 0)
                up = rear * (16 - i * 5) if front else 0
                hip = (s * 12, -40 + b + i * 2)
                knee = (s * (30 + i * 12), -72 + b + i * 7 - up + ph)
                foot = (s * (42 + i * 12), -2 + ph - (up * 1.5 if i < 2 else 0))
                if curl:
                    knee = (hip[0] + (knee[0] - hip[0]) * (1 - 0.5 * curl), hip[1] + (knee[1] - hip[1]) * (1 - 0.5 * curl))
                    foot = (hip[0] + (foot[0] - hip[0]) * (1 - 0.6 * curl), foot[1] - 20 * curl)
                self.leg(pen, hip, knee, foot, lighten(Bd, 0.12 if front else 0.06))
        if front:
            pen.ellipse(0, -62 + b, 30, 22, Bd, light=0.3, dark=0.25)
            self.sac(pen, ctx, 0, -68 + b, 17, 10)
            pen.ellipse(0, -40 + b - 4 * rear, 21, 17, Bd, light=0.35)
            self.crown(pen, 0, -54 + b - 4 * rear, 13, 12)
            self.eyes(pen, ctx, 0, -42 + b - 4 * rear, 2.6)
            self.fangs(pen, 0, -34 + b - 4 * rear, 4, fling)
            if fling > 0:
                r = 5 + 12 * t
                gy = -24 + 20 * t
                pen.line([(0, -26), (0, gy)], self.WEB, 0.7, opacity=0.9)
                self.glob(pen, 0, gy, r, opacity=min(1.0, fling * 1.6))
            return
        if fling > 0:
            r = 8 - 4 * t
            gy = -70 - 40 * t
            self.glob(pen, 0, gy, r, opacity=min(1.0, fling * 1.6))
        self.crown(pen, 0, -66 + b, 12, 12)
        pen.ellipse(0, -46 + b, 34, 30, Bd, light=0.3, dark=0.25)
        self.sac(pen, ctx, 0, -52 + b, 22, 16)
        pen.ellipse(0, -20 + b, 5, 4, darken(Bd, 0.2), shade=None, sw=0.6)
        smooth_tail(pen, [(0, -20 + b), (3, -12), (-2, -6), (1, 0)], 0.6, self.WEB, opacity=0.8)
