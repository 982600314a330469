#!/usr/bin/env python3
"""Writes the sky level's backgrounds into this folder: `islands` (far,
2000x600: floating islands in the haze over a far cloud floor) and `cloudsea`
(middle, 2000x420: the tops of a sea of clouds), both tileable left to right
and transparent above, and atlas.json. Run it again after editing
(python3 make.py)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, svg_doc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W = 2000


def puff_row(rng, base, r_min, r_max, fill, step=(0.9, 1.4)):
    """A tileable row of round cloud tops on a flat band from `base` down to
    the bottom: circles that wrap at the tile's edges."""
    out = []
    x = 0.0
    while x < W:
        r = rng.uniform(r_min, r_max)
        for dx in (0, W, -W):
            cx = x + dx
            if -r < cx < W + r:
                out.append(f'<circle cx="{f(cx)}" cy="{f(base)}" r="{f(r)}" fill="{fill}"/>')
        x += r * rng.uniform(*step)
    return "".join(out)


def island(cx, top, w, rng):
    """A far island: a grassy cap over a rock that tapers to a point, a tree or two."""
    h = w * 0.55
    rock = (f'<path d="M{f(cx - w / 2)},{f(top + 8)} Q{f(cx - w * 0.3)},{f(top + h * 0.6)} {f(cx - w * 0.05)},{f(top + h)} '
            f'Q{f(cx + w * 0.2)},{f(top + h * 0.55)} {f(cx + w / 2)},{f(top + 8)} Z" fill="#9a93bd"/>'
            f'<path d="M{f(cx + w * 0.05)},{f(top + 10)} Q{f(cx + w * 0.25)},{f(top + h * 0.4)} {f(cx - w * 0.05)},{f(top + h)} '
            f'Q{f(cx + w * 0.2)},{f(top + h * 0.55)} {f(cx + w / 2)},{f(top + 8)} Z" fill="#827ba8"/>')
    cap = f'<rect x="{f(cx - w / 2 - 6)}" y="{f(top)}" width="{f(w + 12)}" height="16" rx="8" fill="#9cc79a"/>'
    trees = ""
    for k in range(rng.randint(1, 2)):
        tx = cx + rng.uniform(-0.3, 0.3) * w
        th = rng.uniform(26, 40)
        trees += (f'<rect x="{f(tx - 2.5)}" y="{f(top - th * 0.4)}" width="5" height="{f(th * 0.45)}" fill="#7b6f8e"/>'
                  f'<circle cx="{f(tx)}" cy="{f(top - th * 0.55)}" r="{f(th * 0.4)}" fill="#86b489"/>')
    return rock + cap + trees


def islands():
    rng = random.Random(13)
    H = 600
    out = []
    for cx, top, w in ((180, 150, 150), (620, 250, 90), (980, 110, 220), (1420, 220, 120), (1760, 170, 170)):
        out.append(island(cx, top, w, rng))
    # A far cloud floor in the haze, rising and falling gently.
    floor = 430 + 0
    out.append(f'<rect x="0" y="{floor}" width="{W}" height="{H - floor}" fill="#dfe6f7"/>')
    out.append(puff_row(rng, floor, 30, 60, "#dfe6f7"))
    out.append(f'<rect x="0" y="{floor + 60}" width="{W}" height="{H - floor - 60}" fill="#d2dbf1"/>')
    out.append(puff_row(rng, floor + 60, 26, 46, "#d2dbf1"))
    return svg_doc(W, H, "".join(out))


def cloudsea():
    rng = random.Random(31)
    H = 420
    rows = (("#aebbe2", 170, 40, 70), ("#bfcaea", 250, 44, 76), ("#cdd6f0", 330, 36, 60))
    out = []
    for fill, base, r_min, r_max in rows:
        out.append(f'<rect x="0" y="{base}" width="{W}" height="{H - base}" fill="{fill}"/>')
        out.append(puff_row(rng, base, r_min, r_max, fill))
    # Light along the top of the nearest row.
    out.append(f'<path d="' + " ".join(f"M{f(x)},{f(300 + 6 * math.sin(x / 90))} l60,0" for x in range(0, W, 160))
               + '" stroke="#dde4f5" stroke-width="6" stroke-linecap="round" fill="none"/>')
    return svg_doc(W, H, "".join(out))


def main():
    atlas = Atlas(HERE, pivot="bottom")
    atlas.clear()
    atlas.add("islands", islands())
    atlas.add("cloudsea", cloudsea())
    atlas.write()


if __name__ == "__main__":
    main()
