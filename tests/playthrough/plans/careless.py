"""A careless player: holds right the whole way, strikes every 18 frames but near
a pit's edge (its finisher would lunge into it), where it takes a running jump,
and jumps when a step stops it; nothing is dodged. The late levels must beat it."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from author import Bot  # noqa: E402


def careless(scene, pits, out, frames=18000):
    """`pits`: their left edges, left to right."""
    b = Bot(scene, f"""# A careless player in {scene}: holds right the whole way, strikes every 18 frames but near a
# pit's edge (its finisher would lunge into it), where it takes a running jump, and jumps when a step
# stops it; nothing is dodged. Written by plans/{scene}_careless.py.
""")
    b.down('D')
    px = -10.0
    last = None
    while b.t < frames:
        pit = next((p for p in pits if p > px - 0.3), None)
        near = pit is not None and pit - 11 < px < pit  # no strike here: its lunge would carry it in
        if b.t % 18 == 0 and not near:
            b.tap('J')
        if b.t % 3 == 0 and (near or b.t % 45 == 0) and b.t < 7000:
            s = b.state()
            px = s.px
            if near and s.grounded and pit - 1.6 < px < pit:
                b.tap('Space'); b.wait(14); b.tap('Space'); b.wait(30); continue
            if b.t % 45 == 0:
                if last is not None and abs(px - last) < 0.2 and s.grounded:
                    b.tap('Space'); b.wait(16); b.tap('Space')  # against a step: over it
                last = px
        b.wait(1)
    b.save(out)
