"""Shared pieces of the menu and world-map art: files, gradients and the house shapes.

Everything is plain SVG that nanosvg draws: no text, no <use>, no clip paths, no filters;
bounding-box gradients use percentages.
"""
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets", "Sprites"))

GOLD_RIM = [("0%", "#ffe38a"), ("55%", "#d99a22"), ("100%", "#8f5a0a")]
GOLD_LINE = "#6e4506"
SLATE = [("0%", "#4a5f7a"), ("55%", "#2f3f56"), ("100%", "#1f2a3b")]
SLATE_LINE = "#141c28"
CREAM = "#fff4d6"


def write(name, width, height, body, defs="", pivot=None):
    path = os.path.join(ROOT, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    piv = f' data-pivot="{pivot[0]} {pivot[1]}"' if pivot else ""
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"{piv}>\n')
    if defs:
        text += "  <defs>\n" + defs + "  </defs>\n"
    text += body
    text += "</svg>\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def linear(gid, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
    s = "".join(f'      <stop offset="{o}" stop-color="{c}"{op(a)}/>\n' for o, c, *a in stops)
    return f'    <linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">\n{s}    </linearGradient>\n'


def radial(gid, stops, cx="35%", cy="30%", r="80%"):
    s = "".join(f'      <stop offset="{o}" stop-color="{c}"{op(a)}/>\n' for o, c, *a in stops)
    return f'    <radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">\n{s}    </radialGradient>\n'


def op(a):
    return f' stop-opacity="{a[0]}"' if a else ""


def shadow(cx, cy, rx, ry, alpha=0.25):
    return f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#000000" fill-opacity="{alpha}"/>\n'


def highlight(cx, cy, rx, ry, angle=-30, alpha=0.35):
    return (f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#ffffff" fill-opacity="{alpha}" '
            f'transform="rotate({angle} {cx} {cy})"/>\n')


def star_points(cx, cy, outer, inner, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def puff_cloud(cx, cy, w, h, fill, stroke=None, alpha=1.0, seed=0):
    """A cloud of overlapping circles along an ellipse's upper half, flat at the bottom."""
    out = []
    n = max(3, int(w / (h * 0.9)))
    rnd = _rng(seed)
    for i in range(n):
        t = (i + 0.5) / n
        x = cx - w / 2 + t * w
        bump = math.sin(t * math.pi)
        r = h * (0.38 + 0.32 * bump) * (0.85 + 0.3 * rnd())
        y = cy - h * 0.15 * bump
        st = f' stroke="{stroke}" stroke-width="3"' if stroke else ""
        out.append(f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{fill}" fill-opacity="{alpha}"{st}/>\n')
    out.append(f'  <rect x="{cx - w / 2:.1f}" y="{cy:.1f}" width="{w:.1f}" height="{h * 0.35:.1f}" '
               f'rx="{h * 0.17:.1f}" fill="{fill}" fill-opacity="{alpha}"/>\n')
    return "".join(out)


def _rng(seed):
    state = [seed * 9301 + 49297]

    def nxt():
        state[0] = (state[0] * 9301 + 49297) % 233280
        return state[0] / 233280.0
    return nxt


def rng(seed):
    return _rng(seed)


def smooth_path(points, closed=False):
    """A Catmull-Rom curve through the points as cubic Béziers."""
    pts = list(points)
    if closed:
        pts = [pts[-1]] + pts + [pts[0], pts[1]]
    else:
        pts = [pts[0]] + pts + [pts[-1]]
    d = f"M{pts[1][0]:.1f} {pts[1][1]:.1f}"
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{c1[0]:.1f} {c1[1]:.1f} {c2[0]:.1f} {c2[1]:.1f} {p2[0]:.1f} {p2[1]:.1f}"
    if closed:
        d += " Z"
    return d


def round_button_frame(w, h, face, line, rx=None, press=0):
    """A gold-rimmed rounded plank with a coloured face, lit from the top left."""
    rx = rx if rx is not None else (h - 20) / 2
    top = 6 + press
    defs = linear("rim", GOLD_RIM, x2="100%", y2="100%") + linear("face", face, x2="40%", y2="100%")
    body = shadow(w / 2, h - 8, w * 0.42, 8, 0.28 if not press else 0.18)
    body += (f'  <rect x="6" y="{top}" width="{w - 12}" height="{h - 26}" rx="{rx}" fill="url(#rim)" '
             f'stroke="{GOLD_LINE}" stroke-width="5"/>\n')
    body += (f'  <rect x="18" y="{top + 11}" width="{w - 36}" height="{h - 48}" rx="{max(rx - 11, 4)}" '
             f'fill="url(#face)" stroke="{line}" stroke-width="4"/>\n')
    if not press:
        body += (f'  <rect x="30" y="{top + 16}" width="{w - 80}" height="{(h - 48) * 0.36:.0f}" '
                 f'rx="{max(rx - 20, 4)}" fill="#ffffff" fill-opacity="0.25"/>\n')
    else:
        body += (f'  <rect x="18" y="{top + 11}" width="{w - 36}" height="{h - 48}" rx="{max(rx - 11, 4)}" '
                 f'fill="#000000" fill-opacity="0.12"/>\n')
    return defs, body
