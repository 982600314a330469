"""level18 from the start through the portal the great hall's last wave releases."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402
from arena import fight_in_arena  # noqa: E402

HALL = (91.6, 116.2)   # inside its gates


def hall(b):
    """The four waves, each fought as it comes, the nearest champion first."""
    def target(s):
        es = [e for e in s.enemies if HALL[0] - 1 < e.x < HALL[1] + 1]
        e = min(es, key=lambda e: (abs(e.y - s.py) > 1.2, abs(e.x - s.px)), default=None)
        return (e.x, e.y) if e else None
    fight_in_arena(b, HALL, target, lambda s: not any(o['path'] == 'Great Hall' for o in s.d['objects']),
                   limit=9000, debug=os.environ.get('PLAN_DEBUG'))


b = Bot('level18', """\
# Level 18 from the start to the great hall's portal: J combos through the guard of the courtyard;
# in the hall, whose gates shut behind her, Nova fights each of the four waves of champions as it
# comes (two brawlers; a flying fighter and a grunt; another flyer and a slime; the last flyer and
# the disciple, whose rings of bolts she steps aside from and jumps); the last wave's fall releases
# the portal standing ready in the hall. Written by plans/level18.py.
""")
b.comment('a slime, a grunt and the gunner')
b.go(-2); b.fight(); b.go(4); b.fight(); b.go(8); b.fight(radius=10, xmax=23)
b.comment('over the first pit to the first checkpoint: a shooter and a grunt')
b.leap(21.6, 28.6); b.go(31); b.fight(radius=10); b.go(37); b.fight(radius=8); b.go(41.9); b.collect()
b.comment('up onto the block: its grunt, and the slime past it')
b.go(43); b.fight(radius=8); b.go(49); b.fight(radius=6)
b.comment('over the second pit to the second checkpoint: a slime, a grunt, a shooter and the brawler')
b.go(54, fight=False); b.leap(59.6, 66.6); b.go(68.5)
b.go(71); b.fight(radius=9); b.go(78.9); b.collect(); b.go(79); b.fight(radius=10, xmax=89.5)
b.comment("the health at the gate, and to the checkpoint inside it")
b.go(88.9, fight=False); b.collect(); b.charge_to(500); b.go(92.4, fight=False); b.report('at the hall')
b.comment("into the hall: its gates shut and the four waves come")
b.go(96, fight=False)
hall(b); b.report('the waves beaten')
b.comment('into the portal')


def portal(s):
    return next((o['position'][0] for o in s.d['objects'] if o['name'] == 'hole(Clone)' and o['path'] == 'hole(Clone)'), None)


b.idle(); b.go(portal(b.state()), fight=False); b.wait(120); b.report('portal')
b.save('level18_start_to_portal.input')
