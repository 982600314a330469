#!/usr/bin/env python3
"""Writes the temple's inner sanctum by night into this folder: the temple's
tile set and props (assets/art/temple) repainted in moonlight, the sandstone
gone blue-grey, the turquoise glaze deep violet, gold turned silver and the
braziers burning with a cold blue flame; and atlas.json.

The SVGs are the atlas sources; this script only saves repainting them by
hand. Edit the palette and run it again (python3 make.py).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "art"))
from svgkit import repaint_tileset  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TEMPLE = os.path.join(HERE, "..", "temple")

PALETTE = {
    "#c99a58": "#5a6288",  # sandstone -> moonlit stone
    "#ddb676": "#8a93b8",  # inlaid stones
    "#8c6232": "#3a3f5c",  # mortar
    "#9a6c38": "#464c6e",
    "#b58548": "#525a80",
    "#f0cf8e": "#b4bedc",
    "#2fb3a6": "#6a4ad0",  # turquoise glaze -> violet glaze
    "#17706e": "#3a2a6e",
    "#8be8da": "#a890ff",
    "#6c7290": "#4a4f70",  # grey stone of the props
    "#9aa0b8": "#6a7298",
    "#c0c6da": "#9aa4cc",
    "#ffc23a": "#8fd0ff",  # gold and fire -> silver and a cold flame
    "#ff7a3a": "#5a8aff",
    "#ff9a2a": "#6aa8ff",
    "#ff8a2a": "#6aa0ff",
    "#ffe27a": "#b8e0ff",
    "#fff3c4": "#e8f4ff",
    "#e6c070": "#a8b4dc",
    "#b88a3a": "#6a76a8",
    "#8a6028": "#40486a",
    "#e0905e": "#7a8ad0",
    "#b8613a": "#4a5aa0",
    "#8fd0ff": "#c8e8ff",
    "#4fbf6a": "#5a7ab0",  # leaves in the dark
    "#2f8f5a": "#34507a",
}

if __name__ == "__main__":
    repaint_tileset(TEMPLE, HERE, PALETTE)
