"""Small SVG helpers shared by the scripts that draw hand-made atlases
(assets/art/<atlas>/make.py)."""
import json
import math
import os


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


def write_frames_atlas(folder, states, pivot):
    """Writes each state's frames as <State>_<n>.svg into `folder`, and the
    atlas.json that lists them, all with one pivot (trimmed, 2 px apart)."""
    sprites = {}
    for state, frames in states.items():
        for i, text in enumerate(frames, start=1):
            name = f"{state}_{i}"
            with open(os.path.join(folder, name + ".svg"), "w") as fh:
                fh.write(text)
            sprites[name] = {"file": name + ".svg", "pivot": list(pivot)}
    with open(os.path.join(folder, "atlas.json"), "w") as fh:
        json.dump({"trim": True, "padding": 2, "sprites": sprites}, fh, indent=1)
        fh.write("\n")
