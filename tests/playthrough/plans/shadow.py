"""The shadow boss's test ground, played carefully and carelessly."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot, ROOT  # noqa: E402

SCENE = os.path.join(ROOT, 'assets', 'scenes', 'test', 'shadow.json')


def portal(s):
    return next((o['position'][0] for o in s.d['objects'] if o['name'] == 'hole(Clone)'), None)


def heart_of(s):
    return next((o for o in s.d['objects'] if o['components'].get('HeartShadow') is not None), None)


def live_copies(s):
    return [o for o in s.d['objects'] if o['name'].startswith('ShadowCopy')
            and not o['components']['ShadowBoss']['IsDead'] and o['components']['BoxCollider']['enabled']]


def on_its_line(o, s):
    """Whether the copy's bolts, flying from its front the way it faces, would meet her."""
    side = o['scale'][0]            # the bolts fly against it
    muzzle = o['position'][0] - side
    cy = o['position'][1]
    level = s.py - 1.25 < cy < s.py + 0.85
    return level and (s.px - muzzle) * -side > -0.75, muzzle, -side


def duel(b, heart_x, verbose=False, limit=9000):
    """Beside the heart, facing it: each copy that rises near her she turns to and
    strikes down at once, before it fires again (with an energy shot when the
    combo's next strike would lunge her away from the heart); with none about, a strike at the heart. Until
    the portal opens."""
    t0 = b.t
    spot = heart_x - 1.6
    while b.t - t0 < limit:
        s = b.state()
        if s.dead:
            raise RuntimeError(f'dead at {b.t} x {s.px:.2f}')
        if portal(s) is not None:
            b.release_all(); return s
        copies = live_copies(s)
        if verbose:
            print(f'  {b.t} P {s.px:.2f} {s.pstate} f{s.facing} J{s.attack_j} u{s.use_attack} hp{s.hp} pw{s.power}',
                  [(round(o['position'][0] - s.px, 1), round(o['position'][1] - s.py, 1)) for o in copies])
        if s.use_attack != 0 or not s.grounded:
            b.wait(1); continue
        near = [o for o in copies if abs(o['position'][0] - s.px) < 3 and -1.2 < o['position'][1] - s.py < 1.0]
        if near:
            o = min(near, key=lambda o: abs(o['position'][0] - s.px))
            d = 1 if o['position'][0] > s.px else -1
            if s.facing != d:
                b.down('D' if d > 0 else 'A'); b.wait(1); b.up('D' if d > 0 else 'A')
            if s.attack_j == 3 and d < 0:
                b.tap('K'); b.wait(2)
            else:
                b.tap('J'); b.wait(2)
            continue
        if abs(s.px - spot) > 0.6:
            k = 'D' if spot > s.px else 'A'
            b.down(k); b.wait(max(1, min(4, int(abs(spot - s.px) / 0.133)))); b.up(k); continue
        if s.facing != 1:
            b.down('D'); b.wait(1); b.up('D')
        b.tap('J'); b.wait(2)
    raise RuntimeError(f'duel took too long at {b.t}')


if __name__ == '__main__':
    b = Bot(SCENE, """\
# The shadow boss's ground played carefully: Nova walks up to the heart of shadow and strikes it; each
# copy of her shadow that rises beside her she turns to and strikes down before it fires again, then
# back to the heart, until it shatters; then into the portal. Written by plans/shadow.py.
""", layout='shadow')
    b.comment('up to the heart')
    b.go(14, fight=False)
    b.comment('the copies struck down as they rise, the heart between them')
    duel(b, 16.9); b.report('heart down')
    b.comment('into the portal')
    b.idle(); b.go(portal(b.state())); b.wait(120); b.report('portal')
    b.save('shadow_careful.input')

    c = Bot(SCENE, """\
# The shadow boss's ground played carelessly: Nova holds right and strikes all the way, at the heart
# and never at the copies behind her, whose bolts wear her down. Written by plans/shadow.py.
""", layout='shadow')
    c.down('D')
    for k in range(300):
        c.tap('J'); c.wait(14)
    c.report('careless')
    c.save('shadow_careless.input')
