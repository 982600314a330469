#!/usr/bin/env python3
"""Writes the cave lurkers' SVGs and atlas.json into this folder.

The SVGs are the atlas sources; this script only saves drawing them by hand.
Edit the numbers here and run it again (python3 make.py).

- `Lurker_*`: the tentacle lurker, a swollen violet sac with one amber eye and
  a toothed maw, hanging over its ground on a fringe of feelers (pivot: the
  tips of the feelers, its lowest point).
- `Tentacle_*` (written into ../tentacle, the tentacle's own atlas): one of its tentacles bursting from a crack in the ground, a
  hooked and barbed tip (pivot: the tip's top; the ground lies 150 px below).
- `Miasma_*`: a harmful area, a pool of green acid with bones in it under a
  rising poison cloud (pivot: the pool's floor).
- `Dripper_*`: the drop creature, a squat amber pod on root feet that weeps
  glowing drops; `Drop_*`: a falling drop and its burning splash.
- `Totem_*` and `Segment`: the crystal warden whose chant lights a row of
  crystal slabs into a bridge.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, glow, vgrad  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#1a1020"
SAC, SAC_DARK, SAC_LIGHT = "#6a2a7a", "#3e1450", "#a458b0"
EYE, EYE_HOT = "#ffb020", "#fff0a0"
FLESH = "#c04070"
ACID, ACID_DARK, ACID_LIGHT = "#7ae020", "#2a6a10", "#d8ff80"
AMBER, AMBER_DARK, AMBER_LIGHT = "#ff9a20", "#8a3a08", "#ffe080"
CRYSTAL, CRYSTAL_DARK, CRYSTAL_LIGHT = "#40d0e0", "#106070", "#c0ffff"


def pts(ps):
    return " ".join(f"{f(x)},{f(y)}" for x, y in ps)


# ------------------------------------------------------------------ the lurker

def lurker(pulse=0.0, hurt=0.0, dead=0.0):
    """240 x 230; the feelers' tips at the bottom middle (120, 228)."""
    w, h = 240, 230
    cx, cy = 120, 100 + dead * 30
    r = 74 * (1 + 0.04 * math.sin(pulse * 2 * math.pi)) * (1 - 0.35 * dead)
    out = []
    op = 1 - dead * 0.8
    out.append(f'<g opacity="{f(op)}">')
    # The fringe of feelers that it hangs on, swaying with its pulse.
    for k in range(7):
        x0 = cx - 60 + k * 20
        sway = 10 * math.sin(pulse * 2 * math.pi + k)
        length = 100 - abs(k - 3) * 10
        y0 = cy + r * 0.6
        tip = min(y0 + length * (1 - dead * 0.5), 226)
        out.append(f'<path d="M{f(x0)},{f(y0)} Q{f(x0 + sway)},{f((y0 + tip) / 2)} {f(x0 + sway * 0.4)},{f(tip)}" '
                   f'fill="none" stroke="{OL}" stroke-width="13" stroke-linecap="round"/>')
        out.append(f'<path d="M{f(x0)},{f(y0)} Q{f(x0 + sway)},{f((y0 + tip) / 2)} {f(x0 + sway * 0.4)},{f(tip)}" '
                   f'fill="none" stroke="{SAC_DARK}" stroke-width="7" stroke-linecap="round"/>')
    body = "#8a2a4a" if hurt else SAC
    out.append(f'<ellipse cx="{cx}" cy="{f(cy)}" rx="{f(r * 1.1)}" ry="{f(r)}" fill="url(#sac)" stroke="{OL}" stroke-width="4"/>')
    if hurt:
        out.append(f'<ellipse cx="{cx}" cy="{f(cy)}" rx="{f(r * 1.1)}" ry="{f(r)}" fill="#ffffff" opacity="{f(0.35 * hurt)}"/>')
    # Blotches and veins.
    for dx, dy, rr in ((-44, -30, 10), (40, -40, 8), (-20, -56, 6), (52, 6, 7)):
        out.append(f'<circle cx="{f(cx + dx * r / 74)}" cy="{f(cy + dy * r / 74)}" r="{f(rr * r / 74)}" fill="{SAC_LIGHT}" opacity="0.5"/>')
    out.append(f'<path d="M{f(cx - r * 0.9)},{f(cy + 10)} Q{f(cx - 40)},{f(cy - 10)} {f(cx - 20)},{f(cy - r * 0.8)}" fill="none" stroke="{body}" stroke-width="3" opacity="0.7"/>')
    # The maw: a jagged grin full of teeth, glowing inside.
    mw = r * 0.8
    my = cy + r * 0.35
    out.append(f'<path d="M{f(cx - mw)},{f(my)} Q{cx},{f(my + 30 + 8 * pulse)} {f(cx + mw)},{f(my)} Q{cx},{f(my + 8)} {f(cx - mw)},{f(my)} Z" '
               f'fill="{FLESH}" stroke="{OL}" stroke-width="3"/>')
    for k in range(7):
        tx = cx - mw + (k + 0.5) * (2 * mw / 7)
        out.append(f'<polygon points="{pts([(tx - 6, my + 3), (tx + 6, my + 3), (tx, my + 15)])}" fill="#fff4e0" stroke="{OL}" stroke-width="1.5"/>')
    # The one eye, wide and hot; shut when it dies.
    ey = cy - r * 0.25
    er = r * 0.36
    if dead > 0.5:
        out.append(f'<path d="M{f(cx - er)},{f(ey)} L{f(cx + er)},{f(ey)}" stroke="{OL}" stroke-width="5"/>')
    else:
        out.append(f'<circle cx="{cx}" cy="{f(ey)}" r="{f(er + 6)}" fill="url(#eyeglow)"/>')
        out.append(f'<circle cx="{cx}" cy="{f(ey)}" r="{f(er)}" fill="{EYE}" stroke="{OL}" stroke-width="4"/>')
        look = 4 * math.sin(pulse * 2 * math.pi)
        out.append(f'<ellipse cx="{f(cx + look)}" cy="{f(ey)}" rx="{f(er * 0.25)}" ry="{f(er * 0.8)}" fill="{OL}"/>')
        out.append(f'<circle cx="{f(cx - er * 0.4)}" cy="{f(ey - er * 0.4)}" r="{f(er * 0.18)}" fill="#ffffff"/>')
        if hurt:
            out.append(f'<path d="M{f(cx - er - 8)},{f(ey - er - 8)} L{f(cx - er + 10)},{f(ey - er + 4)}" stroke="{OL}" stroke-width="5"/>')
    out.append('</g>')
    defs = (f'<radialGradient id="sac" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="{SAC_LIGHT}"/>'
            f'<stop offset="0.6" stop-color="{"#8a2a4a" if hurt else SAC}"/><stop offset="1" stop-color="{SAC_DARK}"/></radialGradient>'
            + glow("eyeglow", EYE))
    return w, h, "\n".join(out), defs


# ------------------------------------------------------------------ a tentacle

def tentacle(rise=1.0, curl=0.0, dead=0.0, hurt=0.0):
    """90 x 190; the tip's top at (45, 20), the ground line at y 170."""
    out = []
    ground = 170
    top = ground - 150 * rise
    n = 9
    points = []
    for i in range(n + 1):
        t = i / n  # 0 at the root, 1 at the tip
        y = ground - (ground - top) * t
        x = 45 + math.sin(t * 3.0 + curl * 2.2) * 12 * t + curl * 26 * t * t
        if dead:
            x += dead * 30 * t * t
            y = ground - (ground - y) * (1 - 0.6 * dead)
        points.append((x, y, 18 * (1 - t) + 4))
    left = [(x - r, y) for x, y, r in points]
    right = [(x + r, y) for x, y, r in reversed(points)]
    body = "#ff7090" if hurt else SAC
    op = 1 - dead * 0.7
    out.append(f'<g opacity="{f(op)}">')
    out.append(f'<path d="M{pts(left)} L{pts(right)} Z" fill="{body}" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>')
    # The pale underside with its suckers.
    inner = [(x - r * 0.35 + 2, y) for x, y, r in points]
    out.append(f'<polyline points="{pts(inner)}" fill="none" stroke="{SAC_LIGHT}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>')
    for x, y, r in points[1:-2]:
        out.append(f'<circle cx="{f(x + r * 0.3)}" cy="{f(y)}" r="{f(max(2.0, r * 0.28))}" fill="{FLESH}" stroke="{OL}" stroke-width="1.2"/>')
    # The hook and its barbs at the tip.
    tx, ty, _ = points[-1]
    hook = 1 + curl
    out.append(f'<path d="M{f(tx - 4)},{f(ty + 4)} Q{f(tx + 2)},{f(ty - 16 * hook)} {f(tx + 16 * hook)},{f(ty - 8)}" fill="none" stroke="{OL}" stroke-width="7" stroke-linecap="round"/>')
    out.append(f'<path d="M{f(tx - 4)},{f(ty + 4)} Q{f(tx + 2)},{f(ty - 16 * hook)} {f(tx + 16 * hook)},{f(ty - 8)}" fill="none" stroke="#f0e0c0" stroke-width="3" stroke-linecap="round"/>')
    for x, y, r in points[3:-1:2]:
        out.append(f'<polygon points="{pts([(x - r, y - 3), (x - r - 8, y - 8), (x - r, y + 3)])}" fill="#f0e0c0" stroke="{OL}" stroke-width="1.5"/>')
    out.append('</g>')
    # The crack it bursts from, with flung dirt while it rises.
    out.append(f'<path d="M8,{ground} L24,{ground - 6} L36,{ground + 2} L54,{ground - 7} L66,{ground + 1} L82,{ground - 4} L84,{ground + 12} L6,{ground + 12} Z" '
               f'fill="#2a1c24" stroke="{OL}" stroke-width="2.5"/>')
    if rise < 1 and not dead:
        for k, (dx, dy) in enumerate(((-30, -20), (28, -26), (-16, -40), (20, -44))):
            s = 1 - rise
            out.append(f'<circle cx="{f(45 + dx * (0.5 + rise))}" cy="{f(ground + dy * (0.4 + rise))}" r="{f(4 + 4 * s)}" fill="#5a4048" stroke="{OL}" stroke-width="1.5"/>')
    return "\n".join(out)


# ------------------------------------------------------------------ the harmful area

def miasma(phase):
    """300 x 170: a sunken pool of acid under a poison cloud; pivot the floor's middle."""
    out = []
    a = phase * 2 * math.pi
    # Cloud: overlapping soft blobs drifting up.
    for k in range(9):
        x = 30 + k * 30 + 8 * math.sin(a + k)
        y = 112 - 30 * ((phase + k * 0.37) % 1)
        r = 34 + 6 * math.sin(a + k * 1.7)
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="url(#fume)"/>')
    # A skull in the cloud: deadly at a glance.
    sx, sy = 150, 92 + 3 * math.sin(a)
    out.append(f'<g opacity="0.55"><path d="M{sx - 20},{f(sy)} A20,20 0 1 1 {sx + 20},{f(sy)} L{sx + 14},{f(sy + 16)} L{sx - 14},{f(sy + 16)} Z" fill="{ACID_LIGHT}"/>'
               f'<circle cx="{sx - 8}" cy="{f(sy - 2)}" r="6" fill="{ACID_DARK}"/><circle cx="{sx + 8}" cy="{f(sy - 2)}" r="6" fill="{ACID_DARK}"/></g>')
    # The pool's rim and its glowing acid.
    out.append(f'<path d="M4,140 Q20,128 40,132 L260,132 Q282,128 296,140 L296,170 L4,170 Z" fill="#2a2a20" stroke="{OL}" stroke-width="3"/>')
    out.append(f'<path d="M14,142 Q150,{f(134 + 3 * math.sin(a))} 286,142 L280,162 Q150,168 20,162 Z" fill="url(#acid)" stroke="{ACID_DARK}" stroke-width="2"/>')
    for k in range(6):
        x = 40 + k * 44
        grow = (phase + k * 0.29) % 1
        out.append(f'<circle cx="{f(x)}" cy="{f(146 - grow * 14)}" r="{f(3 + grow * 6)}" fill="none" stroke="{ACID_LIGHT}" stroke-width="2.5" opacity="{f(1 - grow)}"/>')
    # Bones in the acid.
    out.append(f'<path d="M196,150 L226,144" stroke="#f0ecd0" stroke-width="6" stroke-linecap="round"/>'
               f'<circle cx="196" cy="150" r="5" fill="#f0ecd0"/><circle cx="226" cy="144" r="5" fill="#f0ecd0"/>')
    defs = (vgrad("acid", ACID_LIGHT, ACID_DARK, ACID)
            + f'<radialGradient id="fume"><stop offset="0" stop-color="{ACID}" stop-opacity="0.55"/>'
            f'<stop offset="1" stop-color="{ACID}" stop-opacity="0"/></radialGradient>')
    return "\n".join(out), defs


# ------------------------------------------------------------------ the drop creature

def dripper(pulse=0.0, hurt=0.0, dead=0.0):
    """200 x 180; pivot its feet (bottom middle)."""
    out = []
    cx = 100
    squash = 1 + 0.05 * math.sin(pulse * 2 * math.pi)
    hgt = 110 * (1 - dead * 0.55) / squash
    wid = 70 * squash * (1 + dead * 0.3)
    base = 168
    op = 1 - dead * 0.6
    out.append(f'<g opacity="{f(op)}">')
    for dx in (-52, -22, 22, 52):  # root feet
        out.append(f'<path d="M{cx + dx * 0.6},{base - 20} Q{cx + dx},{base - 4} {cx + dx * 1.2},{base + 8}" fill="none" stroke="{OL}" stroke-width="12" stroke-linecap="round"/>'
                   f'<path d="M{cx + dx * 0.6},{base - 20} Q{cx + dx},{base - 4} {cx + dx * 1.2},{base + 8}" fill="none" stroke="#5a3018" stroke-width="6" stroke-linecap="round"/>')
    top = base - 10 - hgt
    out.append(f'<path d="M{f(cx - wid)},{base - 12} Q{f(cx - wid * 1.1)},{f(top + hgt * 0.3)} {cx},{f(top)} Q{f(cx + wid * 1.1)},{f(top + hgt * 0.3)} {f(cx + wid)},{base - 12} Z" '
               f'fill="url(#pod)" stroke="{OL}" stroke-width="4"/>')
    if hurt:
        out.append(f'<path d="M{f(cx - wid)},{base - 12} Q{f(cx - wid * 1.1)},{f(top + hgt * 0.3)} {cx},{f(top)} Q{f(cx + wid * 1.1)},{f(top + hgt * 0.3)} {f(cx + wid)},{base - 12} Z" fill="#ffffff" opacity="0.4"/>')
    # Glowing pores that weep drops.
    for k, (dx, dy) in enumerate(((-34, 0.35), (0, 0.2), (34, 0.35), (-18, 0.6), (20, 0.62))):
        px, py = cx + dx * squash, top + hgt * dy
        lit = 0.6 + 0.4 * math.sin(pulse * 2 * math.pi + k)
        out.append(f'<circle cx="{f(px)}" cy="{f(py)}" r="{f(9 + 2 * lit)}" fill="url(#pore)"/>'
                   f'<circle cx="{f(px)}" cy="{f(py)}" r="5" fill="{AMBER_LIGHT if dead < 0.5 else "#5a3018"}" stroke="{OL}" stroke-width="2"/>')
        if k < 3 and dead < 0.5:
            drip = (pulse + k * 0.3) % 1
            out.append(f'<path d="M{f(px)},{f(py + 5)} q-4,{f(6 + 10 * drip)} 0,{f(10 + 12 * drip)} q4,{f(-4)} 0,{f(-10 - 12 * drip)} Z" fill="{AMBER}" stroke="{AMBER_DARK}" stroke-width="1"/>')
    # Two small mean eyes under a brow ridge.
    ey = top + hgt * 0.78
    for dx in (-16, 16):
        if dead > 0.5:
            out.append(f'<path d="M{cx + dx - 6},{f(ey)} L{cx + dx + 6},{f(ey)}" stroke="{OL}" stroke-width="4"/>')
        else:
            out.append(f'<circle cx="{cx + dx}" cy="{f(ey)}" r="7" fill="#fff0a0" stroke="{OL}" stroke-width="2.5"/><circle cx="{cx + dx}" cy="{f(ey + 1)}" r="3" fill="{OL}"/>')
    out.append(f'<path d="M{cx - 28},{f(ey - 12)} L{cx - 6},{f(ey - 6)} M{cx + 28},{f(ey - 12)} L{cx + 6},{f(ey - 6)}" stroke="{OL}" stroke-width="4" stroke-linecap="round"/>')
    out.append('</g>')
    defs = (f'<radialGradient id="pod" cx="0.4" cy="0.3" r="0.8"><stop offset="0" stop-color="{AMBER_LIGHT}"/>'
            f'<stop offset="0.45" stop-color="{"#ff6040" if hurt else AMBER}"/><stop offset="1" stop-color="{AMBER_DARK}"/></radialGradient>'
            + glow("pore", AMBER))
    return "\n".join(out), defs


def drop(phase):
    """60 x 110: a glowing glob falling, its trail above; pivot the glob's centre (30, 80)."""
    stretch = 1 + 0.12 * phase
    return (f'<path d="M30,10 Q22,50 22,70 L38,70 Q38,50 30,10 Z" fill="url(#trail)"/>'
            f'<circle cx="30" cy="80" r="30" fill="url(#dropglow)"/>'
            f'<path d="M30,{f(80 - 18 * stretch)} Q44,72 44,82 A14,14 0 1 1 16,82 Q16,72 30,{f(80 - 18 * stretch)} Z" fill="{AMBER}" stroke="{AMBER_DARK}" stroke-width="3"/>'
            f'<circle cx="25" cy="80" r="4" fill="#ffffff" opacity="0.9"/>')


def splash(t):
    """180 x 140: the drop's burning splash; pivot the middle of its bottom."""
    out = []
    r = 20 + 60 * t
    op = 1 - t * 0.7
    out.append(f'<ellipse cx="90" cy="130" rx="{f(r * 1.1)}" ry="{f(8 + 6 * t)}" fill="{AMBER_DARK}" opacity="{f(op)}"/>')
    pts_ = []
    for k in range(16):
        a = math.radians(180 + k * 180 / 15)
        rr = r * (1.0 if k % 2 == 0 else 0.55)
        pts_.append((90 + math.cos(a) * rr * 1.1, 128 + math.sin(a) * rr * 1.2))
    out.append(f'<polygon points="{pts(pts_)}" fill="url(#burn)" stroke="{AMBER_DARK}" stroke-width="2" opacity="{f(op)}"/>')
    for k in range(6):  # flung droplets
        a = math.radians(200 + k * 28)
        d = r * 1.3
        out.append(f'<circle cx="{f(90 + math.cos(a) * d)}" cy="{f(128 + math.sin(a) * d * 0.9)}" r="{f(6 - 3 * t)}" fill="{AMBER}" stroke="{AMBER_DARK}" stroke-width="1.5" opacity="{f(op)}"/>')
    if t > 0.4:  # smoke
        out.append(f'<circle cx="70" cy="{f(110 - 40 * t)}" r="{f(18 * t)}" fill="#4a3a30" opacity="{f(0.6 - 0.4 * t)}"/>'
                   f'<circle cx="112" cy="{f(100 - 40 * t)}" r="{f(22 * t)}" fill="#4a3a30" opacity="{f(0.6 - 0.4 * t)}"/>')
    return "\n".join(out)


# ------------------------------------------------------------------ the crystal warden

def totem(lit=0.0):
    """120 x 260; pivot its foot."""
    out = [f'<path d="M20,258 L30,230 L90,230 L100,258 Z" fill="#3a3448" stroke="{OL}" stroke-width="3"/>']
    out.append(f'<polygon points="{pts([(60, 20), (92, 80), (84, 230), (36, 230), (28, 80)])}" fill="url(#crys)" stroke="{OL}" stroke-width="4"/>')
    out.append(f'<polygon points="{pts([(60, 20), (92, 80), (60, 100)])}" fill="{CRYSTAL_LIGHT}" opacity="0.5"/>')
    for k, y in enumerate((110, 150, 190)):
        op = 0.25 + 0.75 * lit if k <= lit * 3 else 0.25
        out.append(f'<path d="M46,{y} L60,{y - 12} L74,{y} L60,{y + 12} Z" fill="{CRYSTAL_LIGHT}" opacity="{f(op)}" stroke="{OL}" stroke-width="2"/>')
    if lit:
        out.append(f'<circle cx="60" cy="60" r="{f(30 + 20 * lit)}" fill="url(#crysglow)"/>')
    out.append(f'<circle cx="60" cy="62" r="9" fill="{"#ffffff" if lit else CRYSTAL_DARK}" stroke="{OL}" stroke-width="2.5"/>')
    defs = (f'<linearGradient id="crys" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{CRYSTAL}"/>'
            f'<stop offset="1" stop-color="{CRYSTAL_DARK}"/></linearGradient>' + glow("crysglow", CRYSTAL))
    return "\n".join(out), defs


def segment():
    """100 x 44: one crystal slab of the lit bridge; pivot its centre."""
    return (f'<path d="M2,12 L14,2 L86,2 L98,12 L92,42 L8,42 Z" fill="url(#slab)" stroke="{OL}" stroke-width="3"/>'
            f'<path d="M14,8 L86,8" stroke="{CRYSTAL_LIGHT}" stroke-width="4" stroke-linecap="round" opacity="0.9"/>'
            f'<path d="M30,18 L40,36 M62,16 L56,30 L66,38" stroke="{CRYSTAL_DARK}" stroke-width="2" fill="none"/>',
            vgrad("slab", CRYSTAL_LIGHT, CRYSTAL_DARK, CRYSTAL))


def main():
    atlas = Atlas(HERE, pivot="center", trim=False)
    atlas.clear()
    frames = {"Idle": [lurker(pulse=i / 4) for i in range(4)],
              "Hit": [lurker(pulse=0.1, hurt=1), lurker(pulse=0.2, hurt=0.5)],
              "Dead": [lurker(hurt=1, dead=d) for d in (0.1, 0.3, 0.55, 0.8, 1.0)]}
    for state, items in frames.items():
        for i, (w, h, body, defs) in enumerate(items, start=1):
            atlas.save(f"Lurker_{state}_{i}", w, h, body, defs, pivot="bottom")
    tentacles = {"Rise": [tentacle(rise=r) for r in (0.15, 0.45, 0.8, 1.0)],
                 "Lash": [tentacle(curl=c) for c in (0.4, 1.0, 0.3)],
                 "Sink": [tentacle(rise=r) for r in (0.7, 0.4, 0.1)],
                 "Hit": [tentacle(hurt=1, curl=-0.3)],
                 "Dead": [tentacle(dead=d, hurt=1 if d < 0.5 else 0) for d in (0.2, 0.5, 0.8, 1.0)]}
    # The tentacle is an enemy of its own: its own atlas, named after its template.
    arms = Atlas(os.path.join(HERE, "..", "tentacle"), pivot="center", trim=False)
    arms.clear()
    for state, items in tentacles.items():
        for i, body in enumerate(items, start=1):
            arms.save(f"Tentacle_{state}_{i}", 90, 190, body, pivot=[45, 20])
    arms.write()
    for i in range(4):
        body, defs = miasma(i / 4)
        atlas.save(f"Miasma_{i + 1}", 300, 170, body, defs, pivot="bottom")
    pods = {"Idle": [dripper(pulse=i / 4) for i in range(4)],
            "Hit": [dripper(pulse=0.2, hurt=1), dripper(pulse=0.3, hurt=0.5)],
            "Dead": [dripper(dead=d) for d in (0.2, 0.45, 0.7, 0.9, 1.0)]}
    for state, items in pods.items():
        for i, (body, defs) in enumerate(items, start=1):
            atlas.save(f"Dripper_{state}_{i}", 200, 180, body, defs, pivot="bottom")
    drop_defs = (glow("dropglow", AMBER) + '<linearGradient id="trail" x1="0" y1="0" x2="0" y2="1">'
                 f'<stop offset="0" stop-color="{AMBER}" stop-opacity="0"/><stop offset="1" stop-color="{AMBER}" stop-opacity="0.7"/></linearGradient>')
    for i in range(2):
        atlas.save(f"Drop_Fall_{i + 1}", 60, 110, drop(i), drop_defs, pivot=[30, 80])
    burn = ('<radialGradient id="burn" cx="0.5" cy="0.9" r="0.8"><stop offset="0" stop-color="#ffffff"/>'
            f'<stop offset="0.35" stop-color="{AMBER_LIGHT}"/><stop offset="1" stop-color="#e03a10"/></radialGradient>')
    for i in range(5):
        atlas.save(f"Drop_Burst_{i + 1}", 180, 140, splash(i / 4), burn, pivot=[90, 80])
    for i, lit in enumerate((0.0, 0.15)):
        body, defs = totem(lit)
        atlas.save(f"Totem_Idle_{i + 1}", 120, 260, body, defs, pivot="bottom")
    for i, lit in enumerate((0.4, 0.8, 1.0)):
        body, defs = totem(lit)
        atlas.save(f"Totem_Chant_{i + 1}", 120, 260, body, defs, pivot="bottom")
    body, defs = segment()
    atlas.save("Segment", 100, 44, body, defs)
    atlas.write()


if __name__ == "__main__":
    main()
