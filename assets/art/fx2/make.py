#!/usr/bin/env python3
"""Writes the fx2 SVGs (pickups, coins, puffs, rings, explosion, portal, orbs,
chest) and atlas.json into this folder.

The SVGs are the atlas sources; this script only saves drawing them by hand.
Edit the numbers here and run it again (python3 make.py).
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import GEM_COLOURS, Atlas, f, gem, glow, heart_path, star_pts  # noqa: E402
from svgkit import coin as svg_coin  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#2a1a2c"
ATLAS = Atlas(HERE)
save = ATLAS.save


# ---------------------------------------------------------------- coin

def coin():
    # a spin: the face narrows to its edge and widens again showing the back
    for i, k in enumerate((1.0, 0.7, 0.25, 0.06, 0.25, 0.7), start=1):
        save(f"Coin_{i}", 44, 44, svg_coin(22, 22, 18, k, OL))


# ---------------------------------------------------------------- puffs

def puff_cloud(cx, cy, r, col, rim, seed, n=7, squash=1.0):
    rnd = random.Random(seed)
    out = []
    bumps = []
    for j in range(n):
        a = j / n * 2 * math.pi + rnd.uniform(-0.2, 0.2)
        d = r * rnd.uniform(0.45, 0.6)
        br = r * rnd.uniform(0.42, 0.55)
        bumps.append((cx + math.cos(a) * d, cy + math.sin(a) * d * squash, br))
    bumps.append((cx, cy, r * 0.6))
    for x, y, br in bumps:
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(br + 3)}" fill="{rim}"/>')
    for x, y, br in bumps:
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(br)}" fill="{col}"/>')
    for x, y, br in bumps[:3]:
        out.append(f'<circle cx="{f(x + br * 0.3)}" cy="{f(y - br * 0.35)}" r="{f(br * 0.3)}" fill="#ffffff" opacity="0.7"/>')
    return "".join(out)


def poof():
    # a burst of puffs flying out from the middle and fading
    steps = [(0.25, 34, 1.0), (0.5, 30, 1.0), (0.75, 26, 0.95), (1.0, 22, 0.8), (1.2, 17, 0.55), (1.35, 11, 0.3)]
    for i, (spread, r, op) in enumerate(steps, start=1):
        body = [f'<g opacity="{f(op)}">']
        if i <= 2:
            body.append(puff_cloud(120, 120, 46 - i * 4 + (i - 1) * 14, "#f4eefa", "#8e80a8", 7 + i))
        for j in range(7):
            a = j / 7 * 2 * math.pi + 0.4
            d = 30 + spread * 48
            body.append(puff_cloud(120 + math.cos(a) * d, 120 + math.sin(a) * d * 0.85, r, "#ece4f4", "#8e80a8", j * 13 + i, n=5))
        if i <= 3:
            body.append(f'<polygon points="{star_pts(120, 120, 26 - i * 5, 9 - i * 2, n=4, rot=-45 + i * 15)}" fill="#ffffff"/>')
        body.append('</g>')
        save(f"Poof_{i}", 240, 240, "".join(body))


# ---------------------------------------------------------------- rings

def revive():
    for i in range(1, 5):
        t = (i - 1) / 3
        r = 40 + t * 70
        op = 1.0 - t * 0.75
        defs = glow("g", "#ffd23f", "#fffbe0", 0.9 * op)
        body = [f'<circle cx="120" cy="120" r="{f(r * 0.9)}" fill="url(#g)"/>',
                f'<circle cx="120" cy="120" r="{f(r)}" fill="none" stroke="#ffb020" stroke-width="{f(12 - t * 6)}" opacity="{f(op * 0.6)}"/>',
                f'<circle cx="120" cy="120" r="{f(r)}" fill="none" stroke="#fff6c0" stroke-width="{f(5 - t * 2)}" opacity="{f(op)}"/>']
        for j in range(8):
            a = math.radians(j * 45 + i * 12)
            sx, sy = 120 + math.cos(a) * r, 120 + math.sin(a) * r
            s = 9 - t * 4
            body.append(f'<polygon points="{star_pts(sx, sy, s, s * 0.35, n=4, rot=0)}" fill="#ffffff" opacity="{f(op)}"/>')
        save(f"Revive_{i}", 240, 240, "".join(body), defs)


def player_hit():
    # a red-white flash burst for a hit taken by the player
    for i in range(1, 5):
        t = (i - 1) / 3
        op = 1.0 - t * 0.7
        r = 30 + t * 36
        defs = glow("g", "#ff3b4a", "#ffffff", op)
        body = [f'<circle cx="80" cy="80" r="{f(r + 18)}" fill="url(#g)"/>']
        pts = []
        for j in range(20):
            a = math.radians(j * 18 + i * 7)
            rr = r * (1.0 if j % 2 == 0 else 0.5)
            pts.append(f"{f(80 + math.cos(a) * rr)},{f(80 + math.sin(a) * rr)}")
        body.append(f'<polygon points="{" ".join(pts)}" fill="#ffffff" stroke="#ff3b4a" stroke-width="3" stroke-linejoin="round" opacity="{f(op)}"/>')
        if i < 4:
            body.append(f'<circle cx="80" cy="80" r="{f(r * 0.3)}" fill="#ffffff" opacity="{f(op)}"/>')
        save(f"PlayerHit_{i}", 160, 160, "".join(body), defs)


def charge():
    # white so that code can tint it: a ring with rising streaks
    for i in range(1, 5):
        defs = ('<radialGradient id="g"><stop offset="0.55" stop-color="#ffffff" stop-opacity="0"/>'
                '<stop offset="0.85" stop-color="#ffffff" stop-opacity="0.55"/>'
                '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
        wob = 1 + 0.04 * math.sin(i * 1.7)
        body = [f'<ellipse cx="120" cy="120" rx="{f(110 * wob)}" ry="{f(110 / wob)}" fill="url(#g)"/>',
                f'<circle cx="120" cy="120" r="{f(94 * wob)}" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.85" '
                f'stroke-dasharray="40 14 18 14" stroke-dashoffset="{i * 17}"/>']
        rnd = random.Random(i)
        for j in range(12):
            a = math.radians(j * 30 + i * 9)
            r0 = 72 + rnd.uniform(0, 10)
            r1 = r0 + 22 + rnd.uniform(0, 14)
            body.append(f'<path d="M{f(120 + math.cos(a) * r0)},{f(120 + math.sin(a) * r0)} L{f(120 + math.cos(a) * r1)},{f(120 + math.sin(a) * r1)}" '
                        f'stroke="#ffffff" stroke-width="{f(rnd.uniform(2, 4))}" stroke-linecap="round" opacity="0.8"/>')
        save(f"Charge_{i}", 240, 240, "".join(body), defs)


# ---------------------------------------------------------------- explosion

def explosion():
    # fire grows (1-4), shrinks inside a ring of smoke (5-6), the smoke drifts off (7-8)
    fire_r = [40, 68, 92, 100, 80, 52, 0, 0]
    smoke = [0, 0, 0, 0.5, 1.0, 1.0, 0.7, 0.35]
    for i in range(1, 9):
        R, sm = fire_r[i - 1], smoke[i - 1]
        body = []
        defs = glow("g", "#ff8a1f", "#fff6c0", 0.9 if i <= 4 else 0.5)
        if sm:
            s = (i - 4) / 4
            body.append(f'<g opacity="{f(sm)}">')
            for j in range(7):
                a = math.radians(j * 360 / 7 + 20 + i * 4)
                d = 48 + s * 34
                body.append(puff_cloud(120 + math.cos(a) * d, 120 + math.sin(a) * d - s * 14, 32 - s * 8,
                                       "#8c8496", "#4a4250", 30 + j, n=5))
            body.append('</g>')
        if R:
            body.append(f'<circle cx="120" cy="120" r="{f(R * 1.15)}" fill="url(#g)"/>')
            pts = []
            rnd = random.Random(3 + i)
            for j in range(16):
                a = math.radians(j * 22.5 + i * 5)
                rr = R * (0.95 if j % 2 == 0 else rnd.uniform(0.64, 0.76))
                pts.append(f"{f(120 + math.cos(a) * rr)},{f(120 + math.sin(a) * rr)}")
            hot = "#ffc23a" if i <= 4 else "#ff9a2a"
            body.append(f'<polygon points="{" ".join(pts)}" fill="#ff6a1a" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>'
                        f'<circle cx="120" cy="120" r="{f(R * 0.6)}" fill="{hot}"/>'
                        f'<circle cx="{f(120 + R * 0.08)}" cy="{f(120 - R * 0.08)}" r="{f(R * (0.36 if i <= 4 else 0.2))}" fill="#fff8d0"/>')
        if i <= 3:
            for j in range(10):
                a = math.radians(j * 36 + 10)
                r0, r1 = R * 1.05, R * 1.05 + 8 + 4 * i
                body.append(f'<path d="M{f(120 + math.cos(a) * r0)},{f(120 + math.sin(a) * r0)} L{f(120 + math.cos(a) * r1)},{f(120 + math.sin(a) * r1)}" '
                            f'stroke="#ffe27a" stroke-width="5" stroke-linecap="round"/>')
        save(f"Explosion_{i}", 240, 240, "".join(body), defs)


def shadow():
    defs = ('<radialGradient id="g"><stop offset="0" stop-color="#10081c" stop-opacity="0.5"/>'
            '<stop offset="0.7" stop-color="#10081c" stop-opacity="0.35"/><stop offset="1" stop-color="#10081c" stop-opacity="0"/></radialGradient>')
    save("Shadow", 120, 32, '<ellipse cx="60" cy="16" rx="58" ry="14" fill="url(#g)"/>', defs, trim=False)


# ---------------------------------------------------------------- portal

def portal():
    for i in range(1, 9):
        spin = i * 11.25  # four arms: a quarter turn over the loop
        defs = ('<radialGradient id="hole" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#050210"/>'
                '<stop offset="0.55" stop-color="#2a0f5a"/><stop offset="0.85" stop-color="#6a2fd0"/>'
                '<stop offset="1" stop-color="#b48cff"/></radialGradient>'
                + glow("glow", "#9b6bff", "#e6d8ff", 0.8) +
                '<clipPath id="c"><ellipse cx="110" cy="130" rx="78" ry="106"/></clipPath>')
        body = [f'<ellipse cx="110" cy="130" rx="104" ry="128" fill="url(#glow)"/>',
                f'<ellipse cx="110" cy="130" rx="78" ry="106" fill="url(#hole)" stroke="{OL}" stroke-width="4"/>',
                '<g clip-path="url(#c)">', f'<g transform="translate(110 130) scale(0.74 1) rotate({spin})">']
        for arm in range(4):
            pts = []
            for k in range(24):
                s = k / 23
                a = math.radians(arm * 90 + s * 300)
                r = 8 + s * 104
                pts.append((math.cos(a) * r, math.sin(a) * r))
            d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)
            body.append(f'<path d="{d}" fill="none" stroke="#c9a8ff" stroke-width="9" stroke-linecap="round" opacity="0.55"/>'
                        f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
        body.append('</g></g>')
        body.append(f'<ellipse cx="110" cy="130" rx="78" ry="106" fill="none" stroke="#d8c4ff" stroke-width="5"/>'
                    f'<ellipse cx="110" cy="130" rx="78" ry="106" fill="none" stroke="{OL}" stroke-width="2.5" opacity="0.9" transform="translate(0 0)"/>')
        # sparkles around the rim, turning with the frame
        for j in range(6):
            a = math.radians(j * 60 + i * 15)
            sx, sy = 110 + math.cos(a) * 88, 130 + math.sin(a) * 116
            s = 7 if (j + i) % 2 else 4.5
            body.append(f'<polygon points="{star_pts(sx, sy, s, s * 0.35, n=4, rot=0)}" fill="#ffffff"/>')
        save(f"Portal_{i}", 220, 260, "".join(body), defs)


# ---------------------------------------------------------------- pickups

def pickups():
    defs = ('<radialGradient id="h" cx="0.62" cy="0.3" r="0.8"><stop offset="0" stop-color="#ff9aa8"/>'
            '<stop offset="0.5" stop-color="#ef2f4a"/><stop offset="1" stop-color="#a3122c"/></radialGradient>'
            + glow("gl", "#ff6a80", "#ffffff", 0.5))
    hp = heart_path(36, 38, 1.0)
    save("Heart", 72, 72, f'<circle cx="36" cy="36" r="35" fill="url(#gl)"/>'
         f'<path d="{hp}" fill="url(#h)" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>'
         f'<ellipse cx="48" cy="22" rx="6" ry="4" fill="#ffffff" opacity="0.85" transform="rotate(30 48 22)"/>', defs)

    defs = ('<radialGradient id="o" cx="0.62" cy="0.32" r="0.75"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="0.35" stop-color="#7fd0ff"/><stop offset="1" stop-color="#1f5fd8"/></radialGradient>'
            + glow("gl", "#4fb0ff", "#dff4ff", 0.7))
    save("Power", 72, 72, f'<circle cx="36" cy="36" r="35" fill="url(#gl)"/>'
         f'<circle cx="36" cy="36" r="22" fill="url(#o)" stroke="{OL}" stroke-width="3.5"/>'
         f'<path d="M38,22 L30,38 L37,38 L33,50 L43,33 L36,33 Z" fill="#ffffff" stroke="#1f5fd8" stroke-width="1.5" stroke-linejoin="round"/>'
         f'<ellipse cx="45" cy="26" rx="5" ry="3.2" fill="#ffffff" opacity="0.85" transform="rotate(35 45 26)"/>', defs)

    defs = ('<radialGradient id="s" cx="0.6" cy="0.3" r="0.8"><stop offset="0" stop-color="#fff8c8"/>'
            '<stop offset="0.5" stop-color="#ffd23f"/><stop offset="1" stop-color="#e08a10"/></radialGradient>'
            + glow("gl", "#ffcf3a", "#fffbe0", 0.8))
    rays = "".join(f'<path d="M{f(44 + math.cos(math.radians(a)) * 30)},{f(44 + math.sin(math.radians(a)) * 30)} '
                   f'L{f(44 + math.cos(math.radians(a)) * 42)},{f(44 + math.sin(math.radians(a)) * 42)}" stroke="#fff3a0" '
                   f'stroke-width="3.5" stroke-linecap="round"/>' for a in range(-72, 288, 72))
    save("FullPower", 88, 88, f'<circle cx="44" cy="44" r="43" fill="url(#gl)"/>' + rays +
         f'<polygon points="{star_pts(44, 46, 30, 13)}" fill="url(#s)" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>'
         f'<polygon points="{star_pts(44, 46, 14, 6)}" fill="#fffbe0" opacity="0.55"/>'
         f'<ellipse cx="52" cy="32" rx="4.5" ry="3" fill="#ffffff" transform="rotate(35 52 32)"/>', defs)


def orbs():
    for i, colours in enumerate(GEM_COLOURS, start=1):
        body = f'<circle cx="32" cy="32" r="31" fill="url(#gl)"/>' + gem(32, 32, 24, colours, outline=OL)
        save(f"Orb_{i}", 64, 64, body, glow("gl", colours[1], "#ffffff", 0.45))


def chest():
    wood, wood_d, metal = "#b0703a", "#7a4520", "#ffc83a"
    base = (f'<rect x="10" y="58" width="120" height="56" rx="6" fill="{wood}" stroke="{OL}" stroke-width="4"/>'
            f'<rect x="14" y="62" width="112" height="8" fill="#cf8c4e"/>'
            f'<path d="M10,86 H130" stroke="{wood_d}" stroke-width="3"/>'
            f'<rect x="22" y="58" width="12" height="56" fill="{metal}" stroke="{OL}" stroke-width="3"/>'
            f'<rect x="106" y="58" width="12" height="56" fill="{metal}" stroke="{OL}" stroke-width="3"/>')
    lid_closed = (f'<path d="M10,60 V40 Q10,16 70,16 Q130,16 130,40 V60 Z" fill="{wood}" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>'
                  f'<path d="M18,40 Q20,24 70,23" fill="none" stroke="#d99a5c" stroke-width="5" stroke-linecap="round"/>'
                  f'<path d="M22,60 V38 Q22,20 28,19 H34 Q34,24 34,38 V60 Z" fill="{metal}" stroke="{OL}" stroke-width="3"/>'
                  f'<path d="M106,60 V38 Q106,24 106,19 H112 Q118,20 118,38 V60 Z" fill="{metal}" stroke="{OL}" stroke-width="3"/>'
                  f'<rect x="58" y="48" width="24" height="26" rx="4" fill="{metal}" stroke="{OL}" stroke-width="3"/>'
                  f'<path d="M70,56 v8" stroke="{OL}" stroke-width="3.5" stroke-linecap="round"/>')
    save("Chest_Closed", 140, 120, base + lid_closed, pivot=[70, 116], trim=True)
    defs = glow("gl", "#ffd23f", "#fffbe0", 0.9)
    lid_open = (f'<path d="M14,58 L4,22 Q2,8 16,4 L124,4 Q138,8 136,22 L126,58 Z" fill="{wood_d}" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>'
                f'<path d="M22,54 L14,20 L126,20 L118,54 Z" fill="#5a2e12"/>')
    inside = (f'<ellipse cx="70" cy="58" rx="64" ry="48" fill="url(#gl)"/>'
              f'<ellipse cx="70" cy="62" rx="52" ry="9" fill="#ffe27a" stroke="{OL}" stroke-width="3"/>'
              + "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#ffcf3a" stroke="{OL}" stroke-width="2"/>'
                        for x, y in ((46, 58), (60, 54), (78, 55), (94, 59), (70, 60)))
              + "".join(f'<polygon points="{star_pts(x, y, 6, 2, n=4, rot=0)}" fill="#ffffff"/>'
                        for x, y in ((40, 36), (100, 30), (72, 24))))
    save("Chest_Open", 140, 120, lid_open + inside + base, defs, pivot=[70, 116], trim=True)


def main():
    ATLAS.clear()
    coin(); poof(); revive(); player_hit(); charge(); explosion(); shadow(); portal(); pickups(); orbs(); chest()
    ATLAS.write()


if __name__ == "__main__":
    main()
