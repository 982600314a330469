"""level7 from the start through its portal."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level7', """\
# level7 from the start through its portal: over the bomb lying in the way, J combos through the
# slime and the grunt, over the first pit; the sapper fought where it throws; over the first
# mines without stopping and a double jump up onto the plank for its orb; through the first bomb
# rain, the grunt and the first swift; over the second pit, and through everything together: the
# second rain, a bomb, a mine, the orb grunt, the second sapper and swift; the last slime and
# swift, and the seventh orb opens the portal. Written by plans/level7.py.
""")
b.comment('over the bomb lying in the way; its orb; the slime and the grunt')
b.leap(-2.2, 1.4); b.go(4.2); b.go(6); b.fight(); b.go(12); b.fight()
b.comment('over the first pit')
b.go(24); b.leap(25.4, 32.2)
b.comment('the slime by the checkpoint, the orb, and the sapper')
b.go(36); b.fight(); b.go(42.2); b.go(46); b.fight(radius=5); b.report('sapper')
b.comment('over the first mine, up onto the plank for its orb, and over the second mine')
b.go(58); b.leap(58.5, 61.5); b.report('past mine 1')
b.leap(61.6, 63.9, double_after=14); b.report('on the plank')
b.go(66.5, fight=False); b.land(); b.go(72, fight=False); b.report('past the mines')
b.comment('the checkpoint, and through the first bomb rain with its orb')
b.go(79); b.go(94.5, fight=False); b.report('through the rain')
b.comment('the grunt after the rain, and the first swift')
b.fight(); b.go(99); b.fight(); b.report('swift')
b.stand_at(109.9); b.wait(6); b.report('orb 5')
b.comment('over the second pit: the health pickup')
b.leap(111.6, 118.4); b.go(124); b.report('pickup')
b.comment('all together: a mine in the second rain, a bomb after it, the orb grunt, the sapper, the swift')
try:
    b.go(133, fight=False); b.report('through rain 2')
    b.leap(134.2, 137.6); b.fight(); b.collect(); b.report('orb grunt')
    b.go(143); b.fight(radius=5); b.report('sapper 2'); b.go(150); b.fight(); b.report('swift 2')
    b.comment('the last orb, the checkpoint, the last slime and swift, and the portal')
    b.go(157); b.go(164); b.fight(); b.go(168); b.fight(); b.report('the end')
    b.go(177.9); b.wait(90); b.report('portal')
finally:
    b.save('level7_start_to_portal.input')
