#!/usr/bin/env python3
"""Writes the forest backdrops (their SVGs stay the build's sources): pines
(far: three rows of fir silhouettes fading into the haze, 2000x600) and grove
(middle: round-crowned trees on a bank, 2000x420), once per wood in its own
colours: this folder for level 3's green morning wood, ../bg_autumn for level
4's wood at dusk late in the year. Both tile horizontally: every shape that
crosses an edge is drawn again on the other side.

    python3 assets/art/bg_forest/make.py
"""
import json
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
W = 2000


def wrapped(x, half, draw):
    out = [draw(x)]
    if x - half < 0:
        out.append(draw(x + W))
    if x + half > W:
        out.append(draw(x - W))
    return "".join(out)


def fir(x, base, h, w, fill, shade):
    def draw(cx):
        tiers = []
        for i in range(4):
            top = base - h + i * h * 0.22
            bot = base - h * 0.18 + i * h * 0.02 - (3 - i) * h * 0.16
            half = w * (0.35 + 0.2 * i)
            tiers.append(f'<path d="M{cx:.1f},{top:.1f} L{cx + half:.1f},{bot:.1f} L{cx - half:.1f},{bot:.1f} Z" fill="{fill}"/>')
            tiers.append(f'<path d="M{cx:.1f},{top:.1f} L{cx + half:.1f},{bot:.1f} L{cx + half * 0.2:.1f},{bot:.1f} Z" fill="{shade}"/>')
        trunk = f'<rect x="{cx - w * 0.06:.1f}" y="{base - h * 0.2:.1f}" width="{w * 0.12:.1f}" height="{h * 0.2 + 4:.1f}" fill="{shade}"/>'
        return trunk + "".join(tiers)
    return wrapped(x, w, draw)


# Per wood: the fir rows from the haziest (fill, shade), the bank, and the two
# rows of crowns (leaf, dark, light, trunk).
WOODS = {
    "bg_forest": {"firs": [("#a9c9b0", "#98b9a0"), ("#7fa88a", "#6e977a"), ("#557f62", "#466f53")],
                  "bank": "#4d8a3a",
                  "crowns": [("#3f7a34", "#2d5c26", "#6fa85a", "#5a3f28"), ("#4f9140", "#376e2c", "#84bf6a", "#6b4a2e")]},
    "bg_autumn": {"firs": [("#b58aa0", "#a57b92"), ("#87607e", "#78536f"), ("#5a3e5c", "#4b324e")],
                  "bank": "#8a4a2a",
                  "crowns": [("#b8502a", "#8a3420", "#e88a48", "#4a2e20"), ("#d88a2a", "#a8601e", "#f6c060", "#5a3a24")]},
}


def pines(wood):
    rnd = random.Random(3)
    rows = [(600, h, fill, shade, n) for h, n, (fill, shade) in zip((300, 380, 470), (38, 30, 24), wood["firs"])]
    parts = []
    for base, h, fill, shade, n in rows:
        parts.append(f'<rect x="0" y="{base - h * 0.25:.0f}" width="{W}" height="{h * 0.25 + 1:.0f}" fill="{fill}"/>')
        for i in range(n):
            x = (i + rnd.uniform(-0.3, 0.3)) * W / n
            hh = h * rnd.uniform(0.7, 1.0)
            parts.append(fir(x % W, base, hh, hh * 0.32, fill, shade))
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="600" viewBox="0 0 {W} 600">' + "".join(parts) + "</svg>\n"


def crown(x, base, r, leaf, dark, light, trunk):
    def draw(cx):
        t = f'<path d="M{cx - r * 0.12:.1f},{base:.1f} L{cx - r * 0.08:.1f},{base - r * 1.3:.1f} L{cx + r * 0.08:.1f},{base - r * 1.3:.1f} L{cx + r * 0.14:.1f},{base:.1f} Z" fill="{trunk}" stroke="#1f2a18" stroke-width="3"/>'
        cy = base - r * 1.6
        blobs = [(0, 0, 1.0), (-0.6, 0.25, 0.7), (0.6, 0.3, 0.72), (-0.2, -0.5, 0.65), (0.35, -0.35, 0.6)]
        c = "".join(f'<circle cx="{cx + dx * r:.1f}" cy="{cy + dy * r:.1f}" r="{s * r:.1f}" fill="{leaf}" stroke="#1f2a18" stroke-width="3"/>' for dx, dy, s in blobs)
        c += "".join(f'<circle cx="{cx + dx * r:.1f}" cy="{cy + dy * r:.1f}" r="{s * r * 0.8:.1f}" fill="{leaf}"/>' for dx, dy, s in blobs)
        c += f'<path d="M{cx - r * 0.9:.1f},{cy + r * 0.3:.1f} Q{cx:.1f},{cy + r * 1.1:.1f} {cx + r * 1.1:.1f},{cy + r * 0.35:.1f} Q{cx + r * 0.2:.1f},{cy + r * 0.7:.1f} {cx - r * 0.9:.1f},{cy + r * 0.3:.1f} Z" fill="{dark}" opacity="0.8"/>'
        c += f'<circle cx="{cx - r * 0.3:.1f}" cy="{cy - r * 0.55:.1f}" r="{r * 0.28:.1f}" fill="{light}" opacity="0.7"/>'
        return t + c
    return wrapped(x, r * 1.9, draw)


def grove(wood):
    rnd = random.Random(7)
    parts = []
    bank = ["M0,420 L0,330"]
    for i in range(0, W + 1, 40):
        y = 330 - 18 * __import__("math").sin(i / W * 2 * __import__("math").pi * 3) - 8 * __import__("math").sin(i / W * 2 * __import__("math").pi * 7)
        bank.append(f"L{i},{y:.1f}")
    bank.append(f"L{W},420 Z")
    trees = []
    for i in range(16):
        x = (i + rnd.uniform(-0.25, 0.25)) * W / 16
        trees.append((x % W, rnd.uniform(48, 70)))
    for x, r in trees[::2]:
        parts.append(crown(x, 345, r * 0.85, *wood["crowns"][0]))
    parts.append(f'<path d="{" ".join(bank)}" fill="{wood["bank"]}" stroke="#1f2a18" stroke-width="3"/>')
    for x, r in trees[1::2]:
        parts.append(crown(x, 380, r, *wood["crowns"][1]))
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="420" viewBox="0 0 {W} 420">' + "".join(parts) + "</svg>\n"


def main():
    for name, wood in WOODS.items():
        folder = os.path.join(HERE, "..", name)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "pines.svg"), "w") as f:
            f.write(pines(wood))
        with open(os.path.join(folder, "grove.svg"), "w") as f:
            f.write(grove(wood))
        atlas = {"trim": False, "padding": 2,
                 "sprites": {"pines": {"file": "pines.svg", "pivot": "bottom"},
                             "grove": {"file": "grove.svg", "pivot": "bottom"}}}
        with open(os.path.join(folder, "atlas.json"), "w") as f:
            json.dump(atlas, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
