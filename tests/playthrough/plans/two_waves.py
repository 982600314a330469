"""The two-wave arena's test scene: both waves fought, then over the crate to the heart."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot, Flat, ROOT  # noqa: E402

# its ground is one object, "ground", between the edge walls
b = Bot(os.path.join(ROOT, 'assets', 'scenes', 'test', 'two_waves.json'), """\
# two_waves: fight both waves where they come, then run on over the crate the first wave revealed
# to the heart of the second. Written by plans/two_waves.py.
""", layout=Flat(-3.5, 39.5, -4.0))


def step(s):
    return next(o['components']['still']['Step'] for o in s.d['objects'] if o.get('path') == 'arena')


b.comment('into the arena')
b.go(8)
b.comment('both waves, the slimes falling in while the last grunts fight')
for _ in range(60):
    if step(b.state()) == 3:
        break
    b.fight(radius=16, collect=False)
    b.wait(10)
b.report('waves')
b.comment('over the crate to the heart')
b.go(26); b.wait(60); b.report('heart')
b.save('two_waves_through.input')
