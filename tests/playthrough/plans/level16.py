"""level16 from the start through the overseer's portal, carefully; and a careless run."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402
from eyebot import portal  # noqa: E402


def snipe(b, name, stand, every=30):
    """Energy shots at a turret from `stand`, outside its reach, charging when the
    power runs low, until it is wrecked."""
    b.go(stand, fight=False)
    for _ in range(200):
        s = b.idle()
        e = next((e for e in s.enemies if e.name == name), None)
        if e is None:
            return s
        if s.power < 150:
            b.charge_to(900)
        b.face(1 if e.x > s.px else -1)
        b.tap('K'); b.wait(every)
    raise RuntimeError('the shots did not wreck ' + name)


def overseer_count(s):
    boss = next((o for o in s.d['objects'] if o['components'].get('BossPC')), None)
    return boss['components']['BossPC']['CountKillEnemys'] if boss else None


def wait_for_a_miss(b):
    """At the gallery's end, outside the overseer's area, until an eyebot has burst on
    the gallery's face: its thunder over, the way down is clear for the next second."""
    for _ in range(200):
        s = b.state()
        if any(o['name'].startswith('Eyebot') and o['components']['eyebot']['Explosion'] for o in s.d['objects']):
            b.wait(64)  # and its thunder over
            return
        b.wait(4)
    raise RuntimeError('no eyebot reached the gallery')


b = Bot('level16', """\
# Level 16 from the start to the overseer's portal: J combos through the slimes, grunts, the brawler
# and the shooters; the gunners, the two turrets (wrecked by energy shots from outside their reach) and
# the flying fighter of the works; the health packs on the way. On the gallery before the hall Nova
# waits until an eyebot has burst on its face and its thunder is over, drops into the hall and strikes
# down the overseer's fifty eyebots as they come; then into the portal. Written by plans/level16.py.
""")
b.comment('the yard: a slime; over the first pit')
b.go(3); b.fight(); b.go(13)
b.leap(14.6, 21)
b.comment('a slime by the checkpoint; up onto the block: a grunt and a gunner')
b.go(23); b.fight(radius=4); b.go(28); b.fight(radius=10); b.go(40); b.fight(radius=10)
b.comment('over the second pit: the brawler and a shooter')
b.go(48); b.leap(49.6, 56)
b.go(58); b.fight(radius=8); b.go(62); b.fight(radius=8)
b.comment('the first turret, wrecked by energy shots from just outside its reach; the health pack')
snipe(b, 'enemy_7', 65.6); b.report('turret 1')
b.go(79); b.wait(6)
b.comment('a gunner, a shooter, onto the step: a slime; the flying fighter; the health pack')
b.go(84); b.fight(radius=9); b.report('gunner'); b.go(91); b.fight(radius=9); b.report('shooter'); b.go(97); b.fight(radius=6); b.report('slime'); b.go(104); b.fight(radius=12)
b.report('step')
b.go(116.9); b.wait(6)
b.comment('over the third pit; the second turret, from outside its reach; its health pack')
b.go(121)
b.leap(122.6, 129)
snipe(b, 'enemy_12', 129.3); b.report('turret 2')
b.go(140.9); b.wait(6)
b.comment('a grunt and a slime; up onto the gallery and its health pack')
b.go(142); b.fight(radius=6); b.go(147); b.wait(6)
b.report('gallery')
b.comment('at the gallery\'s end, outside the overseer\'s area')
b.go(159.8, fight=False)
wait_for_a_miss(b)
b.comment('down into the hall and to her place, facing the overseer')
b.go(164, fight=False); b.face(1)
b.comment('each eyebot struck down as it comes')
b.fend('Eyebot', lambda s: portal(s) is not None, face=1, home=164); b.report('overseer down')
b.comment('into the portal')
b.idle(); b.go(portal(b.state())); b.wait(120); b.report('portal')
b.save('level16_start_to_portal.input')

c = Bot('level16', """\
# Level 16 played carelessly: Nova holds right, strikes all the way and jumps now and then; the
# turrets, the shooters and the overseer's eyebots and thunder wear down her hearts, and each life
# starts again at the last checkpoint she passed. Written by plans/level16.py.
""")
c.down('D')
for k in range(400):
    c.tap('J'); c.wait(12)
    if k % 3 == 0:
        c.tap('Space'); c.wait(16); c.tap('Space')
    c.wait(12)
c.report('careless')
c.save('level16_careless.input')
