"""What each tower's animation controller plays, and the operation its release frame calls.

A state is (name, poses, length in seconds, loop, next state, events[, triggers]); an event is
(frame, call) with the frame counted from 0, or ('end', call) for the very end of the state; the
optional triggers are the state's own (a trigger to None is ignored while the state plays).
"""

from .figures import pose_frames

REGULAR_LINE = [(0, 0), (1, 0), (2, 0), (3, 0), (4, 0), (3, 1), (4, 1)]  # (level, branch) by table row

ATTACK = [{'shot': 0}, {'shot': 1}, {'shot': 2}]


def row_of(level, branch):
    return REGULAR_LINE.index((level, branch))


def tower_states(identity):
    k, level, branch = identity
    if level == 5:
        return main_states(k)
    row = row_of(level, branch)
    if k == 0:
        # the figures shoot; the tower itself only stands
        return [('idle', [{}], 1.0, True, None, [])]
    if k == 1:
        call = 'OnAttack3' if row >= 5 else 'OnAttack2'  # oil jar, else the slowing spray
        return [('idle', [{}], 1.0, True, None, []),
                ('attack', ATTACK, 0.36, False, 'idle', [(1, call)])]
    if k == 2:
        idle = ('idle', [{'pulse': 0}, {'pulse': 1}], 0.8, True, None, [])
        if row >= 5:
            # The beam: the tower replays "attack" every frame of its wind-up, so the strike call sits
            # on the state's first instant; "stop" ends the beam at its very end.
            return [idle,
                    ('attack', [{'shot': 0}, {'shot': 1}], 0.16, False, 'beam', [(0, 'OnAttack')]),
                    ('beam', [{'beam': 0}, {'beam': 1}], 0.2, True, None, []),
                    ('stop', [{'shot': 2}, {'pulse': 0}], 0.2, False, 'idle', [('end', 'StopAttack')])]
        return [idle, ('attack', ATTACK, 0.36, False, 'idle', [(1, 'OnAttack')])]
    call = {0: 'OnAttack', 1: 'OnAttack', 2: 'OnAttack', 3: 'OnAttack2', 4: 'OnAttack2'}.get(row, 'OnAttack3')
    idle_poses = [{}]
    if row == 6:
        idle_poses = [{'wave': 0.0, 'gear': 0.0}, {'wave': 0.33, 'gear': 12.0}, {'wave': 0.66, 'gear': 24.0}]
    return [('idle', idle_poses, 0.9 if len(idle_poses) > 1 else 1.0, True, None, []),
            ('attack', ATTACK, 0.4, False, 'idle', [(1, call)])]


def main_states(k):
    """The main towers: idle, "init" when a build completes, attack, and for the thunder and phoenix
    towers "skill" when the discharge or the phoenix strike is used. A seventh element gives a
    state's own triggers: None there lets the skill play out over the shots fired meanwhile."""
    hold = {'attack': None}
    if k == 0:  # phoenix: the fire bowl flickers; the shot needs no animation of the tower
        return [('idle', [{'flame': 0.0}, {'flame': 0.33}, {'flame': 0.66}], 0.45, True, None, []),
                ('init', [{'kindle': 0.0}, {'kindle': 0.3, 'flame': 0.2}, {'kindle': 0.6, 'flame': 0.5},
                          {'kindle': 0.85, 'flame': 0.8}], 0.6, False, 'idle', []),
                ('attack', [{'shot': 1, 'flame': 0.2}, {'shot': 2, 'flame': 0.5}], 0.2, False, 'idle', []),
                ('skill', [{'blaze': 0.45, 'flame': 0.1}, {'blaze': 1.0, 'flame': 0.4}, {'blaze': 0.9, 'flame': 0.7},
                           {'blaze': 0.6, 'flame': 0.95}, {'blaze': 0.3, 'flame': 0.25}], 0.8, False, 'idle', [], hold)]
    if k == 1:  # alchemy: the volley leaves at the release frame; the still holds the brew in force
        venom = [('idle', [{'pulse': 0.0}, {'pulse': 0.5}], 0.8, True, None, []),
                 ('init', [{'fill': 0.1}, {'fill': 0.4, 'pulse': 0.25}, {'fill': 0.7, 'pulse': 0.5}],
                  0.5, False, 'idle', []),
                 ('attack', ATTACK, 0.4, False, 'idle', [(1, 'OnAttack')])]
        frost = [('idle_frozen', [{'pulse': 0.0, 'mode': 1}, {'pulse': 0.5, 'mode': 1}], 0.8, True, None, [],
                  {'attack': 'attack_frozen'}),
                 ('attack_frozen', [dict(p, mode=1) for p in ATTACK], 0.4, False, 'idle_frozen', [(1, 'OnAttack')],
                  {'attack': 'attack_frozen'})]
        return venom + frost
    if k == 2:  # thunder: the bolts are drawn by the tower itself; the rods only crackle
        return [('idle', [{'pulse': 0.0}, {'pulse': 1.0}], 0.6, True, None, []),
                ('init', [{'wake': 0.0}, {'wake': 0.35}, {'wake': 0.7}, {'wake': 0.95}], 0.6, False, 'idle', []),
                ('attack', [{'shot': 1}, {'shot': 2}], 0.2, False, 'idle', []),
                ('skill', [{'surge': 0.3}, {'surge': 0.7}, {'surge': 1.0}, {'surge': 0.75}, {'surge': 0.4}], 0.6,
                 False, 'idle', [], hold)]
    # autobot: wakes up once built, then launches a bot at the release frame; the bot waiting in
    # the chute is the one of the mode in force (mine bot first)
    gears = [{'gear': 0.0}, {'gear': 0.33}, {'gear': 0.66}]
    states = [('idle', gears, 0.6, True, None, []),
              ('init', [{'unfold': 0.0}, {'unfold': 0.45}, {'unfold': 0.85}], 0.45, False, 'idle', []),
              ('attack', ATTACK, 0.4, False, 'idle', [(1, 'OnAttack')])]
    for mode, name in ((1, 'octo'), (2, 'trap'), (3, 'sentinel')):
        idle, attack = 'idle_' + name, 'attack_' + name
        states += [(idle, [dict(p, mode=mode) for p in gears], 0.6, True, None, [], {'attack': attack}),
                   (attack, [dict(p, mode=mode) for p in ATTACK], 0.4, False, idle, [(1, 'OnAttack')],
                    {'attack': attack})]
    return states


def tower_triggers(identity):
    k, level, branch = identity
    if level == 5:
        return {'init': 'init', 'attack': 'attack', 'skill': 'skill'} if k in (0, 2) else {'init': 'init',
                                                                                         'attack': 'attack'}
    if k == 0:
        return {}
    return {'attack': 'attack'}


FIGURE_LENGTH = 0.36  # seconds; the release (frame 2 of 4) comes at half of it


def figure_states():
    states = [('idle', [None], 1.0, True, None, [])]
    for direction, call in (('down', 'FireDown'), ('up', 'FireUp')):
        states.append(('fire_' + direction, pose_frames(direction), FIGURE_LENGTH, False, 'idle', [(2, call)]))
    return states


FIGURE_TRIGGERS = {'fire down': 'fire_down', 'fire up': 'fire_up'}
