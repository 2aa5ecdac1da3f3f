#!/usr/bin/env python3
"""Renders the program's pictures into data/icons/.

- hourleaf.png: the 48 x 48 program icon, from data/icons/hourleaf.svg.
- application-x-hourleaf.png: the 48 x 48 icon of the .hlc file type, from
  data/icons/application-x-hourleaf.svg.
- logo1.png, logo2.png: the two frames of the About box's logo, 120 x 74,
  drawn here as SVG (a clock whose minute hand ticks between two angles).

Needs rsvg-convert (Debian package librsvg2-bin). The PNGs are committed, so
the build never runs this script.

    python3 tools/gen_icons.py [icons-folder]
"""

import math
import os
import shutil
import subprocess
import sys
import tempfile

LOGO_W, LOGO_H = 120, 74


def logo_svg(minute_angle):
    """One logo frame: a leaf-green clock face on the About box's black panel."""
    cx, cy, r = 37, 37, 30
    a = math.radians(minute_angle)
    mx = cx + 23 * math.sin(a)
    my = cy - 23 * math.cos(a)
    ticks = []
    for hour in range(12):
        t = math.radians(hour * 30)
        inner = r - (8 if hour % 3 == 0 else 5)
        ticks.append(
            '<line x1="%.2f" y1="%.2f" x2="%.2f" y2="%.2f"/>'
            % (cx + inner * math.sin(t), cy - inner * math.cos(t),
               cx + (r - 2) * math.sin(t), cy - (r - 2) * math.cos(t)))
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{LOGO_W}" height="{LOGO_H}" viewBox="0 0 {LOGO_W} {LOGO_H}">
  <rect width="{LOGO_W}" height="{LOGO_H}" fill="#000000"/>
  <path d="M70 60 C66 34 84 12 114 10 C116 40 98 62 70 60 Z" fill="#4a9f52" stroke="#2b6b34" stroke-width="2"/>
  <path d="M72 58 L110 14" stroke="#2b6b34" stroke-width="1.5" stroke-linecap="round"/>
  <path d="M72 58 L64 68" stroke="#4a9f52" stroke-width="3" stroke-linecap="round"/>
  <circle cx="{cx}" cy="{cy}" r="{r}" fill="#fdf6dc" stroke="#63b86a" stroke-width="4"/>
  <g stroke="#2b6b34" stroke-width="2" stroke-linecap="round">{''.join(ticks)}</g>
  <line x1="{cx}" y1="{cy}" x2="{cx + 12}" y2="{cy + 7}" stroke="#1f3d24" stroke-width="4" stroke-linecap="round"/>
  <line x1="{cx}" y1="{cy}" x2="{mx:.2f}" y2="{my:.2f}" stroke="#a3372a" stroke-width="3" stroke-linecap="round"/>
  <circle cx="{cx}" cy="{cy}" r="3" fill="#1f3d24"/>
</svg>
"""


def render(rsvg, svg_path, png_path, width, height):
    subprocess.run([rsvg, "-w", str(width), "-h", str(height), "-o", png_path, svg_path],
                   check=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "icons")
    rsvg = shutil.which("rsvg-convert")
    if not rsvg:
        sys.exit("rsvg-convert not found: apt-get install librsvg2-bin")

    for name in ("hourleaf", "application-x-hourleaf"):
        render(rsvg, os.path.join(out, name + ".svg"), os.path.join(out, name + ".png"), 48, 48)
    with tempfile.TemporaryDirectory() as tmp:
        # Two frames a few minutes apart: flipped ten times a second, the hand ticks.
        for name, angle in (("logo1", 0), ("logo2", 30)):
            svg = os.path.join(tmp, name + ".svg")
            with open(svg, "w", encoding="utf-8") as f:
                f.write(logo_svg(angle))
            render(rsvg, svg, os.path.join(out, name + ".png"), LOGO_W, LOGO_H)


if __name__ == "__main__":
    main()
