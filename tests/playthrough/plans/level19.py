"""level19 from the start through the storm pair's portal."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402
from arena import boss, fight_in_arena  # noqa: E402

ARENA = (114.2, 133.6)   # inside the closure's walls


def storm_pair(b):
    """The mage first, then her disciple, until the group is gone."""
    def target(s):
        o = boss(s, 'Storm Pair/mage new') or boss(s, 'Storm Pair/Disciple')
        return tuple(o['position']) if o else None
    fight_in_arena(b, ARENA, target, lambda s: not any(o['path'] == 'Storm Pair' for o in s.d['objects']),
                   debug=bool(os.environ.get('PLAN_DEBUG')))


b = Bot('level19', """\
# Level 19 from the start to the storm pair's portal: J combos through the garrison of the citadel;
# in the arena at the top Nova strikes the storm mage between her volleys, then her disciple,
# stepping out of each ring of bolts as he calls it; then into the portal where the group stood.
# Written by plans/level19.py.
""")
b.report('-'); b.comment('the two slimes, the grunt and the brawler')
b.go(-2); b.fight(); b.go(6); b.fight(); b.go(10); b.fight(radius=10, xmax=23); b.go(20); b.fight(radius=6, xmax=23)
b.report('-'); b.comment('over the first pit to the first checkpoint: the gunner, a grunt and a shooter')
b.leap(21.6, 28.6); b.go(31); b.fight(radius=10); b.go(38); b.fight(radius=9)
b.report('-'); b.comment('up onto the block: a grunt and a slime')
b.go(42.5); b.collect(); b.go(44.5); b.fight(radius=8); b.go(52); b.fight(radius=6)
b.report('-'); b.comment('down and over the second pit to the second checkpoint')
b.go(60, fight=False); b.leap(67.6, 74.6); b.go(76.5); b.collect()
b.report('-'); b.comment('the flying fighter, a slime and a shooter')
b.go(80); b.fight(radius=12); b.go(86); b.fight(radius=8)
b.report('-'); b.comment('a grunt, the second brawler and the gunner before the arena')
b.go(92); b.fight(radius=9); b.go(100); b.fight(radius=9, xmax=112)
b.go(108); b.collect(); b.charge_to(500); b.go(114.9, fight=False); b.report('at the arena checkpoint')
b.comment('the storm mage, then her disciple')
storm_pair(b)
b.report('the pair down')
b.comment('into the portal where the group stood')


def portal(s):
    return next((o['position'][0] for o in s.d['objects'] if o['name'] == 'hole(Clone)'), None)


b.idle(); b.go(portal(b.state()), fight=False); b.wait(120); b.report('portal')
b.save('level19_start_to_portal.input')
