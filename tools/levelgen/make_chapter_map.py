#!/usr/bin/env python3
"""Writes the chapter map assets/maps/xuanguan.tmx from the journey table below.

    python3 tools/levelgen/make_chapter_map.py   # from the repository root

The map is 15 x 50 tiles of 32 points. Its one tile layer "ground" shows the landscape the
asset generator paints (tools/assetgen/ArtMapSelect.cpp) from this very file: the generator
reads the "lv" marks, lays the road through them and cuts the picture into one tile per cell,
so the layer simply counts the cells 1 to 750. Object groups:

- "lv": the sixteen level marks, in level order (64 x 64 rectangles centred on the mark);
- "line": one rectangle per stretch of road between two marks, holding that stretch (its road
  picture is drawn to fill it);
- "actor": "yun" (the volcano's smoke, over the crater) and "boluo" (the pineapple).

The road through the marks is a Catmull-Rom curve, one cubic stretch per pair of neighbours;
the generator draws it the same way, and refuses a "line" rectangle that would cut its stretch.
The map opens in Tiled; move a mark there and run the script again to refit the road's
rectangles (or carry the move into JOURNEY below, which the next run writes over the file with).
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from datagen.make_tables import write  # noqa: E402

COLUMNS, ROWS, TILE = 15, 50, 32
MAP_W, MAP_H = COLUMNS * TILE, ROWS * TILE
MARK = 64
ROAD_HALF_WIDTH = 12   # the widest stroke of a road picture, halved
ROAD_MARGIN = 3

# Level mark centres in Tiled's points (x right, y down). The journey starts at the top of the
# map, where the map select first shows it, and winds down through four lands: the meadow
# (levels 1-4), the orchard (5-8), the desert (9-12) and the ember fields at the volcano (13-16).
JOURNEY = [
    (112, 176), (250, 236), (386, 312), (262, 408),
    (104, 492), (160, 606), (306, 650), (394, 758),
    (262, 860), (108, 930), (172, 1050), (330, 1098),
    (388, 1212), (246, 1292), (100, 1382), (214, 1486),
]
SMOKE = (330, 1370, 80, 100)    # x, y (top-left), width, height: above the crater
PINEAPPLE = (398, 548, 60, 80)  # in the orchard, beside the road


def stretch(k):
    """The cubic Bezier (p0, c1, c2, p1) of the road from mark k to mark k + 1."""
    p = JOURNEY
    before, start, end = p[max(k - 1, 0)], p[k], p[k + 1]
    after = p[min(k + 2, len(p) - 1)]
    c1 = (start[0] + (end[0] - before[0]) / 6, start[1] + (end[1] - before[1]) / 6)
    c2 = (end[0] - (after[0] - start[0]) / 6, end[1] - (after[1] - start[1]) / 6)
    return start, c1, c2, end


def stretch_rect(k):
    """A whole-point rectangle holding stretch k with its stroke (the control points bound it)."""
    points = stretch(k)
    pad = ROAD_HALF_WIDTH + ROAD_MARGIN
    left = int(min(x for x, _ in points) - pad)
    top = int(min(y for _, y in points) - pad)
    right = int(max(x for x, _ in points) + pad + 1)
    bottom = int(max(y for _, y in points) + pad + 1)
    return left, top, right - left, bottom - top


def object_line(object_id, name, rect):
    x, y, w, h = rect
    return f'  <object id="{object_id}" name="{name}" x="{x}" y="{y}" width="{w}" height="{h}"/>'


def tmx():
    cells = [str(i + 1) for i in range(COLUMNS * ROWS)]
    rows = [",".join(cells[r * COLUMNS:(r + 1) * COLUMNS]) for r in range(ROWS)]
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
        f'width="{COLUMNS}" height="{ROWS}" tilewidth="{TILE}" tileheight="{TILE}" infinite="0" '
        f'nextlayerid="5" nextobjectid="{2 * len(JOURNEY) + 2}">',
        # Each tile is framed by a copy of its own edge pixels: margin 1, spacing 2.
        f' <tileset firstgid="1" name="xuanguan" tilewidth="{TILE}" tileheight="{TILE}" spacing="2" margin="1" '
        f'tilecount="{COLUMNS * ROWS}" columns="{COLUMNS}">',
        f'  <image source="xuanguan_tiles.png" width="{COLUMNS * (TILE + 2)}" height="{ROWS * (TILE + 2)}"/>',
        ' </tileset>',
        f' <layer id="1" name="ground" width="{COLUMNS}" height="{ROWS}">',
        '  <data encoding="csv">',
        ",\n".join(rows),
        '</data>',
        ' </layer>',
        ' <objectgroup id="2" name="line">',
    ]
    next_id = 1
    for k in range(len(JOURNEY) - 1):
        lines.append(object_line(next_id, f"road{k + 1}", stretch_rect(k)))
        next_id += 1
    lines.append(' </objectgroup>')
    lines.append(' <objectgroup id="3" name="lv">')
    for i, (x, y) in enumerate(JOURNEY):
        lines.append(object_line(next_id, f"lv{i + 1}", (x - MARK // 2, y - MARK // 2, MARK, MARK)))
        next_id += 1
    lines.append(' </objectgroup>')
    lines.append(' <objectgroup id="4" name="actor">')
    lines.append(object_line(next_id, "yun", SMOKE))
    lines.append(object_line(next_id + 1, "boluo", PINEAPPLE))
    lines.append(' </objectgroup>')
    lines.append('</map>')
    return "\n".join(lines) + "\n"


def check():
    for i, (x, y) in enumerate(JOURNEY):
        if not (MARK // 2 <= x <= MAP_W - MARK // 2 and MARK // 2 <= y <= MAP_H - MARK // 2):
            sys.exit(f"make_chapter_map: level {i + 1} at ({x}, {y}) leaves the map")
    for k in range(len(JOURNEY) - 1):
        x, y, w, h = stretch_rect(k)
        if x < 0 or y < 0 or x + w > MAP_W or y + h > MAP_H:
            sys.exit(f"make_chapter_map: the road from level {k + 1} to {k + 2} leaves the map")


def main():
    if len(JOURNEY) != 16:
        sys.exit("make_chapter_map: the chapter has sixteen levels")
    check()
    write("maps/xuanguan.tmx", tmx())


if __name__ == "__main__":
    main()
