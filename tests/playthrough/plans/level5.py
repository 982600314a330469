"""level5 from the start through the dragon's portal."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

# The dragon fight as it was played from the gate of the arena (Nova standing,
# ready to run in): run under the waking dragon, step away from each dive,
# turn and shoot it where it crashed, charge, take the place for the next dive.
DRAGON = """
0 down D
159 up D
182 down D
209 up D
209 down A
210 up A
211 tap K
227 tap K
243 tap K
259 tap K
267 down I
317 up I
319 down D
356 up D
389 down D
416 up D
418 down A
419 up A
420 tap K
436 tap K
452 tap K
468 tap K
476 down I
526 up I
528 down D
563 up D
598 down D
625 up D
627 down A
628 up A
629 tap K
645 tap K
661 tap K
677 tap K
685 down I
735 up I
737 down D
772 up D
807 down D
834 up D
837 down A
838 up A
839 tap K
855 tap K
871 tap K
887 tap K
895 down I
945 up I
947 down D
981 up D
1017 down D
1044 up D
1047 down A
1048 up A
1049 tap K
1065 tap K
1081 tap K
1097 tap K
1105 down I
1155 up I
1157 down D
1192 up D
1230 down A
1270 up A
"""

b = Bot('level5', """\
# Level 5 from the start to the dragon's portal: J combos through the slimes, grunts, brawlers and
# the fighter of the pass; in the arena Nova runs under the waking dragon, steps away from each
# dive, shoots it where it crashed, charges, and takes her place for the next dive; then into the
# portal where it fell: all fifteen enemies and the dragon beaten. No heart is lost. Written by plans/level5.py.
""")
b.comment('the first slime, then up onto the block: a slime and a grunt')
b.go(-3); b.fight()
b.go(4); b.fight(); b.go(12)
b.comment('over the first pit: a grunt, a slime and a grunt')
b.leap(14.6, 21)
b.go(21); b.fight(); b.go(27); b.fight(); b.go(32); b.fight()
b.comment('up onto the raised block: a slime by the checkpoint, the brawler, a grunt')
b.go(40); b.fight(); b.go(48); b.fight(radius=10); b.go(56); b.fight()
b.comment('over the second pit: a grunt, the fighter, a slime and a grunt')
b.leap(62.8, 68); b.go(70); b.fight(radius=12); b.go(78); b.fight(radius=10); b.go(85); b.fight()
b.comment('up onto the tall block: its slime; down and over the pit')
b.go(89.5); b.fight(radius=4); b.go(93.2)
b.leap(95.5, 101.6)
b.comment('the second brawler at the gate of the arena, kept out of the arena')
b.go(104); b.fight(radius=10, xmax=114)
b.charge_to(500); b.face(1); b.stand_at(109.42)
b.comment('the dragon')


def portal(s):
    return next((o['position'][0] for o in s.d['objects'] if o['name'] == 'hole(Clone)'), None)


b.replay(DRAGON, until=lambda s: portal(s) is not None); b.report('dragon down')
b.comment('into the portal where it fell')
b.idle(); b.go(portal(b.state())); b.wait(120); b.report('portal')
b.save('level5_to_the_dragon.input')
