#!/usr/bin/env python3
"""Writes the gun turret's SVGs and atlas.json into this folder.

The SVGs are the atlas sources; this script only saves drawing them by hand.
Edit the numbers here and run it again (python3 make.py).

A squat bunker of riveted plates on bolted feet (`Base`, `Base_Wreck`), its
gun head with three barrels pointing up at rest (the gun turns about the
head's centre, the pivot), and the gun's hot round shells and their burst.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, glow, svg_doc  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#1c1a22"
PLATE, PLATE_DARK, PLATE_LIGHT = "#6a5a8a", "#453a60", "#9a8ac0"
HAZARD = "#f0b020"
HOT, HOTTER = "#ff3a1a", "#ffd040"


def base(wreck=False):
    w, h = 200, 120
    plate = "#3a3440" if wreck else PLATE
    dark = "#24202a" if wreck else PLATE_DARK
    light = "#5a5060" if wreck else PLATE_LIGHT
    body = [f'<path d="M14,118 L24,96 L176,96 L186,118 Z" fill="{dark}" stroke="{OL}" stroke-width="3"/>']
    for x in (30, 170):  # bolted feet
        body.append(f'<rect x="{x - 14}" y="104" width="28" height="14" rx="3" fill="{light}" stroke="{OL}" stroke-width="3"/>')
        body.append(f'<circle cx="{x}" cy="111" r="3" fill="{OL}"/>')
    body.append(f'<path d="M32,98 L46,40 Q100,24 154,40 L168,98 Z" fill="{plate}" stroke="{OL}" stroke-width="3"/>')
    body.append(f'<path d="M46,40 Q100,24 154,40 L150,52 Q100,38 50,52 Z" fill="{light}" opacity="0.8"/>')
    # Warning stripes along the skirt: danger read at a glance.
    stripes = "".join(f'<path d="M{x},98 L{x + 10},82 L{x + 20},82 L{x + 10},98 Z" fill="{HAZARD if not wreck else "#5a4a20"}"/>'
                      for x in range(40, 160, 20))
    body.append(f'<g>{stripes}</g><path d="M36,82 L164,82" stroke="{OL}" stroke-width="2.5"/>')
    for x in (60, 100, 140):
        body.append(f'<circle cx="{x}" cy="64" r="3.5" fill="{dark}" stroke="{OL}" stroke-width="1.5"/>')
    if wreck:
        body.append(f'<path d="M70,44 L86,66 L78,74 L96,92" fill="none" stroke="{OL}" stroke-width="3"/>'
                    f'<path d="M128,42 L118,60 L132,70" fill="none" stroke="{OL}" stroke-width="3"/>'
                    f'<ellipse cx="100" cy="40" rx="34" ry="10" fill="#141218"/>')
    else:
        body.append(f'<ellipse cx="100" cy="36" rx="30" ry="9" fill="{dark}" stroke="{OL}" stroke-width="3"/>')
    return w, h, "\n".join(body)


def gun(recoil=0.0, flash=0.0, heat=0.0, broken=0.0, smoke=0.0):
    """The head, 160 x 220, its centre (the pivot) at 80, 150; barrels up."""
    cx, cy = 80, 150
    out = []
    tilt = broken * 30
    out.append(f'<g transform="rotate({f(tilt)} {cx} {cy})">')
    for i, dx in enumerate((-18, 0, 18)):
        top = cy - 78 + recoil * (6 if i == 1 else 4) + broken * (10 + 6 * i)
        hot = heat if not broken else 0
        col = "#3a3444" if not hot else f"#{int(58 + 160 * hot):02x}3a3a"
        out.append(f'<rect x="{f(cx + dx - 6)}" y="{f(top)}" width="12" height="{f(cy - top)}" fill="{col}" stroke="{OL}" stroke-width="3"/>')
        out.append(f'<rect x="{f(cx + dx - 8)}" y="{f(top)}" width="16" height="9" fill="{PLATE_LIGHT if not broken else "#4a4050"}" stroke="{OL}" stroke-width="2.5"/>')
    head = "#3a3440" if broken else PLATE
    out.append(f'<circle cx="{cx}" cy="{cy}" r="38" fill="{head}" stroke="{OL}" stroke-width="3"/>')
    out.append(f'<path d="M{cx - 30},{cy - 16} A34,34 0 0 1 {cx + 30},{cy - 16}" fill="none" stroke="{PLATE_LIGHT if not broken else "#5a5060"}" stroke-width="6" opacity="0.8"/>')
    eye = "#3a1010" if broken else HOT
    out.append(f'<circle cx="{cx}" cy="{cy + 4}" r="12" fill="{OL}"/><circle cx="{cx}" cy="{cy + 4}" r="8" fill="{eye}"/>')
    if not broken:
        out.append(f'<circle cx="{cx - 3}" cy="{cy + 1}" r="3" fill="#ffffff" opacity="0.8"/>')
    out.append('</g>')
    if flash:
        for dx in (-18, 0, 18):
            top = cy - 78 + recoil * 5
            r = 20 * flash
            pts = []
            for k in range(12):
                a = math.radians(k * 30 - 90)
                rr = r * (1.5 if k == 0 else 1.0 if k % 2 == 0 else 0.5)
                pts.append(f"{f(cx + dx + math.cos(a) * rr)},{f(top - 4 + math.sin(a) * rr)}")
            out.append(f'<path d="M{" L".join(pts)} Z" fill="url(#flash)" stroke="#b81a0a" stroke-width="1.5"/>')
            out.append(f'<circle cx="{cx + dx}" cy="{f(top - 4)}" r="{f(r * 0.35)}" fill="#ffffff"/>')
    if smoke:
        for k, (dx, dy, r) in enumerate(((-20, -40, 22), (14, -62, 26), (-4, -92, 30))):
            out.append(f'<circle cx="{cx + dx}" cy="{f(cy + dy - smoke * 20)}" r="{f(r * (0.6 + smoke * 0.5))}" '
                       f'fill="#4a4450" opacity="{f(0.75 - smoke * 0.35)}"/>')
    return "\n".join(out)


def shell(phase):
    r = 13
    return (f'<circle cx="24" cy="24" r="22" fill="url(#shellglow)"/>'
            f'<circle cx="24" cy="24" r="{r}" fill="{HOT}" stroke="#6a0a0a" stroke-width="3"/>'
            f'<circle cx="24" cy="24" r="{f(r * (0.5 + 0.15 * phase))}" fill="{HOTTER}"/>'
            f'<circle cx="21" cy="21" r="3" fill="#ffffff"/>')


def burst(t):
    r = 14 + 40 * t
    op = 1 - t * 0.8
    pts = []
    for k in range(14):
        a = math.radians(k * (360 / 14) + t * 20)
        rr = r * (1.0 if k % 2 == 0 else 0.6)
        pts.append(f"{f(60 + math.cos(a) * rr)},{f(60 + math.sin(a) * rr)}")
    return (f'<path d="M{" L".join(pts)} Z" fill="url(#burstfill)" opacity="{f(op)}" stroke="#b81a0a" stroke-width="2"/>'
            f'<circle cx="60" cy="60" r="{f(r * 0.4 * (1 - t))}" fill="#ffffff" opacity="{f(op)}"/>')


def main():
    atlas = Atlas(HERE, pivot="center", trim=False)
    atlas.clear()
    for name, wreck in (("Base", False), ("Base_Wreck", True)):
        w, h, body = base(wreck)
        atlas.save(name, w, h, body, pivot="bottom")
    defs = ('<radialGradient id="flash"><stop offset="0" stop-color="#ffffff"/><stop offset="0.4" stop-color="#ffe27a"/>'
            '<stop offset="1" stop-color="#ff4a10"/></radialGradient>')
    frames = {"Idle": [gun(), gun(heat=0.1)],
              "Fire": [gun(recoil=1, flash=1, heat=0.6), gun(recoil=0.5, flash=0.6, heat=0.8), gun(heat=0.5)],
              "Dead": [gun(flash=1.4, broken=0.3), gun(broken=0.7, smoke=0.2), gun(broken=1, smoke=0.6), gun(broken=1, smoke=1)]}
    for state, list_ in frames.items():
        for i, body in enumerate(list_, start=1):
            atlas.save(f"{state}_{i}", 160, 220, body, defs, pivot=[80, 150])
    for i in (1, 2):
        atlas.save(f"Shell_{i}", 48, 48, shell(i - 1), glow("shellglow", HOT))
    burst_defs = ('<radialGradient id="burstfill"><stop offset="0" stop-color="#ffffff"/>'
                  '<stop offset="0.4" stop-color="#ffd040"/><stop offset="1" stop-color="#ff3a1a"/></radialGradient>')
    for i in range(1, 5):
        atlas.save(f"Burst_{i}", 120, 120, burst((i - 1) / 3), burst_defs)
    atlas.write()


if __name__ == "__main__":
    main()
