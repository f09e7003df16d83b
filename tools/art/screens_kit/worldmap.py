"""The world map: the cloud sea, the islands with the road through the twenty missions, the
mission buttons and their marks, the counters, switches and popup panels."""
import math

from .common import (CREAM, GOLD_LINE, GOLD_RIM, SLATE, SLATE_LINE, highlight, linear, puff_cloud, radial, rng,
                     round_button_frame, shadow, smooth_path, star_points, write)

# Mission spots in map pixels; keep in step with kSpots in src/content/WorldMapScene.cpp.
SPOTS = [
    (250, 975), (540, 950), (830, 980), (1120, 950), (1410, 975),
    (1680, 745), (1390, 715), (1100, 745), (810, 715), (520, 745),
    (330, 500), (620, 470), (910, 500), (1200, 470), (1490, 500),
    (1720, 270), (1430, 240), (1140, 270), (850, 240), (560, 270),
]
CASTLE = (110, 1010)  # the road starts at the keep's gate


def sea():
    w, h = 2048, 1152
    defs = linear("sea", [("0%", "#8cc4ee"), ("100%", "#cfe6fa")])
    body = f'  <rect width="{w}" height="{h}" fill="url(#sea)"/>\n'
    r = rng(17)
    for row in range(6):
        for i in range(7):
            cx = i * 320 + (row % 2) * 160 + r() * 60
            cy = 80 + row * 200 + r() * 40
            body += puff_cloud(cx, cy, 240 + r() * 80, 70 + r() * 20, "#ffffff", alpha=0.45, seed=row * 7 + i)
    write("worldmap/sea", w, h, body, defs)


def _island(points, grass, rim, seed, mist=False):
    d = smooth_path(points, closed=True)
    out = ""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    bottom = max(ys)
    # the cloud underside: puffs along the lower edge
    r = rng(seed)
    x = min(xs) + 40
    while x < max(xs) - 40:
        out += f'  <circle cx="{x:.0f}" cy="{bottom - 30 + r() * 30:.0f}" r="{70 + r() * 40:.0f}" fill="url(#under)" stroke="#a9c2e0" stroke-width="4"/>\n'
        x += 110 + r() * 40
    out += f'  <path d="{d}" fill="url(#{grass})" stroke="{rim}" stroke-width="6" stroke-linejoin="round"/>\n'
    return out


def _tree(x, y, s=1.0, mist=False):
    leaf, line = ("#5fae3e", "#2f6a22") if not mist else ("#8fbf8a", "#5f8a66")
    out = shadow(x, y + 4, 26 * s, 7 * s, 0.2)
    out += f'  <rect x="{x - 5 * s:.0f}" y="{y - 24 * s:.0f}" width="{10 * s:.0f}" height="{26 * s:.0f}" fill="#7a5230" stroke="#4a3018" stroke-width="3"/>\n'
    out += f'  <circle cx="{x}" cy="{y - 44 * s:.0f}" r="{28 * s:.0f}" fill="{leaf}" stroke="{line}" stroke-width="4"/>\n'
    out += f'  <circle cx="{x - 9 * s:.0f}" cy="{y - 54 * s:.0f}" r="{10 * s:.0f}" fill="#ffffff" fill-opacity="0.25"/>\n'
    return out


def _house(x, y, roof="#c0503a"):
    out = shadow(x, y + 4, 38, 8, 0.2)
    out += f'  <rect x="{x - 28}" y="{y - 40}" width="56" height="42" fill="#f0e2c2" stroke="#6d5b40" stroke-width="4"/>\n'
    out += f'  <path d="M{x - 38} {y - 38} L{x} {y - 74} L{x + 38} {y - 38} Z" fill="{roof}" stroke="#6a2418" stroke-width="4" stroke-linejoin="round"/>\n'
    out += f'  <rect x="{x - 8}" y="{y - 22}" width="16" height="24" fill="#6a4424"/>\n'
    return out


def _keep(x, y):
    out = shadow(x, y + 6, 80, 14, 0.25)
    out += f'  <rect x="{x - 70}" y="{y - 90}" width="140" height="92" fill="url(#stone)" stroke="#6d5b40" stroke-width="5"/>\n'
    for i in range(5):
        out += f'  <rect x="{x - 70 + i * 30}" y="{y - 106}" width="20" height="18" fill="url(#stone)" stroke="#6d5b40" stroke-width="4"/>\n'
    out += f'  <rect x="{x - 30}" y="{y - 170}" width="60" height="84" fill="url(#stone)" stroke="#6d5b40" stroke-width="5"/>\n'
    out += f'  <path d="M{x - 42} {y - 166} L{x} {y - 226} L{x + 42} {y - 166} Z" fill="#3f5f9f" stroke="#1f2f55" stroke-width="5" stroke-linejoin="round"/>\n'
    out += f'  <path d="M{x} {y - 226} V{y - 262}" stroke="#4a3a22" stroke-width="4"/>\n'
    out += f'  <path d="M{x + 2} {y - 262} L{x + 40} {y - 252} L{x + 2} {y - 242} Z" fill="#e0463a" stroke="#8a1f18" stroke-width="3"/>\n'
    out += f'  <path d="M{x - 18} {y + 2} V{y - 36} A18 18 0 0 1 {x + 18} {y - 36} V{y + 2} Z" fill="#5a3a1e" stroke="#3a2410" stroke-width="4"/>\n'
    return out


def _near(p, pts, dist):
    return any(math.hypot(p[0] - q[0], p[1] - q[1]) < dist for q in pts)


def world_map():
    w, h = 2048, 1152
    defs = linear("grass", [("0%", "#a8e070"), ("100%", "#5aa640")])
    defs += linear("far", [("0%", "#c6e8b0"), ("100%", "#8cbf8a")])
    defs += linear("under", [("0%", "#ffffff"), ("100%", "#c7dcf2")])
    defs += linear("stone", [("0%", "#f3e8cf"), ("100%", "#a8966f")], x2="100%", y2="30%")
    body = ""
    near = [(60, 900), (300, 820), (700, 650), (1150, 620), (1600, 630), (1880, 700), (1900, 860),
            (1560, 1040), (900, 1090), (300, 1100), (40, 1060)]
    far = [(230, 420), (500, 200), (900, 160), (1400, 160), (1860, 200), (1900, 360), (1700, 560),
           (1100, 580), (600, 590), (250, 560)]
    body += _island(far, "far", "#6f9a72", 31, mist=True)
    body += _island(near, "grass", "#2f6a22", 41)

    road = [CASTLE] + SPOTS
    d = smooth_path(road)
    # the near road in earth, the far one paler where the mist lies; drawn edge then top
    body += f'  <path d="{d}" stroke="#8d6a3a" stroke-width="46" fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n'
    body += f'  <path d="{d}" stroke="#e2c48a" stroke-width="34" fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n'
    body += f'  <path d="{d}" stroke="#f4ddb0" stroke-width="10" fill="none" stroke-dasharray="18 26" stroke-linecap="round"/>\n'
    # the rope bridge over the gap between the islands, across the road
    (bx0, by0), (bx1, by1) = SPOTS[9], SPOTS[10]
    length = math.hypot(bx1 - bx0, by1 - by0)
    ux, uy = (bx1 - bx0) / length, (by1 - by0) / length
    angle = math.degrees(math.atan2(uy, ux)) + 90
    t0, t1 = (by0 - 690) / (by0 - by1), (by0 - 560) / (by0 - by1)
    for side in (-1, 1):
        x0 = bx0 + ux * length * t0 - uy * 30 * side
        y0 = by0 + uy * length * t0 + ux * 30 * side
        x1 = bx0 + ux * length * t1 - uy * 30 * side
        y1 = by0 + uy * length * t1 + ux * 30 * side
        body += f'  <path d="M{x0:.0f} {y0:.0f} L{x1:.0f} {y1:.0f}" stroke="#5a3a1a" stroke-width="6" stroke-linecap="round"/>\n'
    n = 8
    for k in range(n + 1):
        t = t0 + (t1 - t0) * k / n
        x, y = bx0 + ux * length * t, by0 + uy * length * t
        body += f'  <rect x="{x - 34:.0f}" y="{y - 8:.0f}" width="68" height="16" rx="4" fill="#b07a44" stroke="#5a3a1a" stroke-width="3" transform="rotate({angle:.0f} {x:.0f} {y:.0f})"/>\n'
    # a stone plaza under every mission
    for (x, y) in SPOTS:
        body += f'  <ellipse cx="{x}" cy="{y + 30}" rx="86" ry="30" fill="#000000" fill-opacity="0.18"/>\n'
        body += f'  <ellipse cx="{x}" cy="{y + 18}" rx="80" ry="34" fill="#d8cdb4" stroke="#8a7a5a" stroke-width="4"/>\n'
    body += _keep(*CASTLE)

    # trees and houses where they leave the spots, their stars and the road clear
    road_samples = []
    for i in range(len(road) - 1):
        for k in range(12):
            t = k / 12
            road_samples.append((road[i][0] + (road[i + 1][0] - road[i][0]) * t,
                                 road[i][1] + (road[i + 1][1] - road[i][1]) * t))
    stars = [(x, y + 95) for (x, y) in SPOTS]
    r = rng(5)
    placed = []
    for _ in range(400):
        x, y = 120 + r() * 1800, 200 + r() * 880
        mistful = y < 600
        inside = (300 < y < 1050 and 100 < x < 1860) if not mistful else (220 < y < 560 and 260 < x < 1840)
        if not inside or 560 < y < 680:
            continue
        # the corners hold the map's buttons on a 16:9 screen
        if (x > 1500 and y > 880) or (x < 600 and y < 280) or (x > 1560 and y < 220):
            continue
        if _near((x, y), SPOTS, 175) or _near((x, y), stars, 110) or _near((x, y), road_samples, 70) \
                or _near((x, y), placed, 80) or _near((x, y), [CASTLE], 200):
            continue
        placed.append((x, y))
        if len(placed) % 7 == 3:
            body += _house(int(x), int(y), "#c0503a" if not mistful else "#b08a8a")
        else:
            body += _tree(int(x), int(y), 0.8 + r() * 0.4, mistful)
        if len(placed) > 46:
            break
    # mist over the far islands: the missions there are not open yet
    body += f'  <path d="{smooth_path(far, closed=True)}" fill="#ffffff" fill-opacity="0.25"/>\n'
    for i in range(9):
        body += puff_cloud(220 + i * 200, 590 + (i % 2) * 20, 260, 70, "#ffffff", alpha=0.7, seed=60 + i)
    write("worldmap/map", w, h, body, defs)


def panels():
    for name, w, h, rx in (("panel", 1840, 1040, 56), ("panel_small", 700, 640, 48)):
        defs = linear("board", SLATE, x2="40%", y2="100%") + linear("rim", GOLD_RIM, x2="100%", y2="100%")
        defs += linear("sheen", [("0%", "#ffffff", "0.2"), ("100%", "#ffffff", "0")])
        body = shadow(w / 2, h - 14, w * 0.44, 14, 0.3)
        body += f'  <rect x="6" y="6" width="{w - 12}" height="{h - 30}" rx="{rx}" fill="url(#rim)" stroke="{GOLD_LINE}" stroke-width="6"/>\n'
        body += f'  <rect x="22" y="22" width="{w - 44}" height="{h - 62}" rx="{rx - 16}" fill="url(#board)" stroke="{SLATE_LINE}" stroke-width="5"/>\n'
        body += f'  <rect x="40" y="34" width="{w - 80}" height="{min(160, h * 0.22):.0f}" rx="{rx - 24}" fill="url(#sheen)"/>\n'
        write("worldmap/" + name, w, h, body, defs)


def cards():
    for name, top, bottom, line in (("card", "#3a4d68", "#243247", "#0f1824"), ("card_branch", "#34557a", "#1f3452", "#0d1a2c")):
        defs = linear("c", [("0%", top), ("100%", bottom)], x2="30%", y2="100%")
        body = f'  <rect x="3" y="3" width="554" height="244" rx="26" fill="url(#c)" stroke="{line}" stroke-width="4"/>\n'
        body += '  <rect x="14" y="10" width="520" height="40" rx="18" fill="#ffffff" fill-opacity="0.08"/>\n'
        write("worldmap/" + name, 560, 250, body, defs)


def mission_button():
    w = h = 130
    for suffix, press in (("", 0), ("_pressed", 5)):
        defs = linear("rim", GOLD_RIM, x2="100%", y2="100%")
        defs += radial("face", [("0%", "#f08a62"), ("55%", "#c94a32"), ("100%", "#7a2418")])
        c = 62 + press
        body = shadow(65, 122, 46, 7, 0.3 if not press else 0.2)
        body += f'  <circle cx="65" cy="{c}" r="58" fill="url(#rim)" stroke="{GOLD_LINE}" stroke-width="5"/>\n'
        body += f'  <circle cx="65" cy="{c}" r="46" fill="url(#face)" stroke="#5a160e" stroke-width="4"/>\n'
        if not press:
            body += highlight(46, c - 22, 20, 10, -35, 0.35)
        else:
            body += f'  <circle cx="65" cy="{c}" r="46" fill="#000000" fill-opacity="0.12"/>\n'
        write("worldmap/mission" + suffix, w, h, body, defs)


def stars():
    for n in range(4):
        body = ""
        for i, (x, y, s) in enumerate(((30, 34, 22), (78, 26, 26), (126, 34, 22))):
            if i < n:
                body += f'  <polygon points="{star_points(x, y, s, s * 0.45)}" fill="#ffd24a" stroke="#8f5a0a" stroke-width="3.5" stroke-linejoin="round"/>\n'
                body += f'  <polygon points="{star_points(x - s * 0.18, y - s * 0.2, s * 0.35, s * 0.15)}" fill="#ffffff" fill-opacity="0.55"/>\n'
            else:
                body += f'  <polygon points="{star_points(x, y, s, s * 0.45)}" fill="#4a5060" fill-opacity="0.85" stroke="#22262e" stroke-width="3.5" stroke-linejoin="round"/>\n'
        write(f"worldmap/stars_{n}", 156, 58, body)


def marks():
    body = ('  <circle cx="35" cy="35" r="30" fill="#46b83a" stroke="#1f5a1a" stroke-width="4"/>\n'
            '  <path d="M20 36 L31 48 L52 24" stroke="#ffffff" stroke-width="8" fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n'
            + highlight(26, 22, 12, 6, -35, 0.35))
    write("worldmap/won", 70, 70, body)

    body = ('  <circle cx="39" cy="40" r="34" fill="#4a2a6a" stroke="#22102f" stroke-width="4"/>\n'
            '  <path d="M18 26 C14 14 18 8 24 6 C22 14 26 20 30 22 Z M60 26 C64 14 60 8 54 6 C56 14 52 20 48 22 Z" fill="#f0e6d0" stroke="#5a4a30" stroke-width="3" stroke-linejoin="round"/>\n'
            '  <path d="M22 40 C22 26 56 26 56 40 C56 50 50 52 50 58 H28 C28 52 22 50 22 40 Z" fill="#f4ecd8" stroke="#5a4a30" stroke-width="3.5" stroke-linejoin="round"/>\n'
            '  <circle cx="32" cy="41" r="6" fill="#c0202a"/>\n  <circle cx="46" cy="41" r="6" fill="#c0202a"/>\n'
            '  <path d="M33 58 V52 M39 58 V52 M45 58 V52" stroke="#5a4a30" stroke-width="3"/>\n')
    write("worldmap/boss", 78, 78, body)

    defs = linear("metal", [("0%", "#ffe38a"), ("60%", "#c98a1a"), ("100%", "#7a4a08")], x2="100%", y2="100%")
    body = ('  <path d="M20 38 V26 A16 16 0 0 1 52 26 V38" stroke="#5a6270" stroke-width="10" fill="none"/>\n'
            '  <path d="M20 38 V26 A16 16 0 0 1 52 26 V38" stroke="#aab4c2" stroke-width="4" fill="none"/>\n'
            f'  <rect x="8" y="36" width="56" height="44" rx="10" fill="url(#metal)" stroke="{GOLD_LINE}" stroke-width="4"/>\n'
            '  <circle cx="36" cy="54" r="7" fill="#3a2408"/>\n  <path d="M33 56 H39 L38 70 H34 Z" fill="#3a2408"/>\n'
            '  <rect x="14" y="40" width="20" height="8" rx="4" fill="#ffffff" fill-opacity="0.4"/>\n')
    write("worldmap/padlock", 72, 84, body, defs)

    # the pole's foot is 5 px in from the left at the bottom: the scene places it there
    defs = linear("cloth", [("0%", "#ff7a5a"), ("100%", "#c02a1a")], x2="100%", y2="0%")
    body = ('  <ellipse cx="8" cy="124" rx="12" ry="5" fill="#000000" fill-opacity="0.3"/>\n'
            '  <path d="M6 126 V8" stroke="#4a3018" stroke-width="7" stroke-linecap="round"/>\n'
            '  <path d="M6 126 V8" stroke="#a0784a" stroke-width="3" stroke-linecap="round"/>\n'
            '  <path d="M9 12 C30 4 50 20 86 12 C76 30 80 44 86 56 C50 64 30 48 9 56 Z" fill="url(#cloth)" stroke="#7a1a10" stroke-width="4" stroke-linejoin="round"/>\n'
            f'  <polygon points="{star_points(44, 34, 13, 6)}" fill="#ffd24a" stroke="#8f5a0a" stroke-width="2.5"/>\n'
            '  <circle cx="6" cy="7" r="6" fill="#ffd24a" stroke="#8f5a0a" stroke-width="3"/>\n')
    write("worldmap/flag", 90, 130, body, defs)


def gem_counter():
    w, h = 380, 132
    for suffix, press in (("", 0), ("_pressed", 5)):
        defs = linear("board", SLATE, x2="40%", y2="100%") + linear("rim", GOLD_RIM, x2="100%", y2="100%")
        defs += linear("gem", [("0%", "#a9f3ff"), ("50%", "#31b4e6"), ("100%", "#1a5fa8")], x2="100%", y2="100%")
        t = 6 + press
        body = shadow(190, 124, 160, 7, 0.28)
        body += f'  <rect x="6" y="{t}" width="368" height="108" rx="54" fill="url(#rim)" stroke="{GOLD_LINE}" stroke-width="5"/>\n'
        body += f'  <rect x="16" y="{t + 10}" width="348" height="88" rx="44" fill="url(#board)" stroke="{SLATE_LINE}" stroke-width="4"/>\n'
        g = t + 14
        body += (f'  <path d="M42 {g + 8} H86 L102 {g + 28} L64 {g + 76} L26 {g + 28} Z" fill="url(#gem)" stroke="#123d73" '
                 'stroke-width="4" stroke-linejoin="round"/>\n')
        body += f'  <path d="M42 {g + 8} L52 {g + 28} H26 Z" fill="#ffffff" fill-opacity="0.5"/>\n'
        body += f'  <circle cx="320" cy="{t + 54}" r="30" fill="#46b83a" stroke="#1f5a1a" stroke-width="4"/>\n'
        body += f'  <path d="M320 {t + 38} V{t + 70} M304 {t + 54} H336" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>\n'
        write("worldmap/gem_counter" + suffix, w, h, body, defs)


def button_wide():
    for suffix, press in (("", 0), ("_pressed", 6)):
        defs, body = round_button_frame(440, 130, [("0%", "#6f9bd1"), ("55%", "#3c6aa6"), ("100%", "#22426f")],
                                        "#17304f", press=press)
        write("worldmap/button_wide" + suffix, 440, 130, body, defs)


def toggles():
    note = ('M{x} {y} V{y2} A10 8 0 1 1 {x0} {y3} V{y4} L{x1} {y5} V{y6} A10 8 0 1 1 {x2} {y7} V{y} Z')
    for kind in ("music", "sound"):
        for state in ("on", "off"):
            on = state == "on"
            face = [("0%", "#8fe07a"), ("100%", "#2f8a2f")] if on else [("0%", "#9aa2ae"), ("100%", "#545c68")]
            defs = linear("track", face) + linear("rim", GOLD_RIM, x2="100%", y2="100%")
            body = shadow(110, 122, 90, 7, 0.25)
            body += f'  <rect x="6" y="10" width="208" height="104" rx="52" fill="url(#rim)" stroke="{GOLD_LINE}" stroke-width="5"/>\n'
            body += f'  <rect x="16" y="20" width="188" height="84" rx="42" fill="url(#track)" stroke="#1d2430" stroke-width="4"/>\n'
            kx = 158 if on else 62
            ix = 62 if on else 158  # the icon sits on the free side of the track
            body += f'  <circle cx="{kx}" cy="62" r="36" fill="#fdf6e6" stroke="#5a5040" stroke-width="4"/>\n'
            body += highlight(kx - 12, 48, 14, 7, -35, 0.6)
            if kind == "music":
                body += (f'  <path d="M{ix - 8} 40 L{ix + 16} 34 V74" stroke="#1d2430" stroke-width="6" fill="none" stroke-linejoin="round"/>\n'
                         f'  <ellipse cx="{ix + 8}" cy="76" rx="10" ry="8" fill="#1d2430"/>\n'
                         f'  <path d="M{ix - 8} 40 V80" stroke="#1d2430" stroke-width="6"/>\n'
                         f'  <ellipse cx="{ix - 16}" cy="82" rx="10" ry="8" fill="#1d2430"/>\n')
            else:
                body += (f'  <path d="M{ix - 22} 52 H{ix - 10} L{ix + 4} 38 V86 L{ix - 10} 72 H{ix - 22} Z" fill="#1d2430" stroke-linejoin="round"/>\n'
                         f'  <path d="M{ix + 12} 52 A14 14 0 0 1 {ix + 12} 72" stroke="#1d2430" stroke-width="5" fill="none" stroke-linecap="round"/>\n')
            if not on:
                body += f'  <path d="M{ix - 26} 88 L{ix + 26} 36" stroke="#c0202a" stroke-width="7" stroke-linecap="round"/>\n'
            write(f"worldmap/toggle_{kind}_{state}", 220, 130, body, defs)


def coming_soon():
    defs = linear("glass", [("0%", "#e8f6ff"), ("100%", "#a9cfee")])
    defs += linear("wood", [("0%", "#c08a4a"), ("100%", "#6a4420")], x2="100%", y2="0%")
    body = puff_cloud(100, 150, 200, 46, "#ffffff", stroke="#a9c2e0", seed=71)
    body += '  <rect x="50" y="10" width="100" height="16" rx="6" fill="url(#wood)" stroke="#3f2410" stroke-width="4"/>\n'
    body += '  <rect x="50" y="134" width="100" height="16" rx="6" fill="url(#wood)" stroke="#3f2410" stroke-width="4"/>\n'
    body += ('  <path d="M62 26 H138 C138 60 108 70 108 80 C108 90 138 100 138 134 H62 C62 100 92 90 92 80 '
             'C92 70 62 60 62 26 Z" fill="url(#glass)" stroke="#3f5f80" stroke-width="4" stroke-linejoin="round"/>\n')
    body += '  <path d="M72 40 H128 C124 56 104 64 100 72 C96 64 76 56 72 40 Z" fill="#ffd77a"/>\n'
    body += '  <path d="M100 86 L112 124 H88 Z" fill="#ffd77a"/>\n'
    body += '  <path d="M70 32 C70 50 80 58 88 66" stroke="#ffffff" stroke-width="5" fill="none" stroke-linecap="round" stroke-opacity="0.7"/>\n'
    write("worldmap/coming_soon", 200, 170, body, defs)


def all_art():
    sea()
    world_map()
    panels()
    cards()
    mission_button()
    stars()
    marks()
    gem_counter()
    button_wide()
    toggles()
    coming_soon()
