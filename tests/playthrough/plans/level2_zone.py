"""level2 to the first fighter's zone, where the player stands."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level2', "# level2: the orb slime, over the first pit and the mound, the slime below it, to the first Vesk's zone, and stand there.\n"
                  "# Written by plans/level2_zone.py.\n")
b.go(-2.5); b.fight(); b.collect()
b.leap(10.5, 15.8)
b.go(21); b.fight(); b.collect()
b.go(34); b.fight()
b.go(43.5, fight=False); b.report('in the zone')
b.save('level2_stand_in_the_zone.input')
