"""level12 from the start through its portal."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level12', """\
# level12 from the start through its portal: the beetle and the slime, through the trap room as it
# springs, both waves of the arena (its heart is taken), onto the crate it reveals and up to the
# ledge's orb, the spiders of the first hall, over the crystal warden's pit, the wasp, the beetles,
# the grunt and the shooter that the door counter counts, through its broken door for the orb behind
# it, a wasp, the spider and the beetle of the last hall, up to the second ledge's orb, and the grunt
# with the last orb; the seventh orb opens the portal. No heart is lost.
# Written by plans/level12.py.
""", offset=(-16.6, -7.0))


def step(s):
    """The arena's wave (3 once both are won)."""
    return next(o['components']['still']['Step'] for o in s.d['objects'] if o.get('path') == 'arena')


b.comment('the beetle, the slime and the orb')
b.go(-4); b.fight(radius=6, dy=1.5)
b.go(6); b.fight(radius=6, dy=1.5); b.go(11)
b.comment('through the trap room as it springs, to the checkpoint')
b.go(26, fight=False); b.go(30)
b.comment('both waves of the arena')
b.go(33, fight=False)
for _ in range(60):
    if step(b.state()) == 3:
        break
    b.fight(radius=16, dy=1.5, collect=False)
    b.wait(10)
b.comment('onto the crate the first wave revealed, up to the ledge, and the heart of the second')
b.go(42.9)
b.go(42.6, fight=False); b.leap(42.7, 43.9)
b.leap(44.2, 47.9, double_after=10); b.go(47.9)
b.go(52, fight=False); b.land()
b.comment('the spiders of the first hall, on the ceiling and on its strand')
b.go(56, fight=False); b.hunt_spider(60.9); b.hunt_spider(64.9)
b.spend_finisher(-1)
b.comment("over the warden's pit")
b.go(73.5, fight=False); b.leap(73.8, 82.5, double_after=12)
b.comment('the wasp, the beetles, the grunt and the shooter the door counter counts')
b.go(86); b.hunt_wasp(89.9)
b.spend_finisher(1)
b.go(91); b.fight(radius=6, dy=1.5); b.collect()
b.spend_finisher(-1)
b.go(104); b.fight(radius=8, dy=1.5); b.collect()
b.comment('the door breaks: the orb behind it')
b.wait(100); b.go(117)
b.spend_finisher(-1)
b.comment('a wasp, and the spider and the beetle of the last hall')
b.go(119, fight=False); b.hunt_wasp(123.9)
b.spend_finisher(-1)
b.go(128, fight=False); b.hunt_spider(132.9)
b.fight(radius=6, dy=1.5)
b.spend_finisher(-1)
b.comment("up to the second ledge's orb; the grunt with the last orb and the last wasp; the portal")
b.go(138.5, fight=False); b.leap(138.6, 140.9, double_after=12); b.go(140.9)
b.go(143, fight=False); b.land(); b.fight(radius=5, dy=1.5); b.collect()
b.spend_finisher(-1)
b.hunt_wasp(147.9)
b.go(150.9); b.wait(90)
b.report('portal')
b.save('level12_start_to_portal.input')
