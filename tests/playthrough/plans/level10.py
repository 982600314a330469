"""level10 from the start through the heart of shadow's portal, carefully; and a careless run."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402
from shadow import duel, portal  # noqa: E402

HEART = 151.9

b = Bot('level10', """\
# Level 10 from the start to the heart's portal: J combos through the slimes, grunts, the brawler, the
# shooters and the flying fighter Morrow of the sanctum; the health packs by the last two checkpoints.
# Before the heart Nova walks up to it and strikes it; each copy of her shadow that rises beside her
# she turns to and strikes down before it fires again, then back to the heart, until it shatters; then
# into the portal. Written by plans/level10.py.
""")
b.comment('the court: a slime and a grunt; over the first pit')
b.go(3); b.fight(); b.go(10); b.fight(); b.go(16)
b.leap(16.6, 23)
b.comment('the brawler; up onto the dais: a grunt; a shooter')
b.go(26); b.fight(radius=10); b.go(34); b.fight(radius=8); b.go(44); b.fight(radius=9)
b.report('dais')
b.comment('over the second pit: Morrow, a slime and a grunt')
b.go(56)
b.leap(56.6, 63)
b.go(70); b.fight(radius=12); b.go(82); b.fight(); b.go(88); b.fight()
b.report('halls')
b.comment('over the third pit: the health pack; a shooter')
b.go(100)
b.leap(100.6, 107)
b.go(109); b.wait(6)
b.go(113); b.fight(radius=8)
b.comment("the last checkpoint and its health pack, outside the heart's arena")
b.go(131); b.wait(6)
b.report('sanctum')
b.comment('up to the heart')
b.go(HEART - 2.5, fight=False)
b.comment('the copies struck down as they rise, the heart between them')
duel(b, HEART); b.report('heart down')
b.comment('into the portal')
b.idle(); b.go(portal(b.state())); b.wait(120); b.report('portal')
b.save('level10_start_to_portal.input')

c = Bot('level10', """\
# Level 10 played carelessly: Nova holds right, strikes all the way and jumps now and then; before the
# heart she strikes only at it, her back to the copies of her shadow, whose bolts wear her hearts
# down; each life starts again at the last checkpoint she passed. Written by plans/level10.py.
""")
c.down('D')
for k in range(300):
    c.tap('J'); c.wait(12)
    if k % 3 == 0:
        c.tap('Space'); c.wait(16); c.tap('Space')
    c.wait(12)
c.report('careless')
c.save('level10_careless.input')
