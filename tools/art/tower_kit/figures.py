"""The archer figures that stand on the archer towers.

Side view facing right, the feet at (0, 0), about 34 px tall. Each figure shoots in four frames:
aim with the string half drawn, full draw, release (the arrow gone), recover. The controller calls
the release on the third frame.
"""

import math

from .parts import darken, glow, lighten, outline_of, shine

FIG_W, FIG_H = 56, 52
FEET = (24, 46)  # where the feet stand in the figure's canvas

# aim angle in degrees (0: straight ahead, positive: downwards, as in the picture's y)
AIM = {'down': 32.0, 'up': -42.0}
SHOULDER = (1.2, -23.0)
ARM = 10.5

STYLES = {
    # the plain line: hood, cap with feather, steel cap and tabard
    'archer_0': dict(head='hood', hood='#4f8f3f', tunic='#8a5a34', trim='#c9a36a', bow='#8d5a2b', string='#efe6d0',
                     skin='#f0c8a0', legs='#5b4634'),
    'archer_1': dict(head='cap', hood='#3f7d3a', tunic='#4f8f3f', trim='#d8b66a', bow='#7c4a24', string='#efe6d0',
                     skin='#f0c8a0', legs='#5b4634', feather='#e8e2d2', cape='#2f6a33'),
    'archer_2': dict(head='helm', hood='#aab4bf', tunic='#3f8a46', trim='#f0c04a', bow='#6d3f1f', string='#f4ecd8',
                     skin='#eec29a', legs='#4c3c30', cape='#2c6b36'),
    # frost branch: pale cloaks, glowing ice bows
    'archer_frost_3': dict(head='hood', hood='#e4f1fa', tunic='#6fa9d6', trim='#d6f2ff', bow='#6fd3ff', string='#ffffff',
                           skin='#f0cfb0', legs='#3e5570', ice=True),
    'archer_frost_4': dict(head='crown', hood='#d6ecfb', tunic='#3f7fc0', trim='#bff0ff', bow='#8fe6ff', string='#ffffff',
                           skin='#f0cfb0', legs='#2f4668', ice=True, cape='#9fd0f0'),
    # volley branch: royal red and gold
    'archer_volley_3': dict(head='helm', hood='#b8c0ca', tunic='#b8393a', trim='#f0c04a', bow='#6d3f1f',
                            string='#f4ecd8', skin='#eec29a', legs='#4a3530', cape='#7e2428'),
    'archer_volley_4': dict(head='plume', hood='#e2c25a', tunic='#a3292f', trim='#ffd760', bow='#5a3218',
                            string='#fff4dc', skin='#eec29a', legs='#3e2c2a', cape='#6e1d24', plume='#e0463c'),
}


def polar(p, length, deg):
    r = math.radians(deg)
    return (p[0] + math.cos(r) * length, p[1] + math.sin(r) * length)


def draw_figure(pen, st, aim=None, draw=0.0, released=False, relax=0.0):
    """aim: None (at rest) or an angle; draw: 0..1 how far the string is pulled."""
    at_rest = aim is None
    ang = 62.0 if at_rest else aim * (1 - relax) + 40.0 * relax
    sx, sy = SHOULDER
    out = outline_of
    # cape and quiver behind the body
    if st.get('cape'):
        pen.path([('M', -3.5, -24.5), ('C', -8, -18, -9.5, -12, -9, -7), ('L', -4, -9), ('Z',)], st['cape'],
                 shade='lin', light=0.25, dark=0.3, sw=0.6)
    pen.path([('M', -8.5, -29), ('L', -4.5, -30.5), ('L', -1.5, -15), ('L', -5.5, -13.5), ('Z',)], '#7a4b2a',
             shade='lin', light=0.3, dark=0.3, sw=0.6)
    for dx, c in ((-7.6, '#f2ece0'), (-5.6, '#e05c4a'), (-3.8, '#f2ece0')):
        pen.path([('M', dx, -29.5), ('L', dx - 1.8, -34), ('L', dx + 1.4, -33.5), ('Z',)],
                 lighten(st['trim'], 0.2) if st.get('ice') and c != '#e05c4a' else c, shade=None, sw=0.45)
    # legs: back one in shadow, then the front one
    pen.capsule((-1.2, -13), (-4.0, -1.6), 2.5, 2.0, darken(st['legs'], 0.25), sw=0.6)
    pen.capsule((1.6, -13), (4.6, -1.6), 2.5, 2.0, st['legs'], sw=0.6)
    pen.ellipse(-3.2, -1.2, 3.4, 1.9, darken('#4a3020', 0.2), shade=None, sw=0.55)
    pen.ellipse(5.8, -1.2, 3.4, 1.9, '#4a3020', shade=None, sw=0.55)
    # the far (drawing) arm, behind the body when at rest
    bow_hand = polar((sx, sy), ARM, ang)
    pull = 3.0 + 7.5 * draw
    draw_hand = polar(bow_hand, -pull - 6.5, ang) if not at_rest else (-2.5, -15.5)
    if released:
        draw_hand = polar((sx - 1, sy - 1), -7.0, ang - 25)
    # tunic
    pen.path([('M', -4.6, -25), ('L', 4.4, -25), ('C', 5.8, -19, 6.6, -14, 7.0, -10.5), ('L', -6.4, -10.5),
              ('C', -6.2, -15, -5.6, -20, -4.6, -25), ('Z',)], st['tunic'], shade='lin', light=0.3, dark=0.28, sw=0.7)
    pen.line([(-6.2, -13.5), (6.8, -13.5)], darken(st['tunic'], 0.45), 1.1)
    pen.line([(-5.2, -24.2), (-0.2, -11.2)], st['trim'], 0.55, opacity=0.85)
    # head
    hx, hy = 1.3, -29.2
    pen.circle(hx, hy, 4.9, st['skin'], sw=0.6)
    pen.circle(hx + 3.0, hy - 0.3, 0.75, '#2a1c14', shade=None, stroke=None)
    head = st['head']
    if head in ('hood', 'crown'):
        pen.path([('M', hx - 6.0, hy + 2.8), ('C', hx - 7.2, hy - 5.5, hx - 1.5, hy - 9.8, hx + 4.5, hy - 6.4),
                  ('C', hx + 6.2, hy - 5.0, hx + 5.6, hy - 3.6, hx + 4.0, hy - 3.0),
                  ('C', hx + 0.5, hy - 4.6, hx - 2.2, hy - 1.5, hx - 1.6, hy + 3.8), ('Z',)], st['hood'],
                 shade='lin', light=0.3, dark=0.3, sw=0.65)
        if head == 'crown':
            for i, dx in enumerate((-2.6, 0.4, 3.2)):
                pen.path([('M', hx + dx - 1.3, hy - 6.8), ('L', hx + dx, hy - 11.5 + (i == 1) * -1.5),
                          ('L', hx + dx + 1.3, hy - 6.6), ('Z',)], '#bff0ff', shade=None, sw=0.5)
            glow(pen, hx + 0.4, hy - 9, 5.5, '#9fe8ff', opacity=0.5)
    elif head == 'cap':
        pen.path([('M', hx - 5.4, hy - 1.2), ('C', hx - 5.0, hy - 7.6, hx + 4.6, hy - 7.8, hx + 5.6, hy - 2.2),
                  ('L', hx + 8.0, hy - 1.6), ('L', hx + 4.6, hy - 0.4), ('Z',)], st['hood'], shade='lin', sw=0.65)
        pen.path([('M', hx - 3.0, hy - 5.0), ('C', hx - 7.5, hy - 9.5, hx - 10.5, hy - 9.0, hx - 12.0, hy - 7.5),
                  ('C', hx - 8.5, hy - 6.8, hx - 6.0, hy - 5.2, hx - 3.0, hy - 3.6), ('Z',)], st['feather'],
                 shade=None, sw=0.5)
    else:  # helm, plume: a round steel cap with a nasal
        pen.path([('M', hx - 5.4, hy - 0.6), ('C', hx - 5.6, hy - 8.2, hx + 5.4, hy - 8.4, hx + 5.6, hy - 0.8),
                  ('Z',)], st['hood'], shade='rad', light=0.45, dark=0.25, sw=0.65)
        pen.line([(hx - 5.6, hy - 0.7), (hx + 5.8, hy - 0.9)], darken(st['hood'], 0.35), 1.0)
        pen.line([(hx + 3.6, hy - 1.0), (hx + 3.6, hy + 2.0)], darken(st['hood'], 0.2), 0.9)
        if head == 'plume':
            pen.path([('M', hx - 0.5, hy - 7.0), ('C', hx - 3.0, hy - 13.0, hx - 9.5, hy - 12.0, hx - 11.0, hy - 6.0),
                      ('C', hx - 8.0, hy - 8.5, hx - 4.0, hy - 8.5, hx - 0.5, hy - 5.5), ('Z',)], st['plume'],
                     shade='lin', sw=0.55)
    # bow and string
    bow_col = st['bow']
    perp = ang - 90
    top = polar(bow_hand, 10.5, perp)
    bot = polar(bow_hand, -10.5, perp)
    if at_rest:
        top = (bow_hand[0] + 1.5, bow_hand[1] - 10.5)
        bot = (bow_hand[0] + 1.5, bow_hand[1] + 10.0)
        belly = (bow_hand[0] + 6.5, bow_hand[1])
        ctrl1 = (belly[0], top[1] + 2)
        ctrl2 = (belly[0], bot[1] - 2)
    else:
        bend = 5.0 + 2.0 * draw
        ctrl1 = polar(polar(bow_hand, 7.5, perp), bend, ang)
        ctrl2 = polar(polar(bow_hand, -7.5, perp), bend, ang)
    if st.get('ice'):
        glow(pen, bow_hand[0] + 2, bow_hand[1], 10, '#8fe6ff', opacity=0.45)
    string_mid = draw_hand if (not at_rest and not released) else ((top[0] + bot[0]) / 2 - 0.4,
                                                                    (top[1] + bot[1]) / 2)
    pen.line([top, string_mid, bot], st['string'], 0.5)
    pen.path([('M',) + top, ('C',) + ctrl1 + ctrl2 + bot], None, stroke=out(bow_col), sw=1.8, closed=False)
    pen.path([('M',) + top, ('C',) + ctrl1 + ctrl2 + bot], None, stroke=lighten(bow_col, 0.1), sw=1.0, closed=False)
    # the arrow on the string
    if not at_rest and not released:
        tip = polar(draw_hand, 19.5, ang)
        pen.line([draw_hand, tip], '#3a2414', 1.3)
        pen.line([draw_hand, tip], '#b07a44', 0.6)
        head_c = '#bff4ff' if st.get('ice') else '#cfd6dc'
        l, r = polar(tip, -3.6, ang + 28), polar(tip, -3.6, ang - 28)
        pen.poly([polar(tip, 1.2, ang), l, r], head_c, shade=None, sw=0.45)
        if st.get('ice'):
            glow(pen, tip[0], tip[1], 4.5, '#9fe8ff', opacity=0.7)
        f1, f2 = polar(draw_hand, 2.0, ang + 150), polar(draw_hand, 2.0, ang - 150)
        pen.line([draw_hand, f1], '#e8e2d2', 0.7)
        pen.line([draw_hand, f2], '#e8e2d2', 0.7)
    if released:
        for i in (-1, 0, 1):
            a = polar(bow_hand, 4 + 2 * abs(i), ang + i * 30)
            b = polar(a, 4.5, ang)
            pen.line([a, b], '#ffffff', 0.5, opacity=0.8)
    # arms over the body: the drawing arm, then the bow arm
    sh2 = (sx - 1.8, sy + 0.8)
    pen.capsule(sh2, draw_hand, 1.9, 1.5, st['tunic'], sw=0.55)
    pen.circle(draw_hand[0], draw_hand[1], 1.6, st['skin'], shade=None, sw=0.45)
    pen.capsule((sx, sy), bow_hand, 2.0, 1.6, lighten(st['tunic'], 0.08), sw=0.55)
    pen.circle(bow_hand[0], bow_hand[1], 1.7, st['skin'], shade=None, sw=0.45)
    shine(pen, hx - 1.6, hy - 2.0, 1.6, 1.0, opacity=0.35)


def pose_frames(direction):
    """The four shooting frames: (aim, draw, released, relax)."""
    a = AIM[direction]
    return [(a, 0.45, False, 0.0), (a, 1.0, False, 0.0), (a, 0.0, True, 0.0), (a, 0.0, False, 0.45)]
