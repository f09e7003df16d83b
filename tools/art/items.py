#!/usr/bin/env python3
"""Battle items: the item bar's buttons, the meteor with its marker and blast, the freeze.

Writes SVG files under assets/Sprites/ (Items/, Effects/, UI/items/). Run from the repository root:
    python3 tools/art/items.py
"""
import math
import os
import re

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Sprites")


def write(name, w, h, body, comment, pivot=None):
    path = os.path.join(ROOT, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    piv = f' data-pivot="{pivot}"' if pivot else ""
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"{piv}>\n')
        f.write(f"  <!-- {comment} -->\n")
        f.write(body.strip("\n") + "\n</svg>\n")


def icon(name, prefix, x, y, size):
    """The shop's picture of an item, re-used inside a button (its ids prefixed)."""
    with open(os.path.join(ROOT, "UI", "shop", name + ".svg")) as f:
        text = f.read()
    inner = re.sub(r"^.*?<svg[^>]*>", "", text, flags=re.S)
    inner = re.sub(r"</svg>\s*$", "", inner)
    inner = re.sub(r"<!--.*?-->", "", inner, flags=re.S)
    inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", inner)
    scale = size / 240.0
    return f'  <g transform="translate({x} {y}) scale({scale:.4f})">{inner}</g>'


DOME = """    <radialGradient id="dome" cx="35%" cy="30%" r="80%">
      <stop offset="0%" stop-color="{a}"/>
      <stop offset="50%" stop-color="{b}"/>
      <stop offset="100%" stop-color="{c}"/>
    </radialGradient>
    <linearGradient id="rim" x1="0%" y1="0%" x2="100%" y2="100%">
      <stop offset="0%" stop-color="{r1}"/>
      <stop offset="55%" stop-color="{r2}"/>
      <stop offset="100%" stop-color="{r3}"/>
    </linearGradient>"""


def slot(dome, rim, outline, glow=False):
    g = ""
    if glow:
        g = """  <circle cx="90" cy="86" r="86" fill="url(#halo)"/>\n"""
    defs = DOME.format(a=dome[0], b=dome[1], c=dome[2], r1=rim[0], r2=rim[1], r3=rim[2])
    halo = """
    <radialGradient id="halo" cx="50%" cy="50%" r="50%">
      <stop offset="70%" stop-color="#fff3a0" stop-opacity="0.9"/>
      <stop offset="100%" stop-color="#ffd34a" stop-opacity="0"/>
    </radialGradient>""" if glow else ""
    return f"""  <defs>
{defs}{halo}
  </defs>
{g}  <ellipse cx="90" cy="170" rx="60" ry="8" fill="#000000" fill-opacity="0.25"/>
  <circle cx="90" cy="86" r="76" fill="url(#rim)" stroke="{outline}" stroke-width="5"/>
  <circle cx="90" cy="86" r="62" fill="url(#dome)" stroke="#17304f" stroke-width="4"/>
"""


def shine():
    return '  <ellipse cx="64" cy="52" rx="26" ry="12" fill="#ffffff" fill-opacity="0.3" transform="rotate(-35 64 52)"/>\n'


def buttons():
    blue = ("#6f9bd1", "#3c6aa6", "#22426f")
    gold = ("#ffe38a", "#d99a22", "#8f5a0a")
    lit = ("#fff6c4", "#ffd34a", "#c9860f")
    for item, shop in (("meteor", "item_meteor"), ("freeze", "item_freeze")):
        body = slot(blue, gold, "#6e4506") + icon(shop, "i", 38, 34, 104) + "\n" + shine()
        write(f"UI/items/button_{item}_normal", 180, 180, body, f"Item bar: the {item} button, ready.")
        body = slot(("#8fc0f0", "#4f86c9", "#2a5590"), lit, "#8a5a08", glow=True) + icon(shop, "i", 34, 30, 112)
        body += "\n" + shine()
        body += '  <circle cx="90" cy="86" r="76" fill="none" stroke="#fffbe0" stroke-width="4" stroke-dasharray="14 10"/>\n'
        write(f"UI/items/button_{item}_selected", 180, 180, body,
              f"Item bar: the {item} button, selected (a glowing gold rim, dashed like an aim).")
    grey = ("#9aa3ad", "#6b7480", "#434a54")
    rimg = ("#c9ced4", "#8e959e", "#5a6069")
    lock = """  <path d="M70 84 V70 Q70 50 90 50 Q110 50 110 70 V84" fill="none" stroke="#2b3038" stroke-width="14" stroke-linecap="round"/>
  <path d="M70 84 V70 Q70 50 90 50 Q110 50 110 70 V84" fill="none" stroke="#c9ced4" stroke-width="7" stroke-linecap="round"/>
  <rect x="60" y="82" width="60" height="46" rx="8" fill="#e0b43a" stroke="#7a5a10" stroke-width="4"/>
  <circle cx="90" cy="100" r="7" fill="#5a420c"/>
  <rect x="87" y="102" width="6" height="14" rx="2" fill="#5a420c"/>
"""
    write("UI/items/button_locked", 180, 180, slot(grey, rimg, "#3c4148") + lock + shine(),
          "Item bar: a locked or empty slot, greyed with a padlock.")
    bag = """  <defs>
    <radialGradient id="sack" cx="35%" cy="30%" r="80%">
      <stop offset="0%" stop-color="#e9c08a"/>
      <stop offset="60%" stop-color="#b7803f"/>
      <stop offset="100%" stop-color="#7a4f1f"/>
    </radialGradient>
  </defs>
  <path d="M30 40 Q48 28 66 40 L60 50 H36 Z" fill="#9a6a30" stroke="#4f3210" stroke-width="3" stroke-linejoin="round"/>
  <path d="M36 50 H60 Q84 64 80 80 Q76 92 48 92 Q20 92 16 80 Q12 64 36 50 Z" fill="url(#sack)" stroke="#4f3210" stroke-width="3.5" stroke-linejoin="round"/>
  <rect x="34" y="46" width="28" height="7" rx="3" fill="#d9452b" stroke="#7a1f10" stroke-width="2.5"/>
  <path d="M48 60 L52 70 L62 71 L54 77 L57 87 L48 81 L39 87 L42 77 L34 71 L44 70 Z" fill="#ffe27a" stroke="#a8730f" stroke-width="2" stroke-linejoin="round"/>
  <ellipse cx="32" cy="62" rx="8" ry="4" fill="#ffffff" fill-opacity="0.35" transform="rotate(-40 32 62)"/>
"""
    write("UI/items/icon_bag", 96, 96, bag, "The item bar's button: a sack of battle items with a star.")


def meteor():
    rock = """  <defs>
    <linearGradient id="fire" x1="0%" y1="100%" x2="0%" y2="0%">
      <stop offset="0%" stop-color="#fff1a8"/>
      <stop offset="40%" stop-color="#ff9a2e"/>
      <stop offset="100%" stop-color="#ff4a1a" stop-opacity="0"/>
    </linearGradient>
    <radialGradient id="rock" cx="35%" cy="30%" r="75%">
      <stop offset="0%" stop-color="#c98a5e"/>
      <stop offset="55%" stop-color="#7a4a30"/>
      <stop offset="100%" stop-color="#3e2316"/>
    </radialGradient>
  </defs>
  <path d="M20 8 Q40 0 60 8 L66 96 Q40 110 14 96 Z" fill="url(#fire)"/>
  <path d="M30 30 Q40 24 50 30 L54 100 Q40 108 26 100 Z" fill="#ffe27a" fill-opacity="0.6"/>
  <path d="M22 104 Q26 84 44 84 Q62 86 62 106 Q62 126 42 128 Q20 128 22 104 Z" fill="url(#rock)" stroke="#2a170e" stroke-width="4" stroke-linejoin="round"/>
  <circle cx="36" cy="110" r="5" fill="#3e2316" fill-opacity="0.6"/>
  <circle cx="50" cy="118" r="4" fill="#3e2316" fill-opacity="0.6"/>
  <path d="M30 96 Q38 90 48 92" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="4" stroke-linecap="round"/>
"""
    write("Items/meteor", 80, 136, rock, "A falling meteor, pointing straight down, its flame streaming up.", "0.5 0.78")
    marker = """  <circle cx="75" cy="75" r="66" fill="#ff7a2a" fill-opacity="0.14" stroke="#ff9a3a" stroke-width="5" stroke-dasharray="18 12"/>
  <circle cx="75" cy="75" r="30" fill="none" stroke="#ffcf5a" stroke-width="4"/>
  <path d="M75 30 V56 M75 94 V120 M30 75 H56 M94 75 H120" stroke="#fff0b0" stroke-width="5" stroke-linecap="round"/>
"""
    write("Items/meteor_marker", 150, 150, marker, "Where the meteors will fall: a dashed fiery ring with cross hairs.")
    for i in range(5):
        t = i / 4.0
        r = 40 + 80 * t
        op = 1.0 - 0.75 * t
        spikes = []
        for k in range(10):
            a = math.radians(k * 36 + 12 * i)
            r2 = r * (1.18 if k % 2 == 0 else 1.0)
            spikes.append(f"{120 + r2 * math.cos(a):.1f},{120 + r2 * math.sin(a):.1f}")
            a2 = math.radians(k * 36 + 18 + 12 * i)
            spikes.append(f"{120 + r * 0.75 * math.cos(a2):.1f},{120 + r * 0.75 * math.sin(a2):.1f}")
        body = f"""  <defs>
    <radialGradient id="blast" cx="50%" cy="50%" r="50%">
      <stop offset="0%" stop-color="#fffbe0"/>
      <stop offset="45%" stop-color="#ffc23a"/>
      <stop offset="80%" stop-color="#ff5a1f"/>
      <stop offset="100%" stop-color="#8a1e08" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <ellipse cx="120" cy="130" rx="{r * 0.9:.1f}" ry="{r * 0.45:.1f}" fill="#2a1208" fill-opacity="{0.35 * op + 0.1:.2f}"/>
  <polygon points="{' '.join(spikes)}" fill="url(#blast)" fill-opacity="{op:.2f}" stroke="#b8400f" stroke-opacity="{op * 0.8:.2f}" stroke-width="3" stroke-linejoin="round"/>
  <circle cx="{120 - r * 0.25:.1f}" cy="{120 - r * 0.25:.1f}" r="{r * 0.3:.1f}" fill="#ffffff" fill-opacity="{0.5 * op:.2f}"/>
"""
        write(f"Effects/meteor_blast_{i}", 240, 240, body, f"A meteor's blast, frame {i}: a fiery star spreading and fading.")
    body = """  <ellipse cx="120" cy="126" rx="80" ry="36" fill="#2a1208" fill-opacity="0.3"/>
  <ellipse cx="120" cy="124" rx="46" ry="20" fill="#1b0d06" fill-opacity="0.35"/>
  <circle cx="96" cy="118" r="5" fill="#ff8a2a" fill-opacity="0.7"/>
  <circle cx="142" cy="130" r="4" fill="#ff8a2a" fill-opacity="0.6"/>
"""
    write("Effects/meteor_blast_done", 240, 240, body, "A scorched crater left by a meteor, a few embers glowing.")


def freeze():
    crystal = """  <defs>
    <linearGradient id="ice" x1="0%" y1="0%" x2="100%" y2="100%">
      <stop offset="0%" stop-color="#ffffff"/>
      <stop offset="50%" stop-color="#9fe3ff"/>
      <stop offset="100%" stop-color="#3b8fd1"/>
    </linearGradient>
    <radialGradient id="aura" cx="50%" cy="50%" r="50%">
      <stop offset="0%" stop-color="#d9f6ff" stop-opacity="{a}"/>
      <stop offset="100%" stop-color="#7fd0ff" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <ellipse cx="75" cy="128" rx="36" ry="8" fill="#000000" fill-opacity="0.22"/>
  <circle cx="75" cy="70" r="{g}" fill="url(#aura)"/>
  <g stroke="#1f5f99" stroke-width="4" stroke-linejoin="round" fill="url(#ice)">
    <path d="M75 20 L87 70 L75 120 L63 70 Z" transform="rotate(60 75 70)"/>
    <path d="M75 20 L87 70 L75 120 L63 70 Z" transform="rotate(-60 75 70)"/>
    <path d="M75 20 L87 70 L75 120 L63 70 Z"/>
  </g>
  <circle cx="75" cy="70" r="9" fill="#ffffff" stroke="#1f5f99" stroke-width="3"/>
  <path d="M70 34 L66 60" stroke="#ffffff" stroke-opacity="0.7" stroke-width="4" stroke-linecap="round"/>
"""
    for i, (a, g) in enumerate(((0.7, 50), (0.95, 60))):
        # The dashed ring shows the area it will freeze (1.5 units around the crystal).
        ring = (f'  <circle cx="150" cy="150" r="146" fill="#bfeaff" fill-opacity="{0.08 + 0.06 * i:.2f}" '
                f'stroke="#e6f8ff" stroke-opacity="0.8" stroke-width="4" stroke-dasharray="16 12"/>\n')
        body = crystal.format(a=a, g=g)
        defs_end = body.index("</defs>") + len("</defs>")
        body = body[:defs_end] + "\n" + ring + '  <g transform="translate(75 80)">' + body[defs_end:] + "  </g>\n"
        write(f"Items/freeze_idle_{i}", 300, 300, body,
              f"The freeze under the finger, frame {i}: an ice crystal breathing cold inside the ring it will freeze.")
    for i in range(5):
        t = i / 4.0
        r = 60 + 88 * t
        op = 1.0 - 0.6 * t
        flakes = []
        for k in range(8):
            a = math.radians(k * 45 + 10 * i)
            x, y = 150 + r * 0.8 * math.cos(a), 150 + r * 0.8 * math.sin(a)
            flakes.append(f'  <path d="M{x - 8:.1f} {y:.1f} H{x + 8:.1f} M{x:.1f} {y - 8:.1f} V{y + 8:.1f}" '
                          f'stroke="#ffffff" stroke-opacity="{op:.2f}" stroke-width="3" stroke-linecap="round"/>')
        body = f"""  <defs>
    <radialGradient id="frost" cx="50%" cy="50%" r="50%">
      <stop offset="0%" stop-color="#ffffff" stop-opacity="{0.35 * op:.2f}"/>
      <stop offset="70%" stop-color="#a8e6ff" stop-opacity="{0.7 * op:.2f}"/>
      <stop offset="100%" stop-color="#5ab8f0" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <circle cx="150" cy="150" r="{r:.1f}" fill="url(#frost)"/>
  <circle cx="150" cy="150" r="{r * 0.92:.1f}" fill="none" stroke="#e6f8ff" stroke-opacity="{op:.2f}" stroke-width="5" stroke-dasharray="22 10"/>
  <path d="M150 {150 - 40 * (1 - t) - 14:.1f} L{162 - 6 * t:.1f} 150 L150 {150 + 40 * (1 - t) + 14:.1f} L{138 + 6 * t:.1f} 150 Z" fill="#c9f0ff" fill-opacity="{op:.2f}" stroke="#1f5f99" stroke-opacity="{op:.2f}" stroke-width="4" stroke-linejoin="round"/>
""" + "\n".join(flakes) + "\n"
        write(f"Items/freeze_go_{i}", 300, 300, body, f"The freeze going off, frame {i}: a ring of frost spreading over the field.")
    body = """  <circle cx="150" cy="150" r="140" fill="#bfeaff" fill-opacity="0.3" stroke="#e6f8ff" stroke-opacity="0.6" stroke-width="5" stroke-dasharray="22 10"/>
"""
    write("Items/freeze_frost", 300, 300, body, "The frost left on the field while the freeze lingers.")


if __name__ == "__main__":
    buttons()
    meteor()
    freeze()
