"""level1 from the start through its portal and on into level2."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

# From the start to the seventh orb, as it was played.
TO_THE_SEVENTH_ORB = """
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
# over the low wall; the grunt behind it falls to the combo
1602 tap Space
1640 up D
1660 tap J
1680 tap J
1700 tap J
1720 tap J
1740 tap J
1760 tap J
1780 tap J
1800 tap J
# over the crates, then a jump over the pit onto the plank with the seventh orb
1830 down D
1831 tap Space
1861 up D
1960 down D
1961 tap Space
2021 up D
2065 down D
2071 up D
"""

b = Bot('level1', """\
# level1 from the start to its portal: the seven orbs (the first slime and the first grunt carry
# two), both hearts, and the portal at the end; then the next-level choice on the panel.
# Written by plans/level1.py.
""")
b.replay(TO_THE_SEVENTH_ORB)
b.comment('down off the plank, past the patrolling grunt, and straight up through the plank over it')
b.go(99); b.idle()
b.tap('Space'); b.wait(20); b.tap('Space'); b.land(); b.report('on the plank')
b.comment('from the plank a running double jump up through the next one, over the grunt on the big block')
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
