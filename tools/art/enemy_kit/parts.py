"""Body parts and effects shared by the enemy drawings.

Local drawing space of every kind: the unit's ground point at (0, 0), y down, the figure 100
units tall (from y = -100 to 0), facing right in the side view.
"""

import math

from .pen import darken, lighten, mix, outline_of, rotate, scale, translate


class Ctx:
    """What one frame shows: the view, the walk phase and the pose extras."""

    def __init__(self, view, phase=0.0, ko=False, **pose):
        self.view = view  # 'side' (facing right), 'front' (towards the viewer), 'back'
        self.phase = phase  # walk cycle, 0..1
        self.ko = ko  # eyes shut: dying
        self.pose = pose  # e.g. cast=0..1, throw=0..1

    @property
    def side(self):
        return self.view == 'side'

    @property
    def front(self):
        return self.view == 'front'

    @property
    def back(self):
        return self.view == 'back'

    def s(self):
        return math.sin(2 * math.pi * self.phase)

    def c(self):
        return math.cos(2 * math.pi * self.phase)

    def lift(self, amp):
        """Body rise: highest when the legs pass each other."""
        return -amp * abs(self.s())

    def swing(self, amp):
        """Leg swing angle: legs spread at phase 0 and 0.5."""
        return amp * self.c()

    def step(self, amp, other=False):
        """Foot lift of the leg swinging forward (one leg, or the other)."""
        s = self.s()
        return -amp * max(0.0, -s if other else s)

    def get(self, key, default=0.0):
        return self.pose.get(key, default)


def far(c, t=0.22):
    """The colour of a limb on the far side: in shadow."""
    return darken(c, t)


def shine(pen, x, y, rx, ry, rot=-30, opacity=0.55):
    pen.ellipse(x, y, rx, ry, '#ffffff', rot=rot, shade=None, stroke=None, opacity=opacity)


def eye(pen, ctx, x, y, r, iris='#1a1420', white='#fbf8ef', look=(0.3, 0.1), glow=False,
        pupil=0.55):
    """An eye; shut as a dark stroke while dying. Glowing eyes have no white."""
    if ctx.ko:
        pen.line([(x - r, y - r * 0.6), (x + r, y + r * 0.6)], '#1a1420', 0.9)
        pen.line([(x - r, y + r * 0.6), (x + r, y - r * 0.6)], '#1a1420', 0.9)
        return
    if glow:
        pen.circle(x, y, r * 1.9, iris, shade='glow', stroke=None, opacity=0.55)
        pen.circle(x, y, r, lighten(iris, 0.5), shade=None, stroke=darken(iris, 0.5), sw=0.5)
        pen.circle(x - r * 0.3, y - r * 0.3, r * 0.35, '#ffffff', shade=None, stroke=None)
        return
    pen.circle(x, y, r, white, shade=None, stroke='#2a1e24', sw=0.55)
    px, py = x + look[0] * r, y + look[1] * r
    pen.circle(px, py, r * pupil, iris, shade=None, stroke=None)
    pen.circle(px - r * pupil * 0.35, py - r * pupil * 0.4, r * pupil * 0.32, '#ffffff', shade=None,
               stroke=None)


def shadow(pen, x, y, rx, fly=False):
    if fly:
        pen.ellipse(x, y, rx * 0.7, rx * 0.16, '#000000', shade=None, stroke=None, opacity=0.16)
    else:
        pen.ellipse(x, y, rx, rx * 0.24, '#000000', shade=None, stroke=None, opacity=0.28)


def foot(pen, x, y, rx, ry, col, toe=1):
    pen.ellipse(x + toe * rx * 0.25, y - ry * 0.6, rx, ry, col)


def leg(pen, hip, length, angle, r0, r1, col, lift=0.0, foot_r=None, toe=1, foot_col=None):
    """A straight leg from the hip at an angle (degrees from straight down, + forward)."""
    a = math.radians(angle)
    fx = hip[0] + math.sin(a) * length
    fy = hip[1] + math.cos(a) * length + lift
    pen.capsule(hip, (fx, fy), r0, r1, col)
    if foot_r:
        foot(pen, fx, fy + foot_r[1] * 0.6, foot_r[0], foot_r[1], foot_col or col, toe)
    return (fx, fy)


def limb2(pen, a, b, c, r0, r1, r2, col):
    """A jointed limb a→b→c (thigh and shin, or arm and forearm)."""
    pen.capsule(a, b, r0, r1, col)
    pen.capsule(b, c, r1, r2, col)


def polar(x, y, length, deg):
    """Point at a distance along a direction (degrees, 0 = right, 90 = down)."""
    r = math.radians(deg)
    return (x + math.cos(r) * length, y + math.sin(r) * length)


def puff(pen, x, y, r, t, col='#e9e4dc', seed=0):
    """A dust poof of several round puffs growing and thinning with t in 0..1."""
    n = 7
    for i in range(n):
        a = 2 * math.pi * (i / n) + seed * 0.7
        d = r * (0.35 + 0.9 * t) * (0.8 + 0.3 * ((i * 37 + seed) % 5) / 4)
        pr = r * (0.45 + 0.35 * ((i * 13 + seed) % 3) / 2) * (1.0 - 0.45 * t)
        pen.circle(x + math.cos(a) * d, y + math.sin(a) * d * 0.7, pr, col, light=0.3, dark=0.18,
                   stroke=darken(col, 0.25), sw=0.6, opacity=0.85 * (1.0 - 0.65 * t))


def sparkle(pen, x, y, r, col, opacity=1.0):
    """A four-point star."""
    k = r * 0.22
    pen.path([('M', x, y - r), ('Q', x + k, y - k, x + r, y), ('Q', x + k, y + k, x, y + r),
              ('Q', x - k, y + k, x - r, y), ('Q', x - k, y - k, x, y - r)], col, shade=None,
             stroke=None, opacity=opacity)


def bolt(pen, pts, col, width=1.4, opacity=1.0):
    pen.line(pts, darken(col, 0.3), width * 1.9, opacity=opacity)
    pen.line(pts, col, width, opacity=opacity)


def wing(pen, root, span, angle, col, ribs=3, depth=0.45, membrane=None, bone=None, sweep=0.0,
         scallop=True, spread=55.0, shrink=0.17):
    """A bat-like wing: bones from the root fan out; the membrane hangs in scallops between them.
    angle: direction of the leading bone (degrees, 0 = right, -90 = up)."""
    membrane = membrane or col
    bone = bone or darken(col, 0.35)
    tips = []
    for i in range(ribs + 1):
        a = angle + i * (spread / ribs) + sweep * i
        ln = span * (1.0 - shrink * i)
        tips.append(polar(root[0], root[1], ln, a))
    cmds = [('M',) + root, ('L',) + tips[0]]
    for i in range(1, len(tips)):
        p, q = tips[i - 1], tips[i]
        mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
        ix = root[0] + (mx - root[0]) * (1 - depth * 0.5)
        iy = root[1] + (my - root[1]) * (1 - depth * 0.5)
        if scallop:
            cmds.append(('Q', ix, iy, q[0], q[1]))
        else:
            cmds.append(('L', q[0], q[1]))
    cmds.append(('Q', root[0] + (tips[-1][0] - root[0]) * 0.4, root[1] + (tips[-1][1] - root[1]) * 0.2,
                 root[0], root[1]))
    pen.path(cmds, membrane, shade='lin', light=0.3, dark=0.3)
    for t in tips[:-1]:
        pen.line([root, t], bone, 1.1)
    return tips


def feather_wing(pen, root, span, angle, col, tip_col=None, n=5, spread=60.0):
    """A bird wing: one broad shape with a scalloped feather edge, feather lines and coverts.
    The feathers fan from `angle` through `spread` degrees (clockwise)."""
    tip_col = tip_col or darken(col, 0.15)
    tips = []
    for i in range(n):
        a = angle + spread * i / (n - 1)
        tips.append((polar(root[0], root[1], span * (1.0 - 0.09 * i), a), a))
    lead = polar(root[0], root[1], span * 0.5, angle - 8)
    cmds = [('M',) + root, ('Q', lead[0], lead[1], tips[0][0][0], tips[0][0][1])]
    for i in range(1, n):
        p, q = tips[i - 1][0], tips[i][0]
        mid = ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
        inner = (root[0] + (mid[0] - root[0]) * 0.86, root[1] + (mid[1] - root[1]) * 0.86)
        cmds.append(('Q', inner[0], inner[1], q[0], q[1]))
    back = polar(root[0], root[1], span * 0.35, angle + spread + 10)
    cmds.append(('Q', back[0], back[1], root[0], root[1]))
    pen.path(cmds, tip_col, light=0.25, dark=0.2)
    for (t, a) in tips[1:]:
        m = polar(root[0], root[1], span * 0.4, a - spread / (n - 1) / 2)
        e = polar(root[0], root[1], span * 0.62, a - spread / (n - 1) / 2)
        pen.line([m, e], darken(tip_col, 0.35), 0.6)
    c = polar(root[0], root[1], span * 0.3, angle + spread * 0.45)
    pen.ellipse(c[0], c[1], span * 0.3, span * 0.15, col, rot=angle + spread * 0.45, light=0.35)


def tail(pen, pts, r0, r1, col, **kw):
    """A tapered tail along points: one capsule a segment."""
    n = len(pts) - 1
    for i in range(n):
        ra = r0 + (r1 - r0) * i / n
        rb = r0 + (r1 - r0) * (i + 1) / n
        pen.capsule(pts[i], pts[i + 1], ra, rb, col, **kw)


def smooth_tail(pen, pts, width, col, opacity=1.0):
    """A thin tail drawn as an outlined stroke."""
    pen.line(pts, outline_of(col), width + 1.2, opacity=opacity, smooth=True)
    pen.line(pts, col, width, opacity=opacity, smooth=True)


__all__ = ['Ctx', 'far', 'shine', 'eye', 'shadow', 'foot', 'leg', 'limb2', 'polar', 'puff', 'sparkle',
           'bolt', 'wing', 'feather_wing', 'tail', 'smooth_tail', 'mix', 'lighten', 'darken', 'rotate',
           'scale', 'translate', 'outline_of']
