#!/usr/bin/env python3
"""Writes the night pass's backgrounds into this folder: `ridges` (far,
2000x600: moonlit ridges with cornices of snow, blue on blue) and `firs`
(middle, 2000x420: a slope of snow-laden firs with the lit windows of a
mountain hut), both tileable left to right and transparent above, and
atlas.json. Run it again after editing (python3 make.py)."""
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


def ridges():
    H = 600
    out = []
    for base, terms, fill, rim in ((330, ((2, 90, 0.2), (5, 40, 1.5), (11, 14, 0.7)), "#2c3868", "#a8c0ec"),
                                   (430, ((3, 70, 2.0), (7, 30, 0.4), (13, 10, 1.1)), "#222b52", "#8aa4d8")):
        pts = [(x, wave(x, base, terms)) for x in range(0, W + 1, 20)]
        d = "M0," + f(H) + " " + " ".join(f"L{x},{f(y)}" for x, y in pts) + f" L{W},{H} Z"
        out.append(f'<path d="{d}" fill="{fill}"/>')
        rimd = "M" + " L".join(f"{x},{f(y)}" for x, y in pts)
        out.append(f'<path d="{rimd}" fill="none" stroke="{rim}" stroke-width="6" stroke-linejoin="round"/>')
    return svg_doc(W, H, "".join(out))


def fir(x, base, h):
    w = h * 0.38
    out = [f'<rect x="{f(x - 4)}" y="{f(base - h * 0.1)}" width="8" height="{f(h * 0.12)}" fill="#1a1420"/>']
    for k in range(4):
        y0 = base - h * (0.1 + k * 0.22)
        tw = w * (1 - k * 0.2)
        out.append(f'<path d="M{f(x - tw)},{f(y0)} L{f(x)},{f(y0 - h * 0.34)} L{f(x + tw)},{f(y0)} Z" fill="#16243a"/>')
        out.append(f'<path d="M{f(x - tw * 0.8)},{f(y0 - 4)} Q{f(x)},{f(y0 - h * 0.12)} {f(x + tw * 0.8)},{f(y0 - 4)}" '
                   f'fill="none" stroke="#c8dcf4" stroke-width="5" stroke-linecap="round"/>')
    return "".join(out)


def hut(x, base):
    return (f'<rect x="{f(x - 60)}" y="{f(base - 70)}" width="120" height="70" fill="#2a2030"/>'
            f'<path d="M{f(x - 78)},{f(base - 68)} L{f(x)},{f(base - 130)} L{f(x + 78)},{f(base - 68)} Z" fill="#1e1826"/>'
            f'<path d="M{f(x - 78)},{f(base - 68)} L{f(x)},{f(base - 130)} L{f(x + 78)},{f(base - 68)}" fill="none" stroke="#d8e8fa" stroke-width="9" stroke-linejoin="round"/>'
            f'<rect x="{f(x - 38)}" y="{f(base - 50)}" width="22" height="20" fill="#ffc860"/>'
            f'<rect x="{f(x + 16)}" y="{f(base - 50)}" width="22" height="20" fill="#ffc860"/>')


def firs():
    rng = random.Random(13)
    H = 420
    slope = lambda x: wave(x, 260, ((2, 40, 0.9), (5, 18, 2.2)))
    d = "M0," + f(H) + " " + " ".join(f"L{x},{f(slope(x))}" for x in range(0, W + 1, 20)) + f" L{W},{H} Z"
    out = [f'<path d="{d}" fill="#a8bedc"/>']
    out.append(hut(1240, slope(1240) + 20))
    x = 20.0
    while x < W - 20:
        if abs(x - 1240) > 120:
            out.append(fir(x, slope(x) + 30, rng.uniform(120, 200)))
        x += rng.uniform(50, 100)
    return svg_doc(W, H, "".join(out))


def main():
    atlas = Atlas(HERE, pivot="bottom")
    atlas.clear()
    atlas.add("ridges", ridges())
    atlas.add("firs", firs())
    atlas.write()


if __name__ == "__main__":
    main()
