"""level1 from the start through its portal and on into level2."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level1', """\
# level1 from the start to its portal: the seven orbs (the first slime and the first grunt carry
# two), both hearts (five at the end), six of its eight enemies beaten, and the portal at the end;
# then the next-level choice on the panel.
# Written by plans/level1.py.
""")
b.comment('from the start: the J combo beats the first slime (its orb drops), down the steps, K shots beat the grunt')
b.go(1.5, fight=False); b.fight(radius=6, xmax=8)
b.go(12.8, fight=False); b.shoot('enemy_2')
b.comment("over the pit to the grunt's orb, and the slime by the big block falls to the combo")
b.leap(14.6, 19.5); b.go(24); b.go(30); b.fight(); b.collect()
b.comment('a double jump up through the plank for its orb, and a running jump on onto the big block')
b.go(28.9, fight=False); b.idle()
b.tap('Space'); b.wait(18); b.tap('Space'); b.land(); b.report('on the plank')
b.leap(29.9, 34.5)
b.comment('the grunt on the block falls to the combo; its orb')
b.go(37); b.fight(); b.go(43)
b.comment('over the pit to the checkpoint and the orb beyond it')
b.leap(50.8, 56.5); b.go(60.2)
b.comment('over the low walls; the grunt behind them falls to the combo')
b.go(66.5); b.go(71.5); b.fight()
b.comment('over the crates, then a running double jump over the pit onto the plank with the seventh orb')
b.go(78.6); b.leap(78.7, 85.6, double_after=12); b.report('seventh orb')
b.comment('down off the plank, and from plank to plank past both hearts onto the big block')
b.go(92.4); b.leap(92.5, 95.4); b.report('first heart')
b.leap(95.6, 98.6); b.leap(99.6, 103.0); b.report('second heart')
b.leap(103.6, 106.5); b.fight()
b.comment('down to the portal')
b.go(119.4); b.wait(90); b.report('portal')
b.wait(60); b.ev.append((b.t, 'click', 'Next'))
b.save('level1_start_to_portal.input')
