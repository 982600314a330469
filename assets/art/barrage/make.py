#!/usr/bin/env python3
"""Writes the barrage bosses' shots and the arena's closure into this folder.

The storm mage's orb (`Orb_1..4`, 140 px): a crackling violet sphere inside
the ring of its blast, which it fills as its second runs out: the warning;
its burst (`Blast_1..6`, 200 px), as wide as the ring. The disciple's bolt
(`Bolt_1`, a yellow lightning dart, nose to the right) and its spark on a hit
(`Spark_1..4`). The closure of the arena (`Lock_1..3`, 100x200, tiles
upwards): a column of storm light between two iron posts, crackling.
The SVGs are the atlas sources; this script only saves drawing them by hand
(python3 make.py).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, glow  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
VIOLET, VIOLET_D, CYAN, WHITE = "#a45cff", "#3a1670", "#7ff4ff", "#ffffff"
YELLOW, AMBER, DARK = "#ffe14a", "#ff9a1a", "#5a2a00"
IRON, IRON_D = "#4a5060", "#1c2028"


def star(cx, cy, r, points, inner, turn=0.0):
    pts = []
    for k in range(points * 2):
        a = math.radians(k * 180 / points + turn)
        rr = r if k % 2 == 0 else r * inner
        pts.append(f"{f(cx + math.cos(a) * rr)},{f(cy + math.sin(a) * rr)}")
    return "M" + " L".join(pts) + " Z"


def zigzag(x0, y0, x1, y1, n, amp, seed):
    """A jagged line from one point to another: lightning."""
    pts = [(x0, y0)]
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy) or 1
    nx, ny = -dy / ln, dx / ln
    for k in range(1, n):
        t = k / n
        off = amp * math.sin(seed * 12.9898 + k * 78.233) * (1 if k % 2 else -1)
        pts.append((x0 + dx * t + nx * off, y0 + dy * t + ny * off))
    pts.append((x1, y1))
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)


def orb(phase):
    # The warning: the ring of its blast, filling as the second runs out, round a crackling sphere.
    c, ring = 70, 55
    fill = 0.12 + 0.4 * phase
    r = 18 + 4 * math.sin(phase * math.pi)
    sparks = "".join(
        f'<path d="{zigzag(c, c, c + math.cos(a) * (r + 14), c + math.sin(a) * (r + 14), 3, 4, phase * 7 + a)}" '
        f'fill="none" stroke="{CYAN}" stroke-width="2.5" stroke-linecap="round"/>'
        for a in [math.radians(40 + 90 * k + 25 * phase) for k in range(4)])
    ticks = "".join(
        f'<path d="M{f(c + math.cos(a) * (ring - 9))},{f(c + math.sin(a) * (ring - 9))} '
        f'L{f(c + math.cos(a) * ring)},{f(c + math.sin(a) * ring)}" stroke="{VIOLET}" stroke-width="4" stroke-linecap="round"/>'
        for a in [math.radians(45 * k + 22.5 * phase) for k in range(8)])
    return (f'<circle cx="{c}" cy="{c}" r="{ring}" fill="{VIOLET}" opacity="{f(fill)}"/>'
            f'<circle cx="{c}" cy="{c}" r="{ring}" fill="none" stroke="{VIOLET}" stroke-width="3" stroke-dasharray="10 6" opacity="0.9"/>'
            f'{ticks}'
            f'<circle cx="{c}" cy="{c}" r="{f(r * 1.6)}" fill="url(#orbglow)"/>'
            f'<circle cx="{c}" cy="{c}" r="{f(r)}" fill="{VIOLET}" stroke="{VIOLET_D}" stroke-width="3"/>'
            f'<circle cx="{f(c - r * 0.3)}" cy="{f(c - r * 0.3)}" r="{f(r * 0.45)}" fill="#d9b8ff"/>'
            f'{sparks}'
            f'<circle cx="{c}" cy="{c}" r="{f(r * 0.3)}" fill="{WHITE}"/>')


def blast(t):
    # The burst fills the ring: a violet and white flash of storm, bolts thrown out.
    c = 100
    r = 30 + 48 * math.sqrt(t)
    op = 1 - 0.8 * t * t
    bolts = "".join(
        f'<path d="{zigzag(c, c, c + math.cos(a) * r * 1.15, c + math.sin(a) * r * 1.15, 4, 6, a + t)}" '
        f'fill="none" stroke="{CYAN}" stroke-width="{f(4 - 2 * t)}" stroke-linecap="round" opacity="{f(op)}"/>'
        for a in [math.radians(30 * k + 13 * t) for k in range(12)])
    return (f'<circle cx="{c}" cy="{c}" r="{f(r * 1.25)}" fill="url(#blastglow)" opacity="{f(op)}"/>'
            f'<path d="{star(c, c, r, 10, 0.62, t * 20)}" fill="{VIOLET}" stroke="{VIOLET_D}" stroke-width="3" opacity="{f(op)}"/>'
            f'<path d="{star(c, c, r * 0.66, 8, 0.55, -t * 25)}" fill="#e2c8ff" opacity="{f(op)}"/>'
            f'{bolts}'
            f'<circle cx="{c}" cy="{c}" r="{f(r * 0.3 * (1 - t) + 3)}" fill="{WHITE}" opacity="{f(op)}"/>')


def bolt():
    # A yellow lightning dart, nose to the right, a white-hot core.
    return (f'<ellipse cx="52" cy="20" rx="46" ry="16" fill="url(#boltglow)"/>'
            f'<path d="M4,20 L40,16 L34,10 L68,14 L62,7 L96,20 L62,33 L68,26 L34,30 L40,24 Z" '
            f'fill="{YELLOW}" stroke="{AMBER}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M36,19 L66,16 L88,20 L66,24 Z" fill="{WHITE}"/>')


def spark(t):
    c = 50
    r = 14 + 28 * t
    op = 1 - 0.8 * t
    return (f'<circle cx="{c}" cy="{c}" r="{f(r * 1.3)}" fill="url(#sparkglow)" opacity="{f(op)}"/>'
            f'<path d="{star(c, c, r, 7, 0.4, 20 * t)}" fill="{YELLOW}" stroke="{AMBER}" stroke-width="2" opacity="{f(op)}"/>'
            f'<circle cx="{c}" cy="{c}" r="{f(6 * (1 - t) + 2)}" fill="{WHITE}" opacity="{f(op)}"/>')


def lock(phase):
    # Storm light between two iron posts; the bolt in it jumps each frame. Tiles upwards.
    w, h = 100, 200
    posts = "".join(
        f'<rect x="{x}" y="0" width="16" height="{h}" fill="{IRON}" stroke="{IRON_D}" stroke-width="3"/>'
        f'<rect x="{x + 3}" y="40" width="10" height="14" fill="{CYAN}" opacity="0.8"/>'
        f'<rect x="{x + 3}" y="140" width="10" height="14" fill="{CYAN}" opacity="0.8"/>'
        for x in (6, 78))
    bolts = "".join(
        f'<path d="{zigzag(50 + 8 * math.sin(phase * 2 + k), 0, 50 - 8 * math.sin(phase * 3 + k), h, 8, 12, phase * 3 + k)}" '
        f'fill="none" stroke="{col}" stroke-width="{wd}" stroke-linecap="round" stroke-linejoin="round"/>'
        for k, col, wd in ((0, CYAN, 6), (1, WHITE, 2.5), (2, VIOLET, 3)))
    return (f'<rect x="18" y="0" width="64" height="{h}" fill="url(#lockglow)"/>'
            f'<rect x="22" y="0" width="56" height="{h}" fill="{VIOLET}" opacity="0.25"/>'
            f'{bolts}{posts}')


def lock_glow():
    return (f'<linearGradient id="lockglow" x1="0" y1="0" x2="1" y2="0">'
            f'<stop offset="0" stop-color="{VIOLET}" stop-opacity="0"/>'
            f'<stop offset="0.5" stop-color="{CYAN}" stop-opacity="0.55"/>'
            f'<stop offset="1" stop-color="{VIOLET}" stop-opacity="0"/></linearGradient>')


def main():
    atlas = Atlas(HERE, pivot="center", trim=False)
    atlas.clear()
    for i in range(1, 5):
        atlas.save(f"Orb_{i}", 140, 140, orb((i - 1) / 3), glow("orbglow", VIOLET))
    for i in range(1, 7):
        atlas.save(f"Blast_{i}", 200, 200, blast((i - 1) / 5), glow("blastglow", VIOLET))
    atlas.save("Bolt_1", 100, 40, bolt(), glow("boltglow", AMBER, op=0.8), pivot=[80, 20])
    for i in range(1, 5):
        atlas.save(f"Spark_{i}", 100, 100, spark((i - 1) / 3), glow("sparkglow", AMBER))
    for i in range(1, 4):
        atlas.save(f"Lock_{i}", 100, 200, lock(i * 1.7), lock_glow())
    atlas.write()


if __name__ == "__main__":
    main()
