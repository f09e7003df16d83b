"""Canvas sizes, pivots and the pens towers are drawn with."""

from enemy_kit.pen import scale, translate

from .ink import TPen

# Regular towers: 200 × 220 px, the foot 20 px above the bottom edge; main towers are larger.
REGULAR = dict(w=200, h=220, foot=200)
MAIN = dict(w=280, h=300, foot=276)
STROKE = 2.4  # px of outline at the art size

# Where the archers stand, relative to the tower's foot (the code places them there).
FIGURE_FLOOR = -95
FIGURE_SPACING = 30


def figure_xs(n):
    return [(i - (n - 1) / 2.0) * FIGURE_SPACING for i in range(n)]


def tower_pen(main=False):
    c = MAIN if main else REGULAR
    pen = TPen(c['w'], c['h'], STROKE)
    pen.pivot = (0.5, c['foot'] / c['h'])
    pen.push(translate(c['w'] / 2.0, c['foot']))
    return pen


def icon_pen(extent, size=100, margin=6):
    """A square pen that shows a drawing whose extent (x0, y0, x1, y1 in local px, from a first
    measuring pass) fills the square, its foot line kept near the bottom."""
    pen = TPen(size, size, STROKE)
    x0, y0, x1, y1 = extent
    room = size - 2 * margin
    s = min(room / (x1 - x0), room / (y1 - y0))
    cx = (x0 + x1) / 2
    pen.push(translate(size / 2.0 - cx * s, size - margin - y1 * s))
    pen.push(scale(s))
    return pen, s
