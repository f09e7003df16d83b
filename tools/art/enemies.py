#!/usr/bin/env python3
"""Writes the enemies' sprite frames and their animation controllers.

    tools/art/enemies.py            # everything, into assets/
    tools/art/enemies.py --only 3   # one kind (while drawing it)

Frames go to assets/Sprites/Enemies/enemy_N_<state>_<k>.svg, the sprites "Enemies/enemy_N_<state>_<k>"
that the controllers assets/Animations/enemy_N.json list.

Pivot (the point on the unit's position): ground units stand on it, at the middle of their shadow
(data-pivot on the root); a flyer's pivot is the middle of its body (the picture's centre), its
shadow drawn well below. 100 px of art is one world unit.
"""

import argparse
import json
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from enemy_kit import kinds_boss, kinds_ground, kinds_large, kinds_fly, kinds_small  # noqa: E402
from enemy_kit.extras import write_extras, write_heal  # noqa: E402
from enemy_kit.parts import Ctx, puff, shadow, sparkle  # noqa: E402
from enemy_kit.pen import Pen, mat_mul, rotate, scale, translate  # noqa: E402

HEIGHT = {'small': 50, 'normal': 70, 'large': 100, 'boss': 140}
STROKE_PX = {'small': 1.3, 'normal': 1.6, 'large': 2.0, 'boss': 2.4}
WALK_SECONDS = {'small': 0.45, 'normal': 0.5, 'large': 0.6, 'boss': 0.7}
DEATH_SECONDS = 0.6
WALK_FRAMES = 4
DEATH_FRAMES = 5
DIRECTIONS = ('right', 'left', 'up', 'down')
VIEW = {'right': 'side', 'left': 'side', 'up': 'back', 'down': 'front'}


def all_kinds():
    found = []
    for module in (kinds_small, kinds_ground, kinds_large, kinds_fly, kinds_boss):
        for value in vars(module).values():
            if isinstance(value, type) and getattr(value, 'id', -1) >= 0 and value.__module__ == module.__name__:
                found.append(value())
    found.sort(key=lambda k: k.id)
    return found


GROUND_BELOW = 0.2  # canvas below a walker's feet, in figure heights (its shadow, its fall)
FLYER_TALL = 1.6


def even(v):
    return int(round(v / 2.0)) * 2


def layout(kind):
    """Canvas size, figure height and where the local origin (the feet line) sits, in px."""
    h = HEIGHT[kind.size]
    w = even(h * kind.width)
    if kind.fly:
        hh = even(h * FLYER_TALL)
        return w, hh, h, hh / 2.0 - kind.body_y * h / 100.0
    hh = even(h * (kind.headroom + GROUND_BELOW))
    return w, hh, h, h * kind.headroom


def new_pen(kind, mirrored):
    w, hh, h, feet = layout(kind)
    pen = Pen(w, hh, STROKE_PX[kind.size] / (h / 100.0))
    if not kind.fly:
        pen.pivot = (0.5, feet / hh)
    base = mat_mul(translate(w / 2.0, feet), scale(h / 100.0))
    if mirrored:
        base = mat_mul(scale(-1, 1, about=(w / 2.0, 0)), base)
    pen.push(base)
    return pen


def ground_shadow(pen, kind, fade=1.0, shrink=1.0):
    y = kind.hover if kind.fly else 0.0
    pen.push(alpha=fade)
    shadow(pen, 0, y, kind.shadow_rx * shrink, kind.fly)
    pen.pop()


def walk_frame(kind, direction, k):
    pen = new_pen(kind, direction == 'left')
    ground_shadow(pen, kind)
    kind.draw(pen, Ctx(VIEW[direction], phase=k / WALK_FRAMES))
    return pen.svg()


# Death poses, per frame: how the body turns, sinks, squashes and fades, and how big the poof is.
def death_pose(kind, k):
    """The body gives way over the first frames; by the last only the thinning poof is left, so the
    held frame shows no half-transparent body (nanosvg fades shape by shape, not as a whole)."""
    t = k / (DEATH_FRAMES - 1)
    by = kind.body_y
    alpha = [1, 1, 1, 0.7, 0][k]
    if kind.death == 'topple':
        angle = [-10, 28, 68, 86, 88][k]
        # tips forward about a point a little above the feet so the body ends lying on the ground
        lie = getattr(kind, 'lie_y', -12.0)
        return dict(m=mat_mul(translate(-36 * t, 0), rotate(angle, about=(0, lie))), alpha=alpha,
                    poof=[0, 0, 0.3, 0.6, 1.0][k], t=t, poof_at=(4, -16))
    if kind.death == 'squash':
        sy = [0.9, 0.72, 0.52, 0.4, 0.3][k]
        sx = [1.06, 1.1, 1.14, 1.16, 1.16][k]
        return dict(m=scale(sx, sy), alpha=alpha, poof=[0, 0.1, 0.35, 0.65, 1.0][k], t=t,
                    poof_at=(0, by * 0.4))
    if kind.death == 'fall':
        angle = [-14, 30, 80, 110, 120][k]
        drop = [0, 10, 26, 36, 38][k]
        return dict(m=mat_mul(translate(6 * t, drop), rotate(angle, about=(0, by))), alpha=alpha,
                    poof=[0, 0, 0.25, 0.6, 1.0][k], t=t, poof_at=(10, kind.hover - 10))
    # fade: shrinks into its own sparkles
    s = [1.0, 0.86, 0.64, 0.4, 0.2][k]
    return dict(m=scale(s, s, about=(0, by)), alpha=[1, 1, 0.9, 0.7, 0][k], poof=[0, 0.2, 0.45, 0.7, 1.0][k],
                t=t, poof_at=(0, by))


def motes(pen, x, y, r, t, col, seed):
    """Sparkles drifting up and apart: what is left of a spirit."""
    for i in range(8):
        a = 2 * math.pi * i / 8 + seed
        d = r * (0.3 + 0.8 * t) * (0.7 + 0.3 * ((i * 7 + seed) % 3) / 2)
        sparkle(pen, x + math.cos(a) * d, y + math.sin(a) * d * 0.8 - 14 * t, 5 * (1.1 - t) + 1.5, col,
                opacity=1.0 - 0.75 * t)


def death_frame(kind, direction, k):
    pen = new_pen(kind, direction == 'left')
    pose = death_pose(kind, k)
    ground_shadow(pen, kind, fade=max(0.0, 1.0 - pose['t'] * 0.85))
    if pose['alpha'] > 0:
        pen.push(pose['m'], alpha=pose['alpha'])
        kind.draw(pen, Ctx('side', phase=0.0, ko=k >= 1, dying=pose['t']))
        pen.pop()
    if pose['poof'] > 0:
        px, py = pose['poof_at']
        col = getattr(kind, 'poof_colour', '#ebe6dc')
        r = 18 if kind.size != 'small' else 22
        if kind.death == 'fade':
            motes(pen, px, py, r * 1.4, pose['poof'], col, kind.id)
        else:
            puff(pen, px, py, r, pose['poof'], col=col, seed=kind.id)
    return pen.svg()


def skill_frames(kind):
    """Boss skills: {state: [svg, ...]} for the extra states each boss declares."""
    out = {}
    for state, skill in getattr(kind, 'skills', {}).items():
        frames = []
        for k in range(skill['frames']):
            direction = skill['direction']
            pen = new_pen(kind, direction == 'left')
            ground_shadow(pen, kind)
            t = k / (skill['frames'] - 1)
            kind.draw(pen, Ctx(VIEW[direction], phase=0.0, **{skill['pose']: t}))
            frames.append(pen.svg())
        out[state] = frames
    return out


def sprite_name(kind, state, k):
    return 'Enemies/enemy_%d_%s_%d' % (kind.id, state, k)


def controller(kind):
    states = []
    death_block = {t: None for t in ('move_up', 'move_right', 'move_down', 'move_left')}
    for trigger in getattr(kind, 'skill_triggers', ()):
        death_block[trigger] = None
    walk = WALK_SECONDS[kind.size]
    for d in DIRECTIONS:
        state = {'name': 'move_' + d,
                 'frames': [sprite_name(kind, 'move_' + d, k) for k in range(WALK_FRAMES)],
                 'length': walk, 'loop': True}
        per_state = getattr(kind, 'walk_state_triggers', lambda d: None)(d)
        if per_state:
            state['triggers'] = per_state
        states.append(state)
    for d in ('right', 'left'):
        states.append({'name': 'die_' + d,
                       'frames': [sprite_name(kind, 'die_' + d, k) for k in range(DEATH_FRAMES)],
                       'length': DEATH_SECONDS, 'loop': False,
                       'triggers': dict(death_block, die_right=None, die_left=None)})
    for state, skill in getattr(kind, 'skills', {}).items():
        s = {'name': state, 'frames': [sprite_name(kind, state, k) for k in range(skill['frames'])],
             'length': skill['length'], 'loop': False}
        if skill.get('next'):
            s['next'] = skill['next']
        if skill.get('events'):
            s['events'] = [{'time': round(t, 3), 'call': call} for t, call in skill['events']]
        states.append(s)
    triggers = {t: 'move_' + t[5:] for t in ('move_up', 'move_right', 'move_down', 'move_left')}
    triggers.update({'die_right': 'die_right', 'die_left': 'die_left'})
    triggers.update(getattr(kind, 'controller_triggers', {}))
    return {'default': 'move_down', 'states': states, 'triggers': triggers}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)


def build_kind(kind, assets):
    folder = os.path.join(assets, 'Sprites', 'Enemies')
    prefix = 'enemy_%d_' % kind.id
    if os.path.isdir(folder):
        for old in os.listdir(folder):
            if old.startswith(prefix) and old.endswith('.svg'):
                os.remove(os.path.join(folder, old))

    def put(state, k, svg):
        write(os.path.join(folder, '%s%s_%d.svg' % (prefix, state, k)), svg)

    for d in DIRECTIONS:
        for k in range(WALK_FRAMES):
            put('move_' + d, k, walk_frame(kind, d, k))
    for d in ('right', 'left'):
        for k in range(DEATH_FRAMES):
            put('die_' + d, k, death_frame(kind, d, k))
    for state, frames in skill_frames(kind).items():
        for k, svg in enumerate(frames):
            put(state, k, svg)
    write(os.path.join(assets, 'Animations', 'enemy_%d.json' % kind.id),
          json.dumps(controller(kind), indent=1) + '\n')
    if getattr(kind, 'heal_effect', False):
        write_heal(assets)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--only', type=int, action='append', help='enemy id (repeatable)')
    ap.add_argument('--assets', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                                     'assets'))
    args = ap.parse_args()
    assets = os.path.normpath(args.assets)
    kinds = all_kinds()
    ids = sorted(k.id for k in kinds)
    if not args.only and ids != list(range(23)):
        sys.exit('kinds drawn: %s (23 expected)' % ids)
    for kind in kinds:
        if args.only and kind.id not in args.only:
            continue
        build_kind(kind, assets)
    write_extras(assets)
    if not args.only:
        print('wrote %d kinds' % len(kinds))


if __name__ == '__main__':
    main()
