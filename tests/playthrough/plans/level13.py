"""level13 from the start through its portal, flown by a careless flyer."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402

b = Bot('level13', """\
# level13 from the start to its portal, flying, and carelessly: she strikes nothing and flies
# into what is in her way. The two wasps that carry orbs burst on her and drop them; a wasp on the
# first bank, a kamikaze swift under the hanging cloud and another over the last bank get her too
# (30 each). The seven orbs open the portal; no heart is lost. Written by plans/level13.py.
""", offset=(0, 0))


def fly_to(x, y, tol=0.35, limit=600, step=4):
    """Flies straight at (x, y), both axes at once, until within tol."""
    t0 = b.t
    while b.t - t0 < limit:
        s = b.state()
        if s.dead:
            raise RuntimeError(f'dead at {b.t}')
        dx, dy = x - s.px, y - s.py
        if abs(dx) < tol and abs(dy) < tol:
            b.release_all()
            return s
        for k, on in (('D', dx > tol), ('A', dx < -tol), ('W', dy > tol), ('S', dy < -tol)):
            (b.down if on else b.up)(k)
        b.wait(2 if abs(dx) < 1 and abs(dy) < 1 else step)
    raise RuntimeError(f'fly_to({x}, {y}) stuck at {b.t}')


def wait_burst(x, limit=400):
    """Hovers in the way of the wasp near x until it has burst on her."""
    t0 = b.t
    while b.t - t0 < limit:
        e, s = b.enemy_near('wasp', x, 6)
        if e is None:
            return s
        b.wait(4)
    raise RuntimeError(f'no burst at {b.t}')


def take_dropped(x, y, r=5):
    """Flies to the orbs lying near (x, y)."""
    for it in b.state().items:
        if it[0].startswith('Wishorb') and abs(it[1] - x) < r and abs(it[2] - y) < r:
            fly_to(it[1], it[2] + 0.5)
    b.wait(6)


b.comment('up and right to the first orb')
fly_to(8, 9); fly_to(15.5, 9)
b.comment('in the way of the first wasp with an orb: it bursts on her, and its orb')
fly_to(24, 13); wait_burst(26.5); take_dropped(26, 13)
b.comment('the second orb, over the first bank (its wasp gets her) and down the shaft to the third')
fly_to(35.5, 15); fly_to(38, 21); fly_to(56, 20.3); fly_to(58.5, 15)
b.comment('under the hanging cloud: the fourth orb, the swift, and the second wasp with an orb')
fly_to(58.5, 6); fly_to(70.5, 5.5); fly_to(71, 4.7); fly_to(78.5, 4.7); fly_to(84, 5.5)
wait_burst(86.5); take_dropped(86, 6)
b.comment('over the checkpoint and up to the fifth orb')
fly_to(94.5, 5.6); fly_to(104, 5.8); fly_to(110.5, 15)
b.comment('high over the last bank (the second swift) and down into the portal')
fly_to(124, 20.5); fly_to(147, 20.5); fly_to(146.5, 4.0); b.release_all(); b.wait(120)
b.report('portal')
b.save('level13_start_to_portal.input')
