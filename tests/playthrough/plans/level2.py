"""level2 from the start through its portal."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level2', """\
# level2 from the start through its portal: J combos through the orb slime and the grunt on the
# mound, the first Vesk, a double jump up to the orb on the planks over the second pit, then the
# slime, the orb grunt, the brute, the grunt on the mound, the last slime and the second Vesk; the
# seventh orb opens the portal at the end: all twelve enemies beaten. No heart is lost. The slimes and grunts patrol, so the
# fights wait for them to come in reach. Written by plans/level2.py.
""")
b.comment('the orb slime by the start')
b.go(-2.5); b.fight(); b.collect()
b.comment('over the first pit and up onto the mound')
b.leap(10.5, 15.8)
b.go(21)
b.fight(); b.collect()
b.comment('down the mound to the first Vesk')
b.go(44); b.fight(radius=12)
b.comment('a double jump up onto the planks for their orb, and down past the pit')
b.leap(63.7, 71.0, double_after=15); b.go(74.0)
b.comment('off the planks: the slime and the orb grunt')
b.go(80); b.fight(); b.collect()
b.comment('the brute, and the orb before the mound')
b.go(95); b.fight(radius=10); b.collect(); b.go(107.5)
b.comment('up onto the mound: its grunt')
b.go(113); b.fight(); b.collect()
b.comment('the last slime and the second Vesk')
b.go(128); b.fight(radius=12); b.collect()
b.go(137); b.fight(radius=12); b.collect()
b.comment('the last orb, and into the portal')
b.go(147.5); b.wait(60); b.go(153.4); b.wait(120); b.report('portal')
b.save('level2_start_to_portal.input')
