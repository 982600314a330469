#!/usr/bin/env python3
"""Writes the caves tile set into this folder: the meadow's tile shapes
(assets/art/tiles) in the colours of a deep cave — dark violet basalt under a
crust of glowing blue-green lichen — with undersides of its own for rock that
hangs from the roof (a rim of short drips), and cave props in place of the
meadow's: glowing mushrooms (`bush`), a stalagmite (`rock`), a crystal cluster
(`flowers`), a lichen tuft (`grass_tuft`), and `crystal`, a tall glowing
crystal, and `lantern`, a miner's lantern on a post; and atlas.json.

The palette is one table, so another cave (level 8's) repaints this folder's
shapes with its own colours. Edit and run it again (python3 make.py).
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import f, glow, repaint_tileset, svg_doc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MEADOW = os.path.join(HERE, "..", "tiles")
OUTLINE = "#2a1a2c"

PALETTE = {
    "#b0703f": "#3b3350",  # soil -> basalt
    "#c98e5a": "#564c6e",  # pebbles -> lighter stones
    "#81502e": "#272036",  # soil shadow
    "#8a5530": "#2e2740",
    "#e2aa6a": "#7a6f96",
    "#c7894b": "#4a4160",
    "#6cc24a": "#2fae9c",  # grass -> glowing lichen
    "#3f8f34": "#1b6c68",  # grass shade
    "#9be06a": "#8ff2dc",  # grass light -> the lichen's glow
    "#ff5d73": "#7fd8ff",  # petals -> crystal blue
    "#ffd23f": "#d6b3ff",
}

ROCK, ROCK_DARK, ROCK_LIGHT = PALETTE["#b0703f"], PALETTE["#81502e"], PALETTE["#c98e5a"]
CRYSTAL, CRYSTAL_DEEP, CRYSTAL_LIGHT = "#7fd8ff", "#2f6fc0", "#e8fbff"
MUSHROOM, MUSHROOM_GLOW = "#c06ad8", "#ffb8ff"


def underside(side):
    """`ground_bottom` (side None) and its `_left` / `_right` ends: basalt whose
    lower rim drips, the open end rounded."""
    stones = (f'<ellipse cx="24" cy="30" rx="6" ry="4" fill="{ROCK_LIGHT}" stroke="{ROCK_DARK}" stroke-width="1.5"/>'
              f'<ellipse cx="66" cy="46" rx="7" ry="4.5" fill="{ROCK_LIGHT}" stroke="{ROCK_DARK}" stroke-width="1.5"/>'
              f'<ellipse cx="40" cy="64" rx="5" ry="3" fill="{ROCK_LIGHT}" stroke="{ROCK_DARK}" stroke-width="1.5"/>'
              f'<circle cx="84" cy="22" r="1.6" fill="{ROCK_DARK}"/><circle cx="12" cy="58" r="1.6" fill="{ROCK_DARK}"/>')
    # The rim runs right to left along the bottom.
    shape = "M-10,-10 L110,-10 L110,82 " + _rim_right_to_left(-10, 110) + " L-10,82 Z"
    clip = '<clipPath id="u"><rect x="-10" y="-10" width="120" height="120"/></clipPath>'
    if side:
        # open on the left: the rock ends in a rounded shoulder 8 px in
        clip = '<clipPath id="u"><path d="M8,-10 L110,-10 L110,110 L30,110 Q8,100 8,70 Z"/></clipPath>'
    out = (f'{clip}<g clip-path="url(#u)"><path d="{shape}" fill="{ROCK}"/>{stones}'
           f'<path d="M-10,78 L110,78" stroke="{ROCK_DARK}" stroke-width="6" opacity="0.6"/>'
           f'<path d="{_rim_path(-10, 110)}" fill="none" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')
    if side:
        out += f'<rect x="8" y="-10" width="7" height="80" fill="{ROCK_DARK}" opacity="0.55"/>'
    out += "</g>"
    if side:
        out += f'<path d="M8,-2 L8,70 Q8,96 28,99" fill="none" stroke="{OUTLINE}" stroke-width="3.5"/>'
    if side == "right":
        out = f'<g transform="translate(100 0) scale(-1 1)">{out}</g>'
    return svg_doc(100, 100, out)


def _rim_points(x0, x1):
    """The drips of the lower rim, left to right, all inside the tile."""
    pts, x, k = [], x0, 1
    while x < x1:
        w = 10 + (k * 7) % 8
        depth = 5 + (k * 5) % 11
        pts.append((x, 82))
        pts.append((x + w * 0.5, 82 + depth))
        x += w
        k += 3
    pts.append((x1, 82))
    return pts


def _rim_right_to_left(x0, x1):
    return " ".join(f"L{f(x)},{f(y)}" for x, y in reversed(_rim_points(x0, x1)))


def _rim_path(x0, x1):
    pts = _rim_points(x0, x1)
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)


def mushrooms():
    """`bush`: a clump of three glowing cave mushrooms."""
    defs = glow("mg", MUSHROOM_GLOW, op=0.55)
    body = [f'<ellipse cx="60" cy="52" rx="58" ry="34" fill="url(#mg)"/>']
    for cx, h, r in ((34, 40, 20), (70, 56, 26), (98, 30, 15)):
        top = 84 - h
        body.append(f'<path d="M{f(cx - 5)},84 Q{f(cx - 3)},{f(top + 8)} {f(cx)},{f(top + 4)} Q{f(cx + 3)},{f(top + 8)} {f(cx + 5)},84 Z" '
                    f'fill="#e6dcf0" stroke="{OUTLINE}" stroke-width="2.5"/>')
        body.append(f'<path d="M{f(cx - r)},{f(top + 6)} Q{f(cx - r)},{f(top - r * 0.7)} {f(cx)},{f(top - r * 0.75)} '
                    f'Q{f(cx + r)},{f(top - r * 0.7)} {f(cx + r)},{f(top + 6)} Q{f(cx)},{f(top + 1)} {f(cx - r)},{f(top + 6)} Z" '
                    f'fill="{MUSHROOM}" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>')
        for dx, dy in ((-0.45, -0.2), (0.1, -0.45), (0.5, -0.1)):
            body.append(f'<circle cx="{f(cx + dx * r)}" cy="{f(top + dy * r)}" r="{f(r * 0.13)}" fill="{MUSHROOM_GLOW}"/>')
    return svg_doc(120, 86, "".join(body), defs)


def stalagmite():
    """`rock`: a stalagmite, a wet cone of layered rock."""
    body = (f'<path d="M6,78 Q18,70 24,44 Q30,10 36,6 Q42,10 48,44 Q54,70 66,78 Z" fill="{ROCK_LIGHT}" stroke="{OUTLINE}" '
            f'stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M36,6 Q42,10 48,44 Q54,70 66,78 L40,78 Q46,50 36,6 Z" fill="{ROCK}"/>'
            f'<path d="M22,58 Q36,52 52,58 M27,38 Q36,34 45,38" fill="none" stroke="{ROCK_DARK}" stroke-width="2.5" stroke-linecap="round"/>'
            f'<path d="M31,22 Q33,14 36,10" fill="none" stroke="#a79cc4" stroke-width="3" stroke-linecap="round"/>')
    return svg_doc(72, 80, body)


def crystal_shard(cx, base, h, w, lean):
    tip = (cx + lean, base - h)
    return (f'<path d="M{f(cx - w)},{f(base)} L{f(cx - w * 0.8 + lean * 0.7)},{f(base - h * 0.75)} L{f(tip[0])},{f(tip[1])} '
            f'L{f(cx + w * 0.8 + lean * 0.7)},{f(base - h * 0.75)} L{f(cx + w)},{f(base)} Z" fill="{CRYSTAL}" '
            f'stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M{f(cx + lean * 0.2)},{f(base)} L{f(cx + lean * 0.8)},{f(base - h * 0.78)} L{f(tip[0])},{f(tip[1])} '
            f'L{f(cx + w * 0.8 + lean * 0.7)},{f(base - h * 0.75)} L{f(cx + w)},{f(base)} Z" fill="{CRYSTAL_DEEP}" opacity="0.8"/>'
            f'<path d="M{f(cx - w * 0.5)},{f(base - 4)} L{f(cx - w * 0.4 + lean * 0.6)},{f(base - h * 0.7)}" '
            f'stroke="{CRYSTAL_LIGHT}" stroke-width="2" stroke-linecap="round"/>')


def crystals():
    """`flowers`: a low cluster of blue crystals with a glow."""
    defs = glow("cg", CRYSTAL, op=0.6)
    body = (f'<ellipse cx="40" cy="40" rx="40" ry="26" fill="url(#cg)"/>' + crystal_shard(22, 56, 26, 7, -8)
            + crystal_shard(56, 56, 22, 6, 7) + crystal_shard(38, 58, 40, 9, 1))
    return svg_doc(80, 60, body, defs)


def lichen():
    """`grass_tuft`: a low tuft of lichen with glowing tips (round, not spiky)."""
    body = (f'<path d="M4,30 Q6,14 18,12 Q26,4 36,10 Q48,8 52,20 Q58,24 58,30 Z" fill="#1b6c68" stroke="{OUTLINE}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="3.2" fill="#8ff2dc" stroke="{OUTLINE}" stroke-width="1.2"/>'
                      for x, y in ((16, 16), (30, 10), (44, 15), (24, 22), (50, 24))))
    return svg_doc(62, 32, body)


def big_crystal():
    """`crystal`: a tall crystal growing from the floor, lighting the rock."""
    defs = glow("bg", CRYSTAL, op=0.55)
    body = (f'<ellipse cx="60" cy="100" rx="60" ry="70" fill="url(#bg)"/>' + crystal_shard(40, 168, 70, 12, -14)
            + crystal_shard(82, 168, 58, 11, 12) + crystal_shard(60, 170, 130, 17, 2)
            + f'<path d="M20,170 Q60,156 100,170 Z" fill="{ROCK}" stroke="{OUTLINE}" stroke-width="3"/>')
    return svg_doc(120, 172, body, defs)


def lantern():
    """`lantern`: a miner's lantern hung on a wooden post, a warm light."""
    defs = glow("lg", "#ffb347", op=0.7)
    body = (f'<circle cx="52" cy="42" r="46" fill="url(#lg)"/>'
            f'<rect x="14" y="20" width="9" height="130" fill="#6b4a2e" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<path d="M18,24 L52,24 L52,30" fill="none" stroke="#6b4a2e" stroke-width="6"/>'
            f'<path d="M18,24 L52,24" fill="none" stroke="{OUTLINE}" stroke-width="1.5"/>'
            f'<rect x="40" y="32" width="24" height="30" rx="5" fill="#ffe08a" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<path d="M52,38 Q47,48 52,56 Q57,48 52,38 Z" fill="#ff9a2a"/>'
            f'<rect x="38" y="28" width="28" height="6" rx="2" fill="#4a4160" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<rect x="38" y="60" width="28" height="6" rx="2" fill="#4a4160" stroke="{OUTLINE}" stroke-width="2"/>')
    return svg_doc(100, 152, body, defs)


def main():
    repaint_tileset(MEADOW, HERE, PALETTE)
    with open(os.path.join(HERE, "atlas.json"), encoding="utf-8") as fh:
        atlas = json.load(fh)
    own = {"bush": mushrooms(), "rock": stalagmite(), "flowers": crystals(), "grass_tuft": lichen(),
           "crystal": big_crystal(), "lantern": lantern(),
           "ground_bottom": underside(None), "ground_bottom_left": underside("left"),
           "ground_bottom_right": underside("right")}
    for name, text in own.items():
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(text)
        if name not in atlas["sprites"]:
            bottom = not name.startswith("ground")
            atlas["sprites"][name] = {"file": name + ".svg", "pivot": "bottom" if bottom else "center"}
            if bottom:
                atlas["sprites"][name]["trim"] = True
    with open(os.path.join(HERE, "atlas.json"), "w", encoding="utf-8") as fh:
        json.dump(atlas, fh, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    main()
