#!/usr/bin/env python3
"""Writes the cave hazards' SVGs and atlas.json into this folder.

The SVGs are the atlas sources; this script only saves drawing them by hand.
Edit the numbers here and run it again (python3 make.py).

- `Emitter`, `Receiver`: a laser set's ceiling lens (pointing down, a red eye
  behind a hazard-striped cowl) and the scorched floor plate its beam meets.
- `Beam`: a beam, a white core in a soft glow, pale so that the set's tint
  (red burns, green is safe) shows; 60 x 100, stretch it along its length.
- `Vent_*`: the jet's floor vent: `Vent_Idle` (a dark grate), `Vent_Warn_1..2`
  (glowing hot, spitting sparks and steam: the jet is coming), `Vent_Blast`;
  `Jet_1..3`: the jet itself, a roaring column of flame 3 units tall.
- `Rock`: a moving rock slab, flat on top, glowing moss underneath (300 x 110).
- `Plank`: a blinking bridge's plank of glowing spirit stone (100 x 40).
- `Wall`: the closing ground's wall, an iron-spiked stone slab (100 x 300).
- `Fork_*` (written into ../pitchfork, the pitchfork's own atlas): the pitchfork, a cursed trident planted in the ground with an eye
  gem: `Fork_Idle_1..2`, `Fork_Hit`, `Fork_Dead_1..4` (it cracks and shatters).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, glow, vgrad  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#16121c"
STEEL, STEEL_DARK, STEEL_LIGHT = "#5a5a6a", "#34343e", "#9a9aac"
HAZARD = "#f0b020"
HOT, HOTTER = "#ff3a1a", "#ffd040"


def pts(ps):
    return " ".join(f"{f(x)},{f(y)}" for x, y in ps)


def stripes(x0, y0, w, h, col=HAZARD):
    out = [f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="{OL}"/>']
    for x in range(x0 - h, x0 + w, 16):
        a, b = max(x, x0), min(x + 8, x0 + w)
        out.append(f'<polygon points="{pts([(x, y0 + h), (x + 8, y0 + h), (x + 8 + h, y0), (x + h, y0)])}" fill="{col}"/>')
    return f'<clipPath id="c{x0}{y0}"><rect x="{x0}" y="{y0}" width="{w}" height="{h}"/></clipPath><g clip-path="url(#c{x0}{y0})">' + "".join(out) + "</g>"


def emitter():
    """120 x 80, the lens at the bottom middle (60, 70): the pivot."""
    return (f'<path d="M6,0 L114,0 L104,40 L16,40 Z" fill="{STEEL}" stroke="{OL}" stroke-width="3"/>'
            + stripes(18, 8, 84, 12) +
            f'<path d="M30,40 L90,40 L80,62 L40,62 Z" fill="{STEEL_DARK}" stroke="{OL}" stroke-width="3"/>'
            f'<circle cx="60" cy="66" r="22" fill="url(#lensglow)"/>'
            f'<circle cx="60" cy="64" r="11" fill="{HOT}" stroke="{OL}" stroke-width="3"/>'
            f'<circle cx="57" cy="61" r="3.5" fill="#ffffff"/>'
            f'<circle cx="14" cy="30" r="3" fill="{OL}"/><circle cx="106" cy="30" r="3" fill="{OL}"/>',
            glow("lensglow", HOT))


def receiver():
    """120 x 30: the scorched plate on the floor; pivot its bottom."""
    return (f'<ellipse cx="60" cy="18" rx="56" ry="10" fill="#2a1810" opacity="0.8"/>'
            f'<path d="M16,28 L24,12 L96,12 L104,28 Z" fill="{STEEL_DARK}" stroke="{OL}" stroke-width="3"/>'
            f'<ellipse cx="60" cy="14" rx="22" ry="5" fill="{HOT}" opacity="0.8"/>'
            f'<path d="M40,22 L80,22" stroke="{HAZARD}" stroke-width="3"/>', "")


def beam():
    """60 x 100: pale so the tint shows; the same all along y."""
    return (f'<rect x="0" y="0" width="60" height="100" fill="url(#beamglow)"/>'
            f'<rect x="22" y="0" width="16" height="100" fill="#ffffff" opacity="0.85"/>'
            f'<rect x="27" y="0" width="6" height="100" fill="#ffffff"/>',
            '<linearGradient id="beamglow" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#ffffff" stop-opacity="0"/><stop offset="0.35" stop-color="#ffffff" stop-opacity="0.35"/>'
            '<stop offset="0.5" stop-color="#ffffff" stop-opacity="0.6"/><stop offset="0.65" stop-color="#ffffff" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>')


def vent(heat=0.0, sparks=0, blast=False):
    """140 x 120; pivot the bottom middle (the floor). The grate sits in the lower 60 px; above
    it the warning: heat shimmer, a spray of sparks and puffs of steam."""
    out = ['<g transform="translate(0,60)">',
           f'<path d="M4,58 L14,26 L126,26 L136,58 Z" fill="{STEEL_DARK}" stroke="{OL}" stroke-width="3"/>']
    out.append(f'<rect x="26" y="30" width="88" height="14" rx="3" fill="{OL}"/>')
    glowc = f"#{int(40 + 215 * heat):02x}{int(20 + 120 * heat * heat):02x}10"
    for x in range(32, 112, 12):
        out.append(f'<rect x="{x}" y="32" width="6" height="10" fill="{glowc}"/>')
    out.append(stripes(14, 46, 112, 8))
    out.append('</g>')
    if heat:
        out.append(f'<ellipse cx="70" cy="88" rx="{f(44 + 22 * heat)}" ry="{f(16 + 18 * heat)}" fill="url(#venthot)"/>')
    for k in range(sparks):
        a = math.radians(-90 + (k - (sparks - 1) / 2) * 16)
        d = 34 + 16 * (k % 3)
        x, y = 70 + math.cos(a) * d * 1.2, 86 + math.sin(a) * d
        out.append(f'<path d="M{f(70 + math.cos(a) * d * 0.5)},{f(86 + math.sin(a) * d * 0.5)} L{f(x)},{f(y)}" '
                   f'stroke="{HOTTER}" stroke-width="3" stroke-linecap="round"/>')
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="3.5" fill="#fff4c0"/>')
    if sparks:  # steam puffs and a first lick of flame
        for cx, cy, r in ((44, 40, 16), (98, 30, 13), (70, 18, 11)):
            out.append(f'<circle cx="{cx}" cy="{cy + sparks * 2}" r="{r}" fill="#d8d8e0" opacity="0.55"/>')
        out.append(f'<path d="M58,86 Q62,{86 - 8 * sparks} 70,{80 - 9 * sparks} Q78,{86 - 8 * sparks} 82,86 Z" fill="{HOT}" opacity="0.9"/>')
    if blast:
        out.append(f'<ellipse cx="70" cy="88" rx="56" ry="16" fill="url(#venthot)"/>')
    return "\n".join(out), glow("venthot", HOT, HOTTER)


def jet(phase):
    """120 x 320: a flame column rising from its bottom middle (the pivot)."""
    a = phase * 2 * math.pi
    out = []
    for layer, (col, wid, op) in enumerate(((HOT, 46, 0.85), ("#ff8a1a", 32, 0.95), (HOTTER, 20, 1), ("#fff8e0", 9, 1))):
        left, right = [], []
        for i in range(11):
            t = i / 10
            y = 318 - t * (300 - layer * 20)
            wob = 8 * math.sin(a + t * 7 + layer) * t
            w = wid * (1 - 0.55 * t) * (1 + 0.15 * math.sin(a * 2 + t * 9))
            left.append((60 - w + wob, y))
            right.append((60 + w + wob, y))
        tip = (60 + 10 * math.sin(a + 2), 318 - (310 - layer * 20))
        out.append(f'<polygon points="{pts(left + [tip] + list(reversed(right)))}" fill="{col}" opacity="{f(op)}"'
                   + (f' stroke="#8a1a08" stroke-width="2"' if layer == 0 else "") + "/>")
    for k in range(5):  # embers flung off
        y = 300 - ((phase + k * 0.21) % 1) * 280
        x = 60 + 40 * math.sin(a + k * 1.9)
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="3.5" fill="{HOTTER}"/>')
    return "\n".join(out)


def rock():
    """300 x 110; pivot its centre; the walkable top is flat at y 16."""
    out = [f'<path d="M8,16 L292,16 L284,50 Q260,92 200,100 Q150,110 100,100 Q40,92 16,50 Z" fill="url(#rockfill)" stroke="{OL}" stroke-width="4"/>',
           f'<path d="M8,16 L292,16 L290,26 L10,26 Z" fill="#8a8a98"/>',
           f'<path d="M60,40 L84,62 L76,80 M180,36 L196,58 L226,64" fill="none" stroke="{OL}" stroke-width="3"/>']
    for x, y in ((70, 90), (150, 104), (230, 88)):  # the glow of moss under it
        out.append(f'<circle cx="{x}" cy="{y}" r="16" fill="url(#moss)"/>')
    for x in range(30, 290, 40):
        out.append(f'<path d="M{x},16 L{x + 10},10 L{x + 22},16" fill="#5a8a5a" stroke="{OL}" stroke-width="1.5"/>')
    defs = vgrad("rockfill", "#6a6a7a", "#2a2a36", "#4a4a58") + glow("moss", "#60f0b0")
    return "\n".join(out), defs


def plank():
    """100 x 40: spirit stone, solid along its top; pivot the centre."""
    return (f'<path d="M2,6 L98,6 L94,36 L6,36 Z" fill="url(#spirit)" stroke="{OL}" stroke-width="3"/>'
            f'<path d="M8,11 L92,11" stroke="#e0f0ff" stroke-width="3" stroke-linecap="round" opacity="0.9"/>'
            f'<path d="M30,18 L36,30 M60,16 L54,26 L64,32" stroke="#3050a0" stroke-width="2" fill="none"/>',
            vgrad("spirit", "#a0d0ff", "#3050a0", "#6090e0"))


def wall():
    """100 x 300: a stone slab with iron spikes; pivot its bottom."""
    out = [f'<rect x="10" y="6" width="80" height="292" rx="6" fill="url(#slabfill)" stroke="{OL}" stroke-width="4"/>']
    for y in range(30, 290, 44):
        out.append(f'<path d="M10,{y} L90,{y}" stroke="{OL}" stroke-width="2.5"/>')
        for side in (0, 1):
            x = 10 if side == 0 else 90
            d = -14 if side == 0 else 14
            out.append(f'<polygon points="{pts([(x, y - 8), (x + d, y), (x, y + 8)])}" fill="{STEEL_LIGHT}" stroke="{OL}" stroke-width="2"/>')
    out.append(stripes(16, 270, 68, 14))
    return "\n".join(out), vgrad("slabfill", "#7a6a60", "#3a3030")


def fork(glow_=1.0, hurt=False, broken=0.0):
    """140 x 280; pivot the bottom (its spike in the ground)."""
    out = []
    tilt = broken * 18
    op = 1 - max(0.0, broken - 0.5) * 1.4
    out.append(f'<g transform="rotate({f(tilt)} 70 270)" opacity="{f(op)}">')
    shaft = "#8a3030" if hurt else "#5a3a2a"
    out.append(f'<rect x="62" y="90" width="16" height="190" fill="{shaft}" stroke="{OL}" stroke-width="3"/>')
    for y in (140, 190, 240):
        out.append(f'<rect x="58" y="{y}" width="24" height="8" fill="{STEEL}" stroke="{OL}" stroke-width="2"/>')
    out.append(f'<path d="M20,90 Q20,60 36,50 L36,20 L44,4 L50,20 L50,62 Q70,70 90,62 L90,20 L96,4 L104,20 L104,50 Q120,60 120,90 Z" '
               f'fill="{STEEL_LIGHT}" stroke="{OL}" stroke-width="3.5"/>')
    out.append(f'<path d="M64,70 L64,14 L70,0 L76,14 L76,70 Z" fill="{STEEL_LIGHT}" stroke="{OL}" stroke-width="3.5"/>')
    if broken:
        out.append(f'<path d="M40,40 L56,70 L48,86 M92,36 L84,60" fill="none" stroke="{OL}" stroke-width="3"/>')
    gem = "#3a1010" if broken > 0.3 else ("#ffffff" if hurt else "#ff3050")
    out.append(f'<circle cx="70" cy="84" r="{f(22 * glow_)}" fill="url(#forkglow)"/>')
    out.append(f'<circle cx="70" cy="84" r="11" fill="{gem}" stroke="{OL}" stroke-width="3"/>')
    out.append('</g>')
    if broken > 0.3:
        for k in range(5):
            a = math.radians(-150 + k * 30)
            d = 30 + 60 * broken
            out.append(f'<polygon points="{pts([(70 + math.cos(a) * d, 90 + math.sin(a) * d), (78 + math.cos(a) * d, 96 + math.sin(a) * d), (66 + math.cos(a) * d, 100 + math.sin(a) * d)])}" '
                       f'fill="{STEEL_LIGHT}" stroke="{OL}" stroke-width="1.5" opacity="{f(1.2 - broken)}"/>')
    return "\n".join(out), glow("forkglow", "#ff3050")


def main():
    atlas = Atlas(HERE, pivot="center", trim=False)
    atlas.clear()
    body, defs = emitter()
    atlas.save("Emitter", 120, 80, body, defs, pivot=[60, 70])
    body, defs = receiver()
    atlas.save("Receiver", 120, 30, body, defs, pivot="bottom")
    body, defs = beam()
    atlas.save("Beam", 60, 100, body, defs)
    for name, kw in (("Vent_Idle", {}), ("Vent_Warn_1", {"heat": 0.5, "sparks": 3}), ("Vent_Warn_2", {"heat": 0.8, "sparks": 5}),
                     ("Vent_Blast", {"heat": 1, "blast": True})):
        body, defs = vent(**kw)
        atlas.save(name, 140, 120, body, defs, pivot="bottom")
    for i in range(3):
        atlas.save(f"Jet_{i + 1}", 120, 320, jet(i / 3), pivot="bottom")
    body, defs = rock()
    atlas.save("Rock", 300, 110, body, defs)
    body, defs = plank()
    atlas.save("Plank", 100, 40, body, defs)
    body, defs = wall()
    atlas.save("Wall", 100, 300, body, defs, pivot="bottom")
    forks = [("Fork_Idle_1", {}), ("Fork_Idle_2", {"glow_": 1.3}), ("Fork_Hit", {"hurt": True}),
             ("Fork_Dead_1", {"broken": 0.2, "hurt": True}), ("Fork_Dead_2", {"broken": 0.45}),
             ("Fork_Dead_3", {"broken": 0.7}), ("Fork_Dead_4", {"broken": 1.0})]
    atlas.write()
    # The pitchfork is an enemy of its own: its own atlas, named after its template.
    forks_atlas = Atlas(os.path.join(HERE, "..", "pitchfork"), pivot="center", trim=False)
    forks_atlas.clear()
    for name, kw in forks:
        body, defs = fork(**kw)
        forks_atlas.save(name, 140, 280, body, defs, pivot="bottom")
    forks_atlas.write()


if __name__ == "__main__":
    main()
