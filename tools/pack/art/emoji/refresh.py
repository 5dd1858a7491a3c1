#!/usr/bin/env python3
"""Extracts the emoji of names.txt as SVG files from the npm package
@iconify-json/fluent-emoji-flat (its icons.json), which holds the set as SVG bodies.

    npm pack @iconify-json/fluent-emoji-flat@1.2.6 && tar xzf iconify-json-fluent-emoji-flat-1.2.6.tgz
    python3 tools/pack/art/emoji/refresh.py package/icons.json

Run once when names.txt changes; the SVGs are kept in the repository so that the pack builds
offline.
"""
import json
import pathlib
import sys

here = pathlib.Path(__file__).resolve().parent
icons_file = pathlib.Path(sys.argv[1])
data = json.loads(icons_file.read_text())
icons, aliases = data["icons"], data.get("aliases", {})
names = [line.strip() for line in (here / "names.txt").read_text().splitlines()
         if line.strip() and not line.startswith("#")]
for old in here.glob("*.svg"):
    old.unlink()
for name in names:
    key = aliases[name]["parent"] if name not in icons and name in aliases else name
    icon = icons[key]
    width = icon.get("width", data.get("width", 16))
    height = icon.get("height", data.get("height", 16))
    left, top = icon.get("left", 0), icon.get("top", 0)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           f'viewBox="{left} {top} {width} {height}" width="{width}" height="{height}">'
           f'{icon["body"]}</svg>\n')
    (here / f"{name}.svg").write_text(svg)
print(f"{len(names)} emoji written to {here}")
