"""A small SVG pen for sprites that SDL_image's nanosvg draws faithfully.

Every point goes through the pen's own affine matrix, so the written file holds plain absolute
paths and no transform attributes. That keeps gradients (object bounding box, in percentages)
lit from the top left even on mirrored or rotated poses, and keeps nanosvg away from anything it
draws wrongly: no <use>, <text>, clip paths, filters, masks or CSS.
"""

import math

K = 0.5523  # cubic handle length of a quarter circle


def mat_mul(a, b):
    """a·b for 2×3 affine matrices (a, b, c, d, e, f) as in SVG."""
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


IDENTITY = (1, 0, 0, 1, 0, 0)


def translate(x, y):
    return (1, 0, 0, 1, x, y)


def scale(sx, sy=None, about=(0, 0)):
    sy = sx if sy is None else sy
    ox, oy = about
    return (sx, 0, 0, sy, ox - sx * ox, oy - sy * oy)


def rotate(deg, about=(0, 0)):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    ox, oy = about
    return (c, s, -s, c, ox - c * ox + s * oy, oy - s * ox - c * oy)


def _hex(c):
    c = c.lstrip('#')
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(c1, c2, t):
    a, b = _hex(c1), _hex(c2)
    return '#%02x%02x%02x' % tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def lighten(c, t):
    return mix(c, '#ffffff', t)


def darken(c, t):
    return mix(c, '#000000', t)


def outline_of(c):
    """The darker outline of a fill colour: same hue, much less light."""
    return mix(c, '#10081a', 0.55)


def _num(v):
    s = '%.1f' % v
    if s == '-0.0':
        s = '0.0'
    if s.endswith('.0'):
        s = s[:-2]
    if s.startswith('0.'):
        s = s[1:]
    elif s.startswith('-0.'):
        s = '-' + s[2:]
    return s


def _join(nums):
    """Numbers of a path command, as short as SVG allows: a minus sign separates by itself."""
    out = ''
    for n in nums:
        if out and not n.startswith('-'):
            out += ' '
        out += n
    return out


class Pen:
    def __init__(self, width, height, stroke_px=1.8):
        self.width, self.height = width, height
        self.stroke_px = stroke_px
        self.m = IDENTITY
        self.stack = []
        self.alpha = 1.0
        self.alpha_stack = []
        self.items = []
        self.defs = {}
        self.pivot = None  # (x, y) fractions from the top left; None: the centre

    # --- state -------------------------------------------------------------------------------
    def push(self, m=IDENTITY, alpha=1.0):
        self.stack.append(self.m)
        self.alpha_stack.append(self.alpha)
        self.m = mat_mul(self.m, m)
        self.alpha *= alpha

    def pop(self):
        self.m = self.stack.pop()
        self.alpha = self.alpha_stack.pop()

    def pt(self, x, y):
        m = self.m
        return (m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5])

    def _linear_scale(self):
        m = self.m
        return math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))

    # --- paints ------------------------------------------------------------------------------
    def _gradient(self, kind, base, light, dark):
        key = (kind, base, light, dark)
        if key not in self.defs:
            gid = 'g%d' % len(self.defs)
            hi, lo = lighten(base, light), darken(base, dark)
            if kind == 'rad':
                body = ('<radialGradient id="%s" cx="38%%" cy="32%%" r="75%%" fx="30%%" fy="24%%">'
                        '<stop offset="0%%" stop-color="%s"/><stop offset="55%%" stop-color="%s"/>'
                        '<stop offset="100%%" stop-color="%s"/></radialGradient>' % (gid, hi, base, lo))
            elif kind == 'glow':
                body = ('<radialGradient id="%s" cx="50%%" cy="50%%" r="50%%">'
                        '<stop offset="0%%" stop-color="%s"/><stop offset="45%%" stop-color="%s"/>'
                        '<stop offset="100%%" stop-color="%s" stop-opacity="0"/></radialGradient>'
                        % (gid, hi, base, base))
            else:
                body = ('<linearGradient id="%s" x1="15%%" y1="0%%" x2="85%%" y2="100%%">'
                        '<stop offset="0%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/>'
                        '</linearGradient>' % (gid, hi, lo))
            self.defs[key] = (gid, body)
        return 'url(#%s)' % self.defs[key][0]

    def paint(self, fill, shade='rad', light=0.35, dark=0.25):
        if fill is None or fill == 'none':
            return 'none'
        if shade is None:
            return fill
        return self._gradient(shade, fill, light, dark)

    # --- drawing -----------------------------------------------------------------------------
    def _emit(self, d, fill, stroke, sw, opacity, cap='round'):
        attrs = ['d="%s"' % d, 'fill="%s"' % fill]
        if stroke:
            w = sw * self._linear_scale()
            attrs.append('stroke="%s" stroke-width="%s"' % (stroke, _num(max(w, 0.3))))
            if cap != 'round':
                attrs.append('stroke-linecap="%s"' % cap)
        a = opacity * self.alpha
        if a < 0.999:
            attrs.append('opacity="%s"' % ('%.2f' % max(a, 0.0)))
        self.items.append('<path %s/>' % ' '.join(attrs))

    def path(self, cmds, fill=None, shade='rad', stroke='auto', sw=1.0, opacity=1.0, light=0.35,
             dark=0.25, closed=True, cap='round'):
        """cmds: ('M', x, y) ('L', x, y) ('Q', x1, y1, x, y) ('C', x1, y1, x2, y2, x, y) ('Z',).
        sw is in pen units of stroke_px (1 = the standard outline)."""
        out = []
        cur = start = (0.0, 0.0)
        for c in cmds:
            op, args = c[0], c[1:]
            if op == 'Z':
                out.append('z')
                cur = start
                continue
            pts = [self.pt(args[i], args[i + 1]) for i in range(0, len(args), 2)]
            if op == 'M' and not out:
                # rounded like every later point, so relative steps do not drift
                cur = start = (round(pts[0][0], 1), round(pts[0][1], 1))
                out.append('M' + _join([_num(cur[0]), _num(cur[1])]))
                continue
            nums = []
            for x, y in pts:
                nums += [_num(round(x - cur[0], 1)), _num(round(y - cur[1], 1))]
            out.append(op.lower() + _join(nums))
            # the end point as the reader will compute it: the sum of the rounded steps
            ex = cur[0] + round(pts[-1][0] - cur[0], 1)
            ey = cur[1] + round(pts[-1][1] - cur[1], 1)
            cur = (ex, ey)
            if op == 'M':
                start = cur
        if closed and cmds and cmds[-1][0] != 'Z':
            out.append('z')
        d = ''.join(out)
        if stroke == 'auto':
            stroke = outline_of(fill) if fill and fill != 'none' else None
        self._emit(d, self.paint(fill, shade, light, dark) if fill else 'none', stroke,
                   sw * self.stroke_px, opacity, cap)

    def poly(self, points, fill, **kw):
        cmds = [('M',) + tuple(points[0])] + [('L',) + tuple(p) for p in points[1:]]
        self.path(cmds, fill, **kw)

    def ellipse(self, cx, cy, rx, ry, fill, rot=0, **kw):
        self.path(ellipse_cmds(cx, cy, rx, ry, rot), fill, **kw)

    def circle(self, cx, cy, r, fill, **kw):
        self.ellipse(cx, cy, r, r, fill, **kw)

    def line(self, points, color, width=1.0, opacity=1.0, smooth=False):
        """An open stroke; width in outline units."""
        if smooth and len(points) >= 3:
            cmds = smooth_cmds(points)
        else:
            cmds = [('M',) + tuple(points[0])] + [('L',) + tuple(p) for p in points[1:]]
        self.path(cmds, None, stroke=color, sw=width, opacity=opacity, closed=False)

    def capsule(self, p0, p1, r0, r1, fill, **kw):
        """A tapered limb from p0 (radius r0) to p1 (radius r1) with round ends."""
        self.path(capsule_cmds(p0, p1, r0, r1), fill, **kw)

    # --- output ------------------------------------------------------------------------------
    def svg(self):
        pivot = ''
        if self.pivot:
            pivot = ' data-pivot="%s %s"' % tuple(('%.3f' % v).rstrip('0').rstrip('.') for v in self.pivot)
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"%s>'
                % (self.width, self.height, self.width, self.height, pivot))
        defs = ''
        if self.defs:
            defs = '<defs>' + ''.join(b for _, b in self.defs.values()) + '</defs>'
        # joins and caps are round throughout; the group gives them to every shape
        return (head + '\n' + defs + '\n<g stroke-linejoin="round" stroke-linecap="round">\n' + '\n'.join(self.items)
                + '\n</g>\n</svg>\n')


def ellipse_cmds(cx, cy, rx, ry, rot=0):
    r = math.radians(rot)
    c, s = math.cos(r), math.sin(r)

    def p(x, y):
        return (cx + x * c - y * s, cy + x * s + y * c)

    pts = [p(rx, 0), p(0, ry), p(-rx, 0), p(0, -ry)]
    hs = [((rx, K * ry), (K * rx, ry)), ((-K * rx, ry), (-rx, K * ry)),
          ((-rx, -K * ry), (-K * rx, -ry)), ((K * rx, -ry), (rx, -K * ry))]
    cmds = [('M',) + pts[0]]
    for i in range(4):
        a, b = p(*hs[i][0]), p(*hs[i][1])
        cmds.append(('C',) + a + b + pts[(i + 1) % 4])
    cmds.append(('Z',))
    return cmds


def capsule_cmds(p0, p1, r0, r1):
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    L = math.hypot(dx, dy) or 1e-6
    ux, uy = dx / L, dy / L
    nx, ny = -uy, ux

    def at(p, r, a, b):  # p + r*(a*u + b*n)
        return (p[0] + r * (a * ux + b * nx), p[1] + r * (a * uy + b * ny))

    return [('M',) + at(p0, r0, 0, 1),
            ('L',) + at(p1, r1, 0, 1),
            ('C',) + at(p1, r1, K, 1) + at(p1, r1, 1, K) + at(p1, r1, 1, 0),
            ('C',) + at(p1, r1, 1, -K) + at(p1, r1, K, -1) + at(p1, r1, 0, -1),
            ('L',) + at(p0, r0, 0, -1),
            ('C',) + at(p0, r0, -K, -1) + at(p0, r0, -1, -K) + at(p0, r0, -1, 0),
            ('C',) + at(p0, r0, -1, K) + at(p0, r0, -K, 1) + at(p0, r0, 0, 1),
            ('Z',)]


def smooth_cmds(points, closed=False):
    """Catmull-Rom through the points as cubic segments."""
    pts = list(points)
    n = len(pts)
    cmds = [('M',) + tuple(pts[0])]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        cmds.append(('C',) + c1 + c2 + tuple(p2))
    if closed:
        cmds.append(('Z',))
    return cmds
