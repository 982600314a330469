"""level19 from the start through the storm pair's portal."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

ARENA = (114.2, 133.6)   # inside the closure's walls
REACH = 1.2              # a strike's reach


def objects(s, prefix):
    return [o for o in s.d['objects'] if o['path'].startswith(prefix) and o.get('activeInHierarchy', True)]


def boss(s, path):
    o = next((o for o in s.d['objects'] if o['path'] == path and o.get('activeInHierarchy', True)), None)
    if o is None or o['components']['EnemysHealth']['IsDead']:
        return None
    return o


def storm_pair(b, limit=6000):
    """Strikes the mage between her volleys, stepping out of the rings of the orbs
    about to burst; then the disciple, stepping aside and jumping as each ring
    of bolts closes in."""
    seen = {}       # orb position -> the frame it was first seen
    ring_at = None  # the frame the ring in the air came
    t0 = b.t
    while b.t - t0 < limit:
        s = b.state()
        if s.dead:
            raise RuntimeError(f'dead at {b.t} x {s.px:.2f}')
        mage = boss(s, 'Storm Pair/mage new')
        disciple = boss(s, 'Storm Pair/Disciple')
        if not any(o['path'] == 'Storm Pair' for o in s.d['objects']):
            b.release_all(); return
        target = mage or disciple
        if os.environ.get('PLAN_DEBUG') and b.t % 30 < 4:
            hp = lambda o: o['components']['EnemysHealth']['CurrentHealth'] if o else None
            print(f'  [{b.t}] x {s.px:.2f} hp {s.hp} mage {hp(mage)} disciple {hp(disciple)} {s.pstate}', flush=True)
        # The orbs: the ring round each fills in four steps over its second, then it bursts
        # and hurts until it is hidden. Those low enough to reach her, and when.
        danger = []
        for o in objects(s, 'MageOrb(Clone)'):
            mb = o['components']['MageBullet']
            ox, oy = o['position']
            if mb['IsDead'] or oy > s.py + 2.3:
                continue
            step = int(o['components']['SpriteRenderer']['sprite'].rsplit('_', 1)[1])
            due = 0 if mb['IsExplosion'] else (4 - step) * 15
            danger.append((ox, due))
        def unsafe(x, within):
            return any(abs(x - ox) < 1.0 and due <= within for ox, due in danger)
        ring = objects(s, 'BoltRing(Clone)')
        if ring and ring_at is None:
            ring_at = b.t
            # Aside from the bolts from above, then over the two along the ground.
            d = 1 if ring[0]['position'][0] < ARENA[1] - 3 else -1
            k = 'D' if d > 0 else 'A'
            b.release_all(); b.down(k); b.wait(6); b.tap('Space'); b.wait(8); b.up(k); b.wait(40)
            continue
        if not ring:
            ring_at = None
        if target is None:
            b.release_all(); b.wait(4); continue
        tx = target['position'][0]
        if s.use_attack != 0 or not s.grounded or s.pstate == 'Hit':
            b.release_all(); b.wait(2); continue
        if unsafe(s.px, 15):
            # to the nearest spot no orb will burst on soon, nearer the boss first
            spots = [s.px + k * 0.4 for k in range(-25, 26)]
            spots = [x for x in spots if ARENA[0] < x < ARENA[1] and not unsafe(x, 30)]
            if spots:
                x = min(spots, key=lambda x: (abs(x - s.px), abs(x - tx)))
                k = 'D' if x > s.px else 'A'
                n = max(1, int(abs(x - s.px) / (8 / 60)))
                b.release_all(); b.down(k); b.wait(n); b.up(k); continue
        dx = tx - s.px
        d = 1 if dx > 0 else -1
        if abs(dx) > REACH:
            step = s.px + d * min(abs(dx) - 0.9, 1.2)
            if unsafe(step, 15):
                b.release_all(); b.wait(3); continue
            k = 'D' if d > 0 else 'A'
            b.release_all(); b.down(k); b.wait(max(1, int(abs(step - s.px) / (8 / 60)))); b.up(k); continue
        if s.facing != d:
            b.face(d); continue
        if b.t - b.lastJ < 22:
            b.wait(22 - (b.t - b.lastJ)); continue
        if abs(dx) < 0.3:
            # under the boss: a step back to strike it
            k = 'A' if d > 0 else 'D'
            b.release_all(); b.down(k); b.wait(6); b.up(k); continue
        # (the finisher's lunge ends at the closure's wall, and she comes back)
        b.tap('J'); b.lastJ = b.t; b.wait(4)
    raise RuntimeError('the storm pair took too long')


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
