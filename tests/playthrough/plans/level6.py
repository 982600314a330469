"""level6 from the start through the hermit's box to the seventh orb's portal."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level6', """\
# Level 6 from the start to the portal: J combos through the slimes and grunts of the night pass,
# up onto the block and the plank for its orbs, past the brawler, into the hermit's box for its
# twenty slimes and six grunts, his orb, then over the last pit to the seventh orb and the portal.
# Written by plans/level6.py.
""")


def hermit(s):
    return next((o for o in s.d['objects'] if o.get('path') == 'hermit/Keeper'), None)


def portal(s):
    return next((o['position'][0] for o in s.d['objects'] if o['name'] == 'hole(Clone)'), None)


b.comment('the first slime and the orb beyond it')
b.go(-3); b.fight(); b.go(6)
b.comment('over the first pit; up onto the block: a grunt and a slime with an orb, the orb on the block')
b.leap(12.2, 18.6)
b.go(22); b.fight(radius=6); b.go(33.5); b.fight(radius=6)
b.comment('down, the slime past the block, then up onto the plank for its orb')
b.go(36); b.fight(radius=5)
b.leap(38.2, 41.5, double_after=14)
b.go(44.5, fight=False)
b.comment('down and over the second pit: the grunt with an orb, a slime, the brawler')
b.leap(52.2, 58.6)
b.go(62); b.fight(radius=10); b.go(68); b.fight(radius=10); b.go(76); b.fight(radius=12, xmax=86)
b.comment("past the checkpoint into the hermit's box")
b.go(81, fight=False); b.go(93, fight=False)
for _ in range(80):
    h = hermit(b.state())
    if h is None or h['components']['NPClv6']['IsComplete']:
        break
    b.fight(radius=16, collect=False, xmin=89, xmax=113, max_frames=4000)
    b.wait(10)
b.report('box')
b.comment("the hermit's orb where he stood; out of the box to the heart")
b.wait(90)
b.go(85.2, fight=False); b.wait(20); b.report('hermit orb')
b.go(120, fight=False)
b.comment('over the last pit: a grunt, the last orb, a slime; then the portal')
b.leap(122.2, 128.6)
b.go(134); b.fight(radius=8); b.go(142); b.go(145); b.fight(radius=8)
b.idle(); b.report('orbs')
x = portal(b.state())
if x is not None:
    b.go(x, fight=False)
b.wait(150); b.report('portal')
b.save('level6_start_to_portal.input')
