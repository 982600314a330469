"""level15 from the start through the bog witch's frogs to the seventh orb's portal."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level15', """\
# Level 15 from the start to the portal: J combos through the frogs of the bog as they hop at her,
# the grunts, slimes and the brawler; up onto the plank for its orb; the bog witch's six frogs,
# the look at the doors opening, her orb; then over the last pit to the portal.
# Written by plans/level15.py.
""")


def witch(s):
    return next((o for o in s.d['objects'] if o.get('path') == 'witch/Witch'), None)


def portal(s):
    return next((o['position'][0] for o in s.d['objects'] if o['name'] == 'hole(Clone)'), None)


b.comment('the first frog, an orb, a grunt')
b.go(-3); b.fight(radius=6); b.go(6); b.go(9); b.fight(radius=6, xmax=22)
b.comment('over the first pit: a frog, the plank and its orb, a frog and a slime with an orb')
b.leap(22.2, 28.6)
b.go(32); b.fight(radius=6)
b.leap(36.2, 39.5, double_after=14)
b.go(42.2, fight=False); b.go(44); b.fight(radius=14, xmax=62); b.go(56); b.fight(radius=10, xmax=62)
b.comment('over the second pit: two frogs, a grunt with an orb, an orb')
b.leap(62.2, 68.6)
b.go(72); b.fight(radius=10, xmax=94); b.go(88)
b.comment("past the checkpoint to the witch's frogs")
b.go(99, fight=False)
for _ in range(40):
    w = witch(b.state())
    if w is None or w['components']['NPClv15']['IsComplete']:
        break
    b.fight(radius=16, collect=False, xmin=94, xmax=120, max_frames=3000)
    b.wait(10)
b.report('frogs')
b.comment("her fall, the look at the doors opening, her orb where she stood")
b.wait(260)
b.go(97.1, fight=False); b.wait(20); b.report('witch orb')
b.comment('through the doors: an orb, a frog, the brawler, the heart')
b.go(124); b.fight(radius=12, xmax=149); b.go(142)
b.comment('over the last pit: a frog and a grunt; then the portal')
b.leap(148.2, 154.6)
b.go(158); b.fight(radius=10)
b.idle(); b.report('orbs')
x = portal(b.state())
if x is not None:
    b.go(x, fight=False)
b.wait(150); b.report('portal')
b.save('level15_start_to_portal.input')
