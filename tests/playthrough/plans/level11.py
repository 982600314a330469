"""level11 from the start through its portal."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level11', """\
# level11 from the start through its portal: the first beetle, a double jump over the first
# flickering bridge's pit, the slime, the first spider struck as it hangs low, the first wasp
# punched as it comes, up over the crate for the ledge's orb, the floor button that drops the gate,
# the beetles and the spiders of the second hall (one on its strand), over the second pit, two
# wasps, up for the second ledge's orb, and the last beetle, grunt and shooter; the seventh orb
# opens the portal. Beetles and a wasp get a touch in now and then; no heart is lost.
# Written by plans/level11.py.
""", offset=(-16.6, -7.0))
b.comment('the first beetle, and the orb after it')
b.go(6); b.fight(); b.go(12)
b.comment('over the first pit (its bridge flickers), the slime and the orb')
b.leap(16.6, 24.5, double_after=12); b.go(28); b.fight(); b.go(36)
b.comment('the first spider, struck while it hangs low')
b.go(37, fight=False); b.hunt_spider(41)
b.comment('the first wasp, punched as it comes')
b.go(50); b.go(52.5, fight=False); b.hunt_wasp(56)
b.comment('onto the crate and up to the ledge for its orb')
b.go(61.5); b.leap(61.8, 63.0); b.leap(63.2, 66.9, double_after=10); b.go(66.9)
b.go(69.5, fight=False); b.land()
b.comment('on the floor button until the gate has dropped, and through')
b.go(75.9, fight=False); b.wait(80); b.go(82)
b.comment('the beetles of the second hall, one with an orb')
b.fight(radius=5, dy=1.5); b.go(88, fight=False); b.fight(radius=4, dy=1.5); b.collect()
b.comment('the spiders of the hall, on the ceiling and on its strand, and the grunt')
b.hunt_spider(94); b.hunt_spider(99.9); b.fight(radius=5, dy=1.5); b.hunt_spider(104)
b.spend_finisher(1)
b.comment('over the second pit, and the orb')
b.leap(113.4, 121.5, double_after=12); b.go(125)
b.comment('two wasps, and up to the second ledge for its orb')
b.go(130, fight=False); b.hunt_wasp(134); b.hunt_wasp(140)
b.go(134.5, fight=False); b.leap(134.6, 136.9, double_after=12); b.go(136.9)
b.spend_finisher(1)
b.comment('the last beetle, the grunt with the last orb and the shooter; the portal')
b.go(140); b.fight(radius=7, dy=1.5); b.collect()
b.spend_finisher(-1)
b.go(144); b.fight(radius=9, dy=1.5); b.collect()
b.go(153); b.wait(30); b.go(154.9); b.wait(90); b.report('portal')
b.save('level11_start_to_portal.input')
