"""Glyphs for the round interface buttons and the encyclopedia: cream shapes with a navy outline,
so they read on the blue domes, plus the coloured tower-kind badges."""
import math

from .common import CREAM, linear, radial, star_points, write

INK = "#17304f"


def _glyph(name, body, defs="", size=100):
    write(name, size, size, body, defs)


def gear():
    teeth = []
    for i in range(8):
        a = i * 45
        teeth.append(f'  <rect x="42" y="6" width="16" height="22" rx="4" fill="{CREAM}" stroke="{INK}" '
                     f'stroke-width="4" transform="rotate({a} 50 50)"/>\n')
    body = "".join(teeth)
    body += f'  <circle cx="50" cy="50" r="30" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>\n'
    body += f'  <circle cx="50" cy="50" r="11" fill="#5a7fb0" stroke="{INK}" stroke-width="4"/>\n'
    body += '  <path d="M30 40 A22 22 0 0 1 46 28" stroke="#ffffff" stroke-width="5" fill="none" stroke-linecap="round"/>\n'
    _glyph("worldmap/icon_settings", body)


def book():
    body = (f'  <path d="M50 26 C38 18 20 18 10 22 V80 C22 76 38 76 50 84 Z" fill="{CREAM}" stroke="{INK}" '
            f'stroke-width="4" stroke-linejoin="round"/>\n'
            f'  <path d="M50 26 C62 18 80 18 90 22 V80 C78 76 62 76 50 84 Z" fill="#f0dcae" stroke="{INK}" '
            f'stroke-width="4" stroke-linejoin="round"/>\n'
            f'  <path d="M20 36 C28 34 36 34 42 38 M20 50 C28 48 36 48 42 52 M58 38 C64 34 72 34 80 36 '
            f'M58 52 C64 48 72 48 80 50" stroke="#8a7350" stroke-width="3.5" fill="none" stroke-linecap="round"/>\n'
            f'  <path d="M50 26 V84" stroke="{INK}" stroke-width="4"/>\n')
    _glyph("worldmap/icon_book", body)


def shop():
    body = (f'  <path d="M18 38 H82 L76 88 H24 Z" fill="{CREAM}" stroke="{INK}" stroke-width="4" '
            f'stroke-linejoin="round"/>\n'
            f'  <path d="M34 44 V30 A16 16 0 0 1 66 30 V44" stroke="{INK}" stroke-width="5" fill="none" '
            f'stroke-linecap="round"/>\n'
            f'  <path d="M38 56 H62 L68 64 L50 82 L32 64 Z" fill="#31b4e6" stroke="#123d73" stroke-width="3.5" '
            f'stroke-linejoin="round"/>\n'
            f'  <path d="M38 56 L44 64 H32 Z" fill="#ffffff" fill-opacity="0.5"/>\n')
    _glyph("worldmap/icon_shop", body)


def upgrade():
    body = (f'  <path d="M50 10 L84 46 H64 V86 H36 V46 H16 Z" fill="#8fe07a" stroke="#1f5a1a" stroke-width="4" '
            f'stroke-linejoin="round"/>\n'
            f'  <path d="M50 18 L74 42 H58 L50 30 Z" fill="#ffffff" fill-opacity="0.45"/>\n'
            f'  <path d="M42 60 H58 M42 72 H58" stroke="#1f5a1a" stroke-width="4" stroke-linecap="round"/>\n')
    _glyph("worldmap/icon_upgrade", body)


def home():
    body = (f'  <path d="M12 50 L50 16 L88 50" stroke="{INK}" stroke-width="8" fill="none" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n'
            f'  <path d="M22 46 L50 22 L78 46 V86 H22 Z" fill="{CREAM}" stroke="{INK}" stroke-width="4" '
            f'stroke-linejoin="round"/>\n'
            f'  <rect x="40" y="58" width="20" height="28" rx="3" fill="#c0703a" stroke="{INK}" stroke-width="3.5"/>\n'
            f'  <path d="M12 50 L50 16 L88 50" stroke="#e05a3a" stroke-width="4" fill="none" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n')
    _glyph("worldmap/icon_home", body)


def close():
    arms = "M24 24 L76 76 M76 24 L24 76"
    body = (f'  <path d="{arms}" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>\n'
            f'  <path d="{arms}" stroke="{CREAM}" stroke-width="12" stroke-linecap="round"/>\n')
    _glyph("worldmap/icon_close", body)


def arrows():
    for name, d in (("left", "M64 16 L30 50 L64 84"), ("right", "M36 16 L70 50 L36 84")):
        body = (f'  <path d="{d}" stroke="{INK}" stroke-width="24" fill="none" stroke-linecap="round" '
                f'stroke-linejoin="round"/>\n'
                f'  <path d="{d}" stroke="{CREAM}" stroke-width="13" fill="none" stroke-linecap="round" '
                f'stroke-linejoin="round"/>\n')
        _glyph("worldmap/icon_arrow_" + name, body)


def info():
    body = (f'  <circle cx="50" cy="22" r="11" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>\n'
            f'  <path d="M36 42 H58 V78 H66 V88 H34 V78 H42 V52 H36 Z" fill="{CREAM}" stroke="{INK}" '
            f'stroke-width="4" stroke-linejoin="round"/>\n')
    _glyph("mainmenu/icon_info", body)


def rate():
    body = (f'  <polygon points="{star_points(50, 53, 46, 20)}" fill="#ffd24a" stroke="#8f5a0a" stroke-width="4" '
            f'stroke-linejoin="round"/>\n'
            f'  <polygon points="{star_points(44, 44, 16, 7)}" fill="#ffffff" fill-opacity="0.55"/>\n')
    _glyph("mainmenu/icon_rate", body)


def social():
    body = (f'  <path d="M14 20 H86 A8 8 0 0 1 94 28 V66 A8 8 0 0 1 86 74 H44 L24 90 V74 H14 A8 8 0 0 1 6 66 '
            f'V28 A8 8 0 0 1 14 20 Z" fill="{CREAM}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
            f'  <path d="M50 64 C36 54 30 48 30 40 A10 10 0 0 1 50 36 A10 10 0 0 1 70 40 C70 48 64 54 50 64 Z" '
            f'fill="#e8505a" stroke="#8a1f2a" stroke-width="3.5" stroke-linejoin="round"/>\n')
    _glyph("mainmenu/icon_social", body)


def kind_badge(name, face, line, glyph):
    defs = radial("face", face)
    body = (f'  <circle cx="50" cy="50" r="45" fill="url(#face)" stroke="{line}" stroke-width="5"/>\n' + glyph +
            '  <ellipse cx="34" cy="28" rx="16" ry="8" fill="#ffffff" fill-opacity="0.3" '
            'transform="rotate(-35 34 28)"/>\n')
    _glyph("worldmap/icon_" + name, body, defs)


def tower_kinds():
    kind_badge("archer", [("0%", "#9fd67a"), ("100%", "#3f7a2a")], "#244a17",
               f'  <path d="M36 18 C70 30 70 70 36 82" stroke="#6b3e17" stroke-width="7" fill="none" '
               f'stroke-linecap="round"/>\n'
               f'  <path d="M36 18 V82" stroke="{CREAM}" stroke-width="3"/>\n'
               f'  <path d="M22 50 H78 M70 42 L80 50 L70 58" stroke="{CREAM}" stroke-width="5" fill="none" '
               f'stroke-linecap="round" stroke-linejoin="round"/>\n')
    kind_badge("liquid", [("0%", "#9fe3ff"), ("100%", "#2a6fa8")], "#173f66",
               f'  <path d="M40 16 H60 V38 L76 72 A8 8 0 0 1 69 84 H31 A8 8 0 0 1 24 72 L40 38 Z" '
               f'fill="{CREAM}" stroke="#173f66" stroke-width="4" stroke-linejoin="round"/>\n'
               f'  <path d="M32 62 H68 L74 74 A6 6 0 0 1 68 80 H32 A6 6 0 0 1 26 74 Z" fill="#5ad17a"/>\n'
               f'  <circle cx="44" cy="70" r="4" fill="#ffffff" fill-opacity="0.7"/>\n')
    kind_badge("lightning", [("0%", "#c9b6ff"), ("100%", "#4f3aa0")], "#2a1f5c",
               '  <path d="M58 10 L26 56 H48 L40 90 L76 40 H54 Z" fill="#ffe066" stroke="#7a5a00" '
               'stroke-width="4" stroke-linejoin="round"/>\n')
    kind_badge("artillery", [("0%", "#ffb38a"), ("100%", "#a8442a")], "#5c1f12",
               '  <path d="M22 60 L66 30 L76 44 L32 74 Z" fill="#59626e" stroke="#22282f" stroke-width="4" '
               'stroke-linejoin="round"/>\n'
               '  <circle cx="34" cy="72" r="14" fill="#8a5a2a" stroke="#3f2410" stroke-width="4"/>\n'
               '  <circle cx="74" cy="26" r="8" fill="#22282f"/>\n')


def all_icons():
    gear()
    book()
    shop()
    upgrade()
    home()
    close()
    arrows()
    info()
    rate()
    social()
    tower_kinds()
