#!/usr/bin/env python3
"""Writes the mountain pass backgrounds into this folder: `peaks` (far, 2000x600:
snow-capped jagged peaks) and `pines` (middle, 2000x420: a slope of dark
pines), both tileable left to right, transparent above, and atlas.json.
Run it again after editing (python3 make.py)."""
import json
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
W = 2000


def f(v):
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def ridge(rng, base, amp, n, jag):
    """Points of a tileable ridge line: the first and last heights agree."""
    heights = [base - rng.uniform(0.3, 1.0) * amp for _ in range(n)]
    heights.append(heights[0])
    pts = []
    for i, h in enumerate(heights):
        x = W * i / n
        pts.append((x, h))
        if i < n:
            mid = x + W / n / 2
            pts.append((mid, max(h, heights[i + 1]) + rng.uniform(0.2, 0.5) * jag))
    return pts


def peaks():
    rng = random.Random(5)
    H = 600
    back = ridge(rng, 520, 330, 7, 160)
    front = ridge(rng, 600, 260, 9, 120)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">']
    for pts, fill, snow in ((back, "#8e9bb8", "#eef3fa"), (front, "#6e7b99", "#dfe8f4")):
        d = "M0," + f(H) + " " + " ".join(f"L{f(x)},{f(y)}" for x, y in pts) + f" L{W},{H} Z"
        out.append(f'<path d="{d}" fill="{fill}"/>')
        # snow caps on each summit
        for i in range(0, len(pts) - 1, 2):
            x, y = pts[i]
            if y > H - 120:
                continue
            cap = 46 + (H - y) * 0.08
            for dx in ((0,) if 0 < x < W else (0, W, -W)):
                cx = x + dx
                out.append(f'<path d="M{f(cx - cap)},{f(y + cap * 0.9)} L{f(cx)},{f(y)} L{f(cx + cap)},{f(y + cap * 0.9)} '
                           f'L{f(cx + cap * 0.45)},{f(y + cap * 0.7)} L{f(cx + cap * 0.1)},{f(y + cap)} '
                           f'L{f(cx - cap * 0.35)},{f(y + cap * 0.7)} Z" fill="{snow}"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def pine(x, base, h):
    w = h * 0.42
    tiers = "".join(f'<path d="M{f(x - w * (1 - k * 0.22))},{f(base - h * k * 0.28)} L{f(x)},{f(base - h * (0.42 + k * 0.2))} '
                    f'L{f(x + w * (1 - k * 0.22))},{f(base - h * k * 0.28)} Z" fill="{"#2c4a4a" if k % 2 else "#355757"}"/>'
                    for k in range(3))
    snow = f'<path d="M{f(x - w * 0.25)},{f(base - h * 0.74)} L{f(x)},{f(base - h * 0.82)} L{f(x + w * 0.25)},{f(base - h * 0.74)} Z" fill="#e6eef6"/>'
    return f'<rect x="{f(x - 4)}" y="{f(base - h * 0.1)}" width="8" height="{f(h * 0.12)}" fill="#3b2f2a"/>' + tiers + snow


def pines():
    rng = random.Random(11)
    H = 420
    slope = lambda x: 250 + 60 * math.sin(2 * math.pi * x / W) + 30 * math.sin(6 * math.pi * x / W)
    d = "M0," + f(H) + " " + " ".join(f"L{f(x)},{f(slope(x))}" for x in range(0, W + 1, 40)) + f" L{W},{H} Z"
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
           f'<path d="{d}" fill="#4f6a78"/>']
    x = 10.0
    while x < W - 10:
        h = rng.uniform(110, 190)
        out.append(pine(x, slope(x) + 30, h))
        x += rng.uniform(40, 90)
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    sprites = {}
    for name, text in (("peaks", peaks()), ("pines", pines())):
        with open(os.path.join(HERE, name + ".svg"), "w") as fh:
            fh.write(text)
        sprites[name] = {"file": name + ".svg", "pivot": "bottom"}
    with open(os.path.join(HERE, "atlas.json"), "w") as fh:
        json.dump({"trim": False, "padding": 2, "sprites": sprites}, fh, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    main()
