"""The shooters' test ground from the start until the turret is wrecked."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot, ROOT  # noqa: E402

b = Bot(os.path.join(ROOT, 'assets', 'scenes', 'test', 'shooters.json'), """\
# The shooters' test ground: J combos through the auto-gunner alone, the patrol shooter alone,
# the beam gunner with a patrol shooter, and last the gun turret. Written by plans/shooters.py.
""", layout='shooters', offset=(0, -9))
b.comment('the auto-gunner, alone')
b.go(17); b.fight(radius=8); b.report('gunner')
b.comment('the patrol shooter, alone')
b.go(40); b.fight(radius=9); b.report('shooter')
b.comment('the beam gunner and a patrol shooter together')
b.go(63); b.fight(radius=12); b.report('pair')
b.comment('the turret')
b.go(96); b.fight(radius=8); b.report('turret')
b.wait(90)
b.save('shooters_to_the_turret.input')
