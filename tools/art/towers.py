#!/usr/bin/env python3
"""Writes the art of the towers and the build flow, and the towers' animation controllers.

    tools/art/towers.py              # everything, into assets/
    tools/art/towers.py --assets DIR # somewhere else (to look at it before committing)

Sprites (assets/Sprites/…, names without .svg):
  Towers/tower_K_L_B            every tower identity, standing still (the idle frame)
  Towers/tower_K_L_B_<state>_N  its other frames; controllers Animations/tower_K_L_B.json
  Towers/archer_<style>_<state>_N   the archer figures; controllers Animations/archer_<style>.json
  menu/…                        the radial menu: frame, ring, icons, tags, board, stat pictures
  points/…                      build pads, work effects, progress bar, range circle;
                                controllers Animations/point_regular, point_main, point_effect
  Bullets/…                     projectiles, the autobot's bots and the spike trap;
                                controllers Animations/mine_bot, driller, spike_trap, sentinel
  Towers/phoenix_…, flag_…      the phoenix and the rally flag; controllers phoenix, flag

100 px of art is one world unit. Towers and figures stand on their pivot (data-pivot: the middle
of the shadow, at the foot); pads pivot on the middle of their top, icons and bullets on the centre.
See docs/art-towers.md.
"""

import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from enemy_kit.pen import translate  # noqa: E402
from tower_kit import anims, archer, artillery, bots, bullets, icons, lightning, liquid, mains, menu, points  # noqa: E402
from tower_kit.figures import FEET, FIG_H, FIG_W, STYLES, draw_figure  # noqa: E402
from tower_kit.frame import tower_pen  # noqa: E402
from tower_kit.ink import TPen  # noqa: E402

KINDS = {0: archer, 1: liquid, 2: lightning, 3: artillery}


def identities():
    for k in range(4):
        for level, branch in anims.REGULAR_LINE:
            yield (k, level, branch)
    for k in range(4):
        yield (k, 5, 1)


def tower_svg(identity, pose):
    main = identity[1] == 5
    pen = tower_pen(main)
    (mains if main else KINDS[identity[0]]).draw(pen, identity, pose)
    return pen.svg()


def frame_name(base, state, i):
    # the first idle frame is the still picture the tower shows before any animation runs
    return base if state == 'idle' and i == 0 else '%s_%s_%d' % (base, state, i)


def controller(states, triggers, name_of):
    out = []
    for name, poses, length, loop, nxt, events, *own in states:
        s = {'name': name, 'frames': [name_of(name, i) for i in range(len(poses))], 'length': length}
        if loop:
            s['loop'] = True
        if nxt:
            s['next'] = nxt
        if events:
            s['events'] = [{'time': length, 'call': call} if f == 'end' else {'frame': f, 'call': call}
                           for f, call in events]
        if own:
            s['triggers'] = own[0]
        out.append(s)
    data = {'default': states[0][0], 'states': out}
    if triggers:
        data['triggers'] = triggers
    return data


class Writer:
    def __init__(self, assets):
        self.assets = assets
        self.count = 0

    def sprite(self, name, svg):
        path = os.path.join(self.assets, 'Sprites', name + '.svg')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(svg)
        self.count += 1

    def anim(self, name, data):
        path = os.path.join(self.assets, 'Animations', name + '.json')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(json.dumps(data, indent=1) + '\n')


def write_towers(w):
    for ident in identities():
        base = 'Towers/tower_%d_%d_%d' % ident
        states = anims.tower_states(ident)
        for name, poses, *_ in states:
            for i, pose in enumerate(poses):
                w.sprite(frame_name(base, name, i), tower_svg(ident, pose))
        w.anim('tower_%d_%d_%d' % ident,
               controller(states, anims.tower_triggers(ident), lambda s, i, b=base: frame_name(b, s, i)))
        w.sprite('menu/icon_%d_%d_%d' % ident, icons.tower_icon(ident))
        w.sprite('menu/icon_%d_%d_%d_poor' % ident, icons.tower_icon(ident, poor=True))


def figure_svg(style, pose):
    pen = TPen(FIG_W, FIG_H, 1.2)
    pen.pivot = (FEET[0] / FIG_W, FEET[1] / FIG_H)
    pen.push(translate(*FEET))
    if pose is None:
        draw_figure(pen, STYLES[style])
    else:
        aim, draw, released, relax = pose
        draw_figure(pen, STYLES[style], aim, draw, released, relax)
    return pen.svg()


def write_figures(w):
    states = anims.figure_states()
    for style in STYLES:
        for name, poses, *_ in states:
            for i, pose in enumerate(poses):
                w.sprite('Towers/%s_%s_%d' % (style, name, i), figure_svg(style, pose))
        w.anim(style, controller(states, anims.FIGURE_TRIGGERS,
                                 lambda s, i, st=style: 'Towers/%s_%s_%d' % (st, s, i)))


def write_menu(w):
    pen = menu.new(140)
    menu.button(pen, 70, 70, 64)
    w.sprite('menu/button', pen.svg())
    pen = menu.new(300)
    menu.ring(pen, 150, 146, 96)
    w.sprite('menu/ring', pen.svg())
    pen = menu.new(580, 350)
    menu.board(pen, 580, 350)
    w.sprite('menu/board', pen.svg())
    pen = menu.new(124, 48)
    menu.price_tag(pen, 124, 48)
    w.sprite('menu/price_tag', pen.svg())
    pen = menu.new(36, 36, 1.4)
    menu.coin(pen, 18, 18, 16)
    w.sprite('menu/coin', pen.svg())
    w.sprite('menu/lock', icons.lock_picture())
    w.sprite('menu/confirm', icons.confirm_picture())
    w.sprite('menu/confirm_main', icons.confirm_picture(main=True))
    w.sprite('menu/sell', icons.sell_picture())
    w.sprite('menu/upgrade', icons.upgrade_icon())
    w.sprite('menu/upgrade_poor', icons.upgrade_icon(poor=True))
    for b in (0, 1):
        w.sprite('menu/upgrade_%d' % b, icons.upgrade_icon(b))
        w.sprite('menu/upgrade_%d_poor' % b, icons.upgrade_icon(b, poor=True))
    for stat in ('damage', 'range', 'speed', 'duration'):
        w.sprite('menu/stat_' + stat, menu.stat_icon(stat))
    names = [n for modes in icons.MODES.values() for n in modes] + list(icons.SWITCH_OFF.values())
    for n in names:
        w.sprite('menu/mode_' + n, icons.mode_picture(n))
        w.sprite('menu/mode_%s_active' % n, icons.mode_picture(n, active=True))


def write_points(w):
    for main, ctl, prefix in ((False, 'point_regular', 'points/pad'), (True, 'point_main', 'points/main_pad')):
        w.sprite(prefix + '_idle_0', points.pad(main, 'idle', 0.0))
        w.sprite(prefix + '_idle_1', points.pad(main, 'idle', 1.0))
        w.sprite(prefix + '_build', points.pad(main, 'build'))
        w.anim(ctl, {'default': 'idle', 'states': [
            {'name': 'idle', 'frames': [prefix + '_idle_0', prefix + '_idle_0', prefix + '_idle_0', prefix + '_idle_1'],
             'length': 2.4, 'loop': True},
            {'name': 'build', 'frames': [prefix + '_build'], 'length': 1, 'loop': True}]})
    for k in range(4):
        w.sprite('points/fx_build_%d' % k, points.build_frame(k))
        w.sprite('points/fx_upgrade_%d' % k, points.upgrade_frame(k))
    w.anim('point_effect', {'default': 'build_tower', 'states': [
        {'name': 'build_tower', 'frames': ['points/fx_build_%d' % k for k in range(4)], 'length': 0.5, 'loop': True},
        {'name': 'upgrade', 'frames': ['points/fx_upgrade_%d' % k for k in range(4)], 'length': 0.8, 'loop': True}]})
    w.sprite('points/progress_frame', points.progress_frame())
    w.sprite('points/progress_fill', points.progress_fill())
    w.sprite('points/range_circle', points.range_circle())


def write_bullets(w):
    for name, make in bullets.ALL.items():
        w.sprite('Bullets/' + name, make())


def write_bots(w):
    for name, make in bots.SPRITES.items():
        w.sprite(name, make())
    for name in bots.CONTROLLERS:
        w.anim(name, bots.controller(name))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--assets', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                                     'assets'))
    args = ap.parse_args()
    w = Writer(os.path.normpath(args.assets))
    write_towers(w)
    write_figures(w)
    write_menu(w)
    write_points(w)
    write_bullets(w)
    write_bots(w)
    print('wrote %d sprites' % w.count)


if __name__ == '__main__':
    main()
