"""level5: two deaths, each just past a checkpoint, and the revivals there."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level5', """\
# Level 5 up to the dragon's gate with two deaths: just past the second checkpoint Nova turns back
# into the second pit, comes back at the checkpoint and goes on; just past the third she turns
# back into the pit behind it and comes back there too. Written by plans/level5_checkpoints.py.
""")


def back_into_the_pit():
    b.release_all(); b.down('A'); b.wait(60); b.up('A'); b.wait(300)
    s = b.state()
    b.report(f'back at x {s.px:.2f}')


b.comment('the first slime, then up onto the block: a slime and a grunt')
b.go(-3); b.fight()
b.go(4); b.fight(); b.go(12)
b.comment('over the first pit, past the first checkpoint: a grunt, a slime and a grunt')
b.leap(13.4, 21)
b.go(21); b.fight(); b.go(27); b.fight(); b.go(32); b.fight()
b.comment('up onto the raised block: a slime, the brawler, a grunt')
b.go(40); b.fight(); b.go(48); b.fight(radius=10); b.go(56); b.fight()
b.comment('over the second pit onto the second checkpoint, and back into the pit')
b.leap(62.8, 68)
back_into_the_pit()
b.comment('on again: the fighter, a slime and a grunt')
b.go(70); b.fight(radius=12); b.go(78); b.fight(radius=10); b.go(85); b.fight()
b.comment('up onto the tall block: its slime; down and over the pit onto the third checkpoint')
b.go(89.5); b.fight(radius=4); b.go(91.5); b.idle()
b.comment('a running double jump over the rock and the pit')
b.down('D'); b.tap('Space'); b.wait(14); b.tap('Space')
for _ in range(80):
    if b.state().px >= 102.2:
        break
    b.wait(2)
b.up('D'); b.land()
b.comment('and at once back into the pit behind it, before the brawler of the gate comes')
back_into_the_pit()
b.save('level5_checkpoints.input')
