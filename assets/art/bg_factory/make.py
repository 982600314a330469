#!/usr/bin/env python3
"""Writes the factory's backgrounds into this folder: `stacks` (far,
2000x600: the works' silhouettes, halls with saw-tooth roofs, chimneys
trailing smoke, lit windows) and `gantries` (middle, 2000x420: nearer
structures, cooling tanks, a gantry crane, pipe runs on trestles), both
tileable left to right, transparent above, and atlas.json.
Run it again after editing (python3 make.py)."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, svg_doc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W = 2000


def stacks():
    rng = random.Random(3)
    H = 600
    out = []
    # smoke from the chimneys, behind everything
    chimneys = [(140, 120), (520, 60), (930, 150), (1380, 90), (1760, 130)]
    for x, top in chimneys:
        for k in range(5):
            r = 30 + k * 18
            out.append(f'<circle cx="{f(x + 10 + k * 46)}" cy="{f(top - 20 - k * 34)}" r="{r}" fill="#4a3a3e" opacity="{f(0.5 - k * 0.08)}"/>')
    for x, top in chimneys:
        out.append(f'<rect x="{x - 18}" y="{top}" width="36" height="{H - top}" fill="#3a3038"/>')
        out.append(f'<rect x="{x - 24}" y="{top}" width="48" height="14" fill="#2e262e"/>')
        for y in range(top + 40, H, 70):
            out.append(f'<rect x="{x - 18}" y="{y}" width="36" height="6" fill="#b04a2a" opacity="0.7"/>')
    # halls with saw-tooth roofs, in two depths
    for depth, (base, col, win) in enumerate(((330, "#4a3c44", "#e0904a"), (420, "#352c34", "#ffb060"))):
        x = -60 if depth else 0
        while x < W:
            w = rng.choice((220, 280, 340))
            w = min(w, W - x) if x + w > W - 40 else w
            top = base + rng.uniform(-40, 30)
            teeth = max(2, int(w / 70))
            d = f"M{f(x)},{H} L{f(x)},{f(top)}"
            for t in range(teeth):
                x0 = x + w * t / teeth
                d += f" L{f(x0 + w / teeth * 0.8)},{f(top - 36)} L{f(x0 + w / teeth)},{f(top)}"
            d += f" L{f(x + w)},{H} Z"
            out.append(f'<path d="{d}" fill="{col}"/>')
            for wy in range(int(top) + 30, H - 20, 44):
                for wx in range(int(x) + 20, int(x + w) - 30, 38):
                    if rng.random() < 0.45:
                        out.append(f'<rect x="{wx}" y="{wy}" width="16" height="20" fill="{win}" opacity="{f(rng.uniform(0.4, 0.9))}"/>')
            x += w + rng.choice((0, 30, 60))
    return svg_doc(W, H, "".join(out))


def gantries():
    H = 420
    D, M = "#241e24", "#30282e"
    out = []
    for cx in (260, 1240):  # cooling tanks
        out.append(f'<path d="M{cx - 150},{H} Q{cx - 100},{H - 160} {cx - 110},{H - 290} L{cx + 110},{H - 290} '
                   f'Q{cx + 100},{H - 160} {cx + 150},{H} Z" fill="{M}"/>')
        out.append(f'<rect x="{cx - 118}" y="{H - 300}" width="236" height="16" fill="{D}"/>')
    # the gantry crane: two legs and a beam
    for x in (600, 980):
        out.append(f'<rect x="{x - 14}" y="{H - 330}" width="28" height="330" fill="{D}"/>')
        for y in range(H - 320, H, 40):
            out.append(f'<path d="M{x - 14},{y} L{x + 14},{y + 40} M{x + 14},{y} L{x - 14},{y + 40}" stroke="{M}" stroke-width="5"/>')
    out.append(f'<rect x="560" y="{H - 350}" width="460" height="30" fill="{D}"/>')
    out.append(f'<rect x="760" y="{H - 320}" width="50" height="40" fill="{M}"/>')
    out.append(f'<path d="M785,{H - 280} L785,{H - 200}" stroke="{D}" stroke-width="4"/>'
               f'<path d="M770,{H - 200} L800,{H - 200} L795,{H - 185} L775,{H - 185} Z" fill="{D}"/>')
    # pipe runs on trestles, across the whole strip so it tiles
    for y, h in ((H - 150, 26), (H - 110, 20)):
        out.append(f'<rect x="0" y="{y}" width="{W}" height="{h}" fill="{M}"/>')
        out.append(f'<rect x="0" y="{y}" width="{W}" height="5" fill="#4a3e44"/>')
    for x in range(40, W, 200):
        out.append(f'<rect x="{x}" y="{H - 160}" width="18" height="160" fill="{D}"/>')
        out.append(f'<rect x="{x + 100}" y="{H - 124}" width="24" height="30" rx="4" fill="{D}"/>')
    # warning lamps glowing here and there
    for x, y in ((600, H - 358), (980, H - 358), (1240, H - 306), (260, H - 306)):
        out.append(f'<circle cx="{x}" cy="{y}" r="7" fill="#ff5a2a"/><circle cx="{x}" cy="{y}" r="16" fill="#ff5a2a" opacity="0.3"/>')
    out.append(f'<rect x="0" y="{H - 30}" width="{W}" height="30" fill="{D}"/>')
    return svg_doc(W, H, "".join(out))


def main():
    atlas = Atlas(HERE, pivot="bottom")
    atlas.clear()
    atlas.add("stacks", stacks())
    atlas.add("gantries", gantries())
    atlas.write()


if __name__ == "__main__":
    main()
