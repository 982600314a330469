#!/usr/bin/env python3
"""Writes the chase's shooter and its barriers into this folder: the cinder
raider, a small soot-grey goblin in a hooded ash cloak with amber goggles,
rocket boots and a long brass blunderbuss, facing right; its taunt, its
muzzle flash and bolt; the barrier, a floating obsidian slab split by lava
veins; and atlas.json. Run it again after editing (python3 make.py)."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, f, glow, svg_doc, vgrad  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 240, 240
FX, FY = 120, 220            # between its feet (the pivot)
OL = "#1c1416"
SKIN, SKIN_DARK = "#8fa06a", "#5c6c42"
CLOAK, CLOAK_DARK = "#6a6470", "#3e3a44"
GOGGLE, BRASS, BRASS_DARK = "#ffb030", "#d8a040", "#8a5a1c"
JET = "#ff7a20"


def raider(lean=0.0, stride=0.0, aim=0.0, jets=True, recoil=0.0, slump=0.0, squash=1.0):
    """lean tips the body forward (running), stride swings the legs, aim
    raises the gun, recoil pushes it back, slump drops it (dying)."""
    o = []
    hx, hy = FX + 8 * lean - recoil * 6, FY - 150 * squash + slump * 40
    # legs and rocket boots
    for side, ph in ((-1, 0), (1, math.pi)):
        sw = math.sin(stride + ph) * 16
        kx, ky = FX + side * 10 + sw * 0.5, FY - 40 * squash
        bx, by = FX + side * 12 + sw, FY - 12
        o.append(f'<path d="M{f(FX + side * 8)},{f(FY - 70 * squash)} L{f(kx)},{f(ky)} L{f(bx)},{f(by)}" stroke="{CLOAK_DARK}" stroke-width="12" fill="none" stroke-linecap="round"/>')
        if jets:
            o.append(f'<path d="M{f(bx - 12)},{f(by + 8)} q12,{f(22 + 6 * math.sin(stride * 2 + ph))} 22,0 Z" fill="url(#jet)"/>')
        o.append(f'<rect x="{f(bx - 14)}" y="{f(by - 8)}" width="30" height="18" rx="6" fill="{BRASS_DARK}" stroke="{OL}" stroke-width="3"/>')
    # cloak: a bell of ash cloth, ragged hem
    top = hy + 30
    hem = FY - 58 * squash
    o.append(f'<path d="M{f(hx - 20)},{f(top)} Q{f(FX - 44 - 10 * lean)},{f(hem - 10)} {f(FX - 40 - 14 * lean)},{f(hem)} l10,-8 l8,10 l10,-8 l10,9 l10,-8 l10,9 l10,-8 l8,8 '
             f'Q{f(FX + 42)},{f(hem - 14)} {f(hx + 20)},{f(top)} Z" fill="url(#cloak)" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
    # head: big pointed ears, hood, goggles
    o.append(f'<path d="M{f(hx - 22)},{f(hy)} l-26,-10 l20,22 Z M{f(hx + 22)},{f(hy)} l26,-12 l-20,24 Z" fill="{SKIN}" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>')
    o.append(f'<circle cx="{f(hx)}" cy="{f(hy + 4)}" r="24" fill="{SKIN}" stroke="{OL}" stroke-width="4"/>')
    o.append(f'<path d="M{f(hx - 28)},{f(hy + 6)} Q{f(hx - 26)},{f(hy - 34)} {f(hx + 4)},{f(hy - 30)} Q{f(hx + 30)},{f(hy - 26)} {f(hx + 26)},{f(hy - 2)} '
             f'Q{f(hx)},{f(hy - 14)} {f(hx - 28)},{f(hy + 6)} Z" fill="{CLOAK}" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>')
    o.append(f'<rect x="{f(hx - 8)}" y="{f(hy - 6)}" width="30" height="14" rx="7" fill="{OL}"/>')
    for gx in (hx + 1, hx + 15):
        o.append(f'<circle cx="{f(gx)}" cy="{f(hy + 1)}" r="6.5" fill="{GOGGLE}" stroke="{OL}" stroke-width="2.5"/>')
    o.append(f'<path d="M{f(hx + 4)},{f(hy + 16)} q8,5 16,-2" stroke="{OL}" stroke-width="3" fill="none" stroke-linecap="round"/>')
    o.append(f'<path d="M{f(hx + 8)},{f(hy + 16)} l2,5 l3,-4" fill="#fff" stroke="{OL}" stroke-width="1.5"/>')
    # the long blunderbuss, held across the body
    gy = hy + 56 - aim * 16 + slump * 30
    gx0 = hx - 30 - recoil * 10
    o.append(f'<path d="M{f(gx0)},{f(gy + 10)} L{f(gx0 + 26)},{f(gy + 2)} L{f(gx0 + 104)},{f(gy - 4 - aim * 6)}" stroke="{BRASS_DARK}" stroke-width="12" fill="none" stroke-linecap="round"/>')
    o.append(f'<path d="M{f(gx0 + 30)},{f(gy)} L{f(gx0 + 104)},{f(gy - 5 - aim * 6)}" stroke="{BRASS}" stroke-width="6" fill="none" stroke-linecap="round"/>')
    o.append(f'<ellipse cx="{f(gx0 + 108)}" cy="{f(gy - 5 - aim * 6)}" rx="7" ry="11" fill="{BRASS}" stroke="{OL}" stroke-width="3"/>')
    o.append(f'<circle cx="{f(hx + 10)}" cy="{f(gy + 4)}" r="9" fill="{SKIN}" stroke="{OL}" stroke-width="3"/>')
    defs = vgrad("cloak", CLOAK, CLOAK_DARK) + glow("jet", JET, "#fff4c0")
    return svg_doc(W, H, "".join(o), defs)


def taunt():
    body = ('<path d="M8,8 H96 Q104,8 104,16 V60 Q104,68 96,68 H40 L26,86 L28,68 H16 Q8,68 8,60 V16 Q8,8 16,8 Z" '
            f'fill="#fff4e0" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M34,20 L38,46 M70,20 L66,46" stroke="#c8323c" stroke-width="9" stroke-linecap="round"/>'
            '<circle cx="39" cy="57" r="5" fill="#c8323c"/><circle cx="65" cy="57" r="5" fill="#c8323c"/>')
    return svg_doc(112, 92, body)


def flash():
    rays = "".join(f'<path d="M40,30 L{f(40 - 36 * math.cos(a))},{f(30 + 24 * math.sin(a))}" stroke="#ffd060" stroke-width="6" stroke-linecap="round"/>'
                   for a in (-0.6, -0.25, 0, 0.25, 0.6))
    return svg_doc(80, 60, f'<circle cx="40" cy="30" r="26" fill="url(#g)"/>{rays}', glow("g", "#ff8020", "#fffbe0"))


def bolt():
    return svg_doc(90, 24, '<path d="M4,12 Q30,2 86,12 Q30,22 4,12 Z" fill="url(#g)"/><ellipse cx="70" cy="12" rx="14" ry="6" fill="#fff6d0"/>',
                   glow("g", "#ff7a20", "#ffe080"))


def barrier():
    """100x160: a floating obsidian slab, cracked with lava, flames licking up."""
    o = ['<path d="M18,30 L50,14 L84,28 L92,90 L80,148 L48,156 L16,144 L8,86 Z" fill="url(#rock)" stroke="#0a0608" stroke-width="5" stroke-linejoin="round"/>']
    o.append('<path d="M50,20 L44,60 L58,84 L46,120 L52,150 M44,60 L22,78 M58,84 L84,100" stroke="url(#lava)" stroke-width="7" fill="none" stroke-linecap="round" stroke-linejoin="round"/>')
    o.append('<path d="M50,20 L44,60 L58,84 L46,120 L52,150" stroke="#fff0a0" stroke-width="2.5" fill="none" stroke-linecap="round"/>')
    for x, h in ((26, 22), (50, 30), (74, 20)):
        o.append(f'<path d="M{x - 10},{f(30 - (x == 50) * 12)} Q{x - 6},{f(22 - h)} {x},{f(8 - h * 0.4)} Q{x + 8},{f(20 - h)} {x + 10},{f(30 - (x == 50) * 12)} Z" fill="url(#flame)" opacity="0.9"/>')
    defs = (vgrad("rock", "#3a2a30", "#120a0e", "#22161c") + vgrad("lava", "#ffcf40", "#ff3a10") +
            vgrad("flame", "#fff0a0", "#ff4010", "#ff9a20"))
    return svg_doc(100, 160, "".join(o), defs)


def main():
    atlas = Atlas(HERE, [FX, FY], trim=True)
    atlas.clear()
    for i in range(2):
        atlas.add(f"Idle_{i + 1}", raider(squash=1 - 0.03 * i, jets=False))
    for i in range(4):
        atlas.add(f"Walk_{i + 1}", raider(lean=1, stride=i * math.pi / 2))
    atlas.add("WaitShoot_1", raider(lean=-0.6, jets=True, squash=0.94))
    atlas.add("Shooter_1", raider(aim=0.3, jets=False))
    atlas.add("Shooter_2", raider(aim=0.3, recoil=1, jets=False))
    atlas.add("Shooter_3", raider(aim=0.15, recoil=0.5, jets=False))
    atlas.add("Hit_1", raider(recoil=1.5, lean=-1, jets=False))
    for i in range(3):
        atlas.add(f"Dead_{i + 1}", raider(slump=i * 0.6, squash=1 - i * 0.18, jets=False))
    atlas.add("Taunt", taunt(), pivot="bottom")
    atlas.add("Flash", flash(), pivot="center")
    atlas.add("Bolt", bolt(), pivot="center")
    atlas.add("Barrier", barrier(), pivot="center", trim=False)
    atlas.write()


if __name__ == "__main__":
    main()
