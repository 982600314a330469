"""level9 from the start through the oracle's challenge to the seventh orb's portal."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level9', """\
# Level 9 from the start to the portal: J combos through the grunts, slimes and zone warriors of
# the temple (each warrior fought on its own ground, where it flashes to her), up onto the plank
# and the block for their orbs, into the arena by the oracle, whose three ambushers are fought as
# they come; then the look at her doors opening, her orb, and on over the last pit to the portal.
# Written by plans/level9.py.
""")


def oracle(s):
    return next((o for o in s.d['objects'] if o.get('path') == 'oracle/Oracle'), None)


def portal(s):
    return next((o['position'][0] for o in s.d['objects'] if o['name'] == 'hole(Clone)'), None)


b.comment('the grunt, the orb, the first zone warrior on its ground')
b.go(-3); b.fight(); b.go(6)
b.go(8); b.fight(radius=10, xmax=22)
b.comment('over the first pit: a slime, the plank and its orb, the block with a grunt and its orb')
b.leap(22.2, 28.6)
b.go(31); b.fight(radius=5)
b.leap(34.2, 37.5, double_after=14)
b.go(40, fight=False); b.fight(radius=5)
b.go(46, fight=False)
b.comment('the second warrior and a slime')
b.go(49); b.fight(radius=12, xmax=66)
b.comment('over the second pit: the brawler, an orb, then into the arena by the oracle')
b.leap(66.2, 72.6)
b.go(75); b.fight(radius=10, xmax=86); b.go(84)
b.go(94, fight=False)
for _ in range(40):
    o = oracle(b.state())
    if o is None or o['components']['NPClv9']['IsComplete']:
        break
    b.fight(radius=16, collect=False, xmin=91, xmax=114, max_frames=3000)
    b.wait(10)
b.report('ambush')
b.comment("the doors open while she stands; the oracle's orb where she stood")
b.wait(200)
b.go(91.1, fight=False); b.wait(20); b.report('oracle orb')
b.comment('through the doors: a grunt, an orb, the third warrior, the heart')
b.go(114); b.fight(radius=8); b.go(124); b.fight(radius=12, xmax=139); b.go(134)
b.comment('over the last pit: a slime, a grunt, the last orb; then the portal')
b.leap(138.2, 144.6)
b.go(148); b.fight(radius=10); b.go(162)
b.idle(); b.report('orbs')
x = portal(b.state())
if x is not None:
    b.go(x, fight=False)
b.wait(150); b.report('portal')
b.save('level9_start_to_portal.input')
