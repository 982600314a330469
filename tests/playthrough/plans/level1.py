"""level1 from the start through its portal and on into level2."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

# From the start to the orb past the checkpoint, as it was played.
TO_THE_LOW_WALL = """
# from the start: the J combo beats the first slime (its orb drops), down the steps, K shots beat the grunt
0 down D
50 tap Space
75 tap Space
112 up D
175 tap J
195 tap J
215 tap J
240 tap J
260 tap J
280 tap J
300 down D
372 up D
400 tap K
440 tap K
480 tap K
520 tap K
560 tap K
# on to the grunt's orb, under the plank
600 down D
616 tap Space
720 up D
# the slime by the big block falls to the combo
735 tap J
755 tap J
775 tap J
800 tap J
820 tap J
840 tap J
865 tap J
885 tap J
905 tap J
# back past the plank, a running jump onto it for its orb, and on up onto the big block
945 down A
1028 up A
1031 down D
1032 tap Space
1080 up D
1110 down D
1111 tap Space
# the grunt on the block falls to the combo
1185 tap J
1205 tap J
1225 tap J
1245 tap J
1265 tap J
# over the pit to the checkpoint and the orb beyond it
1300 down D
1356 tap Space
1405 up D
1480 down D
1518 tap Space
"""

b = Bot('level1', """\
# level1 from the start to its portal: the seven orbs (the first slime and the first grunt carry
# two), both hearts (five at the end), six of its eight enemies beaten, and the portal at the end;
# then the next-level choice on the panel.
# Written by plans/level1.py.
""")
b.replay(TO_THE_LOW_WALL)
b.comment('over the low wall: the grunt between it and the next wall falls to the combo')
b.leap(61.5, 65.3); b.fight(radius=6)
b.comment('over the next wall onto the crates, over the pit, and up through the plank with the seventh orb')
b.leap(67.8, 72); b.leap(74.2, 75.9); b.leap(76, 85.6)
b.go(85.6); b.idle(); b.tap('Space'); b.wait(10); b.land(); b.report('seventh orb')
b.comment('down off the plank and up through the low plank over the grunt for the first heart')
b.go(94.9); b.idle(); b.tap('Space'); b.wait(10); b.land(); b.report('first heart')
b.comment('off it, and straight up through the plank beyond')
b.go(99); b.idle()
b.tap('Space'); b.wait(20); b.tap('Space'); b.land(); b.report('on the plank')
b.comment('from the plank a running jump up through the next one onto it, for the second heart')
b.down('D'); b.tap('Space')
for _ in range(60):
    if b.state().px >= 102.6:
        break
    b.wait(2)
b.up('D'); b.land(); b.report('second heart')
b.comment('a running double jump on over the grunt on the big block')
b.down('D'); b.tap('Space'); b.wait(14); b.tap('Space')
for _ in range(80):
    if b.state().px >= 110.8:
        break
    b.wait(2)
b.up('D'); b.land(); b.report('on the block')
b.comment('down to the portal')
b.go(119.4); b.wait(90); b.report('portal')
b.wait(60); b.ev.append((b.t, 'click', 'Next'))
b.save('level1_start_to_portal.input')
