"""The tower pen: the enemies' SVG pen with the extra shadings buildings need, and greying.

Buildings are lit from the top left like everything else, but their round walls read better with
a horizontal light-to-dark sweep ('cyl') than with a radial highlight, and flat walls with a top to
bottom fall ('vert'). Every gradient stays in object-bounding-box percentages, which nanosvg draws.
"""

import re

from enemy_kit.pen import Pen, darken, lighten, mix

HEX = re.compile(r'#[0-9a-fA-F]{6}')


def grey_of(c, amount=0.85, dim=0.12):
    """A colour drained towards its own grey and dimmed: the not-enough-gold look."""
    c = c.lstrip('#')
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    y = 0.3 * r + 0.59 * g + 0.11 * b
    out = []
    for v in (r, g, b):
        v = v + (y - v) * amount
        v = v * (1 - dim)
        out.append(max(0, min(255, round(v))))
    return '#%02x%02x%02x' % tuple(out)


class TPen(Pen):
    """Pen with 'cyl', 'vert', 'glass' and 'soft' shadings and a way to grey what is drawn so far."""

    def __init__(self, width, height, stroke_px=2.4):
        super().__init__(width, height, stroke_px)
        self.frozen_defs = []  # gradient bodies of greyed drawing, no longer shared by key
        self.serial = 0
        self.box = None  # extent of the solid shapes drawn, [x0, y0, x1, y1] in px

    def path(self, cmds, fill=None, shade='rad', stroke='auto', sw=1.0, opacity=1.0, **kw):
        # glows and shadows do not count towards the extent: icons fit the building itself
        if shade not in ('soft', 'glow') and fill != '#000000' and opacity > 0.5:
            for c in cmds:
                for i in range(1, len(c) - 1, 2):
                    x, y = self.pt(c[i], c[i + 1])
                    if self.box is None:
                        self.box = [x, y, x, y]
                    b = self.box
                    b[0], b[1], b[2], b[3] = min(b[0], x), min(b[1], y), max(b[2], x), max(b[3], y)
        super().path(cmds, fill, shade=shade, stroke=stroke, sw=sw, opacity=opacity, **kw)

    def _gradient(self, kind, base, light, dark):
        key = (kind, base, light, dark)
        if key in self.defs:
            return 'url(#%s)' % self.defs[key][0]
        gid = 'g%d' % self.serial
        self.serial += 1
        hi, lo = lighten(base, light), darken(base, dark)
        if kind == 'cyl':
            body = ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="100%%" y2="0%%">'
                    '<stop offset="0%%" stop-color="%s"/><stop offset="28%%" stop-color="%s"/>'
                    '<stop offset="62%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/>'
                    '</linearGradient>' % (gid, mix(hi, base, 0.45), hi, base, lo))
        elif kind == 'vert':
            body = ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">'
                    '<stop offset="0%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/>'
                    '</linearGradient>' % (gid, hi, lo))
        elif kind == 'glass':
            body = ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="100%%" y2="0%%">'
                    '<stop offset="0%%" stop-color="%s"/><stop offset="22%%" stop-color="%s"/>'
                    '<stop offset="34%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/>'
                    '</linearGradient>' % (gid, base, lighten(base, 0.75), base, lo))
        elif kind == 'soft':
            # a glow that fades out completely: light halos, auras, dust
            body = ('<radialGradient id="%s" cx="50%%" cy="50%%" r="50%%">'
                    '<stop offset="0%%" stop-color="%s" stop-opacity="0.9"/>'
                    '<stop offset="100%%" stop-color="%s" stop-opacity="0"/></radialGradient>'
                    % (gid, hi, base))
        elif kind == 'rad':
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
        return 'url(#%s)' % gid

    def grey_all(self, amount=0.85, dim=0.12):
        """Greys everything drawn so far; what is drawn afterwards keeps its colours."""
        def conv(s):
            return HEX.sub(lambda m: grey_of(m.group(0), amount, dim), s)
        self.items = [conv(i) for i in self.items]
        self.frozen_defs += [conv(b) for _, b in self.defs.values()]
        self.defs = {}

    def svg(self):
        pivot = ''
        if self.pivot:
            pivot = ' data-pivot="%s %s"' % tuple(('%.3f' % v).rstrip('0').rstrip('.') for v in self.pivot)
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"%s>'
                % (self.width, self.height, self.width, self.height, pivot))
        bodies = self.frozen_defs + [b for _, b in self.defs.values()]
        defs = '<defs>' + ''.join(bodies) + '</defs>' if bodies else ''
        return (head + '\n' + defs + '\n<g stroke-linejoin="round" stroke-linecap="round">\n'
                + '\n'.join(self.items) + '\n</g>\n</svg>\n')


__all__ = ['TPen', 'grey_of', 'darken', 'lighten', 'mix']
