"""Small SVG helpers shared by the scripts that draw hand-made atlases
(assets/art/<atlas>/make.py)."""
import json
import math
import os
import re


def f(v):
    """A number as short SVG text: one decimal at most, no "-0"."""
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    """The points of an n-pointed star, for a <polygon>."""
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{f(cx + r * math.cos(a))},{f(cy + r * math.sin(a))}")
    return " ".join(pts)


def heart_path(cx, cy, s):
    """A heart of half-width 28 * s around (cx, cy), as path data."""
    return (f"M{f(cx)},{f(cy + 24 * s)} C{f(cx - 6 * s)},{f(cy + 18 * s)} {f(cx - 28 * s)},{f(cy + 4 * s)} {f(cx - 28 * s)},{f(cy - 10 * s)} "
            f"C{f(cx - 28 * s)},{f(cy - 22 * s)} {f(cx - 18 * s)},{f(cy - 28 * s)} {f(cx - 10 * s)},{f(cy - 28 * s)} "
            f"C{f(cx - 4 * s)},{f(cy - 28 * s)} {f(cx)},{f(cy - 24 * s)} {f(cx)},{f(cy - 18 * s)} "
            f"C{f(cx)},{f(cy - 24 * s)} {f(cx + 4 * s)},{f(cy - 28 * s)} {f(cx + 10 * s)},{f(cy - 28 * s)} "
            f"C{f(cx + 18 * s)},{f(cy - 28 * s)} {f(cx + 28 * s)},{f(cy - 22 * s)} {f(cx + 28 * s)},{f(cy - 10 * s)} "
            f"C{f(cx + 28 * s)},{f(cy + 4 * s)} {f(cx + 6 * s)},{f(cy + 18 * s)} {f(cx)},{f(cy + 24 * s)} Z")


def vgrad(gid, top, bottom, mid=None):
    """A top-to-bottom <linearGradient> with an optional middle stop, for <defs>."""
    stops = f'<stop offset="0" stop-color="{top}"/>'
    if mid:
        stops += f'<stop offset="0.5" stop-color="{mid}"/>'
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">{stops}'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def svg_doc(w, h, body, defs=""):
    """A whole SVG file of w x h px."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')


def glow(gid, col, inner="#ffffff", op=1.0):
    """A round glow: white-hot middle fading out through col, for <defs>."""
    return (f'<radialGradient id="{gid}"><stop offset="0" stop-color="{inner}" stop-opacity="{f(op)}"/>'
            f'<stop offset="0.4" stop-color="{col}" stop-opacity="{f(op * 0.7)}"/>'
            f'<stop offset="1" stop-color="{col}" stop-opacity="0"/></radialGradient>')


class Atlas:
    """The SVGs of one atlas folder and the atlas.json that lists them, in the
    order they were added."""

    def __init__(self, folder, pivot="center", trim=False, extrude=0, padding=2):
        self.folder, self.pivot, self.trim, self.extrude, self.padding = folder, pivot, trim, extrude, padding
        self.sprites = {}

    def clear(self):
        """Removes the SVGs of an earlier run, so a sprite dropped here goes too."""
        for old in os.listdir(self.folder):
            if old.endswith(".svg"):
                os.remove(os.path.join(self.folder, old))

    def add(self, name, text, pivot=None, trim=None):
        with open(os.path.join(self.folder, name + ".svg"), "w") as fh:
            fh.write(text)
        sprite = {"file": name + ".svg", "pivot": self.pivot if pivot is None else pivot}
        if trim is not None:
            sprite["trim"] = trim
        self.sprites[name] = sprite

    def save(self, name, w, h, body, defs="", pivot=None, trim=None):
        self.add(name, svg_doc(w, h, body, defs), pivot, trim)

    def write(self):
        with open(os.path.join(self.folder, "atlas.json"), "w") as fh:
            manifest = {"trim": self.trim, "padding": self.padding}
            if self.extrude:  # tiles drawn side by side
                manifest["extrude"] = self.extrude
            manifest["sprites"] = self.sprites
            json.dump(manifest, fh, indent=1)
            fh.write("\n")


def write_frames_atlas(folder, states, pivot):
    """Writes each state's frames as <State>_<n>.svg into `folder`, and the
    atlas.json that lists them, all with one pivot (trimmed, 2 px apart)."""
    atlas = Atlas(folder, list(pivot), trim=True)
    for state, frames in states.items():
        for i, text in enumerate(frames, start=1):
            atlas.add(f"{state}_{i}", text)
    atlas.write()


def repaint_tileset(source, folder, palette):
    """Copies the tile set in `source` (its SVGs and atlas.json) into `folder`,
    every colour named in `palette` swapped for its new one: another place
    built from the same tile shapes."""
    def repaint(text):
        return re.sub(r"#[0-9a-fA-F]{6}", lambda m: palette.get(m.group(0).lower(), m.group(0)), text)

    with open(os.path.join(source, "atlas.json"), encoding="utf-8") as fh:
        atlas = json.load(fh)
    for entry in atlas["sprites"].values():
        with open(os.path.join(source, entry["file"]), encoding="utf-8") as fh:
            text = repaint(fh.read())
        with open(os.path.join(folder, entry["file"]), "w", encoding="utf-8") as fh:
            fh.write(text)
    with open(os.path.join(folder, "atlas.json"), "w", encoding="utf-8") as fh:
        json.dump(atlas, fh, indent=1)
        fh.write("\n")
