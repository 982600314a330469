"""The respawning-frog challenge's test scene: twelve frogs, the look at the opening doors, the orb, the heart."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot, Flat, ROOT  # noqa: E402

b = Bot(os.path.join(ROOT, 'assets', 'scenes', 'test', 'frog_rush.json'), """\
# frog_rush: fight the frogs that keep coming back until twelve have fallen, stand while the camera
# shows the doors opening, take the monk's orb, run on through the doors to the heart.
# Written by plans/frog_rush.py.
""", layout=Flat(-16, 50, -4.0))


def npc(s):
    return next((o for o in s.d['objects'] if o.get('path') == 'challenge/Monk'), None)


b.comment('the frogs, as they come back')
b.go(10)
for _ in range(60):
    n = npc(b.state())
    if n is None or n['components']['NPClv21']['IsComplete']:
        break
    b.fight(radius=14, xmin=7, xmax=21, max_frames=3000, collect=False)
    b.wait(10)
b.report('frogs')
b.comment('the doors open while she stands; then the orb and the heart')
b.wait(200)
b.go(3.2, fight=False); b.wait(30); b.report('orb')
b.go(30, fight=False); b.wait(40); b.report('heart')
b.save('frog_rush_through.input')
