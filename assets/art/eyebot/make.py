#!/usr/bin/env python3
"""Writes the foundry overseer's SVGs (the eyebot boss), its eyebots, its
thunder and atlas.json into this folder.

The overseer: a furnace-bodied machine of teal-grey riveted plates on a
caterpillar track, a great single lens in its dome, two copper coils on its
shoulders that throw the thunder, and a launch tube low on its front from
which the eyebots fly. Drawn facing right; the pivot is the mouth of the
launch tube, one unit above the ground under the track (the scene mirrors it
to face left). An eyebot: a round steel drone with one amber eye, a rotor on
its crown and a thruster behind; drawn facing right, the pivot its centre.
The thunder: arcs that strike the floor along a 10 x 3 unit strip (drawn at
twice its size in the scene), the pivot the middle of its floor line.
The SVGs are the atlas sources; this script only saves drawing them by hand
(python3 make.py).
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, glow, vgrad  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#141a20"
STEEL, STEEL_D, STEEL_L = "#3f6470", "#2a4450", "#6f96a2"
IRON, IRON_D = "#2b3136", "#1b1f23"
COPPER, COPPER_D, COPPER_L = "#c0703a", "#8a4622", "#eda069"
HAZARD = "#f2b81e"
ARC, ARC_L = "#5fe8ff", "#e8fdff"
LENS, LENS_D = "#4de0ff", "#0b5f78"
AMBER, AMBER_D = "#ffb02a", "#a0520a"
STROKE = f'stroke="{OL}" stroke-width="4" stroke-linejoin="round"'

# The overseer's canvas and its pivot (the launch tube's mouth).
BW, BH = 460, 500
PX, PY = 430, 380      # one unit above the ground line at y 480
GROUND = 480


def rivets(points, r=4):
    return "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{r}" fill="{STEEL_D}" stroke="{OL}" stroke-width="1.5"/>'
                   for x, y in points)


def track(phase):
    out = [f'<rect x="40" y="{GROUND - 62}" width="350" height="60" rx="30" fill="{IRON}" {STROKE}/>']
    for i in range(5):
        cx = 78 + i * 68
        out.append(f'<circle cx="{cx}" cy="{GROUND - 32}" r="22" fill="{IRON_D}" stroke="{OL}" stroke-width="3"/>')
        a = math.radians(phase * 45 + i * 20)
        out.append(f'<path d="M{f(cx + 14 * math.cos(a))},{f(GROUND - 32 + 14 * math.sin(a))} '
                   f'L{f(cx - 14 * math.cos(a))},{f(GROUND - 32 - 14 * math.sin(a))}" stroke="{STEEL_L}" stroke-width="4"/>')
    # tread links along the top
    for i in range(12):
        x = 60 + i * 28 + (phase % 2) * 14
        out.append(f'<rect x="{x}" y="{GROUND - 66}" width="14" height="8" fill="{STEEL_D}" stroke="{OL}" stroke-width="2"/>')
    return "".join(out)


def coil(cx, top, charge, tilt=0.0):
    """A copper coil on a stem, its orb lit by `charge` (0 to 1)."""
    out = [f'<g transform="rotate({f(tilt)} {cx} {top + 110})">',
           f'<rect x="{cx - 10}" y="{top + 40}" width="20" height="80" fill="{IRON}" {STROKE}/>']
    for k in range(5):
        y = top + 48 + k * 14
        out.append(f'<ellipse cx="{cx}" cy="{y}" rx="22" ry="7" fill="{COPPER}" stroke="{COPPER_D}" stroke-width="3"/>')
        out.append(f'<path d="M{cx - 16},{y - 2} Q{cx},{y - 7} {cx + 16},{y - 2}" stroke="{COPPER_L}" stroke-width="2" fill="none"/>')
    r = 20 + 6 * charge
    if charge > 0:
        out.append(f'<circle cx="{cx}" cy="{top + 26}" r="{f(r * 2.2)}" fill="url(#arcglow)" opacity="{f(0.35 + 0.55 * charge)}"/>')
    out.append(f'<circle cx="{cx}" cy="{top + 26}" r="{f(r)}" fill="{ARC if charge > 0.2 else "#3a8fa0"}" {STROKE}/>')
    out.append(f'<circle cx="{cx - 6}" cy="{top + 19}" r="{f(r * 0.3)}" fill="{ARC_L}" opacity="{f(0.5 + 0.5 * charge)}"/>')
    out.append('</g>')
    return "".join(out)


def lens(cx, cy, look, glow_, cracked=0.0, dark=False):
    iris = "#22424a" if dark else LENS
    out = [f'<circle cx="{cx}" cy="{cy}" r="78" fill="{IRON}" {STROKE}/>',
           f'<circle cx="{cx}" cy="{cy}" r="62" fill="{LENS_D}" stroke="{OL}" stroke-width="3"/>']
    if not dark:
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{f(58 + 6 * glow_)}" fill="url(#lensglow)" opacity="{f(0.5 + 0.4 * glow_)}"/>')
    px = cx + 14 + look * 8
    out.append(f'<circle cx="{f(px)}" cy="{cy}" r="34" fill="{iris}" stroke="{OL}" stroke-width="3"/>')
    out.append(f'<circle cx="{f(px + 4)}" cy="{cy}" r="15" fill="{OL}"/>')
    if not dark:
        out.append(f'<circle cx="{f(px - 10)}" cy="{cy - 14}" r="8" fill="#ffffff" opacity="0.85"/>')
    # the shutter ring, bolted
    out.append(rivets([(cx + 70 * math.cos(math.radians(a)), cy + 70 * math.sin(math.radians(a))) for a in range(0, 360, 45)], 5))
    if cracked:
        out.append(f'<path d="M{cx - 40},{cy - 40} L{cx - 6},{cy - 4} L{cx - 20},{cy + 18} L{cx + 10},{cy + 50}" '
                   f'fill="none" stroke="#e8fdff" stroke-width="{f(3 * cracked)}" opacity="{f(cracked)}"/>'
                   f'<path d="M{cx - 6},{cy - 4} L{cx + 36},{cy - 26}" fill="none" stroke="#e8fdff" stroke-width="{f(2.5 * cracked)}" '
                   f'opacity="{f(cracked)}"/>')
    return "".join(out)


def tube(heat, flash):
    out = [f'<path d="M330,{PY - 34} L{PX - 8},{PY - 30} L{PX - 8},{PY + 30} L330,{PY + 34} Z" fill="{STEEL_D}" {STROKE}/>',
           f'<rect x="{PX - 22}" y="{PY - 40}" width="26" height="80" rx="6" fill="{STEEL_L if not heat else "#f0a070"}" {STROKE}/>',
           f'<ellipse cx="{PX}" cy="{PY}" rx="12" ry="28" fill="{OL}"/>']
    if heat:
        out.append(f'<ellipse cx="{PX}" cy="{PY}" rx="8" ry="20" fill="{AMBER}" opacity="{f(heat)}"/>')
    if flash:
        out.append(f'<circle cx="{PX + 10}" cy="{PY}" r="{f(34 * flash)}" fill="url(#arcglow)"/>')
    return "".join(out)


def hull(plate=STEEL, light=STEEL_L, dark=STEEL_D):
    out = [f'<path d="M58,{GROUND - 60} L74,200 Q200,150 340,196 L372,{GROUND - 60} Z" fill="{plate}" {STROKE}/>',
           f'<path d="M78,206 Q200,160 336,202 L340,222 Q200,182 80,226 Z" fill="{light}" opacity="0.7"/>',
           # a furnace grate glowing in its belly
           f'<rect x="140" y="300" width="120" height="60" rx="8" fill="{IRON_D}" {STROKE}/>']
    for k in range(5):
        out.append(f'<rect x="{150 + k * 22}" y="308" width="10" height="44" fill="url(#furnace)"/>')
    stripes = "".join(f'<path d="M{x},{GROUND - 62} L{x + 14},{GROUND - 86} L{x + 28},{GROUND - 86} L{x + 14},{GROUND - 62} Z" fill="{HAZARD}"/>'
                      for x in range(70, 350, 28))
    out.append(f'<g>{stripes}</g><path d="M66,{GROUND - 86} L366,{GROUND - 86}" stroke="{OL}" stroke-width="3"/>')
    out.append(rivets([(96, 260), (96, 340), (304, 260), (304, 340), (200, 384)]))
    out.append(f'<path d="M120,240 L120,290 M280,240 L280,290" stroke="{dark}" stroke-width="5"/>')
    return "".join(out)


def overseer(charge=0.4, look=0.0, phase=0, heat=0.0, flash=0.0):
    body = [track(phase), hull(), tube(heat, flash),
            coil(96, 40, charge), coil(304, 40, 1 - charge * 0.6),
            lens(200, 196, look, charge)]
    return "".join(body)


def sparks(seed, n, spread, cx, cy):
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        x, y = cx + rnd.uniform(-spread, spread), cy + rnd.uniform(-spread * 0.8, spread * 0.6)
        pts = [(x, y)]
        for _ in range(3):
            x += rnd.uniform(-22, 22); y += rnd.uniform(-22, 22)
            pts.append((x, y))
        out.append(f'<path d="M{" L".join(f"{f(a)},{f(b)}" for a, b in pts)}" fill="none" stroke="{ARC_L}" stroke-width="3"/>')
    return "".join(out)


def wreck(t):
    """The death: t from 0 (first blow) to 1 (cold, smoking remains)."""
    sink = 18 * t
    tilt = -6 * t
    dark = t > 0.45
    plate = "#34474e" if dark else STEEL
    out = [track(0), f'<g transform="translate(0 {f(sink)}) rotate({f(tilt)} 200 {GROUND})">',
           hull(plate, "#56707a" if dark else STEEL_L), tube(0, 0),
           coil(96, 40, 0 if dark else 1 - t, tilt=-18 * t), coil(304, 40, 0 if dark else 1 - t, tilt=26 * t),
           lens(200, 196, -0.6, 0, cracked=min(1, t * 2), dark=dark), '</g>']
    if t < 0.7:
        out.append(sparks(int(t * 100), 6, 150, 200, 260))
        out.append(f'<circle cx="200" cy="230" r="{f(60 + 160 * t)}" fill="url(#arcglow)" opacity="{f(0.8 - t)}"/>')
    if t > 0.3:
        for k, (dx, dy, r) in enumerate(((-60, -40, 36), (40, -70, 44), (-10, -120, 54), (70, -150, 40))):
            out.append(f'<circle cx="{200 + dx}" cy="{f(160 + dy - 40 * t)}" r="{f(r * (0.5 + t * 0.6))}" '
                       f'fill="#3c4448" opacity="{f(0.2 + 0.5 * t)}"/>')
    return "".join(out)


def drone(phase, heat):
    """An eyebot, 120 x 100, centre 60, 54, facing right."""
    cx, cy = 60, 54
    out = []
    # thruster flame behind
    fl = 16 + 8 * heat
    out.append(f'<path d="M{cx - 26},{cy - 8} L{f(cx - 26 - fl)},{cy} L{cx - 26},{cy + 8} Z" fill="url(#flame)"/>')
    out.append(f'<rect x="{cx - 34}" y="{cy - 10}" width="14" height="20" rx="3" fill="{IRON}" stroke="{OL}" stroke-width="2.5"/>')
    # fins
    out.append(f'<path d="M{cx - 10},{cy + 22} L{cx - 22},{cy + 40} L{cx + 4},{cy + 28} Z" fill="{STEEL_D}" stroke="{OL}" stroke-width="2.5"/>')
    # the round body
    out.append(f'<circle cx="{cx}" cy="{cy}" r="29" fill="url(#dronebody)" stroke="{OL}" stroke-width="3"/>')
    out.append(f'<path d="M{cx - 27},{cy + 6} Q{cx},{cy + 16} {cx + 27},{cy + 6}" fill="none" stroke="{OL}" stroke-width="2"/>')
    out.append(f'<path d="M{cx - 20},{cy + 10} L{cx - 12},{cy + 20} M{cx - 6},{cy + 14} L{cx + 2},{cy + 24}" stroke="{HAZARD}" stroke-width="4"/>')
    # the eye
    out.append(f'<circle cx="{cx + 10}" cy="{cy - 4}" r="15" fill="{OL}"/>')
    out.append(f'<circle cx="{cx + 12}" cy="{cy - 4}" r="11" fill="{AMBER}"/>')
    out.append(f'<circle cx="{cx + 14}" cy="{cy - 4}" r="5" fill="{AMBER_D}"/>')
    out.append(f'<circle cx="{cx + 8}" cy="{cy - 9}" r="3" fill="#ffffff"/>')
    # the rotor: a mast and two blades seen edge-on as they turn
    out.append(f'<rect x="{cx - 3}" y="{cy - 40}" width="6" height="12" fill="{IRON}" stroke="{OL}" stroke-width="2"/>')
    span = (30, 18, 4, 18)[phase % 4]
    out.append(f'<ellipse cx="{cx}" cy="{cy - 42}" rx="{span + 4}" ry="4" fill="{STEEL_L}" stroke="{OL}" stroke-width="2" opacity="0.9"/>')
    out.append(f'<ellipse cx="{cx}" cy="{cy - 42}" rx="36" ry="5" fill="none" stroke="{STEEL_L}" stroke-width="1.5" opacity="0.35"/>')
    return "".join(out)


def blast(t):
    """The eyebot's burst, 160 px, centre 80, 80."""
    r = 16 + 56 * t
    op = 1 - 0.75 * t
    pts = []
    for k in range(16):
        a = math.radians(k * 22.5 + t * 30)
        rr = r * (1.0 if k % 2 == 0 else 0.55)
        pts.append(f"{f(80 + math.cos(a) * rr)},{f(80 + math.sin(a) * rr)}")
    out = [f'<path d="M{" L".join(pts)} Z" fill="url(#blastfill)" opacity="{f(op)}" stroke="#a0520a" stroke-width="2"/>']
    rnd = random.Random(7)
    for k in range(6):  # shards of its shell
        a = math.radians(k * 60 + 15)
        d = 20 + 60 * t
        x, y = 80 + math.cos(a) * d, 80 + math.sin(a) * d
        out.append(f'<rect x="{f(x - 5)}" y="{f(y - 3)}" width="10" height="6" fill="{STEEL}" stroke="{OL}" stroke-width="1.5" '
                   f'transform="rotate({rnd.randint(0, 180)} {f(x)} {f(y)})" opacity="{f(1 - t * 0.6)}"/>')
    if t > 0.4:
        out.append(f'<circle cx="80" cy="{f(80 - 20 * t)}" r="{f(30 * t)}" fill="#40484c" opacity="{f(0.6 * (1 - t) + 0.2)}"/>')
    out.append(f'<circle cx="80" cy="80" r="{f(r * 0.35 * (1 - t))}" fill="#ffffff" opacity="{f(op)}"/>')
    return "".join(out)


def bolt(rnd, x0, top, bottom, width):
    pts = [(x0, top)]
    x, y = x0, top
    while y < bottom:
        y = min(bottom, y + rnd.uniform(18, 40))
        x += rnd.uniform(-26, 26)
        pts.append((x, y))
    d = "M" + " L".join(f"{f(a)},{f(b)}" for a, b in pts)
    return (f'<path d="{d}" fill="none" stroke="{ARC}" stroke-width="{f(width * 3)}" opacity="0.35" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{ARC}" stroke-width="{f(width)}" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{ARC_L}" stroke-width="{f(width * 0.4)}" stroke-linejoin="round"/>'
            f'<ellipse cx="{f(x)}" cy="{bottom}" rx="{f(18 + width * 3)}" ry="8" fill="url(#arcglow)"/>')


def thunder(seed):
    """1000 x 320: bolts from a storm line at the top down to the floor (y 310)."""
    rnd = random.Random(seed)
    out = [f'<rect x="0" y="0" width="1000" height="18" fill="url(#charged)" opacity="0.45"/>']
    xs = [60 + k * 110 + rnd.uniform(-30, 30) for k in range(9)]
    for x in xs:
        out.append(bolt(rnd, x, 8, 310, rnd.uniform(3, 6)))
    return "".join(out)


def main():
    atlas = Atlas(HERE, pivot="center", trim=False)
    atlas.clear()
    defs = (glow("arcglow", ARC) + glow("lensglow", LENS, inner="#d8fbff", op=0.8) +
            vgrad("furnace", "#ffe27a", "#d8400e", "#ff8a1e"))
    pivot = [PX, PY]
    idle = [overseer(charge=c, look=l, phase=p) for c, l, p in ((0.3, 0, 0), (0.6, 0.4, 1), (0.9, 0.2, 0), (0.6, -0.3, 1))]
    launch = [overseer(charge=0.7, look=0.8, heat=1, flash=0), overseer(charge=0.8, look=1, heat=0.8, flash=1),
              overseer(charge=0.6, look=0.6, heat=0.3, flash=0.5)]
    dead = [wreck(t) for t in (0.05, 0.2, 0.4, 0.6, 0.8, 1.0)]
    for state, frames in (("Idle", idle), ("Launch", launch), ("Dead", dead)):
        for i, body in enumerate(frames, start=1):
            atlas.save(f"Boss{state}_{i}", BW, BH, body, defs, pivot=pivot)
    bot_defs = ('<radialGradient id="dronebody" cx="0.38" cy="0.32"><stop offset="0" stop-color="#a6c6d0"/>'
                f'<stop offset="0.55" stop-color="{STEEL}"/><stop offset="1" stop-color="{STEEL_D}"/></radialGradient>'
                '<linearGradient id="flame" x1="1" x2="0"><stop offset="0" stop-color="#ffffff"/>'
                f'<stop offset="0.4" stop-color="{ARC}"/><stop offset="1" stop-color="{ARC}" stop-opacity="0"/></linearGradient>')
    for i in range(4):
        atlas.save(f"Fly_{i + 1}", 120, 100, drone(i, i % 2), bot_defs, pivot=[60, 54])
    blast_defs = ('<radialGradient id="blastfill"><stop offset="0" stop-color="#ffffff"/>'
                  f'<stop offset="0.4" stop-color="#ffe07a"/><stop offset="1" stop-color="{AMBER}"/></radialGradient>')
    for i in range(6):
        atlas.save(f"Explosion_{i + 1}", 160, 160, blast(i / 5), blast_defs)
    th_defs = glow("arcglow", ARC) + vgrad("charged", ARC_L, "#5fe8ff00", ARC)
    for i in range(3):
        atlas.save(f"Thunder_{i + 1}", 1000, 320, thunder(11 + i), th_defs, pivot=[500, 310])
    atlas.write()


if __name__ == "__main__":
    main()
