"""level14 from the start through the raider's portal."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level14', """\
# level14 from the start through its portal: J combos through the slimes and grunts, over the
# first lava pit; the plank's heart; over the second pit, the brute, a slime and a grunt; the chest that
# wakes the mount, and onto its back; on the ride a jump over each barrier as it comes, at the
# mount's pace and then at the chase's; off its back on the landing shore, through the closing
# ground, and the cinder raider fought at its wall; into the portal where it fell.
# Written by plans/level14.py.
""")


def barriers(s):
    return sorted(o['position'][0] for o in s.d['objects'] if o['name'] == 'barrier' and o['tag'] == 'pervent')


def mount(s):
    return next((o for o in s.d['objects'] if o['name'] == 'dragon'), None)


def portal(s):
    return next((o['position'][0] for o in s.d['objects'] if o['name'] == 'hole(Clone)'), None)


b.comment('the slime and the grunt, over the first pit')
b.go(-1); b.fight(); b.go(10)
b.leap(12.3, 18.2)
b.comment('two slimes by the checkpoint, the grunt and a slime; a jump up to the plank for its heart')
b.go(19); b.fight(); b.go(23); b.fight(); b.go(27); b.fight()
b.stand_at(31.9); b.tap('Space'); b.wait(50); b.land()
b.go(36); b.fight(); b.report('past the plank')
b.comment('over the second pit: the brute, a slime and a grunt')
b.leap(38.2, 44.2); b.go(44.5); b.fight(radius=10); b.go(48); b.fight(); b.report('brute')
b.comment('the chest, and onto the mount')
b.go(56, fight=False); b.go(63, fight=False); b.report('on the mount')

b.comment('the ride: a jump over each barrier, at 6 and then at 10')
for _ in range(1200):
    s = b.state()
    if s.dead:
        raise RuntimeError(f'dead at {b.t} x {s.px:.2f}')
    m = mount(s)
    if m is None or m['components']['Dragon']['IsDestroy']:
        break
    speed = m['components']['Dragon']['Speed']
    ahead = [x - s.px for x in barriers(s) if x - s.px > 0.9]
    if ahead and speed > 0 and s.grounded and ahead[0] <= 0.41 * speed:
        b.tap('Space'); b.wait(30)
    else:
        b.wait(1)
b.report('landed')
b.land()
b.comment('through the closing ground to the raider at its wall')
b.go(172, fight=False); b.fight(radius=24, dy=6, max_frames=3000); b.report('raider down')
b.comment('into the portal where it fell')
for _ in range(100):
    if portal(b.state()) is not None:
        break
    b.wait(6)
b.idle(); b.go(portal(b.state()), fight=False); b.wait(120); b.report('portal')
b.save('level14_start_to_portal.input')
