#!/usr/bin/env python3
"""Writes the summit's far and middle backdrops into this folder: `peaks`,
far summits standing out of the sea of clouds, rose on their sunlit side and
violet in shade; `crags`, the nearer ridge of the last climb, snow in its
clefts and junipers bent by the wind; and atlas.json. Both tile sideways.
Run it again after editing (python3 make.py)."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W = 2000


def peaks():
    rng = random.Random(7)
    h = 600
    body = []
    x = -100
    while x < W - 200:
        w, top = rng.uniform(260, 420), rng.uniform(40, 260)
        cx = x + w / 2
        body.append(f'<path d="M{f(x)},{h} L{f(cx)},{f(top)} L{f(x + w)},{h} Z" fill="#8a5a86"/>'
                    f'<path d="M{f(cx)},{f(top)} L{f(x + w)},{h} L{f(cx + w * 0.1)},{h} Z" fill="#b87890"/>'
                    f'<path d="M{f(cx)},{f(top)} L{f(cx - w * 0.12)},{f(top + 70)} L{f(cx)},{f(top + 50)} L{f(cx + w * 0.14)},{f(top + 80)} Z"'
                    f' fill="#ffe0d8"/>')
        x += w * 0.7
    # Drawn again a strip's width to each side, so that what the edges cut comes in at the other: it tiles.
    body = [f'<g transform="translate({dx},0)">{"".join(body)}</g>' for dx in (-W, 0, W)]
    for i in range(22):  # the cloud sea at their feet
        cx = i * W / 21
        body.append(f'<circle cx="{f(cx)}" cy="540" r="70" fill="#f0b0a0"/><circle cx="{f(cx + 48)}" cy="560" r="60" fill="#e89a98"/>')
    body.append(f'<rect x="0" y="560" width="{W}" height="40" fill="#e89a98"/>')
    return W, h, "".join(body)


def crags():
    rng = random.Random(11)
    h = 420
    pts = [(0, 200)]
    x = 0
    while x < W - 120:
        x += rng.uniform(70, 160)
        pts.append((x, rng.uniform(80, 260)))
    pts.append((W, 200))
    ridge = " ".join(f"L{f(a)},{f(b)}" for a, b in pts)
    body = [f'<path d="M0,{h} {ridge} L{W},{h} Z" fill="#4a3450"/>']
    for a, b in pts[1:-1]:  # snow lodged under each crest, lit gold on top
        body.append(f'<path d="M{f(a - 26)},{f(b + 40)} L{f(a)},{f(b + 4)} L{f(a + 30)},{f(b + 46)} Z" fill="#f4d8c8"/>')
    for i in range(9):  # junipers on the ledges
        jx = 100 + i * 220 + rng.uniform(-40, 40)
        jy = 330 + rng.uniform(-20, 30)
        body.append(f'<path d="M{f(jx)},{f(jy)} q10,-30 40,-34" stroke="#2a1a2c" stroke-width="6" fill="none"/>'
                    f'<ellipse cx="{f(jx + 50)}" cy="{f(jy - 38)}" rx="46" ry="14" fill="#2e4a44"/>')
    body.append(f'<rect x="0" y="380" width="{W}" height="40" fill="#3a2842"/>')
    return W, h, "".join(body)


def main():
    atlas = Atlas(HERE, pivot="bottom")
    atlas.clear()
    for name, (w, h, body) in (("peaks", peaks()), ("crags", crags())):
        atlas.save(name, w, h, body)
    atlas.write()


if __name__ == "__main__":
    main()
