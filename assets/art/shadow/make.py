#!/usr/bin/env python3
"""Writes the shadow boss's SVGs and atlas.json into this folder.

The heart of shadow: a great black heart of cut obsidian bound in bronze
bands, floating over a cracked altar, violet flame licking off it and a ring of
runes turning under it (`Heart_1..4`, 420x520, pivot the altar's foot), and
its shattering (`HeartDead_1..6`). Its copies: a fighter's shadow, smoke-edged
and violet-rimmed with two pale eyes, drawn facing left (the scene mirrors it
to face the player), its pivot at its feet: rising from a pool of dark
(`CopyRise_1..4`), casting with its hand held out (`CopyCast_1..4`), sinking
back (`CopyDown_1..4`) and struck, frozen in a crouch while its count runs
(`CopyStruck_1..3`). A bolt of dark (`Bolt_1..2`, nose to the right, drawn a unit above
its pivot: it flies from a copy's feet at a fighter's chest height) and its burst (`BoltBurst_1..4`). The SVGs are the atlas sources;
this script only saves drawing them by hand (python3 make.py).
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, glow  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#0c0714"
DARK, DARK_M, RIM = "#1b1030", "#2e1c4c", "#8a5ae8"
GLOW, PALE = "#b07aff", "#efe2ff"
BRONZE, BRONZE_D = "#b88a3a", "#6e4e1c"
STONE, STONE_D = "#6a6070", "#403848"


# ---------------------------------------------------------------- the heart

def heart_shape(cx, cy, s):
    return (f"M{f(cx)},{f(cy + 110 * s)} C{f(cx - 30 * s)},{f(cy + 80 * s)} {f(cx - 120 * s)},{f(cy + 20 * s)} {f(cx - 120 * s)},{f(cy - 45 * s)} "
            f"C{f(cx - 120 * s)},{f(cy - 100 * s)} {f(cx - 60 * s)},{f(cy - 125 * s)} {f(cx - 18 * s)},{f(cy - 90 * s)} "
            f"L{f(cx)},{f(cy - 72 * s)} L{f(cx + 18 * s)},{f(cy - 90 * s)} "
            f"C{f(cx + 60 * s)},{f(cy - 125 * s)} {f(cx + 120 * s)},{f(cy - 100 * s)} {f(cx + 120 * s)},{f(cy - 45 * s)} "
            f"C{f(cx + 120 * s)},{f(cy + 20 * s)} {f(cx + 30 * s)},{f(cy + 80 * s)} {f(cx)},{f(cy + 110 * s)} Z")


def altar(cracked=0.0):
    out = [f'<path d="M70,520 L96,440 L324,440 L350,520 Z" fill="{STONE}" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>',
           f'<rect x="80" y="424" width="260" height="22" rx="4" fill="#7a7080" stroke="{OL}" stroke-width="4"/>',
           f'<path d="M120,470 L300,470 M140,500 L280,500" stroke="{STONE_D}" stroke-width="4"/>']
    for k in range(5):  # runes cut in the altar, lit
        x = 130 + k * 40
        out.append(f'<path d="M{x},480 l8,-12 l8,12 M{x + 8},468 l0,24" stroke="{GLOW}" stroke-width="3" fill="none" opacity="0.8"/>')
    if cracked:
        out.append(f'<path d="M210,440 L196,470 L214,492 L200,520" stroke="{OL}" stroke-width="{f(4 * cracked)}" fill="none"/>')
    return "".join(out)


def flames(phase, cx, cy, s, op=1.0):
    rnd = random.Random(phase)
    out = []
    for k in range(7):
        x = cx + (k - 3) * 30 * s + rnd.uniform(-8, 8)
        h = (70 + rnd.uniform(0, 50)) * s
        top = cy - 90 * s - h + math.sin(phase + k) * 10
        out.append(f'<path d="M{f(x - 16 * s)},{f(cy - 60 * s)} Q{f(x - 10 * s)},{f(top + h * 0.4)} {f(x + rnd.uniform(-10, 10))},{f(top)} '
                   f'Q{f(x + 12 * s)},{f(top + h * 0.5)} {f(x + 16 * s)},{f(cy - 60 * s)} Z" fill="url(#flame)" opacity="{f(0.75 * op)}"/>')
    return "".join(out)


def heart(phase, beat=0.0, crack=0.0, shards=0.0, fade=1.0):
    cx, cy, s = 210, 230, 1.0 + 0.05 * beat
    out = [altar(crack)]
    # the rune ring under it
    ring = "".join(f'<rect x="{f(210 + 120 * math.cos(math.radians(a + phase * 12)) - 5)}" '
                   f'y="{f(408 + 18 * math.sin(math.radians(a + phase * 12)) - 5)}" width="10" height="10" fill="{GLOW}" '
                   f'opacity="{f(0.5 + 0.5 * math.sin(math.radians(a)))}"/>' for a in range(0, 360, 30))
    out.append(f'<ellipse cx="210" cy="408" rx="130" ry="22" fill="none" stroke="{RIM}" stroke-width="3" opacity="0.6"/>{ring}')
    out.append(f'<g opacity="{f(fade)}">')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{f(190 + 20 * beat)}" fill="url(#aura)" opacity="0.7"/>')
    if shards <= 0:
        out.append(flames(phase, cx, cy, s))
        out.append(f'<path d="{heart_shape(cx, cy, s)}" fill="url(#obsidian)" stroke="{OL}" stroke-width="5" stroke-linejoin="round"/>')
        # facets
        out.append(f'<path d="M{cx},{f(cy - 72 * s)} L{f(cx - 40 * s)},{f(cy + 10 * s)} L{cx},{f(cy + 110 * s)} L{f(cx + 50 * s)},{f(cy + 5 * s)} Z" '
                   f'fill="{DARK_M}" opacity="0.8"/>')
        out.append(f'<path d="M{f(cx - 90 * s)},{f(cy - 60 * s)} L{f(cx - 40 * s)},{f(cy + 10 * s)} M{f(cx + 90 * s)},{f(cy - 60 * s)} '
                   f'L{f(cx + 50 * s)},{f(cy + 5 * s)}" stroke="{RIM}" stroke-width="2.5" opacity="0.7"/>')
        # bronze bands
        for dy in (-30, 40):
            out.append(f'<path d="M{f(cx - 112 * s)},{f(cy + dy * s)} Q{cx},{f(cy + (dy + 22) * s)} {f(cx + 112 * s)},{f(cy + dy * s)}" '
                       f'stroke="{BRONZE}" stroke-width="9" fill="none"/>')
            out.append(f'<path d="M{f(cx - 112 * s)},{f(cy + dy * s)} Q{cx},{f(cy + (dy + 22) * s)} {f(cx + 112 * s)},{f(cy + dy * s)}" '
                       f'stroke="{BRONZE_D}" stroke-width="2" fill="none" transform="translate(0 5)"/>')
        # the eye of the heart
        out.append(f'<ellipse cx="{cx}" cy="{f(cy + 8)}" rx="{f(22 + 6 * beat)}" ry="14" fill="{PALE}"/>')
        out.append(f'<ellipse cx="{cx}" cy="{f(cy + 8)}" rx="6" ry="12" fill="{OL}"/>')
        if crack:
            out.append(f'<path d="M{cx - 60},{cy - 70} L{cx - 20},{cy - 10} L{cx - 44},{cy + 30} L{cx + 6},{cy + 80} M{cx - 20},{cy - 10} '
                       f'L{cx + 50},{cy - 40}" stroke="{PALE}" stroke-width="{f(2 + 4 * crack)}" fill="none"/>')
    else:
        rnd = random.Random(4)
        for k in range(12):
            a = math.radians(k * 30 + rnd.uniform(-10, 10))
            d = 40 + 220 * shards
            x, y = cx + math.cos(a) * d, cy + math.sin(a) * d * 0.8 - 40 * shards
            r = 26 - 10 * shards
            out.append(f'<path d="M{f(x)},{f(y - r)} L{f(x + r * 0.8)},{f(y)} L{f(x)},{f(y + r)} L{f(x - r * 0.7)},{f(y + r * 0.2)} Z" '
                       f'fill="{DARK_M}" stroke="{RIM}" stroke-width="2" transform="rotate({rnd.randint(0, 180)} {f(x)} {f(y)})"/>')
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{f(60 + 120 * shards)}" fill="url(#aura)" opacity="{f(1 - shards)}"/>')
    out.append('</g>')
    return "".join(out)


# ---------------------------------------------------------------- a copy

def shadow_figure(cx, feet, pose, sink=0.0, op=1.0, eye=1.0):
    """A fighter's shadow facing left; `pose` 0 (standing) to 1 (hand thrust out)."""
    k = 1 - sink
    top = feet - 170 * k
    body = []
    # smoke edging behind
    for j in range(5):
        body.append(f'<circle cx="{f(cx + 20 + j * 6)}" cy="{f(top + 40 + j * 26)}" r="{f(16 - j)}" fill="{DARK_M}" opacity="0.5"/>')
    legs = (f'M{f(cx - 14)},{f(feet - 80 * k)} L{f(cx - 26)},{feet} L{f(cx - 12)},{feet} L{f(cx - 2)},{f(feet - 60 * k)} '
            f'L{f(cx + 10)},{feet} L{f(cx + 26)},{feet} L{f(cx + 16)},{f(feet - 80 * k)} Z')
    body.append(f'<path d="{legs}" fill="{DARK}" stroke="{RIM}" stroke-width="3" stroke-linejoin="round"/>')
    torso = (f'M{f(cx - 24)},{f(top + 46 * k)} Q{f(cx)},{f(top + 36 * k)} {f(cx + 26)},{f(top + 46 * k)} '
             f'L{f(cx + 18)},{f(feet - 76 * k)} L{f(cx - 18)},{f(feet - 76 * k)} Z')
    body.append(f'<path d="{torso}" fill="{DARK}" stroke="{RIM}" stroke-width="3" stroke-linejoin="round"/>')
    # the back arm hanging, the front arm reaching out to the left
    body.append(f'<path d="M{f(cx + 20)},{f(top + 54 * k)} L{f(cx + 30)},{f(top + 110 * k)}" stroke="{DARK}" stroke-width="14" stroke-linecap="round"/>')
    hx, hy = cx - 30 - 50 * pose, top + (100 - 40 * pose) * k
    body.append(f'<path d="M{f(cx - 18)},{f(top + 54 * k)} L{f(hx)},{f(hy)}" stroke="{DARK}" stroke-width="14" stroke-linecap="round"/>')
    body.append(f'<path d="M{f(cx - 18)},{f(top + 54 * k)} L{f(hx)},{f(hy)}" stroke="{RIM}" stroke-width="2" stroke-linecap="round" opacity="0.6"/>')
    if pose > 0.3:
        body.append(f'<circle cx="{f(hx - 6)}" cy="{f(hy)}" r="{f(14 + 10 * pose)}" fill="url(#darkorb)"/>')
    # the head, a spiky crown of hair like a fighter's, and its eyes
    hcx, hcy = cx - 2, top + 22 * k
    body.append(f'<path d="M{f(hcx - 20)},{f(hcy + 4)} L{f(hcx - 26)},{f(hcy - 22)} L{f(hcx - 10)},{f(hcy - 14)} L{f(hcx - 4)},{f(hcy - 30)} '
                f'L{f(hcx + 8)},{f(hcy - 16)} L{f(hcx + 22)},{f(hcy - 24)} L{f(hcx + 20)},{f(hcy + 6)} Z" fill="{DARK}" stroke="{RIM}" stroke-width="3"/>')
    body.append(f'<circle cx="{f(hcx)}" cy="{f(hcy + 4)}" r="20" fill="{DARK}" stroke="{RIM}" stroke-width="3"/>')
    if eye:
        for ex in (-11, -1):
            body.append(f'<ellipse cx="{f(hcx + ex)}" cy="{f(hcy + 2)}" rx="4" ry="2.5" fill="{PALE}" opacity="{f(eye)}"/>')
    return f'<g opacity="{f(op)}">{"".join(body)}</g>'


def pool(w, op=1.0):
    return f'<ellipse cx="100" cy="214" rx="{f(w)}" ry="{f(w * 0.22)}" fill="{OL}" opacity="{f(0.85 * op)}"/>' \
           f'<ellipse cx="100" cy="214" rx="{f(w * 0.8)}" ry="{f(w * 0.15)}" fill="none" stroke="{RIM}" stroke-width="2" opacity="{f(0.6 * op)}"/>'


def copy_frame(kind, t):
    cx, feet = 100, 214
    if kind == "rise":
        return (pool(60 * (0.4 + 0.6 * t)) + f'<clipPath id="c"><rect x="0" y="0" width="200" height="{feet + 2}"/></clipPath>'
                f'<g clip-path="url(#c)"><g transform="translate(0 {f(190 * (1 - t))})">{shadow_figure(cx, feet, 0, eye=t)}</g></g>')
    if kind == "cast":
        return pool(50, 0.6) + shadow_figure(cx, feet, t)
    if kind == "down":
        return pool(60 * (1 - 0.5 * t)) + shadow_figure(cx, feet, 0.2 * (1 - t), sink=t * 0.9, op=1 - 0.6 * t, eye=1 - t)
    # struck: a crouch, flickering
    return pool(40, 0.5) + shadow_figure(cx, feet, 0, sink=0.25, op=0.55 + 0.15 * t, eye=0.4)


# ---------------------------------------------------------------- the bolt

def bolt(phase):
    out = [f'<ellipse cx="40" cy="30" rx="34" ry="12" fill="url(#boltglow)"/>']
    tail = "".join(f'<path d="M{36 - k * 10},{30 + (k % 2 * 2 - 1) * (4 + phase * 2)} L{20 - k * 10},30" stroke="{RIM}" stroke-width="3" '
                   f'opacity="{f(0.8 - k * 0.25)}"/>' for k in range(3))
    out.append(tail)
    out.append(f'<path d="M72,30 L52,18 L30,26 L36,30 L30,34 L52,42 Z" fill="{DARK}" stroke="{GLOW}" stroke-width="3" stroke-linejoin="round"/>')
    out.append(f'<circle cx="56" cy="30" r="{4 + phase}" fill="{PALE}"/>')
    return "".join(out)


def burst(t):
    r = 10 + 40 * t
    pts = []
    for k in range(10):
        a = math.radians(k * 36 + t * 40)
        rr = r * (1 if k % 2 == 0 else 0.5)
        pts.append(f"{f(50 + math.cos(a) * rr)},{f(50 + math.sin(a) * rr)}")
    return (f'<path d="M{" L".join(pts)} Z" fill="{DARK_M}" stroke="{GLOW}" stroke-width="3" opacity="{f(1 - 0.7 * t)}"/>'
            f'<circle cx="50" cy="50" r="{f(r * 0.4 * (1 - t))}" fill="{PALE}" opacity="{f(1 - t)}"/>')


def main():
    atlas = Atlas(HERE, pivot="center")
    atlas.clear()
    defs = (glow("aura", "#5a2aa8", inner="#9a6ae8", op=0.6) +
            '<linearGradient id="flame" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="#5a2aa8"/>'
            f'<stop offset="0.6" stop-color="{GLOW}"/><stop offset="1" stop-color="{PALE}" stop-opacity="0.2"/></linearGradient>'
            '<radialGradient id="obsidian" cx="0.4" cy="0.35"><stop offset="0" stop-color="#4a3470"/>'
            f'<stop offset="0.6" stop-color="{DARK}"/><stop offset="1" stop-color="{OL}"/></radialGradient>')
    for i, beat in enumerate((0.0, 0.6, 1.0, 0.4), start=1):
        atlas.save(f"Heart_{i}", 420, 520, heart(i, beat), defs, pivot="bottom")
    for i, (crack, shards, fade) in enumerate(((0.5, 0, 1), (1, 0, 1), (1, 0.1, 1), (1, 0.4, 0.9), (1, 0.7, 0.6), (1, 1, 0.25)), start=1):
        atlas.save(f"HeartDead_{i}", 420, 520, heart(i, 1, crack, shards, fade), defs, pivot="bottom")
    copy_defs = glow("darkorb", "#6a3ad8", inner=PALE)
    for kind, name, ts in (("rise", "CopyRise", (0.25, 0.5, 0.75, 1)), ("cast", "CopyCast", (0.2, 0.6, 1, 0.6)),
                           ("down", "CopyDown", (0.25, 0.5, 0.75, 1)), ("struck", "CopyStruck", (0, 1, 0.5))):
        for i, t in enumerate(ts, start=1):
            atlas.save(f"{name}_{i}", 200, 220, copy_frame(kind, t), copy_defs, pivot=[100, 214])
    bolt_defs = glow("boltglow", "#6a3ad8", inner=GLOW, op=0.9)
    # Fired from a copy's feet, they fly at the height of a fighter's chest.
    for i in (1, 2):
        atlas.save(f"Bolt_{i}", 100, 140, f'<g transform="translate(10 5)">{bolt(i - 1)}</g>', bolt_defs, pivot="bottom")
    for i in range(4):
        atlas.save(f"BoltBurst_{i + 1}", 100, 160, f'<g transform="translate(0 5)">{burst(i / 3)}</g>', pivot="bottom")
    atlas.write()


if __name__ == "__main__":
    main()
