"""level4 from the start through its portal."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level4', """\
# level4 from the start through its portal: J combos through the slimes and grunts, up onto the
# mound to the auto-gunner alone, the patrol shooter alone and a double jump onto the planks over
# it for their orb, the beam gunner and the shooter together, the turret on its ledge and the orb
# on the ledge past it, and last the kill-count door's four; the door breaks and the seventh orb
# behind it opens the portal: all fifteen enemies beaten. Written by plans/level4.py.
""")
b.comment('the slime, the orb, the grunt and the orb slime')
b.go(-2); b.fight(); b.collect(); b.go(5); b.fight(); b.collect(); b.go(12); b.fight(); b.collect()
b.comment('over the first pit to the first checkpoint')
b.leap(25.6, 31.2); b.go(32.5)
b.comment('up onto the mound: the auto-gunner, alone')
b.go(37, fight=False); b.fight(radius=10); b.collect()
b.comment('over the second pit to the second checkpoint: the patrol shooter, alone')
b.leap(51.6, 57.4); b.go(59); b.fight(radius=11); b.collect()
b.comment('a double jump onto the planks over it for their orb, and down again')
b.leap(61.4, 64.5, double_after=14); b.go(66.2, fight=False); b.go(71, fight=False)
b.comment('over the third pit to the third checkpoint: the grunt, then the beam gunner and the shooter')
b.leap(77.6, 83.4); b.go(85); b.fight(radius=8); b.collect()
b.go(89); b.fight(radius=15); b.collect()
b.comment('the orb grunt, the health pickup and the slime at the fourth checkpoint')
b.go(104); b.fight(); b.collect(); b.go(112.5); b.fight(); b.collect()
b.comment('up onto the ledge: the turret')
b.leap(116.2, 122.6, double_after=12); b.go(124.2, fight=False); b.fight(radius=9); b.collect()
b.comment('the orb up on the ledge past it')
b.go(129.6, fight=False); b.leap(129.8, 133.2, double_after=10); b.go(133.6, fight=False); b.go(134.9, fight=False)
b.comment('from the end of the ledge over the last pit to the last checkpoint, and the door\'s four')
b.leap(135.0, 140.6); b.go(142.5); b.fight(radius=14); b.collect()
b.go(148); b.fight(radius=14); b.collect()
b.comment('the door breaks: the seventh orb behind it, and the portal')
b.wait(90); b.go(170.2, fight=False); b.go(172.6); b.wait(90); b.report('portal')
b.save('level4_start_to_portal.input')
