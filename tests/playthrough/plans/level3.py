"""level3 from the start through its portal."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level3', """\
# level3 from the start through its portal: J combos through the slimes and the grunts, Morrow (its
# balls and beams) at its zone, a double jump up to the orb on the planks over the wide pit,
# Thorne, the brute, the last Vesk and the grunt before the end; the seventh orb opens the portal:
# all fourteen enemies beaten. No heart is lost. The slimes and grunts patrol, so the fights wait for them to come in reach.
# Written by plans/level3.py.
""")
b.comment('over the first pit')
b.leap(6.2, 11.5); b.go(12.2)
b.comment('the orb slime before the mound, and up onto the mound: its grunt')
b.go(17); b.fight(); b.collect()
b.comment('the orb and the power pickup on the way to Morrow')
b.go(30.2); b.go(36.2); b.go(38.6); b.fight(radius=14)
b.comment('the grunt before the wide pit, and a double jump up onto the planks over it for their orb')
b.go(55); b.fight()
b.leap(61.8, 68.5, double_after=14); b.go(69.9); b.go(72.5)
b.comment('off the planks: the slime and the orb grunt')
b.go(77); b.fight(); b.collect()
b.comment('up onto the block: its grunt')
b.go(94); b.fight(); b.collect()
b.comment('over the pit to Thorne')
b.leap(104.2, 109.6); b.go(114); b.fight(radius=14)
b.comment('the health pickup, the slime and the brute')
b.go(130); b.fight(radius=12); b.collect(); b.go(134)
b.comment('the last Vesk')
b.go(150); b.fight(radius=14)
b.comment('over the last pit: the grunt, the last orb and the portal')
b.leap(162.3, 166.8); b.fight(); b.go(173); b.wait(30); b.go(174.9); b.wait(90); b.report('portal')
b.save('level3_start_to_portal.input')
