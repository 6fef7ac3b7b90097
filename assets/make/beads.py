#!/usr/bin/python3
"""The abacus beads of the bead trainer: 35 x 10 pixels, the size of its
20 x 6 dialog-unit bead controls in the window font."""

import numpy as np

import art
import shade

W, H = 35, 10
# (body colour, light band around the middle). The red is a light one with a
# band, so that black and red stay apart in lightness and in their mark for
# children who see red and green alike (protan, deutan) or blue and yellow
# alike (tritan): the first number's beads from the second's in a sum.
BEADS = {
    "beadblack.bmp": ((48, 48, 56), False),
    "beadred.bmp": ((255, 120, 100), True),
    # Shown over the red background of a negative result: yellow stands out.
    "beadNeg.bmp": ((255, 200, 20), False),
}
BAND = np.array([255, 236, 226])


def bead(base, band):
    x, y = art.grid(W, H)
    # An abacus bead seen from the side: a plump superellipse with a dark rim.
    u, v = (x - W / 2) / 16.4, (y - H / 2) / 3.95
    r2 = np.abs(u) ** 2.4 + np.abs(v) ** 2.4
    rgb = shade.lit(base, *shade.ellipsoid(u, v, flat=0.45), shine=0.6)
    rim = np.clip((r2 - 0.72) / 0.2, 0, 1)[..., None]
    rgb = rgb * (1 - 0.45 * rim)
    if band:
        # A pale ring around the bead's waist, its edges soft.
        ring = np.clip(1 - (np.abs(u) - 0.5) ** 2 / 0.004, 0, 1)[..., None] * (r2 <= 0.8)[..., None]
        rgb = rgb * (1 - 0.7 * ring) + BAND * 0.7 * ring
    return art.rgba(rgb, (r2 <= 1).astype(float))


def main():
    for name, (base, band) in BEADS.items():
        art.save(name, bead(base, band))


if __name__ == "__main__":
    main()
