"""The large walkers: Bog Troll, Stone Ogre, Siege Golem, Tusk Charger."""


from .kind import Kind
from .parts import darken, eye, far, leg, lighten, polar, shine, smooth_tail
from .pen import rotate, smooth_cmds


def tufts(pen, x0, x1, y, col, n=5, h=6):
    """A mossy, bumpy strip."""
    cmds = [('M', x0, y + 2)]
    for i in range(n):
        a = x0 + (x1 - x0) * i / n
        bx = x0 + (x1 - x0) * (i + 1) / n
        cmds.append(('Q', (a + bx) / 2, y - h - (i % 2) * 2, bx, y + (1 if i % 2 else -1)))
    cmds.append(('Q', (x0 + x1) / 2, y + 6, x0, y + 2))
    pen.path(cmds, col, light=0.35, dark=0.25)


def log_club(pen, base, top, r0, r1, ctx=None):
    wood = '#7a5532'
    pen.capsule(base, top, r0, r1, wood, shade='lin', light=0.3, dark=0.3)
    for t in (0.35, 0.62, 0.85):
        x = base[0] + (top[0] - base[0]) * t
        y = base[1] + (top[1] - base[1]) * t
        r = r0 + (r1 - r0) * t
        pen.path([('M', x - r * 0.9, y - 1), ('Q', x, y + 2.5, x + r * 0.9, y - 1)], None,
                 stroke=darken(wood, 0.45), sw=0.7, closed=False)
    pen.ellipse(top[0], top[1], r1 * 0.9, r1 * 0.45, '#c09a62', shade=None, sw=0.8)
    pen.ellipse(top[0], top[1], r1 * 0.45, r1 * 0.22, 'none', shade=None, stroke='#8a6a3a', sw=0.5)


class BogTroll(Kind):
    id, name, size = 6, 'Bog Troll', 'large'
    death = 'topple'
    lie_y = -30
    shadow_rx = 36
    body_y = -48
    SKIN, CLOTH, MOSS = '#6f7d3a', '#6b4a2b', '#4f8c2c'

    def draw(self, pen, ctx):
        S, C, M = self.SKIN, self.CLOTH, self.MOSS
        b = ctx.lift(3)
        if ctx.side:
            hip = (-6, -24 + b)
            leg(pen, hip, 20, -ctx.swing(18), 10, 9, far(S), lift=ctx.step(5, True), foot_r=(12, 6))
            pen.capsule((-14, -70 + b), (-22, -46 + b + ctx.swing(3)), 7, 6, far(S))
            pen.circle(-22, -44 + b, 7, far(S))
            pen.ellipse(-8, -64 + b, 26, 24, S)
            pen.ellipse(6, -42 + b, 28, 27, S, light=0.3)
            shine(pen, 0, -58 + b, 10, 5, opacity=0.25)
            pen.ellipse(18, -44 + b, 10, 14, lighten(S, 0.12), shade=None, stroke=None, opacity=0.5)
            pen.path([('M', -20, -28 + b), ('Q', 6, -20 + b, 30, -28 + b), ('L', 26, -10 + b),
                      ('L', 16, -14 + b), ('L', 8, -8 + b), ('L', -2, -13 + b), ('L', -14, -10 + b)], C,
                     shade='lin')
            hx, hy = 20, -74 + b
            pen.ellipse(hx, hy, 11, 10, S)
            pen.ellipse(hx + 9, hy + 2, 5, 4, lighten(S, 0.05))
            eye(pen, ctx, hx + 5, hy - 2, 2.6, look=(0.4, 0.1))
            pen.poly([(hx + 6, hy + 6), (hx + 7, hy + 1), (hx + 9, hy + 6)], '#f2ecd2', shade=None, sw=0.5)
            tufts(pen, -30, 12, -86 + b, M, n=6)
            plant = 38 + ctx.swing(8)
            log_club(pen, (plant, -2), (plant - 3, -48 + b), 6, 9.5)
            leg(pen, hip, 20, ctx.swing(18), 10, 9, S, lift=ctx.step(5), foot_r=(12, 6))
            sh = (2, -64 + b)
            hand = (plant - 3, -44 + b)
            elbow = (sh[0] + 16, sh[1] + 14)
            pen.capsule(sh, elbow, 8, 7, S)
            pen.capsule(elbow, hand, 7, 6.5, S)
            pen.circle(hand[0], hand[1], 7.5, S)
            return
        front = ctx.front
        hop = ctx.s()
        for side, other in ((-1, False), (1, True)):
            leg(pen, (side * 14, -24 + b), 20, side * 6, 10, 9, S if front else far(S, 0.1),
                lift=ctx.step(5, other), foot_r=(11, 6), toe=side)
        cx = -34 if front else 34
        if not front:
            log_club(pen, (cx, -2), (cx, -58 + b), 6, 9)
        pen.ellipse(0, -64 + b, 32, 22, S)
        if front:
            pen.ellipse(0, -42 + b, 28, 26, S, light=0.3)
            pen.ellipse(-4, -46 + b, 12, 12, lighten(S, 0.12), shade=None, stroke=None, opacity=0.5)
        pen.path([('M', -26, -28 + b), ('Q', 0, -20 + b, 26, -28 + b), ('L', 22, -10 + b), ('L', 10, -14 + b),
                  ('L', 0, -8 + b), ('L', -10, -14 + b), ('L', -22, -10 + b)], C, shade='lin')
        for side in (-1, 1):
            sh = (side * 28, -70 + b)
            if side * (-1 if front else 1) > 0:
                hand = (cx, -50 + b)
            else:
                hand = (side * 36, -36 + b + side * hop * 3)
            pen.capsule(sh, hand, 8, 6.5, S)
            pen.circle(hand[0], hand[1], 7.5, S)
        if front:
            log_club(pen, (cx, -2), (cx, -58 + b), 6, 9)
            pen.circle(cx, -50 + b, 7.5, S)
        hy = -76 + b
        pen.ellipse(0, hy, 11, 10, S)
        if front:
            for side in (-1, 1):
                eye(pen, ctx, side * 4.5, hy - 2, 2.5, look=(0, 0.2))
                pen.poly([(side * 5, hy + 6), (side * 5.5, hy + 1), (side * 7.5, hy + 6)], '#f2ecd2', shade=None,
                         sw=0.5)
            pen.ellipse(0, hy + 3, 4, 3, lighten(S, 0.05))
        for side in (-1, 1):
            tufts(pen, side * 40, side * 10, -84 + b, M, n=4)


class StoneOgre(Kind):
    id, name, size = 10, 'Stone Ogre', 'large'
    shadow_rx = 36
    body_y = -52
    SKIN, STONE, CLOTH = '#7d91a7', '#9d9b91', '#a3302a'

    def slab(self, pen, x, y, w, h):
        St = self.STONE
        pen.poly([(x - w, y - h), (x + w * 0.8, y - h - 2), (x + w, y - h * 0.3), (x + w * 0.9, y + h),
                  (x - w * 0.9, y + h + 1), (x - w - 1, y + h * 0.2)], St, shade='lin', light=0.35, dark=0.3,
                 sw=1.1)
        pen.line([(x - w * 0.3, y - h), (x, y - h * 0.4), (x - w * 0.2, y + h * 0.1)], darken(St, 0.45), 0.7)
        pen.line([(x + w * 0.5, y + h * 0.3), (x + w * 0.2, y + h * 0.7)], darken(St, 0.45), 0.7)
        for yy in (y - h * 0.55, y + h * 0.45):
            pen.capsule((x - w - 1, yy), (x + w + 1, yy), 2.4, 2.4, '#6a4a2a', shade=None, sw=0.6)

    def head(self, pen, ctx, x, y, front):
        S = self.SKIN
        if front is None:
            pen.ellipse(x, y, 12, 12, darken(S, 0.05))
            pen.path([('M', x - 13, y - 4), ('Q', x, y - 12, x + 13, y - 4)], None, stroke=darken(S, 0.4),
                     sw=0.7, closed=False)
            return
        if front:
            pen.ellipse(x, y, 12, 12, S)
            pen.ellipse(x, y + 6, 10, 6, lighten(S, 0.05))
            pen.path([('M', x - 13, y - 4), ('Q', x, y - 12, x + 13, y - 4), ('L', x + 11, y),
                      ('Q', x, y - 5, x - 11, y)], darken(S, 0.12), sw=0.8)
            for s in (-1, 1):
                eye(pen, ctx, x + s * 5, y + 1, 2.2, iris='#d02a1a', look=(0, 0.1))
                pen.poly([(x + s * 5, y + 9), (x + s * 6, y + 4), (x + s * 8, y + 9)], '#f2ecd2', shade=None,
                         sw=0.5)
            return
        pen.ellipse(x, y, 12, 12, S)
        pen.ellipse(x + 8, y + 5, 7, 6, lighten(S, 0.05))
        pen.path([('M', x - 2, y - 9), ('Q', x + 10, y - 12, x + 15, y - 4), ('L', x + 12, y - 1),
                  ('Q', x + 4, y - 5, x - 2, y - 5)], darken(S, 0.12), sw=0.8)
        eye(pen, ctx, x + 8, y - 1, 2.3, iris='#d02a1a', look=(0.4, 0.1))
        pen.poly([(x + 10, y + 10), (x + 11, y + 5), (x + 13, y + 10)], '#f2ecd2', shade=None, sw=0.5)

    def draw(self, pen, ctx):
        S, C = self.SKIN, self.CLOTH
        b = ctx.lift(3)
        if ctx.side:
            hip = (-2, -32 + b)
            leg(pen, hip, 28, -ctx.swing(20), 10, 9, far(S), lift=ctx.step(6, True), foot_r=(12, 6))
            pen.ellipse(-2, -56 + b, 28, 29, S)
            pen.ellipse(-2, -78 + b, 24, 15, S)
            pen.ellipse(6, -62 + b, 14, 16, lighten(S, 0.1), shade=None, stroke=None, opacity=0.4)
            pen.path([('M', -20, -38 + b), ('Q', 0, -32 + b, 20, -38 + b), ('L', 18, -18 + b), ('L', 6, -22 + b),
                      ('L', -4, -16 + b), ('L', -18, -20 + b)], C, shade='lin')
            self.head(pen, ctx, 13, -90 + b, False)
            leg(pen, hip, 28, ctx.swing(20), 10, 9, S, lift=ctx.step(6), foot_r=(12, 6))
            sh = (-6, -74 + b)
            hand = polar(sh[0], sh[1], 38, 100 - ctx.swing(18))
            pen.capsule(sh, hand, 9.5, 8, S)
            pen.circle(hand[0], hand[1], 9, S)
            pen.capsule((12, -72 + b), (28, -50 + b), 8.5, 7.5, far(S, 0.1))
            self.slab(pen, 32, -46 + b, 15, 31)
            return
        front = ctx.front
        for side, other in ((-1, False), (1, True)):
            leg(pen, (side * 12, -32 + b), 28, side * 5, 9, 8, S if front else far(S, 0.1), lift=ctx.step(6, other),
                foot_r=(10, 5.5), toe=side)
        pen.ellipse(0, -58 + b, 33, 29, S)
        for side in (-1, 1):
            pen.ellipse(side * 24, -76 + b, 15, 13, S)
        pen.path([('M', -24, -38 + b), ('Q', 0, -32 + b, 24, -38 + b), ('L', 22, -18 + b), ('L', 8, -22 + b),
                  ('L', 0, -15 + b), ('L', -8, -22 + b), ('L', -22, -18 + b)], C, shade='lin')
        fist = -1 if front else 1
        shield = -fist
        hop = ctx.swing(4)
        pen.capsule((fist * 30, -74 + b), (fist * 40, -40 + b + hop), 9.5, 8, S)
        pen.circle(fist * 40, -38 + b + hop, 9, S)
        self.head(pen, ctx, 0, -88 + b, True if front else None)
        if front:
            pen.ellipse(-8, -66 + b, 10, 8, lighten(S, 0.12), shade=None, stroke=None, opacity=0.4)
        pen.capsule((shield * 30, -74 + b), (shield * 36, -56 + b - hop), 9.5, 8, S)
        self.slab(pen, shield * 38, -54 + b - hop, 16, 32)


class SiegeGolem(Kind):
    id, name, size = 16, 'Siege Golem', 'large'
    death = 'squash'
    shadow_rx = 40
    width = 1.7
    body_y = -55
    poof_colour = '#c9ae84'
    STONE, RUNE = '#b38b5a', '#ff8a2a'

    def boulder(self, pen, x, y, rx, ry, rot=0, col=None):
        col = col or self.STONE
        pen.push(rotate(rot, about=(x, y)))
        pen.path(smooth_cmds([(x - rx, y - ry * 0.2), (x - rx * 0.6, y - ry), (x + rx * 0.5, y - ry * 0.95),
                              (x + rx, y - ry * 0.1), (x + rx * 0.8, y + ry * 0.8), (x - rx * 0.3, y + ry),
                              (x - rx * 0.95, y + ry * 0.6)], closed=True), col, light=0.3, dark=0.3, sw=1.1)
        pen.pop()

    def rune(self, pen, x, y, r, ctx, faint=False):
        R = self.RUNE
        pulse = 1 + 0.1 * ctx.s()
        pen.circle(x, y, r * 2.1 * pulse, R, shade='glow', stroke=None, opacity=0.35 if faint else 0.7)
        pts = [(x, y - r), (x + r * 0.7, y), (x, y + r), (x - r * 0.7, y), (x, y - r)]
        pen.line(pts, darken(R, 0.3), 2.2)
        pen.line(pts, lighten(R, 0.45), 1.2)
        pen.line([(x, y - r * 1.4), (x, y + r * 1.4)], lighten(R, 0.45), 1.0)

    def arm(self, pen, sh, swing, col):
        elbow = polar(sh[0], sh[1], 28, 72 - swing)
        fist = polar(elbow[0], elbow[1], 30, 96 - swing * 0.5)
        self.boulder(pen, sh[0], sh[1] + 2, 14, 13, col=col)
        self.boulder(pen, elbow[0], elbow[1], 11, 12, rot=20, col=col)
        self.boulder(pen, fist[0], fist[1], 14, 12, rot=-10, col=col)

    def draw(self, pen, ctx):
        St = self.STONE
        b = ctx.lift(2.5)
        sw_ = ctx.swing(14)
        if ctx.side:
            self.arm(pen, (-4, -80 + b), -sw_, far(St, 0.2))
            self.boulder(pen, -12 - sw_ * 0.3, -12 + ctx.step(5, True), 11, 12, col=far(St, 0.2))
            pen.path([('M', -26, -94 + b), ('L', 18, -96 + b), ('Q', 28, -70 + b, 22, -36 + b),
                      ('L', -22, -32 + b), ('Q', -32, -64 + b, -26, -94 + b)], St, light=0.3, dark=0.3, sw=1.2)
            pen.line([(-26, -66 + b), (24, -66 + b)], darken(St, 0.4), 0.8)
            pen.line([(-4, -94 + b), (-2, -66 + b)], darken(St, 0.4), 0.8)
            pen.line([(0, -66 + b), (4, -34 + b)], darken(St, 0.4), 0.8)
            self.rune(pen, 18, -58 + b, 6, ctx)
            pen.path([('M', 4, -112 + b), ('L', 26, -110 + b), ('L', 28, -92 + b), ('L', 6, -90 + b)],
                     lighten(St, 0.05), light=0.3, sw=1.1)
            pen.capsule((17, -102 + b), (26, -102 + b), 2.2, 2.2, self.RUNE, shade=None, stroke=None)
            pen.capsule((17, -102 + b), (26, -102 + b), 4.5, 4.5, self.RUNE, shade='glow', stroke=None,
                        opacity=0.6)
            self.boulder(pen, 4 + sw_ * 0.3, -12 + ctx.step(5), 12, 12)
            self.arm(pen, (14, -82 + b), sw_, St)
            return
        front = ctx.front
        for side, other in ((-1, False), (1, True)):
            self.boulder(pen, side * 16, -12 + ctx.step(5, other), 12, 12, col=St if front else far(St, 0.1))
        pen.path([('M', -32, -96 + b), ('L', 32, -96 + b), ('Q', 38, -66 + b, 30, -32 + b),
                  ('L', -30, -32 + b), ('Q', -38, -66 + b, -32, -96 + b)], St, light=0.3, dark=0.3, sw=1.2)
        pen.line([(-34, -66 + b), (34, -66 + b)], darken(St, 0.4), 0.8)
        pen.line([(-6, -96 + b), (-8, -66 + b)], darken(St, 0.4), 0.8)
        pen.line([(10, -66 + b), (8, -32 + b)], darken(St, 0.4), 0.8)
        for side in (-1, 1):
            sh = (side * 36, -84 + b)
            elbow = (side * 44, -56 + b + side * ctx.swing(3))
            fist = (side * 46, -24 + b - side * ctx.swing(3))
            self.boulder(pen, sh[0], sh[1], 13, 12)
            self.boulder(pen, elbow[0], elbow[1], 10, 12, rot=side * 10)
            self.boulder(pen, fist[0], fist[1], 12, 11)
        if front:
            self.rune(pen, 0, -64 + b, 9, ctx)
            pen.path([('M', -11, -114 + b), ('L', 11, -114 + b), ('L', 12, -94 + b), ('L', -12, -94 + b)],
                     lighten(St, 0.05), light=0.3, sw=1.1)
            pen.capsule((-6, -104 + b), (6, -104 + b), 2.2, 2.2, self.RUNE, shade=None, stroke=None)
            pen.capsule((-6, -104 + b), (6, -104 + b), 5, 5, self.RUNE, shade='glow', stroke=None, opacity=0.6)
        else:
            pen.path([('M', -11, -112 + b), ('L', 11, -112 + b), ('L', 12, -94 + b), ('L', -12, -94 + b)],
                     darken(St, 0.05), light=0.3, sw=1.1)
            self.boulder(pen, -12, -80 + b, 9, 7, col=lighten(St, 0.06))
            self.boulder(pen, 14, -48 + b, 8, 6, col=lighten(St, 0.06))


class TuskCharger(Kind):
    id, name, size = 19, 'Tusk Charger', 'large'
    death = 'squash'
    width = 1.9
    shadow_rx = 48
    body_y = -44
    HIDE, PLATE, TUSK = '#503523', '#7d818a', '#f3ecd6'

    def tusk(self, pen, x, y, dirx, size=1.0):
        T = self.TUSK
        pen.path([('M', x, y - 3 * size), ('Q', x + dirx * 14 * size, y + 2 * size, x + dirx * 16 * size, y - 16 * size),
                  ('Q', x + dirx * 8 * size, y - 2 * size, x, y + 3 * size)], T, shade='lin', light=0.2, sw=0.8)

    def spikes(self, pen, pts, size=5):
        for x, y, a in pts:
            tip = polar(x, y, size * 1.6, a)
            l, r = polar(x, y, size * 0.6, a - 90), polar(x, y, size * 0.6, a + 90)
            pen.poly([l, tip, r], '#c9ccd2', shade='lin', light=0.4, sw=0.6)

    def draw(self, pen, ctx):
        H, P = self.HIDE, self.PLATE
        b = ctx.lift(4)
        g = ctx.swing(22)
        if ctx.side:
            smooth_tail(pen, [(-46, -50 + b), (-54, -54 + b), (-52, -60 + b), (-47, -56 + b)], 1.4, H)
            for hip, a in (((-30, -36 + b), -g), ((24, -36 + b), g)):
                leg(pen, (hip[0] + 4, hip[1]), 30, a, 8.5, 6.5, far(H), foot_r=(7, 4), foot_col='#2a1e16')
            pen.ellipse(-6, -48 + b, 44, 26, H, light=0.25)
            for i in range(7):
                x = -40 + i * 11
                pen.poly([(x, -68 + b + abs(i - 3)), (x + 4, -80 + b + abs(i - 3) * 1.5), (x + 8, -68 + b + abs(i - 3))],
                         darken(H, 0.2), shade=None, sw=0.7)
            pen.path([('M', -30, -64 + b), ('Q', -6, -80 + b, 20, -66 + b), ('L', 22, -44 + b),
                      ('Q', -4, -36 + b, -30, -44 + b)], P, shade='lin', light=0.35, sw=1.1)
            pen.capsule((-30, -46 + b), (22, -46 + b), 2.5, 2.5, '#5a3a20', shade=None, sw=0.6)
            self.spikes(pen, [(-20, -70 + b, -100), (-6, -73 + b, -90), (8, -71 + b, -80)])
            for x in (-24, -10, 4, 16):
                pen.circle(x, -56 + b, 1.8, '#c9ccd2', shade=None, sw=0.4)
            hx, hy = 36, -38 + b
            pen.path([('M', 14, -64 + b), ('Q', 42, -62 + b, 52, -38 + b), ('L', 58, -32 + b), ('L', 56, -18 + b),
                      ('Q', 36, -12 + b, 16, -28 + b)], H, light=0.25)
            pen.ellipse(55, -25 + b, 5, 6.5, '#8a5a48', shade=None, sw=0.7)
            pen.circle(55, -27 + b, 1.2, '#2a1a14', shade=None, stroke=None)
            pen.circle(55, -23 + b, 1.2, '#2a1a14', shade=None, stroke=None)
            pen.path([('M', 22, -62 + b), ('Q', 36, -62 + b, 44, -46 + b), ('L', 36, -44 + b),
                      ('Q', 30, -54 + b, 20, -52 + b)], P, shade='lin', light=0.35, sw=0.9)
            pen.path([('M', 28, -58 + b), ('L', 32, -68 + b), ('L', 34, -56 + b)], darken(H, 0.1), sw=0.7)
            eye(pen, ctx, hx + 2, hy - 6, 2.4, iris='#d02a1a', look=(0.4, 0.2))
            self.tusk(pen, 48, -24 + b, 1, 1.9)
            for hip, a in (((-30, -36 + b), g), ((24, -36 + b), -g)):
                leg(pen, hip, 30, a, 9.5, 7, H, foot_r=(7.5, 4), foot_col='#2a1e16')
            return
        front = ctx.front
        for side, other in ((-1, False), (1, True)):
            leg(pen, (side * 26, -36 + b), 30, side * 4, 8, 6, far(H, 0.15), lift=ctx.step(5, other),
                foot_r=(6.5, 3.5), foot_col='#2a1e16', toe=side)
        pen.ellipse(0, -50 + b, 40, 26, H, light=0.25)
        pen.path([('M', -36, -58 + b), ('Q', 0, -86 + b, 36, -58 + b), ('L', 34, -46 + b),
                  ('Q', 0, -64 + b, -34, -46 + b)], P, shade='lin', light=0.35, sw=1.1)
        self.spikes(pen, [(-20, -70 + b, -120), (0, -76 + b, -90), (20, -70 + b, -60)])
        if front:
            for side, other in ((-1, True), (1, False)):
                leg(pen, (side * 16, -30 + b), 26, side * 2, 8, 6, H, lift=ctx.step(5, other), foot_r=(6.5, 3.5),
                    foot_col='#2a1e16', toe=side)
            hy = -36 + b
            pen.ellipse(0, hy, 22, 20, H, light=0.25)
            pen.path([('M', -16, hy - 12), ('Q', 0, hy - 26, 16, hy - 12), ('L', 12, hy - 4), ('Q', 0, hy - 12, -12, hy - 4)],
                     P, shade='lin', light=0.35, sw=0.9)
            for side in (-1, 1):
                pen.path([('M', side * 14, hy - 14), ('L', side * 24, hy - 26), ('L', side * 20, hy - 10)],
                         darken(H, 0.1), sw=0.7)
                eye(pen, ctx, side * 9, hy - 3, 2.4, iris='#d02a1a', look=(0, 0.2))
            pen.ellipse(0, hy + 9, 10, 8, '#8a5a48', light=0.2, sw=0.7)
            for side in (-1, 1):
                pen.circle(side * 3.5, hy + 9, 1.8, '#2a1a14', shade=None, stroke=None)
                self.tusk(pen, side * 9, hy + 12, side, 1.9)
        else:
            smooth_tail(pen, [(0, -36 + b), (4, -28 + b), (-2, -24 + b), (-3, -30 + b)], 1.4, H)
            for side, other in ((-1, True), (1, False)):
                leg(pen, (side * 16, -34 + b), 30, side * 2, 8.5, 6, H, lift=ctx.step(5, other), foot_r=(6.5, 3.5),
                    foot_col='#2a1e16', toe=side)
            for side in (-1, 1):
                self.tusk(pen, side * 30, -36 + b, side, 0.8)
