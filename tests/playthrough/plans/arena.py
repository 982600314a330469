"""Fights in a shut arena, shared by the plans of the boss levels: strikes the
current target, stepping out of the rings of the storm mage's orbs about to
burst, and aside and over each ring of the disciple's bolts as it closes in;
a flyer above is waited for, facing it, as it comes down to strike."""
REACH = 1.2              # a strike's reach


def objects(s, prefix):
    return [o for o in s.d['objects'] if o['path'].startswith(prefix) and o.get('activeInHierarchy', True)]


def boss(s, path):
    o = next((o for o in s.d['objects'] if o['path'] == path and o.get('activeInHierarchy', True)), None)
    if o is None or o['components']['EnemysHealth']['IsDead']:
        return None
    return o


def fight_in_arena(b, arena, target, done, limit=6000, debug=False):
    """`target(s)`: the (x, y) to strike now, or None; `done(s)`: the fight is over."""
    ring_at = None  # the frame the ring in the air came
    waited = 0
    t0 = b.t
    while b.t - t0 < limit:
        s = b.state()
        if s.dead:
            raise RuntimeError(f'dead at {b.t} x {s.px:.2f}')
        if done(s):
            b.release_all(); return
        aim = target(s)
        if debug and (b.t % 30 < 4 or debug == 'all'):
            others = [(e.name, round(e.x, 1), round(e.y, 1)) for e in s.enemies]
            print(f'  [{b.t}] x {s.px:.2f} hp {s.hp} target {aim} {s.pstate} rings {len(objects(s, "BoltRing(Clone)"))} {others}', flush=True)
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
            d = 1 if ring[0]['position'][0] < arena[1] - 3 else -1
            k = 'D' if d > 0 else 'A'
            b.release_all(); b.down(k); b.wait(6); b.tap('Space'); b.wait(8); b.up(k); b.wait(40)
            continue
        if not ring:
            ring_at = None
        if aim is None:
            b.release_all(); b.wait(4); continue
        # The disciple's raised hands warn of a ring: no strike now, to be free to move when it comes.
        calling = any(o['components'].get('Animator', {}).get('state') == 'Cast' and 'EnemysHealth' in o['components']
                      and not o['components']['EnemysHealth']['IsDead'] for o in objects(s, '') if 'Disciple' in o['name'])
        tx, ty = aim
        if s.use_attack != 0 or not s.grounded or s.pstate == 'Hit':
            b.release_all(); b.wait(2); continue
        if unsafe(s.px, 15):
            # to the nearest spot no orb will burst on soon, nearer the target first
            spots = [s.px + k * 0.4 for k in range(-25, 26)]
            spots = [x for x in spots if arena[0] < x < arena[1] and not unsafe(x, 30)]
            if spots:
                x = min(spots, key=lambda x: (abs(x - s.px), abs(x - tx)))
                k = 'D' if x > s.px else 'A'
                n = max(1, int(abs(x - s.px) / (8 / 60)))
                b.release_all(); b.down(k); b.wait(n); b.up(k); continue
        dx = tx - s.px
        d = 1 if dx > 0 else -1
        if ty - s.py > 1.2:
            # a flyer up in the air comes down to strike: wait for it, facing it,
            # and now and then back away to draw it down
            waited += 1
            if waited % 12 == 0:
                k = 'A' if d > 0 else 'D'
                if arena[0] + 1 < s.px - d * 2 < arena[1] - 1:
                    b.down(k); b.wait(15); b.up(k); continue
            if s.facing != d and abs(dx) > 0.5:
                b.face(d)
            b.wait(5); continue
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
        if calling:
            b.wait(2); continue
        if abs(dx) < 0.3:
            # under the target: a step back to strike it
            k = 'A' if d > 0 else 'D'
            b.release_all(); b.down(k); b.wait(6); b.up(k); continue
        # (the finisher's lunge ends at the arena's wall, and she comes back)
        b.tap('J'); b.lastJ = b.t; b.wait(4)
    raise RuntimeError('the arena took too long')
