#!/usr/bin/env python3
"""Writes the temple's backgrounds into this folder: `spires` (far, 2000x600:
stepped temple towers rising out of the jungle haze, lit doorways) and
`colonnade` (middle, 2000x420: a row of columns under broken lintels,
vines hanging, jungle crowns behind), both tileable left to right and
transparent above, and atlas.json. Run it again after editing
(python3 make.py)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, svg_doc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W = 2000


def wave(x, base, terms):
    """A tileable height line: a sum of sines whose periods divide the width."""
    return base + sum(a * math.sin(2 * math.pi * k * x / W + p) for k, a, p in terms)


def band(H, base, terms, fill):
    d = "M0," + f(H) + " " + " ".join(f"L{x},{f(wave(x, base, terms))}" for x in range(0, W + 1, 20)) + f" L{W},{H} Z"
    return f'<path d="{d}" fill="{fill}"/>'


def tower(x, base, w, h, steps, fill, lit):
    """A stepped tower: each tier narrower, a shrine with a roof on top."""
    out, tier_h = [], h * 0.8 / steps
    for k in range(steps):
        tw = w * (1 - k * 0.7 / steps)
        y = base - (k + 1) * tier_h
        out.append(f'<rect x="{f(x - tw / 2)}" y="{f(y)}" width="{f(tw)}" height="{f(tier_h + 1)}" fill="{fill}"/>')
    top = base - steps * tier_h
    sw = w * 0.22
    out.append(f'<rect x="{f(x - sw / 2)}" y="{f(top - h * 0.12)}" width="{f(sw)}" height="{f(h * 0.12 + 1)}" fill="{fill}"/>')
    out.append(f'<path d="M{f(x - sw * 0.9)},{f(top - h * 0.12)} L{f(x)},{f(top - h * 0.2)} L{f(x + sw * 0.9)},{f(top - h * 0.12)} Z" fill="{fill}"/>')
    out.append(f'<rect x="{f(x - sw * 0.18)}" y="{f(top - h * 0.09)}" width="{f(sw * 0.36)}" height="{f(h * 0.07)}" fill="{lit}"/>')
    # The stair up the middle.
    out.append(f'<path d="M{f(x - w * 0.08)},{f(base)} L{f(x - sw * 0.2)},{f(top)} L{f(x + sw * 0.2)},{f(top)} L{f(x + w * 0.08)},{f(base)} Z" '
               f'fill="#000000" opacity="0.12"/>')
    return "".join(out)


def spires():
    rng = random.Random(3)
    H = 600
    out = [band(H, 430, ((2, 40, 0.3), (5, 16, 1.1)), "#7a3f6e")]
    for x in (180, 720, 1130, 1640):
        x += rng.randint(-40, 40)
        h = rng.uniform(300, 420)
        out.append(tower(x, 470, rng.uniform(240, 320), h, rng.randint(4, 6), "#6a3360", "#ffc46a"))
    # Jungle crowns in front of their feet.
    out.append(band(H, 500, ((4, 22, 0.6), (9, 12, 2.0), (17, 6, 0.4)), "#55285a"))
    return svg_doc(W, H, "".join(out))


def column(x, base, top, w):
    return (f'<rect x="{f(x - w / 2 - 8)}" y="{f(base - 18)}" width="{f(w + 16)}" height="18" fill="#3c4f4a"/>'
            f'<rect x="{f(x - w / 2)}" y="{f(top)}" width="{f(w)}" height="{f(base - top - 18)}" fill="#4c625a"/>'
            f'<rect x="{f(x - w / 2 + 8)}" y="{f(top)}" width="6" height="{f(base - top - 18)}" fill="#6d857a"/>'
            f'<rect x="{f(x - w / 2 - 10)}" y="{f(top - 16)}" width="{f(w + 20)}" height="16" fill="#3c4f4a"/>')


def colonnade():
    rng = random.Random(7)
    H = 420
    out = [band(H, 150, ((3, 30, 0.5), (8, 14, 1.7)), "#2c4a3a")]  # jungle crowns behind
    for c in range(0, 8):
        x = 125 + c * 250
        top = 120 + rng.uniform(-10, 30)
        broken = c in (2, 5)
        if broken:
            top += 90
        out.append(column(x, 400, top, 56))
        if not broken and c + 1 < 8 and c + 1 not in (2, 5):
            # A lintel to the next column, with a carved band.
            out.append(f'<rect x="{f(x - 40)}" y="{f(top - 46)}" width="330" height="32" fill="#3c4f4a"/>'
                       f'<path d="M{f(x - 30)},{f(top - 30)} H{f(x + 280)}" stroke="#6d857a" stroke-width="4" stroke-dasharray="16 10"/>')
        # Hanging vines.
        for v in range(rng.randint(1, 3)):
            vx = x + rng.uniform(-30, 200)
            vl = rng.uniform(60, 160)
            out.append(f'<path d="M{f(vx)},{f(top - 20)} q12,{f(vl / 3)} 0,{f(vl / 1.5)} t0,{f(vl / 3)}" fill="none" stroke="#3f7a4a" stroke-width="5"/>')
    out.append(f'<rect x="0" y="400" width="{W}" height="20" fill="#2f3f3a"/>')
    return svg_doc(W, H, "".join(out))


def main():
    atlas = Atlas(HERE, pivot="bottom")
    atlas.clear()
    atlas.add("spires", spires())
    atlas.add("colonnade", colonnade())
    atlas.write()


if __name__ == "__main__":
    main()
