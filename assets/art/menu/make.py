#!/usr/bin/env python3
"""Writes the menu scene's SVGs (panel boards, the title ribbon, level buttons
with their stars and lock, page arrows and dots, the main menu's buttons, the
message box's buttons, the store's cards, the upgrade panel's
stars, bars and glow, the share and free-coins buttons, and the settings
button with its panel's tabs, key caps, switches and steps) and atlas.json into this folder. Sizes are for a
1920x1080 screen; the background and the title art are in ../logo.

The SVGs are the atlas sources; this script only saves drawing them by hand.
Edit the numbers here and run it again (python3 make.py).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import Atlas, coin, f, star_pts, vgrad  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OL = "#2a1a2c"
NAVY, NAVY_D, NAVY_L = "#2b2244", "#1c1630", "#4a3f74"
GOLD, GOLD_D, GOLD_L = "#ffd23f", "#d9880f", "#fff3b0"
ATLAS = Atlas(HERE)
save = ATLAS.save
R = f'stroke="{OL}" stroke-linejoin="round" stroke-linecap="round" paint-order="stroke"'


# ---------------------------------------------------------------- boards

def board(name, w, h, rim=GOLD):
    """A deep night-blue board with a gold rim, studs in the corners and a faint star field."""
    defs = vgrad("bd", "#3a2f62", NAVY_D, NAVY) + vgrad("rm", GOLD_L, GOLD_D, rim)
    stars = ""
    for i in range(26):
        x = 60 + (i * 397) % (w - 120)
        y = 70 + (i * 263) % (h - 140)
        r = 2 + (i % 3)
        stars += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" opacity="{f(0.08 + (i % 4) * 0.03)}"/>'
    studs = "".join(f'<circle cx="{x}" cy="{y}" r="11" fill="url(#rm)" stroke="{OL}" stroke-width="4"/>'
                    for x in (34, w - 34) for y in (34, h - 34))
    save(name, w, h,
         f'<rect x="6" y="14" width="{w - 12}" height="{h - 20}" rx="46" fill="#0d0a18" opacity="0.5"/>'
         f'<rect x="6" y="6" width="{w - 12}" height="{h - 16}" rx="46" fill="url(#rm)" stroke="{OL}" stroke-width="7"/>'
         f'<rect x="22" y="22" width="{w - 44}" height="{h - 48}" rx="32" fill="url(#bd)" stroke="{OL}" stroke-width="5"/>'
         f'<rect x="32" y="32" width="{w - 64}" height="{h - 68}" rx="24" fill="none" stroke="#ffffff" stroke-opacity="0.1" stroke-width="3"/>'
         + stars + studs, defs)


def ribbon():
    """The title banner over a board: a gold band with folded tails."""
    w, h = 760, 140
    defs = vgrad("rb", "#ffe27a", "#e08a10", GOLD) + vgrad("tl", "#d07a10", "#8a4a08")
    tail_l = f'M20,44 L120,44 L120,124 L20,124 L56,84 Z'
    tail_r = f'M{w - 20},44 L{w - 120},44 L{w - 120},124 L{w - 20},124 L{w - 56},84 Z'
    save("Ribbon", w, h,
         f'<path d="{tail_l}" fill="url(#tl)" stroke="{OL}" stroke-width="6" stroke-linejoin="round"/>'
         f'<path d="{tail_r}" fill="url(#tl)" stroke="{OL}" stroke-width="6" stroke-linejoin="round"/>'
         f'<path d="M90,14 L{w - 90},14 L{w - 70},106 L70,106 Z" fill="url(#rb)" stroke="{OL}" stroke-width="7" stroke-linejoin="round"/>'
         f'<path d="M100,24 L{w - 100},24 L{w - 96},40 L96,40 Z" fill="#ffffff" opacity="0.35"/>', defs)


# ---------------------------------------------------------------- level buttons

def level_button(name, stars):
    """A light tile (tinted by code: green for the next level) with three star slots along its foot."""
    s = 180
    defs = vgrad("fc", "#ffffff", "#b9c4e8", "#e8eeff")
    body = (f'<rect x="6" y="14" width="{s - 12}" height="{s - 16}" rx="34" fill="#5a5f8a" stroke="{OL}" stroke-width="6"/>'
            f'<rect x="6" y="6" width="{s - 12}" height="{s - 20}" rx="34" fill="url(#fc)" stroke="{OL}" stroke-width="6"/>'
            f'<rect x="22" y="16" width="{s - 44}" height="22" rx="11" fill="#ffffff" opacity="0.7"/>')
    for i, (cx, cy) in enumerate(((46, 138), (90, 128), (134, 138))):
        if i < stars:
            body += (f'<polygon points="{star_pts(cx, cy, 24, 10.5)}" fill="{GOLD}" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>'
                     f'<polygon points="{star_pts(cx, cy - 2, 11, 5)}" fill="#fff6c8" opacity="0.8"/>')
        else:
            body += f'<polygon points="{star_pts(cx, cy, 22, 9.5)}" fill="#6a6f98" fill-opacity="0.45" stroke="#4a4f78" stroke-width="3" stroke-linejoin="round"/>'
    save(name, s, s, body, defs)


def lock_cover():
    """Laid over a locked level's tile: a dark veil and a padlock."""
    s = 180
    shackle = 'M68,84 L68,64 A22,22 0 0 1 112,64 L112,84'
    save("LockCover", s, s,
         f'<rect x="6" y="6" width="{s - 12}" height="{s - 20}" rx="34" fill="{NAVY_D}" fill-opacity="0.72"/>'
         f'<path d="{shackle}" fill="none" stroke="{OL}" stroke-width="24" stroke-linecap="round"/>'
         f'<path d="{shackle}" fill="none" stroke="#c8cce0" stroke-width="11" stroke-linecap="round"/>'
         f'<rect x="52" y="80" width="76" height="58" rx="10" fill="{GOLD}" stroke="{OL}" stroke-width="6"/>'
         f'<rect x="60" y="86" width="60" height="10" rx="5" fill="#ffffff" opacity="0.45"/>'
         f'<circle cx="90" cy="104" r="8" fill="{OL}"/><path d="M90,106 L90,124" stroke="{OL}" stroke-width="8" stroke-linecap="round"/>')


# ---------------------------------------------------------------- page arrows and dots

def round_button(name, size, top, bottom, mid, glyph, dim=False, defs=""):
    c = size / 2
    r = c - 6
    defs = vgrad("rf", top, bottom, mid) + defs
    body = (f'<circle cx="{c}" cy="{c + 6}" r="{r}" fill="{bottom}" stroke="{OL}" stroke-width="6"/>'
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#rf)" stroke="{OL}" stroke-width="6"/>'
            f'<ellipse cx="{c}" cy="{f(c - r * 0.55)}" rx="{f(r * 0.6)}" ry="{f(r * 0.22)}" fill="#ffffff" opacity="0.35"/>'
            + glyph)
    if dim:
        body = f'<g opacity="0.45">{body}</g>'
    save(name, size, size, body, defs)


def arrow(c, k, right=True):
    s = 1 if right else -1
    pts = f'{f(c - s * 16 * k)},{f(c - 30 * k)} {f(c + s * 26 * k)},{f(c)} {f(c - s * 16 * k)},{f(c + 30 * k)}'
    return f'<polygon points="{pts}" fill="#ffffff" {R} stroke-width="{f(12 * k)}"/>'


def arrows():
    for name, right, dim in (("NextOn", True, False), ("NextOff", True, True), ("BackOn", False, False), ("BackOff", False, True)):
        top, bottom, mid = ("#c8c8d8", "#5a5a70", "#8a8aa0") if dim else ("#9ef07a", "#1f8a3a", "#3ec45a")
        round_button(name, 140, top, bottom, mid, arrow(70, 1.3, right), dim)


def dots():
    save("PageDot", 34, 34, f'<circle cx="17" cy="17" r="12" fill="#8a80a8" stroke="{OL}" stroke-width="4"/>')
    save("PageDotOn", 70, 40, f'<rect x="4" y="4" width="62" height="32" rx="16" fill="{GOLD}" stroke="{OL}" stroke-width="5"/>'
         '<rect x="14" y="9" width="42" height="8" rx="4" fill="#ffffff" opacity="0.55"/>')


# ---------------------------------------------------------------- main menu and message box buttons

def pill(name, w, h, top, bottom, mid, shade):
    defs = vgrad("pf", top, bottom, mid)
    save(name, w, h,
         f'<rect x="5" y="14" width="{w - 10}" height="{h - 18}" rx="{(h - 18) / 2}" fill="{shade}" stroke="{OL}" stroke-width="6"/>'
         f'<rect x="5" y="5" width="{w - 10}" height="{h - 18}" rx="{(h - 18) / 2}" fill="url(#pf)" stroke="{OL}" stroke-width="6"/>'
         f'<rect x="{h * 0.4}" y="14" width="{w - h * 0.8}" height="{f((h - 18) * 0.22)}" rx="8" fill="#ffffff" opacity="0.35"/>', defs)


def play_glyph(c, k):
    return f'<path d="M{f(c - 22 * k)},{f(c - 32 * k)} L{f(c + 34 * k)},{f(c)} L{f(c - 22 * k)},{f(c + 32 * k)} Z" fill="#ffffff" {R} stroke-width="{f(12 * k)}"/>'


def menu_buttons():
    pill("PlayButton", 480, 160, "#ffb05a", "#e0540a", "#ff7b24", "#9a3a08")
    pill("GreenButton", 320, 116, "#9ef07a", "#1f8a3a", "#3ec45a", "#135a26")
    pill("RedButton", 320, 116, "#ff9a8a", "#b8141e", "#ef3a3a", "#7a0c14")
    blue = ("#7fd0ff", "#1f4fb8", "#3d8ae8")
    # credits: a scroll
    scroll = (f'<rect x="44" y="40" width="62" height="74" rx="6" fill="#fff6dc" {R} stroke-width="10"/>'
              f'<path d="M54,58 L96,58 M54,74 L96,74 M54,90 L84,90" stroke="{OL}" stroke-width="5" stroke-linecap="round"/>'
              f'<rect x="36" y="34" width="78" height="14" rx="7" fill="{GOLD}" {R} stroke-width="8"/>'
              f'<rect x="36" y="106" width="78" height="14" rx="7" fill="{GOLD}" {R} stroke-width="8"/>')
    round_button("CreditsButton", 150, *blue, scroll)
    rate = f'<polygon points="{star_pts(75, 78, 38, 16)}" fill="{GOLD}" {R} stroke-width="10"/>'
    round_button("RateButton", 150, *blue, rate)
    power = ('<path d="M52,56 A32,32 0 1 0 98,56" fill="none" stroke="#2a1a2c" stroke-width="22" stroke-linecap="round"/>'
             '<path d="M52,56 A32,32 0 1 0 98,56" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>'
             '<path d="M75,38 L75,76" stroke="#2a1a2c" stroke-width="22" stroke-linecap="round"/>'
             '<path d="M75,38 L75,76" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>')
    round_button("ExitButton", 150, "#ff9a8a", "#b8141e", "#ef3a3a", power)
    cross = ('<path d="M38,38 L72,72 M72,38 L38,72" stroke="#2a1a2c" stroke-width="24" stroke-linecap="round"/>'
             '<path d="M38,38 L72,72 M72,38 L38,72" stroke="#ffffff" stroke-width="11" stroke-linecap="round"/>')
    round_button("CloseButton", 110, "#ff9a8a", "#b8141e", "#ef3a3a", cross)


# ---------------------------------------------------------------- store and upgrade

def store_buttons():
    """The main menu's round buttons to the store (a coin over a bag) and the upgrade (a star with an arrow)."""
    bag = (f'<path d="M44,66 L106,66 L114,122 L36,122 Z" fill="#c77a3a" {R} stroke-width="10"/>'
           f'<path d="M58,66 A17,17 0 0 1 92,66" fill="none" stroke="{OL}" stroke-width="12" stroke-linecap="round"/>'
           + coin(75, 96, 19))
    round_button("StoreButton", 150, "#ffe27a", "#d07a10", GOLD, bag)
    up = (f'<polygon points="{star_pts(68, 84, 36, 15)}" fill="{GOLD}" {R} stroke-width="10"/>'
          f'<path d="M108,104 L108,52 M94,66 L108,50 L122,66" fill="none" stroke="{OL}" stroke-width="20" stroke-linecap="round" stroke-linejoin="round"/>'
          f'<path d="M108,104 L108,52 M94,66 L108,50 L122,66" fill="none" stroke="#9ef07a" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>')
    round_button("UpgradeButton", 150, "#d9a8ff", "#6a2ab8", "#9a5ae8", up)


def card():
    """A fighter's card: a dark stage lit from above, a gold rim, a floor for the fighters to stand on."""
    w, h = 260, 540
    defs = (vgrad("cd", "#4a3f84", NAVY_D, NAVY) + vgrad("cr", GOLD_L, GOLD_D, GOLD)
            + '<radialGradient id="sp" cx="0.5" cy="0.42" r="0.55"><stop offset="0" stop-color="#9ad8ff" stop-opacity="0.55"/>'
              '<stop offset="1" stop-color="#9ad8ff" stop-opacity="0"/></radialGradient>')
    save("Card", w, h,
         f'<rect x="4" y="10" width="{w - 8}" height="{h - 12}" rx="30" fill="#0d0a18" opacity="0.5"/>'
         f'<rect x="4" y="4" width="{w - 8}" height="{h - 12}" rx="30" fill="url(#cr)" stroke="{OL}" stroke-width="6"/>'
         f'<rect x="16" y="16" width="{w - 32}" height="{h - 36}" rx="20" fill="url(#cd)" stroke="{OL}" stroke-width="4"/>'
         f'<rect x="16" y="16" width="{w - 32}" height="{h - 36}" rx="20" fill="url(#sp)"/>'
         f'<ellipse cx="{w / 2}" cy="356" rx="104" ry="20" fill="#0d0a18" opacity="0.55"/>'
         f'<ellipse cx="{w / 2}" cy="352" rx="96" ry="14" fill="#6a5fa4" opacity="0.5"/>'
         f'<rect x="28" y="378" width="{w - 56}" height="4" rx="2" fill="{GOLD}" opacity="0.6"/>', defs)


def card_buttons():
    """The cards' buttons: green to buy or use, gold for the fighter in use; a coin marks a price."""
    pill("BuyButton", 220, 92, "#9ef07a", "#1f8a3a", "#3ec45a", "#135a26")
    pill("OwnedButton", 220, 92, "#fff3b0", "#d9880f", GOLD, "#8a5208")
    save("PriceCoin", 48, 48, coin(24, 24, 20))


def star_rows():
    """Star1..Star5: five star slots, that many lit."""
    w, h = 460, 100
    for n in range(1, 6):
        body = f'<rect x="4" y="8" width="{w - 8}" height="{h - 16}" rx="42" fill="{NAVY_D}" fill-opacity="0.75" stroke="{OL}" stroke-width="5"/>'
        for i in range(5):
            cx, cy = 58 + i * 86, 50
            if i < n:
                body += (f'<polygon points="{star_pts(cx, cy, 38, 16)}" fill="{GOLD}" stroke="{OL}" stroke-width="5" stroke-linejoin="round"/>'
                         f'<polygon points="{star_pts(cx, cy - 3, 17, 7.5)}" fill="#fff6c8" opacity="0.85"/>')
            else:
                body += f'<polygon points="{star_pts(cx, cy, 34, 14.5)}" fill="#6a6f98" fill-opacity="0.4" stroke="#4a4f78" stroke-width="4" stroke-linejoin="round"/>'
        save(f"Star{n}", w, h, body)


def bars():
    """The upgrade panel's two strength bars: a dark track and the fills that grow from the left."""
    save("BarFrame", 540, 48, f'<rect x="3" y="3" width="534" height="42" rx="21" fill="{NAVY_D}" stroke="{OL}" stroke-width="5"/>'
                              f'<rect x="12" y="10" width="516" height="6" rx="3" fill="#ffffff" opacity="0.08"/>')
    for name, top, bottom, mid in (("DamageFill", "#ffb4a0", "#c01c1c", "#ff5a3a"), ("CriticalFill", "#fff3b0", "#d9880f", GOLD)):
        save(name, 520, 30,
             f'<rect x="1" y="1" width="518" height="28" rx="14" fill="url(#bf)"/>'
             f'<rect x="14" y="5" width="492" height="6" rx="3" fill="#ffffff" opacity="0.45"/>', vgrad("bf", top, bottom, mid))


def upgrade_glow():
    """Behind the fighter while an upgrade is tried: a ring of light with rays."""
    s, c = 560, 280
    defs = ('<radialGradient id="gl" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff" stop-opacity="0.95"/>'
            f'<stop offset="0.35" stop-color="{GOLD_L}" stop-opacity="0.7"/><stop offset="1" stop-color="{GOLD}" stop-opacity="0"/></radialGradient>')
    rays = ""
    for i in range(12):
        rays += (f'<polygon points="{c},{c} {f(c + 270 * math.cos(math.radians(i * 30 - 5)))},{f(c + 270 * math.sin(math.radians(i * 30 - 5)))} '
                 f'{f(c + 270 * math.cos(math.radians(i * 30 + 5)))},{f(c + 270 * math.sin(math.radians(i * 30 + 5)))}" fill="{GOLD_L}" opacity="0.35"/>')
    save("UpgradeGlow", s, s, rays + f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#gl)"/>'
         f'<circle cx="{c}" cy="{c}" r="150" fill="none" stroke="#ffffff" stroke-width="8" stroke-opacity="0.7"/>', defs)


# ---------------------------------------------------------------- settings

def cog(cx, cy, r_out, r_in, teeth, hole):
    """A cog with square teeth and a round hole, as one even-odd path."""
    pts = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth - math.pi / 2
        w = math.pi / teeth * 0.55
        for a, r in ((a0 - w * 1.25, r_in), (a0 - w * 0.8, r_out), (a0 + w * 0.8, r_out), (a0 + w * 1.25, r_in)):
            pts.append(f"{f(cx + r * math.cos(a))},{f(cy + r * math.sin(a))}")
    return (f'M{" L".join(pts)} Z M{f(cx + hole)},{f(cy)} A{hole},{hole} 0 1 0 {f(cx - hole)},{f(cy)} '
            f'A{hole},{hole} 0 1 0 {f(cx + hole)},{f(cy)} Z')


def settings_art():
    """The main menu's settings button (a silver cog on violet), the panel's tabs, key caps and switches."""
    defs_cog = vgrad("cg", "#ffffff", "#9aa4c8", "#dfe4f4")
    gear = (f'<path d="{cog(75, 75, 44, 32, 8, 13)}" fill="url(#cg)" fill-rule="evenodd" {R} stroke-width="9"/>'
            f'<circle cx="75" cy="75" r="22" fill="none" stroke="{OL}" stroke-width="4" opacity="0.35"/>')
    round_button("SettingsButton", 150, "#c8b4ff", "#4a32a8", "#7a5ae0", gear, defs=defs_cog)
    # tabs: a raised gold tab for the page shown, a sunk violet one for the others
    for name, top, bottom, mid, shade in (("TabOn", GOLD_L, GOLD_D, GOLD, "#8a5208"), ("Tab", "#8a80c8", "#3a2f72", "#5a4fa0", "#241c4a")):
        pill(name, 340, 96, top, bottom, mid, shade)
    # a key cap: light face on a darker skirt, like a keyboard's key seen from above
    w, h = 240, 92
    save("KeyCap", w, h,
         f'<rect x="4" y="10" width="{w - 8}" height="{h - 12}" rx="20" fill="#5a5f8a" stroke="{OL}" stroke-width="6"/>'
         f'<rect x="4" y="4" width="{w - 8}" height="{h - 18}" rx="20" fill="url(#kc)" stroke="{OL}" stroke-width="6"/>'
         f'<rect x="18" y="12" width="{w - 36}" height="12" rx="6" fill="#ffffff" opacity="0.6"/>',
         vgrad("kc", "#ffffff", "#c4cce8", "#eef2ff"))
    # switches: a track with its knob to the right (on, green) or the left (off, grey)
    for name, on in (("SwitchOn", True), ("SwitchOff", False)):
        w, h = 150, 76
        top, bottom, mid = ("#9ef07a", "#1f8a3a", "#3ec45a") if on else ("#c8c8d8", "#5a5a70", "#8a8aa0")
        kx = w - 38 if on else 38
        save(name, w, h,
             f'<rect x="5" y="9" width="{w - 10}" height="{h - 12}" rx="{(h - 12) / 2}" fill="{bottom}" stroke="{OL}" stroke-width="6"/>'
             f'<rect x="5" y="5" width="{w - 10}" height="{h - 14}" rx="{(h - 14) / 2}" fill="url(#sw)" stroke="{OL}" stroke-width="6"/>'
             f'<circle cx="{kx}" cy="{(h - 4) / 2}" r="24" fill="url(#kn)" stroke="{OL}" stroke-width="6"/>'
             f'<ellipse cx="{kx - 6}" cy="{(h - 4) / 2 - 9}" rx="9" ry="5" fill="#ffffff" opacity="0.7"/>',
             vgrad("sw", top, bottom, mid) + vgrad("kn", "#ffffff", "#b9c4e8", "#e8eeff"))
    # the volume steps: small round arrows
    for name, right in (("StepUp", True), ("StepDown", False)):
        round_button(name, 96, "#7fd0ff", "#1f4fb8", "#3d8ae8", arrow(48, 0.85, right))


# ---------------------------------------------------------------- share and free coins

def reward_buttons():
    """The share button (three linked dots) and the free-coins video button (a coin on a film frame with a play mark)."""
    links = (f'<path d="M52,78 L100,50 M52,78 L100,106" stroke="{OL}" stroke-width="20" stroke-linecap="round"/>'
             '<path d="M52,78 L100,50 M52,78 L100,106" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>'
             + "".join(f'<circle cx="{x}" cy="{y}" r="17" fill="#ffffff" {R} stroke-width="9"/>'
                       for x, y in ((52, 78), (100, 50), (100, 106))))
    round_button("ShareButton", 150, "#8ff0d8", "#107a6a", "#2ec4a8", links)
    film = (f'<rect x="30" y="44" width="70" height="58" rx="10" fill="#3a2f62" {R} stroke-width="10"/>'
            + "".join(f'<rect x="{x}" y="{y}" width="9" height="8" rx="2" fill="#fff6dc"/>'
                      for x in (38, 50, 62, 74) for y in (49, 89))
            + f'<path d="M56,62 L76,73 L56,84 Z" fill="#ffffff" {R} stroke-width="6"/>'
            + coin(104, 100, 24))
    round_button("VideoButton", 150, "#ffb05a", "#e0540a", "#ff7b24", film)


def main():
    ATLAS.clear()
    board("Board", 1500, 880)
    board("Box", 1000, 560)
    ribbon()
    for n in range(4):
        level_button("LevelLock" if n == 0 else f"Level{n}Star", n)
    lock_cover()
    arrows()
    dots()
    menu_buttons()
    store_buttons()
    card()
    card_buttons()
    star_rows()
    bars()
    upgrade_glow()
    reward_buttons()
    settings_art()
    ATLAS.write()


if __name__ == "__main__":
    main()
