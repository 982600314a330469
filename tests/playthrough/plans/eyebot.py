"""The eyebot hall, played carefully and carelessly."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot, ROOT  # noqa: E402

SCENE = os.path.join(ROOT, 'assets', 'scenes', 'test', 'eyebot.json')


def count(s):
    boss = next((o for o in s.d['objects'] if o['name'] == 'enemy_1'), None)
    return boss['components']['BossPC']['CountKillEnemys'] if boss else None


def portal(s):
    return next((o['position'][0] for o in s.d['objects'] if o['name'] == 'hole(Clone)'), None)


def wait_for_a_miss(b):
    """On the ledge, outside the boss's area, until an eyebot has burst on its face:
    its thunder over, the way in is clear for the next second."""
    for _ in range(100):
        s = b.state()
        if any(o['name'].startswith('Eyebot') and o['components']['eyebot']['Explosion'] for o in s.d['objects']):
            b.wait(64)  # and its thunder over
            return
        b.wait(4)
    raise RuntimeError('no eyebot reached the ledge')


if __name__ == '__main__':
    b = Bot(SCENE, """\
# The eyebot hall played carefully: Nova waits on the ledge until an eyebot has burst on its face,
# drops into the hall, takes her place facing the overseer and strikes down each eyebot as it comes,
# fifty of them, then walks into the portal. Written by plans/eyebot.py.
""", layout='eyebot')
    b.comment('to the end of the ledge, outside the overseer\'s area')
    b.go(-4.2, fight=False)
    wait_for_a_miss(b)
    b.comment('down into the hall and to her place')
    b.go(0, fight=False); b.face(1)
    b.comment('each eyebot struck down as it comes')
    b.fend('Eyebot', lambda s: portal(s) is not None, face=1, home=0); b.report('overseer down')
    b.comment('into the portal')
    b.idle(); b.go(portal(b.state())); b.wait(120); b.report('portal')
    b.save('eyebot_careful.input')

    c = Bot(SCENE, """\
# The eyebot hall played carelessly: Nova holds right and strikes all the way, jumping now and
# then; the eyebots and the thunder wear her down. Written by plans/eyebot.py.
""", layout='eyebot')
    c.down('D')
    for k in range(320):
        c.tap('J'); c.wait(14)
        if k % 6 == 0:
            c.tap('Space')
        c.wait(14)
    c.report('careless')
    c.save('eyebot_careless.input')
