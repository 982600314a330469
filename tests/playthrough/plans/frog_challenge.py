"""The frog challenge's test scene: the six frogs, the look at the opening doors, the orb, the heart."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot, Flat, ROOT  # noqa: E402

b = Bot(os.path.join(ROOT, 'assets', 'scenes', 'test', 'frog_challenge.json'), """\
# frog_challenge: fight the six frogs where they hop at her, stand while the camera shows the doors
# opening, take the witch's orb, run on through the doors to the heart.
# Written by plans/frog_challenge.py.
""", layout=Flat(-16, 50, -4.0))

b.comment('the frogs')
for x in (6, 12, 18, 24):
    b.go(x); b.fight(radius=10, xmax=29)
b.report('frogs')
b.comment('the doors open at the end of her fall; then the orb and the heart')
b.wait(260)
b.go(3.2, fight=False); b.wait(30); b.report('orb')
b.go(35, fight=False); b.wait(40); b.report('heart')
b.save('frog_challenge_through.input')
