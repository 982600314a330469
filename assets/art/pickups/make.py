#!/usr/bin/env python3
"""Writes the pickups SVGs and atlas.json into this folder: the seven wish
orbs (cut gems), the heart, the health, power and full-power pickups, each a loop of
six frames that bobs and glints, and the glint of an orb's glitter.

Every pickup sprite stands on its pivot, the middle of its bottom edge, so a
pickup placed on the ground (or dropped where an enemy stood) floats just
above it. Edit the numbers here and run it again (python3 make.py).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import GEM_COLOURS, Atlas, f, gem, glow, heart_path, star_pts  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#2a1a2c"
ATLAS = Atlas(HERE, pivot="bottom")
save = ATLAS.save
FRAMES = 6
W, H = 90, 130  # a pickup's canvas; its centre floats at CY (+ the bob)
CX, CY = 45, 58

def bob(i):
    """Height offset and glint strength of frame i (0-based) of the loop."""
    a = 2 * math.pi * i / FRAMES
    return -6 * math.sin(a), 0.5 + 0.5 * math.cos(a)


def shadow(i):
    dy, _ = bob(i)
    rx = 20 + dy * 0.8  # smaller while the pickup is up
    return f'<ellipse cx="{CX}" cy="{H - 8}" rx="{f(rx)}" ry="5" fill="#000000" opacity="0.22"/>'


def glint(x, y, k):
    s = 5 + 5 * k
    return f'<polygon points="{star_pts(x, y, s, s * 0.3, n=4, rot=0)}" fill="#ffffff" opacity="{f(0.4 + 0.6 * k)}"/>'


def lying(name, defs, glow_colours, glow_base, draw, halo=40):
    """A pickup lying in the level: it bobs over its shadow inside its glow.
    draw(i, y, k) gives the pickup itself for frame i at height y, glint k."""
    for i in range(FRAMES):
        dy, k = bob(i)
        y = CY + dy
        body = shadow(i) + f'<circle cx="{CX}" cy="{f(y)}" r="{halo}" fill="url(#gl)"/>' + draw(i, y, k)
        save(f"{name}_{i + 1}", W, H, body, defs + glow("gl", *glow_colours, glow_base + 0.3 * k))


def orbs():
    """Seven cut gems, one colour for each orb of a level; a loop turns one
    by a facet as it bobs."""
    for c, colours in enumerate(GEM_COLOURS, start=1):
        for i in range(FRAMES):
            dy, k = bob(i)
            y = CY + dy
            defs = glow("gl", colours[1], "#ffffff", 0.35 + 0.25 * k)
            # no shadow: an orb floats, and flies to the HUD
            body = (f'<circle cx="{CX}" cy="{f(y)}" r="42" fill="url(#gl)"/>'
                    + gem(CX, y, 30, colours, turn=i / FRAMES) + glint(CX + 24, y - 20, k))
            save(f"Orb{c}_{i + 1}", W, H, body, defs)


def hearts():
    defs = ('<radialGradient id="h" cx="0.62" cy="0.3" r="0.8"><stop offset="0" stop-color="#ff9aa8"/>'
            '<stop offset="0.5" stop-color="#ef2f4a"/><stop offset="1" stop-color="#a3122c"/></radialGradient>')

    def draw(i, y, k):
        beat = 1.0 + (0.08 if i in (1, 2) else 0)
        return (f'<path d="{heart_path(CX, y + 2, beat)}" fill="url(#h)" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>'
                f'<ellipse cx="{f(CX + 12)}" cy="{f(y - 14)}" rx="6" ry="4" fill="#ffffff" opacity="0.85" '
                f'transform="rotate(30 {f(CX + 12)} {f(y - 14)})"/>' + glint(CX - 20, y - 20, k))
    lying("Heart", defs, ("#ff6a80", "#ffffff"), 0.3, draw)


def health():
    """A green vial with a white cross: health."""
    defs = ('<linearGradient id="v" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#1e9a48"/>'
            '<stop offset="0.45" stop-color="#5ff08a"/><stop offset="1" stop-color="#137033"/></linearGradient>')

    def draw(i, y, k):
        return (f'<rect x="{CX - 20}" y="{f(y - 22)}" width="40" height="48" rx="12" fill="url(#v)" stroke="{OL}" stroke-width="3.5"/>'
                f'<rect x="{CX - 9}" y="{f(y - 34)}" width="18" height="14" rx="3" fill="#c8a070" stroke="{OL}" stroke-width="3"/>'
                f'<path d="M{CX},{f(y - 8)} v22 M{CX - 11},{f(y + 3)} h22" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>'
                f'<rect x="{CX - 15}" y="{f(y - 17)}" width="6" height="30" rx="3" fill="#ffffff" opacity="0.35"/>'
                + glint(CX + 20, y - 24, k))
    lying("Health", defs, ("#4fe07a", "#eaffef"), 0.3, draw)


def power():
    """A blue orb with a bolt: power."""
    defs = ('<radialGradient id="o" cx="0.62" cy="0.32" r="0.75"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="0.35" stop-color="#7fd0ff"/><stop offset="1" stop-color="#1f5fd8"/></radialGradient>')

    def draw(i, y, k):
        bolt = (f"M{f(CX + 3)},{f(y - 16)} L{f(CX - 6)},{f(y + 2)} L{f(CX + 1)},{f(y + 2)} L{f(CX - 3)},{f(y + 16)} "
                f"L{f(CX + 8)},{f(y - 4)} L{f(CX + 1)},{f(y - 4)} Z")
        return (f'<circle cx="{CX}" cy="{f(y)}" r="25" fill="url(#o)" stroke="{OL}" stroke-width="3.5"/>'
                f'<path d="{bolt}" fill="#ffffff" stroke="#1f5fd8" stroke-width="1.5" stroke-linejoin="round"/>'
                f'<ellipse cx="{f(CX + 10)}" cy="{f(y - 12)}" rx="5" ry="3.2" fill="#ffffff" opacity="0.85" '
                f'transform="rotate(35 {f(CX + 10)} {f(y - 12)})"/>' + glint(CX - 22, y - 18, k))
    lying("Power", defs, ("#4fb0ff", "#dff4ff"), 0.4, draw)


def full_power():
    """A golden star with turning rays: full power."""
    defs = ('<radialGradient id="s" cx="0.6" cy="0.3" r="0.8"><stop offset="0" stop-color="#fff8c8"/>'
            '<stop offset="0.5" stop-color="#ffd23f"/><stop offset="1" stop-color="#e08a10"/></radialGradient>')

    def draw(i, y, k):
        rays = "".join(
            f'<path d="M{f(CX + math.cos(math.radians(a)) * 31)},{f(y + math.sin(math.radians(a)) * 31)} '
            f'L{f(CX + math.cos(math.radians(a)) * 43)},{f(y + math.sin(math.radians(a)) * 43)}" stroke="#fff3a0" '
            f'stroke-width="4" stroke-linecap="round"/>' for a in range(-54 + i * 12, 306 + i * 12, 72))
        return (rays +
                f'<polygon points="{star_pts(CX, y + 2, 30, 13)}" fill="url(#s)" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>'
                f'<polygon points="{star_pts(CX, y + 2, 14, 6)}" fill="#fffbe0" opacity="0.55"/>'
                f'<ellipse cx="{f(CX + 8)}" cy="{f(y - 12)}" rx="4.5" ry="3" fill="#ffffff" transform="rotate(35 {f(CX + 8)} {f(y - 12)})"/>')
    lying("FullPower", defs, ("#ffcf3a", "#fffbe0"), 0.5, draw, halo=44)


def sparkle():
    """One glint of the glitter an orb sheds, most of all on its way to the HUD."""
    body = (f'<circle cx="32" cy="32" r="14" fill="#fff6c0" opacity="0.5"/>'
            f'<polygon points="{star_pts(32, 32, 30, 6, n=4, rot=0)}" fill="#ffffff"/>'
            f'<polygon points="{star_pts(32, 32, 16, 4, n=4, rot=45)}" fill="#ffffff" opacity="0.7"/>')
    save("Sparkle", 64, 64, body, pivot="center")


def main():
    ATLAS.clear()
    orbs(); hearts(); health(); power(); full_power(); sparkle()
    ATLAS.write()


if __name__ == "__main__":
    main()
