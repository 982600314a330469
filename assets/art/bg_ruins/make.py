#!/usr/bin/env python3
"""Writes the ruins' backdrops (their SVGs stay the build's sources), in the
noon colours of level 11 and the moonlit ones of level 12 (`_night`):
`city` (far: the skyline of a fallen city — broken towers, a cracked dome,
arches — in the haze, 2000x600) and `arcade` (middle: a half-fallen arcade
of columns and arches with ivy and cypresses, 2000x420). Both tile
horizontally: every shape that crosses an edge is drawn again on the other side.

    python3 assets/art/bg_ruins/make.py
"""
import json
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
W = 2000

NOON = {"far": "#b9c3c0", "far_d": "#a3adac", "far_l": "#d6dbd2",
        "stone": "#c8a878", "stone_d": "#9c7f57", "stone_l": "#e6cf9f", "ol": "#3a2a22",
        "ivy": "#5f8a3c", "ivy_d": "#3f632a", "cypress": "#3e6b3a", "cypress_d": "#2c4f2a", "ground": "#a98e5e"}
NIGHT = {"far": "#3d4a6a", "far_d": "#33405e", "far_l": "#55648a",
         "stone": "#6f7c96", "stone_d": "#525d77", "stone_l": "#a4b3cc", "ol": "#161a2a",
         "ivy": "#2f5a55", "ivy_d": "#1f403d", "cypress": "#233c45", "cypress_d": "#172a33", "ground": "#4a5570"}


def wrapped(x, half, draw):
    out = [draw(x)]
    if x - half < 0:
        out.append(draw(x + W))
    if x + half > W:
        out.append(draw(x - W))
    return "".join(out)


def city(c):
    rnd = random.Random(11)
    parts = [f'<rect x="0" y="520" width="{W}" height="80" fill="{c["far"]}"/>']
    x = 0
    while x < W:
        kind = rnd.choice(["tower", "tower", "dome", "arches", "block"])
        w = rnd.uniform(90, 200)
        h = rnd.uniform(160, 380)
        cx = x + w / 2

        def draw(cx, kind=kind, w=w, h=h, seed=rnd.random()):
            top = 600 - h
            l, r = cx - w / 2, cx + w / 2
            if kind == "tower":
                broken = 600 - h + 40 * seed
                return (f'<path d="M{l:.0f},600 L{l:.0f},{top:.0f} L{cx - w * 0.1:.0f},{top + 30:.0f} L{cx + w * 0.15:.0f},{broken:.0f} '
                        f'L{r:.0f},{broken + 50:.0f} L{r:.0f},600 Z" fill="{c["far"]}"/>'
                        + "".join(f'<rect x="{cx - 8:.0f}" y="{top + 60 + i * 70:.0f}" width="16" height="34" rx="8" fill="{c["far_d"]}"/>'
                                  for i in range(int((h - 80) / 70))))
            if kind == "dome":
                return (f'<rect x="{l:.0f}" y="{top + w * 0.45:.0f}" width="{w:.0f}" height="{h:.0f}" fill="{c["far"]}"/>'
                        f'<path d="M{l:.0f},{top + w * 0.46:.0f} A{w / 2:.0f},{w * 0.45:.0f} 0 0 1 {r:.0f},{top + w * 0.46:.0f} Z" fill="{c["far_l"]}"/>'
                        f'<path d="M{cx + w * 0.1:.0f},{top + w * 0.02:.0f} L{cx + w * 0.02:.0f},{top + w * 0.2:.0f} L{cx + w * 0.14:.0f},{top + w * 0.3:.0f}" '
                        f'fill="none" stroke="{c["far_d"]}" stroke-width="5"/>')
            if kind == "arches":
                n = 3
                aw = w / n
                s = f'<rect x="{l:.0f}" y="{top + 60:.0f}" width="{w:.0f}" height="{h:.0f}" fill="{c["far"]}"/>'
                for i in range(n):
                    ax = l + aw * (i + 0.5)
                    s += (f'<path d="M{ax - aw * 0.32:.0f},600 L{ax - aw * 0.32:.0f},{top + 130:.0f} A{aw * 0.32:.0f},{aw * 0.32:.0f} 0 0 1 {ax + aw * 0.32:.0f},{top + 130:.0f} '
                          f'L{ax + aw * 0.32:.0f},600 Z" fill="{c["far_d"]}"/>')
                return s
            return f'<rect x="{l:.0f}" y="{top + 100:.0f}" width="{w:.0f}" height="{h:.0f}" fill="{c["far_d"]}"/>'
        parts.append(wrapped(cx, w / 2, draw))
        x += w + rnd.uniform(10, 90)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="600" viewBox="0 0 {W} 600">' + "".join(parts) + "</svg>\n"


def arcade(c):
    rnd = random.Random(5)
    ol = c["ol"]
    parts = []

    def cypress(cx, h):
        def draw(cx):
            return (f'<path d="M{cx:.0f},{420 - h:.0f} Q{cx + 26:.0f},{420 - h * 0.5:.0f} {cx + 14:.0f},410 L{cx - 14:.0f},410 '
                    f'Q{cx - 26:.0f},{420 - h * 0.5:.0f} {cx:.0f},{420 - h:.0f} Z" fill="{c["cypress"]}" stroke="{ol}" stroke-width="3"/>'
                    f'<path d="M{cx:.0f},{420 - h + 20:.0f} Q{cx + 14:.0f},{420 - h * 0.5:.0f} {cx + 6:.0f},400" fill="none" stroke="{c["cypress_d"]}" stroke-width="6"/>')
        return wrapped(cx, 30, draw)

    for i in range(7):
        parts.append(cypress((i * 290 + 120 + rnd.uniform(-40, 40)) % W, rnd.uniform(220, 320)))
    # the arcade: a run of columns under arches; some bays have fallen
    bay = 200
    for i in range(W // bay):
        x = i * bay
        fallen = i in (3, 7)
        col_h = 200 if not fallen else rnd.uniform(70, 120)
        for cx in (x + 20,):
            parts.append(f'<rect x="{cx - 16}" y="{400 - col_h:.0f}" width="32" height="{col_h:.0f}" fill="{c["stone"]}" stroke="{ol}" stroke-width="3"/>'
                         f'<path d="M{cx - 6},{404 - col_h:.0f} L{cx - 6},398 M{cx + 6},{404 - col_h:.0f} L{cx + 6},398" stroke="{c["stone_d"]}" stroke-width="4"/>')
            if not fallen:
                parts.append(f'<rect x="{cx - 24}" y="188" width="48" height="16" fill="{c["stone_l"]}" stroke="{ol}" stroke-width="3"/>')
        if not fallen and (i + 1) not in (3, 7):
            parts.append(f'<path d="M{x + 36},190 A{(bay - 32) / 2:.0f},{(bay - 32) / 2:.0f} 0 0 1 {x + bay + 4},190 L{x + bay + 4},150 L{x + 36},150 Z" '
                         f'fill="none" stroke="{ol}" stroke-width="3"/>'
                         f'<path d="M{x + 20},186 L{x + 20},140 L{x + bay + 20},140 L{x + bay + 20},186 '
                         f'L{x + bay + 4},186 A{(bay - 32) / 2:.0f},{(bay - 32) / 2:.0f} 0 0 0 {x + 36},186 Z" fill="{c["stone"]}" stroke="{ol}" stroke-width="3"/>'
                         f'<path d="M{x + 20},146 L{x + bay + 20},146" stroke="{c["stone_l"]}" stroke-width="4"/>')
            # ivy hanging from the arch
            for k in range(3):
                vx = x + 50 + k * 50 + rnd.uniform(-10, 10)
                ln = rnd.uniform(30, 90)
                parts.append(f'<path d="M{vx:.0f},150 Q{vx + 8:.0f},{150 + ln / 2:.0f} {vx:.0f},{150 + ln:.0f}" fill="none" stroke="{c["ivy"]}" stroke-width="7" stroke-linecap="round"/>')
        else:
            parts.append(f'<path d="M{x + 30},400 l20,-30 l30,8 l16,22 Z" fill="{c["stone_d"]}" stroke="{ol}" stroke-width="3"/>')
    # a bank of earth and fallen stone at the foot
    bank = ["M0,420 L0,396"]
    for i in range(0, W + 1, 50):
        bank.append(f"L{i},{396 - 8 * math.sin(i / W * 2 * math.pi * 5):.1f}")
    bank.append(f"L{W},420 Z")
    parts.append(f'<path d="{" ".join(bank)}" fill="{c["ground"]}" stroke="{ol}" stroke-width="3"/>')
    for i in range(14):
        x = (i * 147 + 40) % W
        parts.append(f'<ellipse cx="{x}" cy="398" rx="34" ry="14" fill="{c["ivy"]}" stroke="{ol}" stroke-width="2.5"/>'
                     f'<ellipse cx="{x + 10}" cy="394" rx="16" ry="7" fill="{c["ivy_d"]}"/>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="420" viewBox="0 0 {W} 420">' + "".join(parts) + "</svg>\n"


def main():
    sprites = {}
    for suffix, colours in (("", NOON), ("_night", NIGHT)):
        for name, draw in (("city", city), ("arcade", arcade)):
            with open(os.path.join(HERE, f"{name}{suffix}.svg"), "w") as fh:
                fh.write(draw(colours))
            sprites[name + suffix] = {"file": f"{name}{suffix}.svg", "pivot": "bottom"}
    with open(os.path.join(HERE, "atlas.json"), "w") as fh:
        json.dump({"trim": False, "padding": 2, "sprites": sprites}, fh, indent=2)
        fh.write("\n")


if __name__ == "__main__":
    main()
