#!/usr/bin/python3
"""The programs' icons. abacor's is a small abacus: "working.ico" holds it
drawn afresh at 16, 32, 48 and 256 pixels, packed by icotool (the 256-pixel
image as PNG); icons/<size>.png are the desktop menu's sizes, and
icons/korvanda.svg the same drawing as a scalable picture. shapor's is a
card of the shapes it draws (a ball, a star, a triangle and a square):
builtin/shapor/working.ico, icons/shapor/<size>.png and icons/shapor/shapor.svg."""

import pathlib
import subprocess
import sys
import tempfile

import numpy as np
from PIL import Image, ImageDraw

import art

SIZES = (16, 32, 48, 256)
MENU_SIZES = (16, 24, 32, 48, 64, 128, 256)
WOOD, WOOD_EDGE = (176, 104, 44), (96, 52, 16)
BACK = (255, 246, 222)
ROD = (110, 110, 110)
# Beads of each rod: colour and how many stand at the left end.
RODS = (((214, 24, 24), 4), ((48, 48, 56), 2), ((255, 200, 20), 3))


def lighter(c, t):
    return tuple(round(k + t * (255 - k)) for k in c)


def abacus(size):
    n = size * art.S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    u = n / 16                       # drawn on a 16 x 16 grid
    d.rounded_rectangle([0.5 * u, 1.5 * u, 15.5 * u, 14.5 * u], radius=1.6 * u,
                        fill=WOOD, outline=WOOD_EDGE, width=round(0.5 * u))
    d.rectangle([2 * u, 3 * u, 14 * u, 13 * u], fill=BACK)
    for row, (colour, count) in enumerate(RODS):
        y = (4.7 + 3.3 * row) * u
        d.line([2 * u, y, 14 * u, y], fill=ROD, width=max(1, round(0.45 * u)))
        for k in range(count):
            x = (3.3 + 2.1 * k) * u
            d.ellipse([x - 1.05 * u, y - 1.35 * u, x + 1.05 * u, y + 1.35 * u], fill=colour)
            d.ellipse([x - 0.65 * u, y - 1.0 * u, x + 0.05 * u, y - 0.3 * u],
                      fill=lighter(colour, 0.45))
    rgb, alpha = art.shrink(img)
    return art.rgba(rgb, alpha)


def hex_colour(c):
    return "#%02x%02x%02x" % c


def svg():
    """The abacus on the same 16 x 16 grid as `abacus`, as SVG text."""
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 16 16">',
           f'<rect x="0.5" y="1.5" width="15" height="13" rx="1.6" fill="{hex_colour(WOOD)}"'
           f' stroke="{hex_colour(WOOD_EDGE)}" stroke-width="0.5"/>',
           f'<rect x="2" y="3" width="12" height="10" fill="{hex_colour(BACK)}"/>']
    for row, (colour, count) in enumerate(RODS):
        y = 4.7 + 3.3 * row
        out.append(f'<line x1="2" y1="{y:g}" x2="14" y2="{y:g}" stroke="{hex_colour(ROD)}"'
                   ' stroke-width="0.45"/>')
        for k in range(count):
            x = 3.3 + 2.1 * k
            out.append(f'<ellipse cx="{x:g}" cy="{y:g}" rx="1.05" ry="1.35" fill="{hex_colour(colour)}"/>')
            out.append(f'<ellipse cx="{x - 0.3:g}" cy="{y - 0.65:g}" rx="0.35" ry="0.35"'
                       f' fill="{hex_colour(lighter(colour, 0.45))}"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


# shapor's card: ground, edge, and each shape's colour.
CARD, CARD_EDGE = (232, 242, 255), (52, 96, 168)
BALL, STAR, TRIANGLE, SQUARE = (214, 24, 24), (255, 190, 20), (40, 150, 70), (60, 90, 200)


def star_points(cx, cy, outer, inner):
    return [(cx + (outer if k % 2 == 0 else inner) * np.sin(k * np.pi / 5),
             cy - (outer if k % 2 == 0 else inner) * np.cos(k * np.pi / 5)) for k in range(10)]


def shape_parts():
    """shapor's card on the 16 x 16 grid, as (kind, coordinates, colour) parts."""
    return [
        ("rect", (0.5, 0.5, 15.5, 15.5), CARD),
        ("ball", (4.4, 4.4, 3.1), BALL),
        ("poly", star_points(11.6, 4.7, 3.4, 1.4), STAR),
        ("poly", [(4.4, 8.6), (7.7, 14.4), (1.1, 14.4)], TRIANGLE),
        ("rect", (9.0, 9.0, 14.4, 14.4), SQUARE),
    ]


def shapes(size):
    n = size * art.S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    u = n / 16
    for kind, c, colour in shape_parts():
        if kind == "rect" and colour == CARD:
            d.rounded_rectangle([c[0] * u, c[1] * u, c[2] * u, c[3] * u], radius=2 * u, fill=CARD,
                                outline=CARD_EDGE, width=round(0.5 * u))
        elif kind == "rect":
            d.rectangle([c[0] * u, c[1] * u, c[2] * u, c[3] * u], fill=colour)
        elif kind == "ball":
            x, y, r = c
            d.ellipse([(x - r) * u, (y - r) * u, (x + r) * u, (y + r) * u], fill=colour)
            d.ellipse([(x - 0.55 * r) * u, (y - 0.6 * r) * u, (x - 0.05 * r) * u, (y - 0.1 * r) * u],
                      fill=lighter(colour, 0.5))
        else:
            d.polygon([(x * u, y * u) for x, y in c], fill=colour)
    rgb, alpha = art.shrink(img)
    return art.rgba(rgb, alpha)


def shapes_svg():
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 16 16">']
    for kind, c, colour in shape_parts():
        fill = hex_colour(colour)
        if kind == "rect" and colour == CARD:
            out.append(f'<rect x="{c[0]:g}" y="{c[1]:g}" width="{c[2] - c[0]:g}" height="{c[3] - c[1]:g}" rx="2"'
                       f' fill="{fill}" stroke="{hex_colour(CARD_EDGE)}" stroke-width="0.5"/>')
        elif kind == "rect":
            out.append(f'<rect x="{c[0]:g}" y="{c[1]:g}" width="{c[2] - c[0]:g}" height="{c[3] - c[1]:g}"'
                       f' fill="{fill}"/>')
        elif kind == "ball":
            x, y, r = c
            out.append(f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}" fill="{fill}"/>')
            out.append(f'<circle cx="{x - 0.3 * r:g}" cy="{y - 0.35 * r:g}" r="{0.25 * r:g}"'
                       f' fill="{hex_colour(lighter(colour, 0.5))}"/>')
        else:
            points = " ".join(f"{x:.3f},{y:.3f}" for x, y in c)
            out.append(f'<polygon points="{points}" fill="{fill}"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def menu_icons():
    folder = art.ASSETS / "icons"
    folder.mkdir(exist_ok=True)
    for size in MENU_SIZES:
        abacus(size).save(folder / f"{size}.png", optimize=True)
    (folder / "korvanda.svg").write_text(svg())
    folder = folder / "shapor"
    folder.mkdir(exist_ok=True)
    for size in MENU_SIZES:
        shapes(size).save(folder / f"{size}.png", optimize=True)
    (folder / "shapor.svg").write_text(shapes_svg())


def window_icon(out, draw):
    """"working.ico" of `draw` at the window's sizes, packed by icotool."""
    out.parent.mkdir(exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        files = []
        for size in SIZES:
            path = pathlib.Path(tmp) / f"{size}.png"
            draw(size).save(path)
            files.append(f"--raw={path}" if size >= 256 else str(path))
        subprocess.run(["icotool", "-c", "-o", str(out), *files], check=True)


def main():
    window_icon(art.BUILTIN / "working.ico", abacus)
    window_icon(art.BUILTIN / "shapor" / "working.ico", shapes)
    menu_icons()


if __name__ == "__main__":
    main()
