"""level20 from the start through its portal, carefully."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402


def monk(s):
    return next((o for o in s.d['objects'] if o.get('path') == 'challenge/Monk'), None)


b = Bot('level20', """\
# Level 20 from the start to its portal: J combos up the slopes (a slime, a grunt, a beetle; a
# shooter, the orb slime, a brawler, a gunner, the zone warrior, the orb grunt and a frog); the orb on
# the plank; past the second pit the monk's challenge, its frogs fought as they come back until twelve
# have fallen, then the monk's orb and through its doors; the guard past them and over the mine; past
# the last pit the final gauntlet, eleven close together; the seventh orb opens the portal to the main
# scene. Written by plans/level20.py.
""")
b.comment('a slime, a grunt and a beetle')
b.go(-4); b.fight(); b.go(1); b.fight(radius=8, xmax=16); b.report('first three')
b.comment('over the first pit to the checkpoint and its health')
b.go(12, fight=False); b.leap(16.0, 22.5); b.go(26.9); b.collect(); b.report('cp1')
b.comment('a shooter, the orb slime, a brawler, the orb, a gunner')
b.go(28); b.fight(radius=7); b.go(32); b.fight(radius=7); b.go(36); b.fight(radius=7); b.collect(); b.report('brute')
b.go(41); b.fight(radius=7); b.collect(); b.report('gunner')
b.comment('the zone warrior, the orb grunt and a frog')
b.go(45); b.fight(radius=8); b.go(51); b.fight(radius=8); b.collect(); b.go(55); b.fight(radius=8, xmax=68); b.collect(); b.report('frog')
b.comment('over the second pit to the checkpoint and its health')
b.go(64, fight=False); b.leap(68.0, 74.5); b.go(76.9, fight=False); b.report('cp2')
b.comment("the monk's frogs, as they come back, until twelve have fallen")
b.go(84, fight=False)
for _ in range(60):
    n = monk(b.state())
    if n is None or n['components']['NPClv21']['IsComplete']:
        break
    b.fight(radius=14, xmin=81, xmax=98, max_frames=3000, collect=False)
    b.wait(10)
b.report('frogs')
b.comment("the doors open while she stands; the monk's orb")
b.wait(200)
b.go(79.9, fight=False); b.wait(30); b.report('monk orb')
b.comment('through the broken doors, over the mine; its health; the guard behind them: a grunt, the beam gunner, a slime, a shooter, a brawler and the orb beetle')
b.go(107.9, fight=False); b.report('health'); b.leap(109.0, 112.6); b.report('past the mine')
b.fight(radius=8, xmax=138); b.collect(); b.go(118); b.fight(radius=8, xmax=138); b.collect()
b.go(124); b.fight(radius=8, xmax=138); b.collect(); b.report('guard')
b.comment('over the last pit to the checkpoint and its health')
b.go(134, fight=False); b.leap(138.0, 144.5); b.go(146.9, fight=False); b.report('cp3')
b.comment('the final gauntlet: a grunt, a brawler, a slime, the zone warrior, a health pack, a shooter, a frog, a brawler, a health pack, the orb grunt and the last brawler')
b.go(148); b.fight(radius=6); b.report('g1'); b.go(154); b.fight(radius=7); b.report('g2'); b.go(163.9); b.collect(); b.report('hp')
b.fight(radius=7); b.report('g3'); b.go(170); b.fight(radius=7); b.go(176.9); b.collect(); b.report('hp2')
b.fight(radius=8); b.collect(); b.report('gauntlet')
b.comment('into the portal, which leads to the main scene')
b.go(189.9, fight=False); b.wait(120); b.report('portal')
b.save('level20_start_to_portal.input')
