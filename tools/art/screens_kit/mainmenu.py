"""The title screen: sky, the keep on its cloud island, the cloud bank, the logo banner, the
start button and the credits crest."""
from .common import (CREAM, GOLD_LINE, GOLD_RIM, linear, puff_cloud, radial, rng, round_button_frame, shadow,
                     star_points, write)


def sky():
    w, h = 2048, 1152
    defs = linear("sky", [("0%", "#3f7fcf"), ("55%", "#8cc4ee"), ("100%", "#e4f2ff")])
    defs += radial("sun", [("0%", "#fff6d0", "0.95"), ("40%", "#fff0b0", "0.35"), ("100%", "#fff0b0", "0")],
                   cx="50%", cy="50%", r="50%")
    body = f'  <rect width="{w}" height="{h}" fill="url(#sky)"/>\n'
    body += '  <circle cx="300" cy="180" r="320" fill="url(#sun)"/>\n'
    r = rng(3)
    for i in range(9):
        cx = 120 + i * 230 + r() * 80
        cy = 240 + (i % 3) * 150 + r() * 60
        body += puff_cloud(cx, cy, 260 + r() * 160, 80 + r() * 30, "#ffffff", alpha=0.55, seed=i)
    write("mainmenu/sky", w, h, body, defs)


def _tower(x, top, width, base, roof="#3f5f9f", seed=0):
    """A round keep tower with a conical slate roof and a pennant; lit from the left."""
    out = (f'  <rect x="{x}" y="{top}" width="{width}" height="{base - top}" fill="url(#stone)" stroke="#6d5b40" '
           f'stroke-width="5" stroke-linejoin="round"/>\n')
    out += (f'  <rect x="{x + 4}" y="{top + 4}" width="{width * 0.3:.0f}" height="{base - top - 8}" fill="#ffffff" '
            f'fill-opacity="0.25"/>\n')
    # battlements and the roof
    cx = x + width / 2
    out += (f'  <path d="M{x - 10} {top + 4} L{cx} {top - width * 1.1:.0f} L{x + width + 10} {top + 4} Z" '
            f'fill="{roof}" stroke="#1f2f55" stroke-width="5" stroke-linejoin="round"/>\n')
    out += (f'  <path d="M{x - 4} {top} L{cx} {top - width * 1.1 + 10:.0f} L{cx - width * 0.12:.0f} {top} Z" '
            f'fill="#ffffff" fill-opacity="0.25"/>\n')
    pole = top - width * 1.1
    out += f'  <path d="M{cx} {pole:.0f} V{pole - 50:.0f}" stroke="#4a3a22" stroke-width="4"/>\n'
    out += (f'  <path d="M{cx + 2} {pole - 50:.0f} L{cx + 46} {pole - 38:.0f} L{cx + 2} {pole - 26:.0f} Z" '
            f'fill="#e0463a" stroke="#8a1f18" stroke-width="3" stroke-linejoin="round"/>\n')
    for k in range(2):
        wy = top + 40 + k * 70
        if wy + 40 < base - 20:
            out += (f'  <rect x="{cx - 9:.0f}" y="{wy}" width="18" height="34" rx="9" fill="#2d3a55" '
                    f'stroke="#1d2436" stroke-width="3"/>\n')
    return out


def castle():
    w, h = 1180, 820
    defs = linear("stone", [("0%", "#f3e8cf"), ("60%", "#d8c8a6"), ("100%", "#a8966f")], x2="100%", y2="30%")
    defs += linear("wall", [("0%", "#efe2c4"), ("100%", "#b9a784")])
    defs += linear("grass", [("0%", "#9fdc6a"), ("100%", "#4f9a38")])
    defs += linear("under", [("0%", "#ffffff"), ("100%", "#c7dcf2")])
    # Everything drawn 60 px down, so the keep's pennant has room at the top.
    body = '  <g transform="translate(0 60)">\n'
    # the island: grass cap on a cloud underside
    body += puff_cloud(590, 600, 1100, 190, "url(#under)", stroke="#9fb8d6", seed=4)
    body += ('  <path d="M90 560 C200 500 420 480 590 482 C780 480 980 500 1090 560 C980 600 200 600 90 560 Z" '
             'fill="url(#grass)" stroke="#2f6a22" stroke-width="5"/>\n')
    body += '  <path d="M150 548 C300 510 500 500 640 502" stroke="#ffffff" stroke-opacity="0.35" stroke-width="8" fill="none" stroke-linecap="round"/>\n'
    # curtain wall with battlements and the gate
    body += ('  <path d="M300 530 V380 H880 V530 Z" fill="url(#wall)" stroke="#6d5b40" stroke-width="5" '
             'stroke-linejoin="round"/>\n')
    for i in range(12):
        x = 300 + i * 50
        body += (f'  <rect x="{x}" y="356" width="30" height="30" fill="url(#wall)" stroke="#6d5b40" '
                 f'stroke-width="4"/>\n')
    body += ('  <path d="M530 530 V450 A60 60 0 0 1 650 450 V530 Z" fill="#5a3a1e" stroke="#3a2410" '
             'stroke-width="5"/>\n')
    body += '  <path d="M545 470 H635 M545 495 H635 M590 405 V530" stroke="#3a2410" stroke-width="4"/>\n'
    # towers, the keep in the middle tallest
    body += _tower(240, 300, 110, 540)
    body += _tower(830, 300, 110, 540)
    body += _tower(520, 180, 140, 380, roof="#35508a")
    body += _tower(390, 250, 90, 380)
    body += _tower(700, 250, 90, 380)
    # banners on the wall
    for x in (360, 780):
        body += (f'  <path d="M{x} 392 H{x + 44} V470 L{x + 22} 452 L{x} 470 Z" fill="#2d6fd0" stroke="#173f7a" '
                 f'stroke-width="4" stroke-linejoin="round"/>\n')
        body += f'  <polygon points="{star_points(x + 22, 420, 14, 6)}" fill="#ffd24a"/>\n'
    # bushes and the path to the gate
    body += ('  <path d="M560 530 C550 560 520 580 500 600 H680 C660 580 630 560 620 530 Z" fill="#e2c48a" '
             'stroke="#9a7a44" stroke-width="4" stroke-linejoin="round"/>\n')
    for x, y, r in ((200, 540, 34), (250, 552, 26), (930, 540, 34), (980, 552, 26), (460, 540, 24), (720, 540, 24)):
        body += f'  <circle cx="{x}" cy="{y}" r="{r}" fill="#5fae3e" stroke="#2f6a22" stroke-width="4"/>\n'
        body += f'  <circle cx="{x - r * 0.3:.0f}" cy="{y - r * 0.35:.0f}" r="{r * 0.35:.0f}" fill="#ffffff" fill-opacity="0.25"/>\n'
    body += "  </g>\n"
    write("mainmenu/castle", w, h, body, defs)


def cloud_bank():
    w, h = 2048, 300
    defs = linear("bank", [("0%", "#ffffff"), ("100%", "#cfe1f5")])
    body = ""
    r = rng(11)
    for i in range(11):
        cx = i * 205 + r() * 40
        body += puff_cloud(cx, 150 + r() * 30, 330, 150 + r() * 40, "url(#bank)", stroke="#a9c2e0", seed=20 + i)
    body += f'  <rect x="0" y="200" width="{w}" height="100" fill="url(#bank)"/>\n'
    write("mainmenu/cloud_bank", w, h, body, defs)


def logo_banner():
    w, h = 1240, 330
    defs = linear("band", [("0%", "#5c86c0"), ("100%", "#243e68")])
    defs += linear("tail", [("0%", "#3d5e8c"), ("100%", "#1a2e50")])
    defs += linear("rim", GOLD_RIM, x2="100%", y2="100%")
    body = shadow(620, 312, 520, 14, 0.22)
    body += ('  <path d="M20 120 H170 V290 H20 L70 205 Z" fill="url(#tail)" stroke="#142640" stroke-width="6" '
             'stroke-linejoin="round"/>\n')
    body += ('  <path d="M1220 120 H1070 V290 H1220 L1170 205 Z" fill="url(#tail)" stroke="#142640" '
             'stroke-width="6" stroke-linejoin="round"/>\n')
    body += ('  <path d="M110 36 C400 4 840 4 1130 36 L1150 270 C840 240 400 240 90 270 Z" fill="url(#rim)" '
             f'stroke="{GOLD_LINE}" stroke-width="6" stroke-linejoin="round"/>\n')
    body += ('  <path d="M130 56 C410 26 830 26 1110 56 L1126 250 C830 222 410 222 114 250 Z" fill="url(#band)" '
             'stroke="#142640" stroke-width="5" stroke-linejoin="round"/>\n')
    body += ('  <path d="M150 70 C420 42 820 42 1090 70 L1094 120 C820 96 420 96 146 120 Z" fill="#ffffff" '
             'fill-opacity="0.18"/>\n')
    # little clouds hugging the ends of the band
    body += puff_cloud(150, 262, 190, 70, "#ffffff", stroke="#a9c2e0", seed=5)
    body += puff_cloud(1090, 262, 190, 70, "#ffffff", stroke="#a9c2e0", seed=6)
    write("mainmenu/logo_banner", w, h, body, defs)


def logo_sheen():
    defs = radial("glow", [("0%", "#ffffff", "0.9"), ("55%", "#ffffff", "0.35"), ("100%", "#ffffff", "0")],
                  cx="40%", cy="40%", r="60%")
    write("mainmenu/logo_sheen", 1180, 300, '  <ellipse cx="590" cy="140" rx="580" ry="140" fill="url(#glow)"/>\n',
          defs)


def glint():
    defs = radial("core", [("0%", "#ffffff"), ("60%", "#fff6c0", "0.8"), ("100%", "#fff6c0", "0")],
                  cx="50%", cy="50%", r="50%")
    body = '  <circle cx="75" cy="75" r="40" fill="url(#core)"/>\n'
    body += f'  <polygon points="{star_points(75, 75, 72, 10, n=4)}" fill="#ffffff" fill-opacity="0.95"/>\n'
    body += f'  <polygon points="{star_points(75, 75, 40, 8, n=4, rot=-45)}" fill="#fff2a8" fill-opacity="0.9"/>\n'
    write("mainmenu/glint", 150, 150, body, defs)


def button_start():
    w, h = 620, 220
    for suffix, press in (("", 0), ("_pressed", 8)):
        defs, body = round_button_frame(w, h, [("0%", "#8fe07a"), ("55%", "#46a83a"), ("100%", "#23691e")],
                                        "#1f5a1a", press=press)
        cy = (h - 26) / 2 + 6 + press
        body += f'  <circle cx="110" cy="{cy:.0f}" r="54" fill="#ffffff" fill-opacity="0.2" stroke="#1f5a1a" stroke-width="4"/>\n'
        body += (f'  <path d="M92 {cy - 32:.0f} L140 {cy:.0f} L92 {cy + 32:.0f} Z" fill="{CREAM}" stroke="#1f5a1a" '
                 f'stroke-width="5" stroke-linejoin="round"/>\n')
        write("mainmenu/button_start" + suffix, w, h, body, defs)


def crest():
    defs = linear("stone", [("0%", "#f3e8cf"), ("100%", "#a8966f")], x2="100%", y2="30%")
    body = puff_cloud(90, 104, 170, 50, "#ffffff", stroke="#a9c2e0", seed=8)
    body += ('  <path d="M40 100 V56 H56 V44 H72 V56 H108 V44 H124 V56 H140 V100 Z" fill="url(#stone)" '
             'stroke="#6d5b40" stroke-width="4" stroke-linejoin="round"/>\n')
    body += '  <path d="M70 56 V20 H110 V56" fill="url(#stone)" stroke="#6d5b40" stroke-width="4"/>\n'
    body += '  <path d="M64 22 L90 0 L116 22 Z" fill="#3f5f9f" stroke="#1f2f55" stroke-width="4" stroke-linejoin="round"/>\n'
    body += '  <path d="M80 100 V82 A10 10 0 0 1 100 82 V100 Z" fill="#5a3a1e"/>\n'
    write("mainmenu/crest", 180, 130, body, defs)


def all_art():
    sky()
    castle()
    cloud_bank()
    logo_banner()
    logo_sheen()
    glint()
    button_start()
    crest()
