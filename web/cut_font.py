#!/usr/bin/python3
"""Cuts a face down to the characters the pages show and names the result
anew: the face's licence reserves its name for the face as its makers
release it, so a cut-down face carries a name of its own. Its copyright and
licence records stay.

    cut_font.py <font.ttf> <unicodes> <new family> <out.ttf>
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The records that name the face (family, unique id, full name, PostScript
# name and their typographic forms); the copyright (0), style (2), version
# (5) and licence (13, 14) stay as they are.
NAMING_RECORDS = {1, 3, 4, 6, 16, 17}


def main():
    source, unicodes, family, out = sys.argv[1:]
    font = TTFont(source)
    options = subset.Options()
    options.layout_features = []
    options.glyph_names = False
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    options.drop_tables += ["FFTM"]  # the font editor's time stamps
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=subset.parse_unicodes(unicodes))
    cutter.subset(font)

    name = font["name"]
    old_family = name.getDebugName(1)
    old_postscript = old_family.replace(" ", "")
    for record in name.names:
        if record.nameID in NAMING_RECORDS:
            text = record.toUnicode().replace(old_family, family)
            record.string = text.replace(old_postscript, family.replace(" ", ""))
    font.save(out)


if __name__ == "__main__":
    main()
