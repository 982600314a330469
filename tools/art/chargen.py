#!/usr/bin/env python3
"""Part-based fighter generator: poses x fighter data -> SVG frames -> atlas.

A fighter is a puppet of parts (torso, head, hair, two arms, two legs, aura)
posed per frame by joint angles from poses.json and dressed by the fighter's
own file (build, palette, outfit, hair shape, power-level-2 look).

Angles are in degrees. Limbs hang straight down at 0; positive swings them
forward (towards the facing side, +x). The torso stands upright at 0;
positive leans it forward. A knee bend is positive backwards, an elbow bend
positive forwards, as the joints really bend.
"""
import argparse
import copy
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pack import ArtError, pack_atlas  # noqa: E402

CANVAS_W, CANVAS_H = 480, 380
PIVOT_X, PIVOT_Y = 240, 300          # the ground point under the hips
LIGHT = (0.55, -0.83)                # from the front and above (the facing side)


# ---------------------------------------------------------------- colours

def rgb(hexstr):
    h = hexstr.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    ca, cb = rgb(a), rgb(b)
    return hexc(tuple(ca[i] + (cb[i] - ca[i]) * t for i in range(3)))


def shade(c, k):
    """k < 0 darkens towards a cool shadow, k > 0 lightens."""
    return mix(c, "#ffffff", k) if k > 0 else mix(c, "#1c1840", -k)


# ---------------------------------------------------------------- geometry

def f(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def rot(v, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c)


def limb_dir(a):
    a = math.radians(a)
    return (math.sin(a), math.cos(a))


def up_dir(a):
    a = math.radians(a)
    return (math.sin(a), -math.cos(a))


def add(p, q, k=1.0):
    return (p[0] + q[0] * k, p[1] + q[1] * k)


def capsule(length, r0, r1):
    """Tapered capsule from (0,0) radius r0 down to (0,length) radius r1."""
    s = max(-0.95, min(0.95, (r0 - r1) / max(length, 1e-3)))
    c = math.sqrt(1 - s * s)
    p0r, p0l = (r0 * c, r0 * s), (-r0 * c, r0 * s)
    p1r, p1l = (r1 * c, length + r1 * s), (-r1 * c, length + r1 * s)
    big_end = 1 if s > 0 else 0
    return (f"M{f(p0r[0])},{f(p0r[1])} L{f(p1r[0])},{f(p1r[1])} "
            f"A{f(r1)},{f(r1)} 0 {1 - big_end} 1 {f(p1l[0])},{f(p1l[1])} "
            f"L{f(p0l[0])},{f(p0l[1])} A{f(r0)},{f(r0)} 0 {big_end} 1 {f(p0r[0])},{f(p0r[1])} Z")


def limb(length, r0, r1, front=0.0, back=0.0, front_at=0.4, back_at=0.4):
    """A limb from (0,0) radius r0 down to (0,length) radius r1 that swells
    into muscle on its front (+x) and back sides and narrows at the joints."""
    def width(at, bulge):
        return r0 + (r1 - r0) * at + bulge
    return smooth_path([
        [-r0 * 0.72, -r0 * 0.7], [0, -r0], [r0 * 0.72, -r0 * 0.7],
        [r0 + front * 0.35, length * 0.12], [width(front_at, front), length * front_at], [r1 * 1.02, length * 0.88],
        [r1 * 0.72, length + r1 * 0.7], [0, length + r1], [-r1 * 0.72, length + r1 * 0.7],
        [-r1 * 1.02, length * 0.88], [-width(back_at, back), length * back_at], [-r0 - back * 0.35, length * 0.12]])


def smooth_path(points, closed=True, tension=1.0):
    """Catmull-Rom through points [x, y] (smooth) or [x, y, 1] (sharp corner)."""
    n = len(points)
    pts = [(p[0], p[1]) for p in points]
    sharp = [len(p) > 2 and p[2] for p in points]
    d = [f"M{f(pts[0][0])},{f(pts[0][1])}"]
    count = n if closed else n - 1
    for i in range(count):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        k = tension / 6.0
        c1 = p1 if sharp[i] else (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = p2 if sharp[(i + 1) % n] else (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append(f"C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}")
    if closed:
        d.append("Z")
    return " ".join(d)


def scale_points(points, sx, sy, ox=0.0, oy=0.0):
    return [[ox + (p[0] - ox) * sx, oy + (p[1] - oy) * sy] + list(p[2:]) for p in points]


# ---------------------------------------------------------------- svg writer

class Svg:
    def __init__(self):
        self.defs = []
        self.body = []
        self.ids = 0

    def uid(self, prefix):
        self.ids += 1
        return f"{prefix}{self.ids}"

    def out(self, s):
        self.body.append(s)

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{CANVAS_W}" height="{CANVAS_H}" '
                f'viewBox="0 0 {CANVAS_W} {CANVAS_H}">\n<defs>\n' + "\n".join(self.defs) +
                f'\n</defs>\n<g transform="translate({PIVOT_X} {PIVOT_Y})">\n' +
                "\n".join(self.body) + "\n</g>\n</svg>\n")


class Part:
    """One shape of the puppet in its own frame: a translate and rotate, a
    path, a two-tone fill lit from LIGHT, and clipped details on top."""

    def __init__(self, pos, angle, d, color, details=None, shadow=None, light=4.0, opacity=1.0):
        self.pos, self.angle, self.d = pos, angle, d
        self.opacity = opacity
        self.color = color
        self.shadow = shadow or shade(color, -0.28)
        self.details = details or []
        self.light = light

    def transform(self):
        return f'translate({f(self.pos[0])} {f(self.pos[1])}) rotate({f(self.angle)})'


def draw_chain(svg, parts, outline, width):
    """Outlines first, fills after: the parts of a chain read as one shape."""
    see_through = [p for p in parts if p.opacity < 1]
    if see_through:
        for p in see_through:
            svg.out(f'<g opacity="{f(p.opacity)}">')
            draw_chain(svg, [dict_copy(p, opacity=1.0)], outline, width)
            svg.out('</g>')
        parts = [p for p in parts if p.opacity >= 1]
    for p in parts:
        svg.out(f'<path transform="{p.transform()}" d="{p.d}" fill="{outline}" stroke="{outline}" '
                f'stroke-width="{f(width * 2)}" stroke-linejoin="round"/>')
    for p in parts:
        cid = svg.uid("c")
        lx, ly = rot((LIGHT[0] * p.light, LIGHT[1] * p.light), -p.angle)
        svg.out(f'<g transform="{p.transform()}"><clipPath id="{cid}"><path d="{p.d}"/></clipPath>'
                f'<g clip-path="url(#{cid})"><path d="{p.d}" fill="{p.shadow}"/>'
                f'<path d="{p.d}" fill="{p.color}" transform="translate({f(-lx)} {f(-ly)})"/>'
                + "".join(p.details) + '</g></g>')


def dict_copy(part, **changes):
    out = copy.copy(part)
    out.__dict__.update(changes)
    return out


# ---------------------------------------------------------------- the fighter

DEFAULT_POSE = {
    "x": 0, "y": 0, "torso": 4, "head": 0,
    "armF": [10, 40], "armB": [-10, 40], "legF": [8, 6], "legB": [-8, 6],
    "footF": 0, "footB": 0, "handF": "fist", "handB": "fist",
    "face": "normal", "aura": 0, "plant": "feet", "rotate": 0, "squash": 1.0,
    "gun": True, "flash": 0,
}

# The charge's runes: small angular marks of our own, drawn round 0,0 in a 10 px box.
RUNES = ("M-4,-5 L0,5 L4,-5 M-2,0 L2,0",
         "M0,-5 L0,5 M-4,-2 L0,1 L4,-2",
         "M0,-5 L4,0 L0,5 L-4,0 Z M0,-2 L0,2",
         "M-4,5 L-4,-5 L3,-1 L-4,2 M1,2 L4,5")


class Fighter:
    def __init__(self, data, level):
        self.data = copy.deepcopy(data)
        self.level = level
        if level == 2:
            lv2 = self.data.get("level2", {})
            self.data["colors"].update(lv2.get("colors", {}))
            if "aura" in lv2:
                self.data["aura"] = lv2["aura"]
            if "hair" in lv2:
                self.data["hair"] = lv2["hair"]
            self.data.setdefault("outfit", {}).update(lv2.get("outfit", {}))
        b = self.data.get("build", {})
        self.hk = b.get("height", 1.0)      # lengths
        self.bk = b.get("bulk", 1.0)        # widths
        self.headk = b.get("head", 1.0)
        self.shoulders = b.get("shoulders", 1.0) * self.bk
        self.hips = b.get("hips", 1.0) * self.bk
        self.lk = b.get("limbs", 1.0) * self.bk     # limb thickness
        self.muscle = b.get("muscle", 1.0)          # how far limbs swell between the joints
        legs = b.get("legs", 1.0)                   # leg length against the body
        self.c = self.data["colors"]
        self.outline = self.c.get("outline", "#1d1630")
        self.ow = 3.0
        self.thigh, self.shin, self.ankle = 36 * self.hk * legs, 35 * self.hk * legs, 9 * self.hk
        self.torso_len = 50 * self.hk
        self.upper, self.fore = 29 * self.hk, 26 * self.hk
        self.head_r = 23.5 * self.headk
        self.glow = level == 2 and self.data.get("level2", {}).get("glow")
        self.lit = level == 2 and self.data.get("level2", {}).get("markings", False)

    # -- skeleton -------------------------------------------------------

    def skeleton(self, pose):
        """Joint positions and absolute angles, hips at the neutral height."""
        hip_h = self.thigh + self.shin + self.ankle
        hip = (pose["x"], -hip_h - pose["y"])
        t = pose["torso"]
        up = up_dir(t)
        sk = {"hip": hip, "torso": t}
        neck = add(hip, up, self.torso_len)
        sk["neck"] = neck
        sk["head_a"] = t + pose["head"]
        sk["head"] = add(neck, up_dir(sk["head_a"]), self.head_r * 0.95 + 2)
        side = rot((1, 0), t)
        for name, off in (("F", 3), ("B", -4)):
            sh = add(add(hip, up, self.torso_len - 8 * self.hk), side, off * self.shoulders)
            s, e = pose["arm" + name]
            elbow = add(sh, limb_dir(s), self.upper)
            wrist = add(elbow, limb_dir(s + e), self.fore)
            sk["arm" + name] = (sh, s, elbow, s + e, wrist)
            hp = add(hip, side, (2 if name == "F" else -3) * self.hips)
            h, k = pose["leg" + name]
            knee = add(hp, limb_dir(h), self.thigh)
            ankle = add(knee, limb_dir(h - k), self.shin)
            sk["leg" + name] = (hp, h, knee, h - k, ankle, pose["foot" + name])
        return sk

    def sole_points(self, sk):
        pts = []
        for name in ("F", "B"):
            ankle, fa = sk["leg" + name][4], sk["leg" + name][5]
            for lx in (-8 * self.hk, 18 * self.hk):
                v = rot((lx, self.ankle), fa)
                pts.append((ankle[0] + v[0], ankle[1] + v[1]))
        return pts

    def lowest_point(self, sk, mode):
        ys = [p[1] for p in self.sole_points(sk)]
        if mode == "all":
            ys.append(sk["hip"][1] + 16 * self.bk)
            ys.append(sk["neck"][1] + 18 * self.bk)
            ys.append(sk["head"][1] + self.head_r)
            for name in ("F", "B"):
                ys.append(sk["arm" + name][2][1] + 8)
                ys.append(sk["arm" + name][4][1] + 9)
                ys.append(sk["leg" + name][2][1] + 10)
            # Hair may sink a little into the floor, as if squashed.
            k = self.head_r / 22.0
            for layer in ("back", "front"):
                for piece, _, _ in self.hair_layer(layer):
                    for p in piece:
                        v = rot((p[0] * k, p[1] * k), sk["head_a"])
                        ys.append(sk["head"][1] + v[1] - 12)
        return max(ys)

    # -- parts ----------------------------------------------------------

    def arm_parts(self, sk, name, hand, dim):
        c = self.c
        sh, s, elbow, fa, wrist = sk["arm" + name]
        outfit = self.data.get("outfit", {})
        sleeve = outfit.get("sleeves", "short")
        skin = shade(c["skin"], dim)
        top = shade(c.get("sleeve", c["shirt"]), dim)
        ru, rf = 8.6 * self.lk, 7.4 * self.lk
        upper_col = top if sleeve in ("short", "long") else skin
        fore_col = top if sleeve == "long" else skin
        ud, fd = [], []
        if sleeve == "short":
            ud.append(f'<rect x="-20" y="{f(self.upper * 0.55)}" width="40" height="40" fill="{skin}"/>'
                      f'<rect x="-20" y="{f(self.upper * 0.48)}" width="40" height="4" '
                      f'fill="{shade(c.get("trim", c["shirt"]), dim)}"/>')
        if outfit.get("pads"):
            pr = ru + 3
            ud.append(f'<circle cx="0" cy="1" r="{f(pr)}" fill="{shade(c["pads"], dim)}"/>'
                      f'<rect x="-20" y="{f(pr - 2)}" width="40" height="3" fill="{shade(c["pads"], dim - 0.25)}"/>')
        if self.lit and outfit.get("armMarks"):
            ud.append(self.marking_line(self.upper, dim))
            fd.append(self.marking_line(self.fore, dim))
        wrist_col = c.get("wrist")
        if wrist_col:
            fd.append(f'<rect x="-20" y="{f(self.fore - 9)}" width="40" height="9" fill="{shade(wrist_col, dim)}"/>'
                      f'<rect x="-20" y="{f(self.fore - 9)}" width="40" height="2" fill="{shade(wrist_col, dim + 0.3)}"/>')
        m = self.muscle * self.lk
        # The elbow's point shows on the back of the forearm's top; on the
        # dimmed far arm it would not read, and only cost atlas bytes.
        if dim == 0:
            fd.insert(0, f'<path d="M{f(-rf * 0.9)},{f(-rf * 0.2)} q{f(rf * 0.5)},{f(rf * 0.7)} {f(rf * 1.1)},{f(rf * 0.5)}" '
                         f'fill="none" stroke="{self.outline}" stroke-width="1.4" opacity="0.35" stroke-linecap="round"/>')
        parts = [Part(sh, -s, limb(self.upper, ru, rf * 0.86, front=1.8 * m, back=1.2 * m, front_at=0.45, back_at=0.3),
                      upper_col, ud),
                 Part(elbow, -fa, limb(self.fore, rf * 0.86, rf * 0.7, front=2.0 * m, back=0.9 * m, front_at=0.25, back_at=0.3),
                      fore_col, fd)]
        if outfit.get("plates"):
            # A pauldron of overlapping plates, wider than the arm.
            w, top, low = ru + 7 * self.bk, -ru - 5, self.upper * 0.5
            d = smooth_path([[-w, low * 0.6], [-w * 0.9, top * 0.4], [0, top], [w * 0.9, top * 0.4], [w, low * 0.6],
                             [w * 0.4, low], [-w * 0.4, low]])
            col = shade(c.get("pads", c["trim"]), dim)
            rims = "".join(f'<path d="M{f(-w)},{f(y)} Q0,{f(y + 6)} {f(w)},{f(y)}" fill="none" stroke="{self.outline}" '
                           f'stroke-width="1.8" opacity="0.7"/>' for y in (low * 0.05, low * 0.45))
            parts.insert(1, Part(sh, -s, d, col, [rims], light=3))
        if self.shards("shoulders"):
            parts.insert(0, self.shard_part(sh, -s - 20, self.shards("shoulders"), dim))
        if self.shards("forearms"):
            mid = add(elbow, limb_dir(fa), self.fore * 0.45)
            parts.insert(0, self.shard_part(mid, -fa + 95, self.shards("forearms") * 0.6, dim))
        hand_col = shade(c.get("gloves", c["skin"]), dim)
        parts.append(self.hand_part(wrist, fa, hand, hand_col))
        return parts

    def mark_color(self):
        return self.data.get("level2", {}).get("markColor", "#fff6a0")

    def marking_line(self, length, dim):
        """Lit marks along a limb: a zigzag, angular runes, or a row of dots."""
        col = self.mark_color()
        style = self.data.get("level2", {}).get("markStyle", "zigzag")
        if style == "runes":
            a, b = length * 0.22, length * 0.58
            d = (f"M-3,{f(a)} l3,-3 l3,3 l-3,3 Z M0,{f(a + 3)} L0,{f(b - 4)} "
                 f"M-3,{f(b)} l6,0 M0,{f(b)} l0,5 l-3,3")
            return (f'<path d="{d}" fill="none" stroke="{col}" stroke-width="2" '
                    f'stroke-linecap="round" stroke-linejoin="round"/>')
        if style == "dots":
            return "".join(f'<circle cx="{f((-1) ** i * 1.5)}" cy="{f(length * t)}" r="2.1" fill="{col}"/>'
                           for i, t in enumerate((0.2, 0.42, 0.64)))
        return (f'<path d="M-2,{f(length * 0.2)} L2,{f(length * 0.45)} L-1.5,{f(length * 0.7)}" '
                f'fill="none" stroke="{col}" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>')

    def shards(self, where):
        """Crystals grown at level 2 ("shards": {"color", "at": [...]}) -> size or 0."""
        sh = self.data.get("level2", {}).get("shards") if self.level == 2 else None
        if not sh or where not in sh.get("at", []):
            return 0
        return sh.get("size", 1.0)

    def shard_part(self, pos, angle, size, dim):
        """A cluster of three pointed crystals rising from `pos` along -y."""
        col = shade(self.data["level2"]["shards"].get("color", "#7fffd4"), dim)
        k = size * self.bk
        d = smooth_path([[-9 * k, 2], [-11 * k, -9 * k], [-7 * k, -19 * k, 1], [-3 * k, -8 * k],
                         [1 * k, -28 * k, 1], [5 * k, -9 * k], [10 * k, -17 * k, 1], [11 * k, -4 * k], [8 * k, 3]])
        facet = (f'<path d="M{f(1 * k)},{f(-26 * k)} L{f(-1 * k)},{f(-4 * k)} M{f(-7 * k)},{f(-17 * k)} '
                 f'L{f(-6 * k)},{f(-5 * k)}" stroke="#ffffff" stroke-width="1.6" opacity="0.7" stroke-linecap="round"/>')
        return Part(pos, angle, d, col, [facet], light=3)

    def hand_part(self, wrist, fa, hand, col):
        r = 8.4 * self.bk
        if hand == "open":
            # Flat hand along the arm, fingers together, thumb forward.
            d = smooth_path([[-5 * self.bk, -2], [5 * self.bk, -2], [6.5 * self.bk, 8], [4, 16 * self.bk],
                             [-3, 16 * self.bk], [-6 * self.bk, 8]])
            return Part(wrist, -fa, d, col)
        if hand == "palm":
            # Palm pushed out: the hand bends back, fingers up, facing forward.
            d = smooth_path([[-5, 1], [5 * self.bk, -1], [11 * self.bk, 4], [12 * self.bk, -10 * self.bk],
                             [16 * self.bk, -12 * self.bk], [16 * self.bk, 6], [8, 12 * self.bk],
                             [-4, 9 * self.bk]])
            return Part(wrist, -fa - 90, d, col)
        # Fist: a rounded block a little wider than the wrist, knuckles forward.
        d = smooth_path([[-r, 0], [-r * 0.2, -r * 0.5], [r * 0.9, -r * 0.2], [r * 1.05, r * 0.9],
                         [r * 0.6, r * 1.7], [-r * 0.7, r * 1.6], [-r * 1.1, r * 0.8]])
        knuckle = f'<path d="M{f(r * 0.1)},{f(r * 0.5)} L{f(r * 0.7)},{f(r * 0.4)}" stroke="{self.outline}" stroke-width="1.6" stroke-linecap="round" opacity="0.55"/>'
        return Part(wrist, -fa, d, col, [knuckle])

    def leg_parts(self, sk, name, dim):
        c = self.c
        hp, h, knee, sa, ankle, foot_a = sk["leg" + name]
        pants = shade(c["pants"], dim)
        boots = shade(c["boots"], dim)
        rt, rk, ra = 11.5 * self.lk, 9.2 * self.lk, 7.4 * self.lk
        m = self.muscle * self.lk
        boot_top = self.shin * self.data.get("outfit", {}).get("bootHeight", 0.45)
        sd = [f'<rect x="-20" y="{f(self.shin - boot_top)}" width="40" height="60" fill="{boots}"/>']
        trim = c.get("bootTrim")
        if trim:
            sd.append(f'<rect x="-20" y="{f(self.shin - boot_top)}" width="40" height="4" fill="{shade(trim, dim)}"/>')
        # A kneecap on the near shin's top; the calf swells at its back.
        if dim == 0:
            sd.append(f'<path d="M{f(rk * 0.2)},{f(-rk * 0.75)} q{f(rk * 0.75)},{f(rk * 0.25)} {f(rk * 0.65)},{f(rk * 1.05)}" '
                      f'fill="none" stroke="{self.outline}" stroke-width="1.5" opacity="0.35" stroke-linecap="round"/>')
        parts = [Part(hp, -h, limb(self.thigh, rt, rk * 0.9, front=2.4 * m, back=1.6 * m, front_at=0.32, back_at=0.45), pants),
                 Part(knee, -sa, limb(self.shin, rk * 0.9, ra * 0.82, front=0.6 * m, back=3.2 * m, front_at=0.3, back_at=0.3),
                      pants, sd)]
        k = self.hk
        boot = smooth_path([[-7 * k, -6 * k], [6 * k, -6 * k], [12 * k, -1 * k], [19 * k, 2 * k],
                            [20 * k, self.ankle, 1], [-8.5 * k, self.ankle, 1], [-8.5 * k, 1 * k]])
        bd = []
        if trim:
            bd.append(f'<rect x="-20" y="{f(self.ankle - 2.5 * k)}" width="50" height="6" fill="{shade(trim, dim - 0.1)}"/>')
        parts.append(Part(ankle, foot_a, boot, boots, bd, light=3))
        return parts

    def torso_part(self, sk, dim=0.0):
        c, o = self.c, self.data.get("outfit", {})
        L = self.torso_len
        wc, ww, wh = 50 * self.shoulders, 17 * (self.shoulders + self.hips), 34 * self.hips
        b = self.bk
        d = smooth_path([[-wh * 0.5, 4], [-ww * 0.5, -0.4 * L], [-wc * 0.5, -0.8 * L],
                         [-wc * 0.36, -L - 2], [wc * 0.2, -L - 3], [wc * 0.5, -0.78 * L],
                         [ww * 0.56, -0.4 * L], [wh * 0.5, -2], [wh * 0.3, 8], [-wh * 0.3, 9]])
        style = o.get("top", "gi")
        shirt, trim = c["shirt"], c.get("trim", c["shirt"])
        det = []
        if style == "vest":
            det.append(f'<path d="M{f(wc * 0.05)},{f(-L - 5)} L{f(wc * 0.62)},{f(-L - 5)} '
                       f'L{f(ww * 0.7)},{f(-0.3 * L)} L{f(ww * 0.2)},{f(-0.3 * L)} Z" fill="{c.get("under", c["skin"])}"/>')
            det.append(f'<path d="M{f(ww * 0.22)},{f(-0.32 * L)} L{f(wc * 0.08)},{f(-L - 4)}" '
                       f'stroke="{trim}" stroke-width="4"/>')
        elif style == "coat":
            det.append(f'<path d="M{f(wc * 0.02)},{f(-L - 4)} L{f(wc * 0.6)},{f(-L - 4)} L{f(ww * 0.62)},{f(-0.62 * L)} Z" '
                       f'fill="{c.get("under", trim)}"/>')
            det.append(f'<path d="M{f(ww * 0.6)},{f(-0.62 * L)} L{f(wc * 0.0)},{f(-L - 3)}" stroke="{trim}" stroke-width="3.5"/>'
                       f'<path d="M{f(ww * 0.62)},{f(-0.62 * L)} L{f(ww * 0.45)},{f(-0.1 * L)}" stroke="{trim}" stroke-width="2.5"/>')
        elif style == "armor":
            det.append(f'<path d="M{f(-wc * 0.6)},{f(-0.5 * L)} Q{f(wc * 0.1)},{f(-0.38 * L)} {f(wc * 0.7)},{f(-0.52 * L)} '
                       f'L{f(wc * 0.7)},{f(-0.44 * L)} Q{f(wc * 0.1)},{f(-0.3 * L)} {f(-wc * 0.6)},{f(-0.42 * L)} Z" fill="{trim}"/>')
            det.append(f'<path d="M{f(wc * 0.08)},{f(-L - 4)} L{f(wc * 0.6)},{f(-L - 4)} L{f(wc * 0.42)},{f(-0.86 * L)} '
                       f'L{f(wc * 0.15)},{f(-0.86 * L)} Z" fill="{c.get("under", trim)}"/>')
        else:  # gi: a wrap top over an undershirt, crossed at the chest
            det.append(f'<path d="M{f(wc * 0.0)},{f(-L - 4)} L{f(wc * 0.62)},{f(-L - 4)} L{f(ww * 0.62)},{f(-0.55 * L)} Z" '
                       f'fill="{c.get("under", trim)}"/>')
            det.append(f'<path d="M{f(ww * 0.6)},{f(-0.55 * L)} L{f(wc * 0.02)},{f(-L - 3)}" stroke="{trim}" stroke-width="3.2"/>')
        emblem = c.get("emblem")
        if emblem:
            ex, ey = wc * 0.2, -0.66 * L
            det.append(f'<circle cx="{f(ex)}" cy="{f(ey)}" r="{f(5.5 * b)}" fill="{emblem}" stroke="{self.outline}" stroke-width="1.6"/>'
                       f'<circle cx="{f(ex - 1.6)}" cy="{f(ey - 1.6)}" r="1.6" fill="#ffffff"/>')
        if self.lit and o.get("chestMarks"):
            col = self.mark_color()
            if self.data.get("level2", {}).get("markStyle") == "runes":
                cx, cy = wc * 0.12, -0.62 * L
                det.append(f'<path d="M{f(cx)},{f(cy - 10)} l8,10 l-8,10 l-8,-10 Z M{f(cx)},{f(cy - 4)} l0,8" fill="none" '
                           f'stroke="{col}" stroke-width="2.4" stroke-linejoin="round" stroke-linecap="round"/>')
            else:
                det.append(f'<path d="M{f(-wc * 0.35)},{f(-0.55 * L)} l6,-7 l6,7 l6,-7" fill="none" stroke="{col}" '
                           f'stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>')
        # Trousers and belt over the lower part.
        det.append(f'<rect x="-40" y="{f(-0.16 * L)}" width="80" height="40" fill="{c["pants"]}"/>')
        belt = c.get("belt")
        if belt:
            det.append(f'<rect x="-40" y="{f(-0.25 * L)}" width="80" height="{f(0.12 * L)}" fill="{belt}"/>'
                       f'<rect x="-40" y="{f(-0.25 * L)}" width="80" height="2" fill="{shade(belt, 0.3)}"/>')
            if o.get("beltKnot", True):
                det.append(f'<path d="M{f(ww * 0.35)},{f(-0.2 * L)} l7,14 l-7,-2 Z" fill="{belt}" stroke="{self.outline}" stroke-width="1.4"/>')
        return Part(sk["hip"], sk["torso"], d, shirt, det, light=5)

    def tail_part(self, sk, pose):
        """A coat's tails or a sash end hanging from the hip; trails in motion."""
        tail = self.data.get("outfit", {}).get("tail")
        if not tail:
            return None
        L = tail.get("length", 40) * self.hk
        swing = pose.get("tail", -12 + min(pose["legF"][0], pose["legB"][0]) * 0.4)
        w = tail.get("width", 26) * self.bk
        jags = tail.get("jags", 1)
        hem = []
        for i in range(jags * 2 + 1):
            t = i / (jags * 2)
            hem.append([w * (0.35 - 0.8 * t), L - (0 if i % 2 == 0 else 10 + 4 * (i % 3)), 1])
        d = smooth_path([[-w * 0.5, -6, 1], [w * 0.5, -6, 1], [w * 0.55, L * 0.6]] + hem + [[-w * 0.6, L * 0.5]])
        det = []
        if tail.get("streaks"):
            for i, t in enumerate((0.25, 0.5, 0.75)):
                det.append(f'<path d="M{f(-w * 0.4 + w * 0.3 * t)},{f(L * (0.1 + 0.2 * i))} q{f(w * 0.3)},{f(L * 0.2)} '
                           f'{f(w * 0.05)},{f(L * 0.45)}" fill="none" stroke="#ffffff" stroke-width="2.2" '
                           f'stroke-linecap="round" opacity="0.8"/>')
        if tail.get("anchor") == "neck":
            # A cape: hangs from the shoulders and streams back when moving.
            at = add(sk["neck"], up_dir(sk["torso"]), -6)
            swing = pose.get("tail", -8 - abs(pose["legF"][0] - pose["legB"][0]) * 0.35 - max(0, pose["torso"]) * 0.6)
        else:
            at = (sk["hip"][0] - 4, sk["hip"][1] - 4)
        # Both follow the body when it leans back or lies down, instead of
        # hanging through the floor.
        swing -= min(0, pose["torso"]) * 0.95
        col = tail.get("color", "shirt")
        return Part(at, -swing, d, self.c.get(col, col), det, opacity=tail.get("opacity", 1.0))

    def head_parts(self, sk, pose):
        r = self.head_r
        c = self.c
        pts = [[0, -r], [r * 0.7, -r * 0.72], [r * 0.95, -r * 0.1], [r * 0.88, r * 0.45],
               [r * 0.45, r * 0.9], [-r * 0.15, r * 0.92], [-r * 0.7, r * 0.55], [-r * 0.95, -r * 0.05],
               [-r * 0.72, -r * 0.72]]
        face = self.face(pose.get("face", "normal"))
        ex, ey = -r * 0.4, r * 0.12
        ear = (f'<ellipse cx="{f(ex)}" cy="{f(ey)}" rx="{f(r * 0.19)}" ry="{f(r * 0.26)}" '
               f'fill="{shade(c["skin"], -0.08)}" stroke="{self.outline}" stroke-width="2"/>'
               f'<path d="M{f(ex + 1.5)},{f(ey - 2.5)} q-3,2.5 0,5" fill="none" stroke="{shade(c["skin"], -0.4)}" '
               f'stroke-width="1.5" stroke-linecap="round"/>')
        if self.data.get("ears") == "pointed":
            ear = ""  # drawn behind the head by pointed_ear(): it sticks out past the skull
        band = ""
        if c.get("headband"):
            band = (f'<path d="M{-r * 2},{f(-r * 0.42)} L{r * 2},{f(-r * 0.62)} L{r * 2},{f(-r * 0.3)} '
                    f'L{-r * 2},{f(-r * 0.1)} Z" fill="{c["headband"]}"/>')
        marks = ""
        if self.lit and self.data.get("faceMarks"):
            col = self.data.get("level2", {}).get("markColor", "#fff6a0")
            if self.data.get("level2", {}).get("markStyle") == "runes":
                marks = (f'<path d="M{f(r * 0.05)},{f(r * 0.32)} l3,4 l-3,4 M{f(r * 0.2)},{f(-r * 0.62)} l4,-4 l4,4" '
                         f'fill="none" stroke="{col}" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>')
            else:
                marks = (f'<path d="M{f(r * 0.05)},{f(r * 0.35)} l4,6 M{f(r * 0.45)},{f(r * 0.42)} l3,5" '
                         f'stroke="{col}" stroke-width="2.2" stroke-linecap="round"/>')
        return Part(sk["head"], sk["head_a"], smooth_path(pts), c["skin"], [band, ear, marks, face], light=5)

    def pointed_ear(self, head):
        r = self.head_r
        k = self.data.get("earScale", 1.0)
        d = smooth_path([[-r * 0.2, -r * 0.12], [-r * 0.75, -r * 0.42 * k], [-r * 1.45 * k, -r * 0.62 * k, 1],
                         [-r * 0.9, r * 0.05], [-r * 0.3, r * 0.5]])
        return Part(head.pos, head.angle, d, shade(self.c["skin"], -0.05), light=3)

    def face(self, kind):
        r = self.head_r
        ol = self.outline
        eye = self.c.get("eyes", "#333")
        brow = self.c.get("brows", self.c.get("hair", ol))
        nx, fx, ey = r * 0.28, r * 0.74, -r * 0.05
        s = []
        if kind == "ko":
            for x, w in ((nx, 4.5), (fx, 3.2)):
                s.append(f'<path d="M{f(x - w)},{f(ey - w)} L{f(x + w)},{f(ey + w)} M{f(x + w)},{f(ey - w)} '
                         f'L{f(x - w)},{f(ey + w)}" stroke="{ol}" stroke-width="2.4" stroke-linecap="round"/>')
        elif kind in ("hurt", "closed"):
            for x, w in ((nx, 4.6), (fx, 3.2)):
                if kind == "hurt":
                    s.append(f'<path d="M{f(x - w)},{f(ey - 3)} L{f(x + w)},{f(ey)} L{f(x - w)},{f(ey + 3)}" '
                             f'fill="none" stroke="{ol}" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>')
                else:
                    s.append(f'<path d="M{f(x - w)},{f(ey + 1)} Q{f(x)},{f(ey + 4)} {f(x + w)},{f(ey + 1)}" '
                             f'fill="none" stroke="{ol}" stroke-width="2.2" stroke-linecap="round"/>')
        else:
            white = self.c.get("eyeWhite", "#ffffff")
            for x, rx, ry in ((nx, 4.4, 6.2), (fx, 3.1, 5.8)):
                s.append(f'<ellipse cx="{f(x)}" cy="{f(ey)}" rx="{f(rx)}" ry="{f(ry)}" fill="{white}" stroke="{ol}" stroke-width="1.8"/>'
                         f'<ellipse cx="{f(x + rx * 0.35)}" cy="{f(ey + 0.5)}" rx="{f(rx * 0.62)}" ry="{f(ry * 0.68)}" fill="{eye}"/>'
                         f'<ellipse cx="{f(x + rx * 0.45)}" cy="{f(ey + 0.8)}" rx="{f(rx * 0.3)}" ry="{f(ry * 0.38)}" fill="{ol}"/>'
                         f'<circle cx="{f(x + rx * 0.1)}" cy="{f(ey - ry * 0.35)}" r="1.3" fill="#ffffff"/>')
        # Enemies scowl whatever the pose says.
        angry = kind in ("shout", "fierce", "hurt") or self.data.get("scowl", False)
        for x, w in ((nx, 5.5), (fx, 4.0)):
            y0, y1 = (ey - 9.5, ey - 6.5) if angry else (ey - 9, ey - 9.5)
            s.append(f'<path d="M{f(x - w)},{f(y0)} L{f(x + w)},{f(y1)}" stroke="{brow}" stroke-width="3" stroke-linecap="round"/>')
        mx, my = r * 0.58, r * 0.55
        if kind in ("shout", "hurt"):
            s.append(f'<path d="M{f(mx - 5)},{f(my - 2)} Q{f(mx + 1)},{f(my - 4)} {f(mx + 6)},{f(my - 2)} '
                     f'Q{f(mx + 4)},{f(my + 6)} {f(mx - 2)},{f(my + 5)} Z" fill="#7a1e2e" stroke="{ol}" stroke-width="1.6" stroke-linejoin="round"/>'
                     f'<path d="M{f(mx - 4)},{f(my - 1.6)} L{f(mx + 5)},{f(my - 1.6)}" stroke="#ffffff" stroke-width="1.6"/>')
        elif kind == "fierce":
            s.append(f'<path d="M{f(mx - 4)},{f(my)} L{f(mx + 5)},{f(my - 1)}" stroke="{ol}" stroke-width="2" stroke-linecap="round"/>')
        else:
            s.append(f'<path d="M{f(mx - 3)},{f(my)} Q{f(mx + 1)},{f(my + 2.2)} {f(mx + 5)},{f(my - 0.8)}" fill="none" '
                     f'stroke="{ol}" stroke-width="1.8" stroke-linecap="round"/>')
        if self.data.get("fangs") and kind not in ("shout", "hurt"):
            s.append(f'<path d="M{f(mx - 2)},{f(my + 0.5)} l1.6,4.2 l1.6,-4 Z M{f(mx + 3)},{f(my)} l1.4,3.8 l1.4,-3.9 Z" '
                     f'fill="#fffbe8" stroke="{ol}" stroke-width="1.1" stroke-linejoin="round"/>')
        s.append(f'<path d="M{f(r * 0.93)},{f(r * 0.12)} l2.5,5 l-3,0.6" fill="none" stroke="{shade(self.c["skin"], -0.45)}" '
                 f'stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round"/>')
        return "".join(s)

    def hair_layer(self, layer):
        """-> [(points, colour key)]. A layer is one outline, a list of them, or
        pieces {"points": [...], "color": key} (hoods, helmets with horns)."""
        pts = self.data.get("hair", {}).get(layer)
        if not pts:
            return []
        if isinstance(pts[0], list) and isinstance(pts[0][0], (int, float)):
            pts = [pts]
        return [(p["points"], p.get("color", "hair"), p.get("own", False)) if isinstance(p, dict) else (p, "hair", False)
                for p in pts]

    def hair_pieces(self, layer):
        """-> [(path, colour, own outline)] in the head's frame."""
        k = self.head_r / 22.0  # hair shapes are drawn for a head of radius 22
        sx, sy = (1.0, 1.0)
        if self.level == 2:
            sx, sy = self.data.get("level2", {}).get("hairScale", [1.0, 1.0])
        out = []
        for p, col, own in self.hair_layer(layer):
            if col not in self.c and not col.startswith("#"):
                raise ArtError(f"hair.{layer}: colour '{col}' is not in colors")
            out.append((smooth_path(scale_points(scale_points(p, k, k), sx, sy, 0, -self.head_r * 0.3)),
                        self.c.get(col, col), own))
        return out

    def aura(self, svg, sk, amount, frame_no, front):
        """The charge: two rings of runes circling the body in opposite ways
        and sparks rising past it; the rings' far halves go behind the body
        (front=False), the near halves and the sparks over it."""
        if amount <= 0:
            return
        a = self.data.get("aura", {"inner": "#ffffff", "outer": "#8fd8ff"})
        cx = (sk["hip"][0] + sk["neck"][0]) / 2
        top = sk["head"][1] - self.head_r
        fid = svg.uid("af")
        svg.defs.append(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                        f'<feGaussianBlur stdDeviation="2.5"/></filter>')
        rx = (46 + 10 * self.shoulders) * (0.85 + 0.15 * amount)
        if not front:
            gid = svg.uid("ag")
            svg.defs.append(f'<radialGradient id="{gid}" cx="0.5" cy="0.75" r="0.6">'
                            f'<stop offset="0" stop-color="{a["outer"]}" stop-opacity="{f(0.35 * amount)}"/>'
                            f'<stop offset="1" stop-color="{a["outer"]}" stop-opacity="0"/></radialGradient>')
            svg.out(f'<ellipse cx="{f(cx)}" cy="{f(top * 0.5)}" rx="{f(rx)}" ry="{f(-top * 0.6)}" '
                    f'fill="url(#{gid})"/>')
        for ring, (y, turn, tilt) in enumerate(((-6, 1, 11), (top * 0.55, -1, 8))):
            n = 7
            # The ring itself, its far half dimmer.
            arc = "M{0},{1} A{2},{3} 0 0 {4} {5},{1}".format(
                f(cx - rx), f(y), f(rx), f(tilt), 0 if front else 1, f(cx + rx))
            op = (0.9 if front else 0.45) * amount
            svg.out(f'<path d="{arc}" fill="none" stroke="{a["outer"]}" stroke-width="6" opacity="{f(op * 0.5)}" '
                    f'filter="url(#{fid})"/><path d="{arc}" fill="none" stroke="{a["inner"]}" stroke-width="1.6" '
                    f'opacity="{f(op)}"/>')
            for i in range(n):
                t = (i / n + turn * frame_no / (n * 4.0) + ring * 0.07) * 2 * math.pi
                depth = math.sin(t)  # > 0: on the near side
                if (depth > 0) != front:
                    continue
                px, py = cx + math.cos(t) * rx, y + depth * tilt
                k = (0.75 + 0.25 * depth) * (0.7 + 0.3 * amount)
                rune = RUNES[(i + ring) % len(RUNES)]
                g = f'transform="translate({f(px)} {f(py)}) scale({f(k)})"'
                svg.out(f'<path {g} d="{rune}" fill="none" stroke="{a["outer"]}" stroke-width="5" stroke-linecap="round" '
                        f'stroke-linejoin="round" opacity="{f(0.7 * amount)}" filter="url(#{fid})"/>'
                        f'<path {g} d="{rune}" fill="none" stroke="{a["inner"]}" stroke-width="2" stroke-linecap="round" '
                        f'stroke-linejoin="round" opacity="{f(min(1, 0.5 + 0.6 * amount))}"/>')
        if not front:
            return
        # Sparks rise from the feet past the head; each keeps its own lane.
        height = -top + 30
        for i in range(9):
            lane = ((i * 37) % 9) / 8.0 - 0.5
            rise = ((i * 0.31 + frame_no * 0.25) % 1.0)
            px = cx + lane * rx * 1.7 + math.sin(i + frame_no) * 3
            py = -rise * height
            r = (5.5 - 3.5 * rise) * (0.6 + 0.4 * amount)
            d = (f"M{f(px)},{f(py - r * 1.6)} L{f(px + r * 0.5)},{f(py)} L{f(px)},{f(py + r * 1.6)} "
                 f"L{f(px - r * 0.5)},{f(py)} Z")
            svg.out(f'<path d="{d}" fill="{a["inner"]}" stroke="{a["outer"]}" stroke-width="1.5" '
                    f'opacity="{f(amount * (1 - rise * 0.6))}"/>')

    def orb(self, svg, sk, sprite_def):
        """An energy ball held in or before the hands."""
        hand = sk["arm" + sprite_def.get("hand", "F")][4]
        fa = sk["arm" + sprite_def.get("hand", "F")][3]
        dx, dy = limb_dir(fa)
        r = sprite_def.get("r", 12)
        at = (hand[0] + dx * (r + 4) + sprite_def.get("dx", 0), hand[1] + dy * (r + 4) + sprite_def.get("dy", 0))
        a = self.data.get("aura", {"inner": "#ffffff", "outer": "#8fd8ff"})
        gid = svg.uid("og")
        svg.defs.append(f'<radialGradient id="{gid}"><stop offset="0" stop-color="#ffffff"/>'
                        f'<stop offset="0.45" stop-color="{a["inner"]}"/><stop offset="1" stop-color="{a["outer"]}" stop-opacity="0"/></radialGradient>')
        svg.out(f'<circle cx="{f(at[0])}" cy="{f(at[1])}" r="{f(r * 1.9)}" fill="url(#{gid})"/>'
                f'<circle cx="{f(at[0])}" cy="{f(at[1])}" r="{f(r * 0.8)}" fill="#ffffff" stroke="{a["outer"]}" stroke-width="3"/>')

    def swoosh(self, svg, sk, sprite_def):
        """A motion arc behind a striking fist or foot."""
        limb = sprite_def.get("limb", "armF")
        if limb.startswith("arm"):
            centre, tip = sk[limb][0], sk[limb][4]
        else:
            centre, tip = sk[limb][0], sk[limb][4]
        r = math.hypot(tip[0] - centre[0], tip[1] - centre[1]) + 8
        a1 = math.degrees(math.atan2(tip[1] - centre[1], tip[0] - centre[0]))
        a0 = a1 + sprite_def.get("sweep", -80)
        pts_out, pts_in = [], []
        for i in range(9):
            t = i / 8
            ang = math.radians(a0 + (a1 - a0) * t)
            w = 14 * t
            pts_out.append((centre[0] + math.cos(ang) * (r + w * 0.3), centre[1] + math.sin(ang) * (r + w * 0.3)))
            pts_in.append((centre[0] + math.cos(ang) * (r - w), centre[1] + math.sin(ang) * (r - w)))
        pts = pts_out + pts_in[::-1]
        d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"
        col = self.data.get("aura", {}).get("inner", "#ffffff")
        svg.out(f'<path d="{d}" fill="{col}" opacity="0.75" stroke="#ffffff" stroke-width="1.5" stroke-linejoin="round"/>')

    def gun_frame(self, sk):
        """Where the held gun sits: in the front hand, along the forearm."""
        wrist, fa = sk["armF"][4], sk["armF"][3]
        v = limb_dir(fa)
        grip = add(wrist, v, 7 * self.bk)
        return grip, math.degrees(math.atan2(v[1], v[0])), v

    def gun_parts(self, sk):
        """An enemy's gun (its data's "gun"): a body with a barrel, drawn in
        its own frame with x along the barrel and the grip at 0,0."""
        g = self.data["gun"]
        grip, deg, _ = self.gun_frame(sk)
        length, h = g.get("length", 60), g.get("height", 14)
        metal, wood, glow = g.get("metal", "#5a6470"), g.get("stock", "#6b4a2e"), g.get("glow", "#ff5a2a")
        back = -length * g.get("back", 0.35)
        body = smooth_path([[back, -h * 0.5], [length * 0.55, -h * 0.6], [length * 0.6, h * 0.35],
                            [8, h * 0.45], [4, h * 1.5], [-6, h * 1.5], [-5, h * 0.5], [back, h * 0.6]], tension=0.4)
        bore = h * g.get("bore", 0.28)
        barrel = (f"M{f(length * 0.5)},{f(-bore)} L{f(length)},{f(-bore)} L{f(length)},{f(bore)} "
                  f"L{f(length * 0.5)},{f(bore)} Z")
        # A glowing charge cell on top reads as armed at any size.
        cell = (f'<rect x="{f(length * 0.08)}" y="{f(-h * 0.35)}" width="{f(length * 0.28)}" height="{f(h * 0.4)}" '
                f'rx="{f(h * 0.15)}" fill="{glow}"/>'
                f'<rect x="{f(length * 0.1)}" y="{f(-h * 0.3)}" width="{f(length * 0.12)}" height="{f(h * 0.12)}" '
                f'fill="#ffffff" opacity="0.8"/>')
        stock = f'<rect x="{f(back)}" y="{f(-h)}" width="{f(-back - 2)}" height="{f(h * 2)}" fill="{wood}"/>'
        ring = (f'<rect x="{f(length * 0.86)}" y="{f(-bore * 1.6)}" width="{f(length * 0.08)}" '
                f'height="{f(bore * 3.2)}" fill="{shade(metal, 0.3)}"/>')
        return [Part(grip, deg, barrel, shade(metal, -0.1), [ring], light=2),
                Part(grip, deg, body, metal, [stock, cell], light=3)]

    def muzzle_flash(self, svg, sk, amount):
        """The shot leaving the barrel: a hot white core in jagged orange rays."""
        g = self.data["gun"]
        grip, deg, v = self.gun_frame(sk)
        at = add(grip, v, g.get("length", 60) + 4)
        r = 26 * amount
        rays = []
        for i in range(10):
            a = math.radians(i * 36)
            k = 1.0 if i % 2 == 0 else 0.55
            rays.append((math.cos(a) * r * k * (1.6 if i == 0 else 1), math.sin(a) * r * k))
        d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in rays) + " Z"
        gid = svg.uid("mf")
        svg.defs.append(f'<radialGradient id="{gid}"><stop offset="0" stop-color="#ffffff"/>'
                        f'<stop offset="0.35" stop-color="#ffe27a"/><stop offset="1" stop-color="#ff4a10"/></radialGradient>')
        svg.out(f'<g transform="translate({f(at[0])} {f(at[1])}) rotate({f(deg)})">'
                f'<path d="{d}" fill="url(#{gid})" stroke="#b8200a" stroke-width="2" stroke-linejoin="round"/>'
                f'<circle cx="0" cy="0" r="{f(r * 0.35)}" fill="#ffffff"/></g>')

    # -- one frame --------------------------------------------------------

    def frame_svg(self, pose, frame_no):
        sk = self.skeleton(pose)
        mode = pose.get("plant", "feet")
        if mode:
            # Stand the figure on the ground line: its lowest point goes to y = 0.
            sk = self.skeleton(dict(pose, y=pose["y"] + self.lowest_point(sk, mode)))
        svg = Svg()
        squash = pose.get("squash", 1.0)
        if squash != 1.0:
            # Weight: squashed on landing, stretched at take-off, about the ground point.
            svg.out(f'<g transform="scale({f(1 + (1 - squash) * 0.7)} {f(squash)})">')
        whole = pose.get("rotate", 0)
        if whole:
            svg.out(f'<g transform="rotate({f(whole)} {f(sk["hip"][0])} {f(sk["hip"][1])})">')
        self.aura(svg, sk, pose.get("aura", 0), frame_no, front=False)
        for sw in pose.get("swooshBack", []):
            self.swoosh(svg, sk, sw)
        ol, ow = self.outline, self.ow
        head = self.head_parts(sk, pose)
        back_hair = [Part(head.pos, head.angle, d, col, light=5) for d, col, _ in self.hair_pieces("back")]
        front = self.hair_pieces("front")
        front_hair = [Part(head.pos, head.angle, d, col, light=4) for d, col, own in front if not own]
        over_hair = [Part(head.pos, head.angle, d, col, light=2) for d, col, own in front if own]
        if self.glow:
            fid = svg.uid("gl")
            svg.defs.append(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                            f'<feGaussianBlur stdDeviation="5"/></filter>')
            svg.out(f'<g filter="url(#{fid})" opacity="0.9">' + "".join(
                f'<path transform="{p.transform()}" d="{p.d}" fill="{self.glow}" stroke="{self.glow}" stroke-width="8"/>'
                for p in back_hair + front_hair) + '</g>')
        tail = self.tail_part(sk, pose)
        cape = tail and self.data["outfit"]["tail"].get("anchor") == "neck"
        tail_glow = self.level == 2 and self.data.get("level2", {}).get("tailGlow")
        if tail and tail_glow:
            fid = svg.uid("tg")
            svg.defs.append(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                            f'<feGaussianBlur stdDeviation="6"/></filter>')
            svg.out(f'<path filter="url(#{fid})" opacity="0.85" transform="{tail.transform()}" d="{tail.d}" '
                    f'fill="{tail_glow}" stroke="{tail_glow}" stroke-width="10"/>')
        if self.shards("back"):
            up = up_dir(sk["torso"])
            at = add(add(sk["hip"], up, self.torso_len * 0.8), rot((1, 0), sk["torso"]), -16 * self.bk)
            draw_chain(svg, [self.shard_part(at, sk["torso"] - 40, self.shards("back"), -0.1),
                             self.shard_part(add(at, up, -16), sk["torso"] - 75, self.shards("back") * 0.7, -0.15)], ol, ow)
        if cape:
            draw_chain(svg, [tail], ol, ow)
        draw_chain(svg, back_hair, ol, ow)
        back_dim = -0.22
        draw_chain(svg, self.arm_parts(sk, "B", pose.get("handB", "fist"), back_dim), ol, ow)
        if tail and not cape:
            draw_chain(svg, [tail], ol, ow)
        draw_chain(svg, self.leg_parts(sk, "B", back_dim), ol, ow)
        draw_chain(svg, self.leg_parts(sk, "F", 0.0), ol, ow)
        neck = Part(sk["neck"], -sk["torso"] + 180, capsule(self.head_r * 0.7, 6.5 * self.bk, 6 * self.bk),
                    shade(self.c["skin"], -0.15))
        draw_chain(svg, [neck], ol, ow)
        draw_chain(svg, [self.torso_part(sk)], ol, ow)
        collar = self.data.get("outfit", {}).get("collar")
        if collar:
            # A wrap round the neck (a scarf's knot, a high collar).
            t = sk["torso"]
            d = smooth_path([[-13 * self.bk, 2], [-12 * self.bk, -9], [0, -13], [13 * self.bk, -9], [14 * self.bk, 3], [0, 7]])
            draw_chain(svg, [Part(sk["neck"], t, d, self.c.get(collar, collar), light=3)], ol, ow)
        # Ears through a hood are drawn over it ("earsOverHair").
        ears_over = self.data.get("earsOverHair", False)
        if self.data.get("ears") == "pointed" and not ears_over:
            draw_chain(svg, [self.pointed_ear(head)], ol, ow)
        draw_chain(svg, [head], ol, ow)
        draw_chain(svg, front_hair, ol, ow)
        for piece in over_hair:
            draw_chain(svg, [piece], ol, 2.0)
        if self.shards("head"):
            draw_chain(svg, [self.shard_part(add(head.pos, up_dir(head.angle - 10), self.head_r * 0.95), head.angle + 15,
                                             self.shards("head") * 0.7, 0.0)], ol, ow)
        if self.data.get("ears") == "pointed" and ears_over:
            draw_chain(svg, [self.pointed_ear(head)], ol, ow)
        armed = "gun" in self.data and pose.get("gun")
        if armed:
            draw_chain(svg, self.gun_parts(sk), ol, ow)
        draw_chain(svg, self.arm_parts(sk, "F", pose.get("handF", "fist"), 0.0), ol, ow)
        if armed and pose.get("flash"):
            self.muzzle_flash(svg, sk, pose["flash"])
        for orb in pose.get("orbs", []):
            self.orb(svg, sk, orb)
        for sw in pose.get("swoosh", []):
            self.swoosh(svg, sk, sw)
        self.aura(svg, sk, pose.get("aura", 0), frame_no, front=True)
        if whole:
            svg.out('</g>')
        if squash != 1.0:
            svg.out('</g>')
        return svg.text()


# ---------------------------------------------------------------- poses

def expand_poses(poses_doc, path):
    """-> [(state, [pose, ...])]. A frame is a named base pose plus overrides."""
    library = poses_doc.get("poses", {})
    states = poses_doc.get("states")
    if not isinstance(states, dict) or not states:
        raise ArtError(f"{path}: needs a \"states\" object")

    def resolve(sprite_def, where, depth=0):
        if depth > 8:
            raise ArtError(f"{path}: {where}: pose bases nest too deep")
        if isinstance(sprite_def, str):
            sprite_def = {"base": sprite_def}
        out = dict(DEFAULT_POSE)
        base = sprite_def.get("base")
        if base is not None:
            if base not in library:
                raise ArtError(f"{path}: {where}: unknown base pose '{base}'")
            out.update(resolve(library[base], f"pose '{base}'", depth + 1))
        for k, v in sprite_def.items():
            if k in ("base", "add"):
                continue
            if k not in DEFAULT_POSE and k not in ("orbs", "swoosh", "swooshBack", "tail"):
                raise ArtError(f"{path}: {where}: unknown pose key '{k}'")
            out[k] = v
        # "add": offsets to the base, so that a fighter's own stance carries
        # through every frame built on it.
        for k, v in sprite_def.get("add", {}).items():
            if k not in out or type(out[k]) != type(v) or not isinstance(v, (int, float, list)):
                raise ArtError(f"{path}: {where}: cannot add to pose key '{k}'")
            out[k] = [a + b for a, b in zip(out[k], v)] if isinstance(v, list) else out[k] + v
        return out

    result = []
    for state, sdef in states.items():
        frames = sdef.get("frames") if isinstance(sdef, dict) else None
        if not frames:
            raise ArtError(f"{path}: state '{state}' has no frames")
        result.append((state, [resolve(fr, f"state '{state}' frame {i + 1}") for i, fr in enumerate(frames)]))
    return result


def with_own_moves(poses_doc, moves):
    """A fighter's "moves" change named poses (its stance) and replace whole
    states, over the shared pose file."""
    doc = copy.deepcopy(poses_doc)
    for name, pose in moves.get("poses", {}).items():
        doc.setdefault("poses", {})[name] = dict(doc.get("poses", {}).get(name, {}), **pose)
    for name, state in moves.get("states", {}).items():
        if name not in doc.get("states", {}):
            raise ArtError(f"moves: state '{name}' is not in the pose file")
        doc["states"][name] = state
    return doc


def apply_run_style(states, run):
    """A fighter's own run from the shared cycle: "lean" (added to the torso),
    "stride" and "knees" (scale the hips and knees), "armSwing" (scales the
    shoulders), "armBend" and "armLift" (added to elbows and shoulders)."""
    if not run:
        return states
    out = []
    for state, frames in states:
        if state == "Walk":
            frames = [dict(p) for p in frames]
            for p in frames:
                lean = run.get("lean", 0)
                p["torso"] += lean
                p["head"] -= lean * 0.7
                for leg in ("legF", "legB"):
                    h, k = p[leg]
                    p[leg] = [h * run.get("stride", 1.0), k * run.get("knees", 1.0)]
                for arm in ("armF", "armB"):
                    sh, el = p[arm]
                    p[arm] = [sh * run.get("armSwing", 1.0) + run.get("armLift", 0), el + run.get("armBend", 0)]
        out.append((state, frames))
    return out


def load_json(path, what):
    try:
        with open(path) as fh:
            return json.load(fh)
    except FileNotFoundError:
        raise ArtError(f"{what} {path} is missing")
    except json.JSONDecodeError as e:
        raise ArtError(f"{what} {path} is not valid JSON: {e}")


def build(fighter_path, poses_path, level, name, work, out, only_state=None):
    data = load_json(fighter_path, "fighter file")
    for key in ("skin", "hair", "shirt", "pants", "boots"):
        if key not in data.get("colors", {}):
            raise ArtError(f"{fighter_path}: colors.{key} is missing")
    poses_doc = with_own_moves(load_json(poses_path, "pose file"), data.get("moves", {}))
    states = apply_run_style(expand_poses(poses_doc, poses_path), data.get("moves", {}).get("run"))
    fighter = Fighter(data, level)
    svg_dir = os.path.join(work, "svg")
    os.makedirs(svg_dir, exist_ok=True)
    sprites = {}
    for state, frames in states:
        if only_state and state != only_state:
            continue
        for i, pose in enumerate(frames, start=1):
            sprite = f"{state}_{i}"
            path = os.path.join(svg_dir, sprite + ".svg")
            try:
                text = fighter.frame_svg(pose, i)
            except ArtError as e:
                raise ArtError(f"atlas '{name}', sprite '{sprite}': {fighter_path}: {e}")
            except (KeyError, TypeError, ValueError) as e:
                raise ArtError(f"atlas '{name}', sprite '{sprite}': bad data in {fighter_path} "
                               f"or {poses_path}: {e!r}")
            with open(path, "w") as fh:
                fh.write(text)
            sprites[sprite] = {"file": path, "pivot": [PIVOT_X, PIVOT_Y]}
    pack_atlas(name, sprites, out, os.path.join(work, "png"), trim=True, padding=2)


def main():
    ap = argparse.ArgumentParser(description="Draws a fighter's frames and packs its atlas.")
    ap.add_argument("--fighter", required=True)
    ap.add_argument("--poses", required=True)
    ap.add_argument("--level", type=int, choices=(1, 2), default=1)
    ap.add_argument("--name", required=True, help="atlas name")
    ap.add_argument("--work", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--state", help="only this state (for quick looks)")
    args = ap.parse_args()
    try:
        build(args.fighter, args.poses, args.level, args.name, args.work, args.out, args.state)
    except ArtError as e:
        print(f"error: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
