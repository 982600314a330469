"""level8 from the start through its portal."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level8', """\
# level8 from the start through its portal: past the fire vent while it is out, a ride on the rock
# ferry over the acid basin (taking the orb over it), through the laser gate while it only blinks,
# the drop creature, the tentacle lurker (its tentacles first, till it stands on the ground), the
# orb slime, the lift up to the ledge's orb, between the two vents of the acid pool, the second
# gate, the orb grunt and the last lurker; the seventh orb opens the portal. No heart is lost.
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
b.go(58.5); b.fight(radius=9, max_frames=3000)
b.comment('the health pickup, the checkpoint, the orb slime and the slime')
b.go(70); b.go(75); b.fight(); b.collect()
b.comment('up with the lift to the ledge for its orb, and down again')
b.go(84.2, fight=False)
until(lambda s: obj(s, 'rock')['position'][1] < -1.9)
b.go(85.9, fight=False)
until(lambda s: s.py > 0.7, limit=400)
b.go(91, fight=False); b.wait(10); b.go(96, fight=False)
b.comment('past the acid pool, and between the vents for the orb')
b.go(103.5, fight=False)
past_vent('vent 2', 108.9); b.wait(10)
past_vent('vent 3', 114)
b.comment('the grunt past the checkpoint, then the second gate')
b.go(116); b.fight()
b.go(119, fight=False)
through_gate('lasers 2', 125.6)
b.comment('the health pickup, over the pit, the orb grunt and the last lurker')
b.go(130); b.leap(130.6, 136); b.go(138); b.fight(); b.collect()
b.go(144.5); b.fight(radius=9, max_frames=3000); b.collect()
b.comment('the slime past the lurker')
b.go(152); b.fight()
b.comment('the portal')
b.go(158); b.wait(30); b.go(159.9); b.wait(90); b.report('portal')
b.save('level8_start_to_portal.input')
