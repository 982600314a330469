"""The fixed-list challenge's test scene: both zone warriors, the look at the opening doors, the orb, the heart."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot, Flat, ROOT  # noqa: E402

b = Bot(os.path.join(ROOT, 'assets', 'scenes', 'test', 'list_challenge.json'), """\
# list_challenge: fight the two zone warriors where they meet her, stand while the camera shows
# the doors opening, take the oracle's orb, run on through the doors to the heart.
# Written by plans/list_challenge.py.
""", layout=Flat(-16, 54, -4.0))


def npc(s):
    return next((o for o in s.d['objects'] if o.get('path') == 'challenge/Oracle'), None)


b.comment('the first warrior, then the second')
b.go(9); b.fight(radius=12)
b.go(20); b.fight(radius=12)
b.report('warriors')
b.comment('the doors open while she stands; then the orb and the heart')
b.wait(200)
b.go(4.2, fight=False); b.wait(30); b.report('orb')
b.go(38, fight=False); b.wait(40); b.report('heart')
b.save('list_challenge_through.input')
