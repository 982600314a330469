#!/usr/bin/env python3
"""Writes the frozen fortress's backgrounds into this folder: `keep` (far,
2000x600: the fortress's keeps and spires in pale ice-blue against the
night, snow on every roof, a few windows lit cold white) and `ramparts`
(middle, 2000x420: a curtain wall of frozen blocks, icicles along its
crenels, drifts at its foot), both tileable left to right, transparent
above; and atlas.json. Run it again after editing (python3 make.py)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W = 2000


def keep():
    rng = random.Random(17)
    H = 600
    out = [f'<rect x="0" y="{H - 90}" width="{W}" height="90" fill="#5e7fa6"/>']
    x = 30.0
    while x < W - 80:
        w = rng.uniform(70, 130)
        h = rng.uniform(200, 420)
        top = H - h
        out.append(f'<rect x="{f(x)}" y="{f(top)}" width="{f(w)}" height="{f(h)}" fill="#6f90b8"/>')
        out.append(f'<rect x="{f(x)}" y="{f(top)}" width="{f(w * 0.25)}" height="{f(h)}" fill="#7fa2c8"/>')
        roof = rng.choice(("spire", "flat"))
        if roof == "spire":
            out.append(f'<path d="M{f(x - 8)},{f(top)} L{f(x + w / 2)},{f(top - w * 1.2)} L{f(x + w + 8)},{f(top)} Z" fill="#4f6d94"/>')
            out.append(f'<path d="M{f(x + w / 2 - w * 0.16)},{f(top - w * 0.82)} L{f(x + w / 2)},{f(top - w * 1.2)} L{f(x + w / 2 + w * 0.16)},{f(top - w * 0.82)} Z" fill="#eef7ff"/>')
        else:
            for j in range(4):
                out.append(f'<rect x="{f(x + j * w / 4)}" y="{f(top - 20)}" width="{f(w / 8)}" height="22" fill="#6f90b8"/>')
            out.append(f'<rect x="{f(x - 4)}" y="{f(top - 6)}" width="{f(w + 8)}" height="10" fill="#eef7ff"/>')
        for _ in range(rng.randint(1, 3)):
            wy = rng.uniform(top + 40, H - 120)
            out.append(f'<rect x="{f(x + w / 2 - 7)}" y="{f(wy)}" width="14" height="24" rx="7" fill="#e8fbff" opacity="0.9"/>')
        x += w + rng.uniform(50, 150)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">' + "".join(out) + "</svg>\n"


def ramparts():
    rng = random.Random(8)
    H = 420
    top = 110
    out = [f'<rect x="0" y="{top}" width="{W}" height="{H - top}" fill="#3f5a7e"/>']
    n = 40
    for i in range(n):
        x = W * i / n
        out.append(f'<rect x="{f(x + 6)}" y="{top - 30}" width="{f(W / n - 18)}" height="32" fill="#3f5a7e"/>')
        out.append(f'<rect x="{f(x + 4)}" y="{top - 36}" width="{f(W / n - 14)}" height="9" rx="4" fill="#e6f4ff"/>')
        # icicles under each merlon
        for j in range(3):
            ix = x + 12 + j * (W / n - 28) / 2
            ln = rng.uniform(10, 26)
            out.append(f'<path d="M{f(ix - 4)},{top} L{f(ix)},{f(top + ln)} L{f(ix + 4)},{top} Z" fill="#cdeaf8"/>')
    for y in range(top + 44, H, 44):
        out.append(f'<path d="M0,{y} L{W},{y}" stroke="#334b6b" stroke-width="3"/>')
    d = "M0," + f(H) + " " + " ".join(f"L{x},{f(H - 40 - 14 * math.sin(2 * math.pi * x / W * 5))}" for x in range(0, W + 1, 50)) + f" L{W},{H} Z"
    out.append(f'<path d="{d}" fill="#e6f4ff"/>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">' + "".join(out) + "</svg>\n"


def main():
    atlas = Atlas(HERE, pivot="bottom")
    atlas.clear()
    atlas.add("keep", keep())
    atlas.add("ramparts", ramparts())
    atlas.write()


if __name__ == "__main__":
    main()
