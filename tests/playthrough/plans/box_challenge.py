"""The boxed challenge's test scene: into the box, twenty slimes and the six grunts, the orb, then the heart."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot, Flat, ROOT  # noqa: E402

b = Bot(os.path.join(ROOT, 'assets', 'scenes', 'test', 'box_challenge.json'), """\
# box_challenge: over the low wall into the box, fight the slimes that keep coming until twenty have
# fallen and the six grunts of the second step, take the keeper's orb, run on to the heart.
# Written by plans/box_challenge.py.
""", layout=Flat(-16, 60, -4.0))


def challenge(s):
    return next((o for o in s.d['objects'] if o.get('path') == 'challenge/Keeper'), None)


b.comment('over the wall into the box')
b.go(14, fight=False)
b.comment('the slimes, then the grunts')
for _ in range(80):
    c = challenge(b.state())
    if c is None or c['components']['NPClv6']['IsComplete']:
        break
    b.fight(radius=16, collect=False, xmin=8, xmax=32, max_frames=4000)
    b.wait(10)
b.report('challenge')
b.comment('the orb where the keeper stood, then the heart')
b.wait(90)
b.go(4.2, fight=False); b.wait(30); b.report('orb')
b.go(44, fight=False); b.wait(40); b.report('heart')
b.save('box_challenge_through.input')
