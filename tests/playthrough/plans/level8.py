"""level8 from the start through its portal."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level8', """\
# level8 from the start through its portal: past the fire vent while it is out, a ride on the rock
# ferry over the acid basin (taking the orb over it), through the laser gate while it only blinks,
# the drop creature, the tentacle lurker (its tentacles first, till it stands on the ground), the
# orb slime, the lift up to the ledge's orb, between the two vents of the acid pool, the second
# gate, the orb grunt (the seventh orb opens the portal), and a run past the last
# lurker. No heart is lost.
# Written by plans/level8.py.
""")


def obj(s, name):
    for o in s.d['objects']:
        if o['name'] == name:
            return o
    return None


def until(cond, limit=600, step=2):
    for _ in range(limit // step):
        if cond(b.state()):
            return
        b.wait(step)
    raise RuntimeError(f'waited in vain at {b.t}')


def past_vent(name, x_to):
    """Waits for the jet to go out, then runs past it."""
    until(lambda s: obj(s, name)['components']['WaterFire']['IsSR'])
    until(lambda s: not obj(s, name)['components']['WaterFire']['IsSR'])
    b.go(x_to, fight=False)


def through_gate(name, x_to):
    """Waits for the beams to stop burning, then runs through while they only blink."""
    def burning(s):
        return obj(s, 'Laze' if False else name) and any(
            o['path'] == f'{name}/Laze' and o['components']['Laze']['IsTakeDamage'] for o in s.d['objects'])
    until(burning)
    until(lambda s: not burning(s))
    b.go(x_to, fight=False)


def lurker_down(name_x, limit=3000):
    """Strikes the tentacles that rise about her, one blow at a time (no lunge), until
    the lurker near `name_x` stands on the ground; then fights it."""
    t0 = b.t
    while b.t - t0 < limit:
        s = b.state()
        if s.dead:
            raise RuntimeError(f'dead at {b.t} x {s.px:.2f}')
        lurker = next((e for e in s.enemies if e.name == 'Lurker' and abs(e.x - name_x) < 1), None)
        if lurker is None or lurker.y < -2.93:
            return b.fight(radius=4)
        if s.use_attack != 0 or not s.grounded or s.pstate == 'Hit':
            b.release_all(); b.wait(3); continue
        arms = [e for e in s.enemies if e.name == 'Tentacle(Clone)' and abs(e.x - s.px) < 3.5]
        if not arms and not name_x - 6.5 < s.px < name_x - 1:
            b.go(name_x - 4, fight=False); continue  # back over the lurker's ground, for more to rise
        if not arms:
            b.wait(4); continue
        e = min(arms, key=lambda e: abs(e.x - s.px))
        dx = e.x - s.px
        d = 1 if dx > 0 else -1
        if abs(dx) < 0.8:
            # one right under her: a step off it, away from the lurker
            k = 'A' if name_x > s.px else 'D'
            b.down(k); b.wait(7); b.up(k); continue
        if s.facing != d:
            b.face(d); continue
        if abs(dx) > 1.5:
            k = 'D' if d > 0 else 'A'
            b.down(k); b.wait(max(1, int((abs(dx) - 1.1) / (8 / 60)))); b.up(k); continue
        b.tap('J'); b.wait(40)
    raise RuntimeError(f'the lurker never came down by {b.t}')


b.comment('to the fire vent, and past it while it is out')
b.go(-0.5)
past_vent('vent 1', 4)
b.comment('the grunt past the vent (the orb over the acid is taken from the ferry)')
b.fight(collect=False)
b.comment('the rock ferry over the acid basin: on at its left end, off at its right')
b.go(8.4, fight=False)
until(lambda s: obj(s, 'ferry')['position'][0] < 9.3)
b.down('D'); b.tap('Space')
for _ in range(30):  # after it, till she is over its middle
    b.wait(2)
    s = b.state()
    if s.px >= obj(s, 'ferry')['position'][0] - 0.2:
        break
b.up('D')
until(lambda s: obj(s, 'ferry')['position'][0] > 20.4, limit=900)
b.go(23.5, fight=False)
b.comment('through the laser gate while it only blinks')
b.go(27, fight=False)
through_gate('lasers 1', 33.6)
b.comment('over the pit, the orb, and the drop creature')
b.leap(34.6, 40); b.go(42); b.go(46); b.fight(radius=6)
b.comment('the tentacle lurker: its tentacles, then the lurker itself on the ground')
b.go(60.5, fight=False); lurker_down(64.9)
b.comment('the health pickup, the checkpoint, the orb slime and the slime')
b.go(70); b.go(75); b.fight(); b.collect()
b.comment('up with the lift to the ledge for its orb, and down again')
b.go(84.2, fight=False)
until(lambda s: obj(s, 'rock')['position'][1] < -1.6, step=1)
b.down('D'); b.tap('Space'); b.wait(12); b.up('D')  # a hop onto the rock at its lowest
until(lambda s: s.py > 0.1, limit=400)
b.down('D'); b.wait(12); b.up('D')  # off it onto the ledge at the top
b.go(91, fight=False); b.wait(10); b.go(96, fight=False)
b.comment('past the acid pool, and between the vents for the orb')
b.go(103.5, fight=False)
past_vent('vent 2', 108.9); b.wait(10)
past_vent('vent 3', 114)
b.comment('the grunt past the checkpoint, then the second gate')
b.go(116); b.fight()
b.go(119, fight=False)
through_gate('lasers 2', 125.6)
b.comment('the health pickup, over the pit, and the orb grunt')
b.go(130); b.leap(130.6, 136); b.go(138); b.fight(radius=5); b.collect()
b.comment('past the last lurker before its tentacles rise')
b.go(153, fight=False)
b.comment('the portal')
b.go(158); b.wait(30); b.go(159.9); b.wait(90); b.report('portal')
b.save('level8_start_to_portal.input')
