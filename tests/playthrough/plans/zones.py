"""The test scene of checkpoints and activation zones, from the start through the arena's portal."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('assets/scenes/test/zones.json', """\
# The test scene of checkpoints and activation zones: over the pit to the checkpoint, into the
# ambush of two slimes, past the remote trigger that wakes the sentry (whose death shows a heart),
# through the trap room as its crates fall and its laser flares, into the arena, whose portal opens
# behind the barrier once its two grunts are down. Written by plans/zones.py.
""", layout='test_zones', offset=(-3.5, -6.0))
b.comment('over the pit to the checkpoint')
b.go(4)
b.leap(5, 11)
b.go(14)
b.comment('the ambush')
b.go(24); b.fight(radius=12)
b.comment('the remote trigger wakes the sentry; its heart')
b.go(40); b.fight(radius=10); b.go(47.5); b.wait(30)
b.comment('through the trap room')
b.go(60)
b.comment('the arena')
b.go(65); b.fight(radius=14)
b.report('arena')


def portal(s):
    return next((o['position'][0] for o in s.d['objects'] if o['name'] == 'hole(Clone)'), None)


b.comment('the last grunt falls; the portal opens and the barrier goes')
for _ in range(30):
    if portal(b.state()) is not None:
        break
    b.wait(10)
b.comment('into the portal')
b.idle(); b.go(portal(b.state())); b.wait(120); b.report('portal')
b.save('zones_start_to_portal.input')
