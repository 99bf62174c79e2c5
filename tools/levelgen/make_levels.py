#!/usr/bin/env python3
"""Writes the sixteen level maps of chapter 1, the gold map and the level wave scripts from the
design tables below.

    python3 tools/levelgen/make_levels.py            # from the repository root
    python3 tools/levelgen/make_levels.py --summary  # also print what each level holds

The output is committed under assets/ (maps/scheme1/, wave/scheme1/); change a table, run the
script, commit both. The maps open in Tiled; a hand edit there is fine, but the next run of this
script writes over it, so carry lasting changes back into the tables.

Everything is laid out on the 15 x 25 grid of 32-point tiles as Tiled counts it: (column, row),
column 0 at the left, row 0 at the top; row -1 is just above the visible top.
"""
import os
import sys
from xml.sax.saxutils import quoteattr

sys.dont_write_bytecode = True  # keep tools/datagen free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from datagen.make_tables import write  # noqa: E402  (writes under assets/, as the tables do)

COLUMNS, ROWS, TILE = 15, 25, 32
MAP_W, MAP_H = COLUMNS * TILE, ROWS * TILE

# ---------------------------------------------------------------------------------------------
# Fixed places of every level: the Vorn stands where every road ends, the slingshot below it.
# ---------------------------------------------------------------------------------------------
VORN = (7, 18)
VORN_SIZE = (96, 120)
HEART = (10, 20)          # the Vorn's life, beside it
HEART_SIZE = (60, 50)
SLINGSHOT = (7, 22)
SLINGSHOT_SIZE = (64, 64)
STAR_SIZE = (44, 44)
# The star stands in the top row, where a road comes in; between the boosters at the top left and
# the wave plate at the top right, so that no button hides it.
STAR_COLUMNS = range(3, 8)
ARROW_SIZE = (44, 52)
DOOR_SIZE = (64, 64)      # an enemy whose centre comes within 53 points of the centre goes in
DOOR_REACH = 53
WIRE_SIZE = (100, 50)
CRYSTAL_SIZE = (60, 76)
BLACK_HOLE_ROWS = range(1, 20)   # rows where a black hole may be dropped and steered

# Arrow "Direction": the way enemies walk past it.
DOWN, UP, RIGHT, LEFT = 1, 2, 3, 4

# Picture sizes of the props (the map object's rectangle is the picture, centred on its place).
PROP_SIZES = {
    "qiangti": (128, 136), "yunxiao": (64, 40), "yunda": (96, 58), "liwu": (56, 58),
    "tianping": (64, 64), "tangguo": (56, 34), "beizi": (40, 48), "feiji": (88, 48),
    "huojian": (40, 84), "paizi": (60, 66), "shoubing": (64, 44), "youtong": (46, 58),
    "baoxiang": (64, 52), "leiyun": (84, 70), "chengbao": (120, 120), "daocaoren": (56, 84),
    "dashu": (100, 124), "mudui": (76, 50), "qiang": (128, 136), "jinqiang": (128, 136),
    "qiang2": (28, 176), "shuichi": (100, 50), "songshu": (68, 104), "TNT": (50, 62),
    "tong": (46, 54), "xiaoshu": (58, 76), "xiaosongshu": (46, 76),
}

# Life and gold of each prop unless a level says otherwise: (hp, goldNum).
PROP_DEFAULTS = {
    "qiangti": (60, 10), "yunxiao": (10, 5), "yunda": (20, 10), "liwu": (15, 30),
    "tianping": (20, 15), "tangguo": (8, 10), "beizi": (8, 10), "feiji": (25, 25),
    "huojian": (30, 30), "paizi": (15, 10), "shoubing": (15, 15), "youtong": (20, 15),
    "baoxiang": (30, 60), "leiyun": (30, 20), "chengbao": (120, 80), "daocaoren": (20, 15),
    "dashu": (60, 20), "mudui": (25, 15), "qiang": (50, 10), "jinqiang": (80, 100),
    "qiang2": (40, 10), "shuichi": (30, 15), "songshu": (40, 15), "TNT": (10, 0),
    "tong": (20, 10), "xiaoshu": (30, 10), "xiaosongshu": (30, 10),
}
TNT_BLAST = dict(damageValue=60, rangeValue=110)

# ---------------------------------------------------------------------------------------------
# Ground tilesets, drawn by the asset generator (tools/assetgen/ArtLevelGround.cpp draws the
# same layout): 8 columns x 6 rows of 32-pixel tiles, each framed by a one-pixel copy of its own
# edge so that no neighbour bleeds in when the map is scaled.
# ---------------------------------------------------------------------------------------------
TILESET_COLUMNS, TILESET_ROWS = 8, 6
TILE_MARGIN, TILE_SPACING = 1, 2
ROAD_FIRST = 0            # 16 road tiles, index = joins: 1 up, 2 right, 4 down, 8 left
GROUND = [16, 17, 18, 19]           # plain, speckled, tufts, flowers
GROUND_WEIGHTS = [10, 5, 3, 2]
SMALL_DECOR = [20, 21, 22, 23, 31]  # rock, bush, flower patch, the theme's own thing, tuft
ENTRY_PORTAL = 24         # 3 x 3 block from here (columns 0-2 of rows 3-5)
EXIT_PORTAL = 27          # 3 x 3 block from here (columns 3-5 of rows 3-5)
BLACK_HOLE_MARK = 30
BIG_TREE = 38             # 2 x 2 block from here (columns 6-7 of rows 4-5)
UP_J, RIGHT_J, DOWN_J, LEFT_J = 1, 2, 4, 8

THEMES = ["meadow", "orchard", "desert", "ember"]

# ---------------------------------------------------------------------------------------------
# The enemies (scripts/enemy_datas.plist): an ordinary enemy's kind is its id modulo 12, and each
# further 12 is a tougher, faster tier of the same kind. Chapter 1 never lets them dash.
#   0 双鱼 shoots     1 白羊           2 金牛 dash     3 双子 fast      4 巨蟹 shell
#   5 狮子 shoots     6 处女 burrows   7 天秤 shoots   8 天蝎 shoots    9 射手 shoots
#  10 摩羯 shoots    11 水瓶 shoots   bosses 49 to 52
# ---------------------------------------------------------------------------------------------
KIND_NAMES = ["双鱼", "白羊", "金牛", "双子", "巨蟹", "狮子", "处女", "天秤", "天蝎", "射手", "摩羯", "水瓶"]
BOSS_NAMES = {49: "白羊王", 50: "金牛王", 51: "双子王", 52: "巨蟹王"}


def wave(*groups):
    """groups: (road, enemy id, count, seconds between spawns)."""
    return list(groups)


# ---------------------------------------------------------------------------------------------
# The levels. Per level:
#   theme     which ground tileset
#   roads     up to four roads, each a list of tiles the enemies walk to, in order; every step is
#             straight across or down the grid; every road ends at the Vorn. A road that walks
#             into a door's reach goes out of its linked door and on towards the same tile.
#   doors     name: (tile of the door's centre, name of the door it leads to, or None for an exit)
#   props     (name, tile, optional overrides of hp / goldNum / dropID / dropNum)
#   wires     (tile, turned) electrified fences; a turned one stands across a road that runs
#             sideways
#   crystals  tiles
#   arrows    (tile, Direction)
#   bird, gunmu, moji   map properties (None: not written)
#   waves     the wave script; its spacing sets how much enemy life comes on per second, and
#             tools/balance/balance.py shows what that does to players of each skill
#   star_road the road whose start the star marks (default: the first road that comes in clear
#             of the HUD); its enemies cannot be hit until they have walked off it
#   teaches   one line for the level list
# ---------------------------------------------------------------------------------------------
LEVELS = {
    1: dict(
        theme="meadow", teaches="pulling the slingshot; pull and hold when the second wave comes",
        roads=[[(7, -1), (7, 5), (3, 5), (3, 11), (11, 11), (11, 15), (7, 15), VORN]],
        props=[("tangguo", (12, 7)), ("beizi", (1, 12.5))],
        arrows=[((7, 3), DOWN)],
        waves=[wave((1, 1, 4, 3.5)), wave((1, 1, 3, 3.0), (1, 3, 3, 3.0))]),
    2: dict(
        theme="meadow", teaches="the dapang stone pierces a line of enemies; a wall to shoot past",
        roads=[[(4, -1), (4, 10), (10, 10), (10, 15), (7, 15), VORN]],
        props=[("liwu", (9, 5)), ("qiang", (12.5, 6.5)), ("tangguo", (1, 13))],
        arrows=[((4, 3), DOWN)],
        waves=[wave((1, 1, 4, 3.0)),
               wave((1, 3, 4, 2.6)),
               wave((1, 4, 3, 3.4), (1, 1, 2, 2.9))]),
    3: dict(
        theme="meadow", teaches="the shake tool clears a crowd; the gold-map booster on the third wave",
        roads=[[(4, -1), (4, 8), (7, 8), VORN],
               [(12, -1), (12, 13), (7, 13), VORN]],
        props=[("liwu", (5, 4)), ("beizi", (10, 5)), ("paizi", (11, 16))],
        arrows=[((4, 3), DOWN), ((12, 3), DOWN)],
        # A crowd at once: the shake lesson comes three seconds in.
        waves=[wave((1, 1, 3, 2.6), (2, 3, 3, 2.6)),
               wave((1, 2, 2, 4.3), (2, 4, 2, 4.3)),
               wave((1, 1, 2, 2.6), (2, 3, 2, 2.6)),
               wave((1, 2, 2, 3.9), (2, 4, 2, 3.9), (1, 3, 1, 3.9))]),
    4: dict(
        theme="meadow", teaches="birds: shoot the one that carries gold",
        roads=[[(7, -1), (7, 4), (2, 4), (2, 9), (12, 9), (12, 14), (7, 14), VORN]],
        props=[("feiji", (10.5, 6)), ("tianping", (4.5, 12)), ("liwu", (12.5, 6))],
        arrows=[((7, 3), DOWN), ((2, 7), DOWN)],
        waves=[wave((1, 1, 4, 2.6), (1, 0, 2, 3.0)),
               wave((1, 3, 4, 2.2), (1, 0, 3, 2.6)),
               wave((1, 4, 3, 3.0), (1, 2, 3, 2.8), (1, 0, 2, 3.0))]),
    5: dict(
        theme="orchard", teaches="ink blots: wipe them off; enemies that burrow",
        roads=[[(3, -1), (3, 7), (11, 7), (11, 12), (7, 12), VORN],
               [(12, -1), (12, 3), (13, 3), (13, 16), (7, 16), VORN]],
        props=[("daocaoren", (6, 4.5)), ("mudui", (5.5, 13.5)), ("tong", (1, 11))],
        arrows=[((3, 3), DOWN), ((12, 3), DOWN)],
        bird=5.0,
        waves=[wave((1, 1, 4, 2.4), (2, 6, 2, 3.0)),
               wave((1, 6, 3, 2.4), (2, 3, 4, 2.0)),
               wave((1, 0, 3, 2.2), (2, 4, 3, 2.2), (1, 6, 3, 2.2)),
               wave((1, 2, 4, 2.9), (2, 6, 4, 2.9))]),
    6: dict(
        theme="orchard", teaches="the tuhao stone pays gold for hits; ink comes now and then",
        roads=[[(4, -1), (4, 6), (6, 6), (6, 10), (3, 10), (3, 17), (7, 17), VORN],
               [(13, -1), (13, 12), (9, 12), (9, 18), VORN]],
        props=[("baoxiang", (10, 4)), ("xiaoshu", (11, 8)), ("songshu", (11.5, 15.5)), ("liwu", (4.5, 13.5))],
        arrows=[((4, 3), DOWN), ((13, 3), DOWN)],
        bird=5.0, moji=0.2,
        waves=[wave((1, 5, 2, 4.3), (2, 1, 4, 3.2)),
               wave((1, 3, 4, 3.1), (2, 5, 3, 3.7)),
               wave((1, 6, 3, 2.7), (2, 0, 3, 2.7), (1, 4, 3, 2.7)),
               wave((1, 5, 3, 5.2), (2, 5, 3, 5.2), (1, 2, 3, 4.6))]),
    7: dict(
        theme="orchard", teaches="doors: enemies step in at the purple ring and out of the blue one",
        roads=[[(2, -1), (2, 12), (2, 16), (7, 16), VORN],
               [(4, -1), (4, 4), (6, 4), (6, 9), (10, 9), (10, 15), (7, 15), VORN]],
        doors={"a1": ((2, 5), "b1"), "b1": ((12, 12), None)},
        props=[("dashu", (11.5, 5.3)), ("youtong", (12.5, 9.5)), ("liwu", (12, 16.5)), ("xiaosongshu", (0.7, 9))],
        arrows=[((2, 3), DOWN), ((4, 3), DOWN)],
        bird=5.0, moji=0.2,
        waves=[wave((1, 1, 4, 2.4), (2, 7, 3, 2.6)),
               wave((1, 7, 3, 2.2), (2, 3, 5, 1.9)),
               wave((1, 6, 4, 2.5), (2, 5, 3, 2.8), (1, 0, 3, 2.5)),
               wave((1, 7, 4, 2.8), (2, 4, 4, 2.8), (2, 7, 2, 2.8))]),
    8: dict(
        theme="orchard", teaches="TNT: one shot breaks everything around it; the first boss",
        roads=[[(7, -1), (7, 3), (2, 3), (2, 12), (7, 12), VORN],
               [(13, -1), (13, 8), (9, 8), (9, 15), (7, 15), VORN]],
        props=[("TNT", (4.5, 7)), ("TNT", (11, 11)), ("mudui", (5, 9.5)), ("tong", (12, 5)),
               ("chengbao", (11.5, 17))],
        arrows=[((7, 3), DOWN), ((13, 3), DOWN)],
        bird=5.0, moji=0.25,
        waves=[wave((1, 8, 3, 2.3), (2, 1, 4, 2.1)),
               wave((1, 5, 3, 3.3), (2, 3, 4, 3.0)),
               wave((1, 6, 4, 2.5), (2, 7, 4, 2.5), (1, 3, 3, 2.2)),
               wave((1, 4, 3, 2.9), (2, 0, 3, 2.9), (1, 49, 1, 4.8), (2, 8, 3, 2.6))]),
    9: dict(
        theme="desert", teaches="the heart item; a wire fence holds enemies while you shoot",
        roads=[[(2, -1), (2, 6), (5, 6), (5, 13), (7, 13), VORN],
               [(12, -1), (12, 10), (9, 10), (9, 16), (7, 16), VORN],
               [(7, -1), (7, 3), (8, 3), (8, 8), (7, 8), VORN]],
        wires=[((5, 10), False), ((12, 6), False)],
        props=[("qiang2", (3, 11)), ("tong", (10.5, 4)), ("youtong", (0.8, 10)), ("liwu", (13.5, 14))],
        arrows=[((2, 3), DOWN), ((12, 3), DOWN), ((7, 3), DOWN)],
        bird=6.0, moji=0.25,
        waves=[wave((1, 9, 3, 3.1), (2, 1, 4, 2.8)),
               wave((3, 3, 4, 2.2), (1, 9, 3, 2.8)),
               wave((2, 6, 4, 2.8), (3, 8, 4, 2.5), (1, 4, 3, 2.8)),
               wave((1, 9, 4, 4.3), (2, 5, 4, 4.3), (3, 7, 4, 3.7))]),
    10: dict(
        theme="desert", teaches="the ice crystal: tap it to trade gold for an item; rolling logs",
        roads=[[(1, -1), (1, 10), (1, 15), (7, 15), VORN],
               [(13, -1), (13, 7), (11, 7), (11, 18), VORN],
               [(7, -1), (7, 4), (9, 4), (9, 12), (7, 12), VORN]],
        doors={"c1": ((1, 6), "d1"), "d1": ((6, 10), None)},
        crystals=[(11.5, 3)],
        props=[("huojian", (4, 4.5)), ("shuichi", (3.5, 17.5)), ("TNT", (12.5, 11)), ("paizi", (13.5, 16))],
        arrows=[((1, 3), DOWN), ((13, 3), DOWN), ((7, 3), DOWN)],
        bird=6.0, gunmu=0.2, moji=0.25,
        waves=[wave((1, 10, 2, 4.0), (2, 9, 2, 4.0), (3, 3, 2, 3.6)),
               wave((1, 6, 3, 3.5), (2, 10, 2, 3.9), (3, 1, 3, 3.5)),
               wave((3, 8, 3, 3.5), (1, 5, 3, 3.7), (2, 4, 3, 3.7)),
               wave((1, 10, 3, 4.1), (2, 9, 3, 4.1), (3, 7, 3, 4.1), (1, 6, 2, 4.1))]),
    11: dict(
        theme="desert", teaches="all twelve kinds; two pairs of doors",
        roads=[[(2, -1), (2, 12), (7, 12), VORN],
               [(12, -1), (12, 13), (9, 13), (9, 17), (7, 17), VORN],
               [(5, -1), (5, 6), (9, 6), (9, 17), (7, 17), VORN]],
        doors={"e1": ((2, 5), "f1"), "f1": ((2, 9), None), "g1": ((12, 5), "h1"), "h1": ((12, 9), None)},
        wires=[((5, 4), False)],
        props=[("jinqiang", (12, 17.5)), ("TNT", (7.5, 4.5)), ("liwu", (4, 13.3)), ("baoxiang", (5, 17.5))],
        arrows=[((2, 3), DOWN), ((12, 3), DOWN), ((5, 3), DOWN)],
        bird=6.0, gunmu=0.2, moji=0.3,
        waves=[wave((1, 11, 3, 4.0), (2, 0, 2, 4.0), (3, 2, 2, 4.0)),
               wave((3, 11, 3, 4.7), (1, 5, 3, 4.7), (2, 6, 3, 4.7)),
               wave((1, 7, 2, 3.9), (2, 8, 2, 3.9), (3, 9, 2, 3.9)),
               wave((1, 10, 3, 4.8), (2, 11, 3, 4.8), (3, 4, 3, 4.8), (1, 3, 3, 4.1))]),
    12: dict(
        theme="desert", teaches="the ice and the mystery item; a boss behind walls",
        roads=[[(1, -1), (1, 9), (5, 9), (5, 16), (7, 16), VORN],
               [(13, -1), (13, 9), (9, 9), (9, 16), (7, 16), VORN],
               [(7, -1), (7, 6), VORN]],
        wires=[((7, 12), False)],
        # Walls two stones break: standing long, they hid the fireballs flying past them.
        props=[("qiang", (3.5, 6.8), {"hp": 20}), ("qiang", (10.5, 6.8), {"hp": 20}), ("TNT", (11.5, 11)),
               ("shoubing", (3, 13)), ("beizi", (11.5, 13))],
        arrows=[((1, 3), DOWN), ((13, 3), DOWN), ((7, 3), DOWN)],
        bird=6.0, gunmu=0.25, moji=0.3,
        waves=[wave((1, 9, 3, 2.9), (2, 16, 3, 2.9), (3, 1, 3, 2.5)),
               wave((3, 11, 3, 2.3), (1, 8, 3, 2.3), (2, 6, 4, 2.3)),
               wave((1, 5, 3, 2.5), (2, 28, 3, 2.5), (3, 1, 4, 2.1)),
               wave((3, 50, 1, 9.0), (1, 10, 3, 2.7), (2, 9, 3, 2.7), (1, 4, 3, 2.7))]),
    13: dict(
        theme="ember", teaches="tougher, faster enemies; gold walls and chests behind a maze of walls",
        roads=[[(2, -1), (2, 4), (12, 4), (12, 8), (2, 8), (2, 12), (12, 12), (12, 16), (7, 16), VORN],
               [(7, -1), (7, 2), (14, 2), (14, 18), VORN]],
        props=[("baoxiang", (7, 6)), ("baoxiang", (4.5, 10)), ("baoxiang", (10, 14)), ("jinqiang", (4, 18.1)),
               ("qiang2", (0.6, 11)), ("TNT", (10, 6))],
        arrows=[((2, 3), DOWN), ((10, 2), RIGHT), ((14, 9), DOWN)],
        bird=7.0, gunmu=0.25, moji=0.3,
        waves=[wave((1, 13, 4, 2.1), (2, 12, 3, 2.3)),
               wave((1, 15, 5, 2.3), (2, 16, 5, 2.3)),
               wave((1, 17, 3, 3.6), (2, 18, 3, 3.6), (1, 19, 3, 3.4)),
               wave((2, 20, 3, 2.7), (1, 21, 3, 2.7), (2, 28, 3, 2.7)),
               wave((1, 22, 4, 4.2), (2, 14, 4, 4.2), (1, 13, 4, 3.8))]),
    14: dict(
        theme="ember", teaches="four roads and a door that carries enemies across the field",
        roads=[[(1, -1), (1, 14), (7, 14), VORN],
               [(13, -1), (13, 14), (7, 14), VORN],
               [(5, -1), (5, 7), (7, 7), VORN],
               [(10, -1), (10, 3), (10, 10), (12, 10), (12, 17), (8, 17), (8, 18), VORN]],
        doors={"k1": ((10, 5), "m1"), "m1": ((3, 10), None)},
        props=[("TNT", (9, 12)), ("tianping", (3, 5.7)), ("youtong", (12, 7))],
        arrows=[((1, 3), DOWN), ((13, 3), DOWN), ((5, 3), DOWN), ((10, 3), DOWN)],
        bird=7.0, gunmu=0.3, moji=0.3,
        waves=[wave((1, 13, 1, 2.8), (2, 15, 1, 2.8), (3, 16, 1, 2.8), (4, 12, 1, 2.8)),
               wave((4, 17, 2, 4.4), (3, 18, 2, 4.4), (1, 19, 2, 4.4), (2, 21, 2, 4.0)),
               wave((1, 20, 3, 4.9), (2, 22, 3, 4.9), (3, 23, 2, 4.9), (4, 14, 2, 4.5)),
               wave((4, 21, 3, 4.6), (1, 17, 3, 4.6), (2, 18, 3, 4.2), (3, 13, 2, 4.2))]),
    15: dict(
        theme="ember", teaches="fences, TNT and a thunder cloud together; enemies from four sides",
        roads=[[(1, -1), (1, 10), (4, 10), (4, 18), VORN],
               [(13, -1), (13, 10), (10, 10), (10, 18), VORN],
               [(7, -1), (7, 4), (4, 4), (4, 18), VORN],
               [(9, -1), (9, 4), (12, 4), (12, 7), (7, 7), VORN]],
        wires=[((4, 14), False), ((10, 14), False), ((7, 11), False)],
        props=[("leiyun", (2.5, 6.3)), ("TNT", (10.5, 5.5)), ("TNT", (11.5, 12.5)), ("qiang2", (5.5, 15)),
               ("qiang2", (8.5, 15))],
        arrows=[((1, 3), DOWN), ((13, 3), DOWN), ((7, 3), DOWN), ((9, 3), DOWN)],
        bird=7.0, gunmu=0.3, moji=0.35,
        waves=[wave((1, 19, 2, 6.3), (2, 20, 2, 6.3), (3, 21, 1, 6.3), (4, 22, 1, 6.3)),
               wave((3, 23, 2, 6.3), (4, 17, 2, 6.3), (1, 18, 2, 6.3), (2, 16, 2, 6.3)),
               wave((1, 14, 2, 4.7), (2, 13, 2, 4.7), (3, 15, 2, 4.7), (4, 12, 2, 4.7)),
               wave((4, 23, 2, 6.6), (3, 22, 2, 6.6), (2, 21, 2, 6.6), (1, 20, 2, 6.6)),
               wave((1, 51, 1, 20.1), (2, 19, 2, 6.7), (3, 17, 2, 6.7), (4, 18, 2, 6.7))]),
    16: dict(
        theme="ember", teaches="the last stand: two bosses, doors, fences and TNT", star_road=4,
        roads=[[(1, -1), (1, 16), (7, 16), VORN],
               [(13, -1), (13, 16), (7, 16), VORN],
               [(7, -1), VORN],
               [(4, -1), (4, 8), (10, 8), (10, 14), (7, 14), VORN]],
        # The middle road walks all the way down: a door on it dropped enemies just above the Vorn.
        doors={"p1": ((1, 6), "q1"), "q1": ((1, 11), None), "r1": ((13, 6), "s1"), "s1": ((13, 11), None)},
        wires=[((4, 16), True), ((10, 16), True)],
        crystals=[(12, 20)],
        props=[("TNT", (4.5, 9.2)), ("TNT", (9, 11)), ("jinqiang", (4, 12.3)), ("qiang2", (11.5, 14)),
               ("baoxiang", (10, 4.5))],
        arrows=[((1, 3), DOWN), ((13, 3), DOWN), ((4, 3), DOWN), ((7, 3), DOWN)],
        bird=8.0, gunmu=0.3, moji=0.35,
        waves=[wave((1, 21, 1, 7.9), (2, 22, 1, 7.9), (3, 23, 1, 7.9), (4, 20, 1, 7.9)),
               wave((4, 26, 1, 7.0), (3, 31, 1, 7.0), (1, 32, 1, 7.0), (2, 33, 1, 7.0)),
               wave((1, 29, 2, 8.0), (2, 30, 2, 8.0), (3, 31, 1, 8.0), (4, 24, 1, 8.0)),
               wave((3, 52, 1, 30.6), (1, 17, 2, 7.6), (2, 18, 1, 7.6), (4, 19, 1, 7.6)),
               wave((3, 51, 1, 29.6), (1, 33, 3, 8.9), (2, 35, 3, 8.9), (4, 34, 2, 8.9))]),
}

# The gold map: a run against the clock with no enemies and no Vorn to defend, only treasure to
# break and birds flying through.
GOLD_MAP = dict(
    theme="orchard", totaltime=60, bird=3.0, roads=[],
    props=[("baoxiang", (3.5, 1.5)), ("baoxiang", (12, 3)), ("jinqiang", (7, 9.5)), ("liwu", (5, 4)),
           ("liwu", (10, 5)), ("liwu", (1, 9)), ("liwu", (13.5, 9)), ("baoxiang", (6, 14.5)),
           ("tangguo", (9, 14.5)), ("beizi", (13, 15)), ("tianping", (1.5, 17))],
)
GOLD_PROP_BONUS = 3   # gold map props pay this many times their usual gold


# ---------------------------------------------------------------------------------------------
# Geometry: tiles, points, roads.
# ---------------------------------------------------------------------------------------------

def centre(tile):
    """Tile (column, row) to the editor's point of its centre (y down)."""
    return (tile[0] * TILE + TILE / 2, tile[1] * TILE + TILE / 2)


def distance(a, b):
    return ((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2) ** 0.5


def straight_cells(a, b):
    """The tiles from a to b inclusive along one row or column."""
    if a[0] != b[0] and a[1] != b[1]:
        raise SystemExit(f"road step {a} -> {b} is not straight along the grid")
    dc = (b[0] > a[0]) - (b[0] < a[0])
    dr = (b[1] > a[1]) - (b[1] < a[1])
    cells = [a]
    while cells[-1] != b:
        cells.append((cells[-1][0] + dc, cells[-1][1] + dr))
    return cells


def walked_legs(road, doors):
    """The straight legs an enemy walks along a road, as the game moves it: towards each tile
    in turn, and when it comes within reach of a door that leads somewhere, out of the linked
    door and on towards the same tile. Each leg: (first tile, last tile, door entered or None)."""
    legs = []
    here = road[0]
    for target in road[1:]:
        start = here
        entered = None
        for cell in straight_cells(start, target)[1:]:
            door = next((name for name, (tile, leads) in doors.items()
                         if leads and distance(centre(cell), centre(tile)) <= DOOR_REACH), None)
            if door:
                entered = door
                legs.append((start, doors[door][0], door))
                start = doors[doors[door][1]][0]
                break
        if entered:
            straight_cells(start, target)  # the way out must run straight too
            for cell in straight_cells(start, target)[1:]:
                if any(leads and distance(centre(cell), centre(tile)) <= DOOR_REACH
                       for tile, leads in doors.values()):
                    raise SystemExit(f"the way out of door {entered} towards {target} runs into another door")
        legs.append((start, target, None))
        here = target
    return legs


# ---------------------------------------------------------------------------------------------
# The ground: road tiles joined where the roads walk, portals, decoration.
# ---------------------------------------------------------------------------------------------

def noise(*values):
    h = 2166136261
    for v in values:
        h = ((h ^ (v & 0xffffffff)) * 16777619) & 0xffffffff
    h ^= h >> 13
    h = (h * 0x5bd1e995) & 0xffffffff
    return h ^ (h >> 15)


def on_map(tile):
    return 0 <= tile[0] < COLUMNS and 0 <= tile[1] < ROWS


def join_bit(a, b):
    return {(0, -1): UP_J, (1, 0): RIGHT_J, (0, 1): DOWN_J, (-1, 0): LEFT_J}[(b[0] - a[0], b[1] - a[1])]


def road_joins(level):
    """Tile -> join bits of every tile an enemy walks over."""
    joins = {}
    for road in level["roads"]:
        for first, last, _ in walked_legs(road, level.get("doors", {})):
            cells = straight_cells(first, last)
            for a, b in zip(cells, cells[1:]):
                joins[a] = joins.get(a, 0) | join_bit(a, b)
                joins[b] = joins.get(b, 0) | join_bit(b, a)
            joins.setdefault(cells[0], 0)
    return {tile: bits for tile, bits in joins.items() if on_map(tile)}


def tiles_under(point, size):
    """Tiles a rectangle of `size` points centred on the editor point covers."""
    left, top = point[0] - size[0] / 2, point[1] - size[1] / 2
    return {(c, r) for c in range(int(left // TILE), int((left + size[0] - 1) // TILE) + 1)
            for r in range(int(top // TILE), int((top + size[1] - 1) // TILE) + 1)}


def point_of(tile):
    """A tile given with fractions (a prop between tiles) to the editor point of its centre."""
    return (tile[0] * TILE + TILE / 2, tile[1] * TILE + TILE / 2)


def kept_clear(level, joins):
    """Tiles that get no decoration: roads and their sides, the things standing on the map."""
    clear = set()
    for tile in joins:
        clear |= {(tile[0] + dc, tile[1] + dr) for dc in (-1, 0, 1) for dr in (-1, 0, 1)}
    for tile, _ in level.get("doors", {}).values():
        clear |= {(tile[0] + dc, tile[1] + dr) for dc in (-2, -1, 0, 1, 2) for dr in (-2, -1, 0, 1, 2)}
    for name, tile, *_ in level["props"]:
        clear |= tiles_under(point_of(tile), PROP_SIZES[name])
    for tile, size in ((VORN, VORN_SIZE), (HEART, HEART_SIZE), (SLINGSHOT, (160, 160))):
        if level["roads"] or tile == SLINGSHOT:
            clear |= tiles_under(centre(tile), size)
    for tile, _ in level.get("wires", []):
        clear |= tiles_under(point_of(tile), WIRE_SIZE)
    for tile in level.get("crystals", []):
        clear |= tiles_under(point_of(tile), CRYSTAL_SIZE)
    return clear


def pick_ground(seed, tile):
    n = noise(seed, tile[0], tile[1]) % sum(GROUND_WEIGHTS)
    for gid, weight in zip(GROUND, GROUND_WEIGHTS):
        if n < weight:
            return gid
        n -= weight
    return GROUND[0]


def tile_layers(level, seed):
    """The two drawn layers, ground and decor, as rows of tileset indices (-1: empty)."""
    joins = road_joins(level)
    ground = [[ROAD_FIRST + joins[(c, r)] if (c, r) in joins else pick_ground(seed, (c, r))
               for c in range(COLUMNS)] for r in range(ROWS)]
    decor = [[-1] * COLUMNS for _ in range(ROWS)]
    for tile, leads in level.get("doors", {}).values():
        first = ENTRY_PORTAL if leads else EXIT_PORTAL
        for dr in range(3):
            for dc in range(3):
                cell = (tile[0] - 1 + dc, tile[1] - 1 + dr)
                if on_map(cell):
                    decor[cell[1]][cell[0]] = first + dr * TILESET_COLUMNS + dc
    clear = kept_clear(level, joins)
    # Big trees first where a 2 x 2 block is free, then the small things.
    for r in range(ROWS - 1):
        for c in range(COLUMNS - 1):
            block = {(c, r), (c + 1, r), (c, r + 1), (c + 1, r + 1)}
            if block & clear or noise(seed, c, r, 7) % 100 >= 9:
                continue
            for dc, dr in ((0, 0), (1, 0), (0, 1), (1, 1)):
                decor[r + dr][c + dc] = BIG_TREE + dr * TILESET_COLUMNS + dc
            clear |= {(c + dc, r + dr) for dc in (-1, 0, 1, 2) for dr in (-1, 0, 1, 2)}
    for r in range(ROWS):
        for c in range(COLUMNS):
            if (c, r) not in clear and noise(seed, c, r, 3) % 100 < 14:
                decor[r][c] = SMALL_DECOR[noise(seed, c, r, 5) % len(SMALL_DECOR)]
    return ground, decor


def black_hole_layer():
    return [[BLACK_HOLE_MARK if r in BLACK_HOLE_ROWS else -1 for _ in range(COLUMNS)] for r in range(ROWS)]


# ---------------------------------------------------------------------------------------------
# Writing the TMX file.
# ---------------------------------------------------------------------------------------------

def fmt(number):
    return str(int(number)) if float(number).is_integer() else f"{number:g}"


class MapWriter:
    def __init__(self):
        self.objects = []
        self.next_id = 1

    def obj(self, name, point, size, properties=()):
        """An object whose rectangle of `size` is centred on the editor point."""
        x, y = point[0] - size[0] / 2, point[1] - size[1] / 2
        lines = [f'  <object id="{self.next_id}" name={quoteattr(name)} x="{fmt(x)}" y="{fmt(y)}" '
                 f'width="{fmt(size[0])}" height="{fmt(size[1])}"']
        self.next_id += 1
        if not properties:
            return lines[0] + "/>"
        lines[0] += ">"
        lines.append("   <properties>")
        for key, kind, value in properties:
            lines.append(f'    <property name={quoteattr(key)} type="{kind}" value={quoteattr(str(value))}/>')
        lines.append("   </properties>")
        lines.append("  </object>")
        return "\n".join(lines)


def csv(rows):
    return ",\n".join(",".join(str(v + 1) if v >= 0 else "0" for v in row) for row in rows)


def prop_properties(name, overrides):
    hp, gold = PROP_DEFAULTS[name]
    values = dict(goldNum=gold, dropID=0, dropNum=0, hp=hp)
    if name == "TNT":
        values.update(TNT_BLAST)
    values.update(overrides)
    return [(key, "int", value) for key, value in values.items()]


def map_properties(level):
    props = []
    if level.get("bird") is not None:
        props.append(("bird", "float", level["bird"]))
    if level.get("gunmu") is not None:
        props.append(("gunmu", "float", level["gunmu"]))
    if level.get("totaltime") is not None:
        props.append(("maptype", "string", "gold"))
        props.append(("totaltime", "int", level["totaltime"]))
    if level.get("moji") is not None:
        props.append(("moji", "float", level["moji"]))
    return props


def tmx(level, seed):
    w = MapWriter()
    theme = level["theme"]
    ground, decor = tile_layers(level, seed)
    groups = {}
    groups["door"] = [w.obj(name, centre(tile), DOOR_SIZE, [("next", "string", leads or "null")])
                      for name, (tile, leads) in level.get("doors", {}).items()]
    groups["waypoint"] = [w.obj(f"point{number}", centre(tile), (TILE, TILE))
                          for number, road in enumerate(level["roads"], 1) for tile in road]
    groups["player"] = [w.obj("role", centre(SLINGSHOT), SLINGSHOT_SIZE)]
    actor = []
    if level["roads"]:
        actor += [w.obj("vorn", centre(VORN), VORN_SIZE), w.obj("xueliang", centre(HEART), HEART_SIZE)]
        # One star where a road comes in: an enemy can be hit once it has walked off it.
        actor.append(w.obj("xingxing", centre((star_column(level), 0)), STAR_SIZE))
    actor += [w.obj("jiantou", centre(tile), ARROW_SIZE, [("Direction", "int", direction)])
              for tile, direction in level.get("arrows", [])]
    groups["actor"] = actor
    gear = [w.obj("ware", point_of(tile), WIRE_SIZE, [("rotation", "bool", "true" if turned else "false")])
            for tile, turned in level.get("wires", [])]
    gear += [w.obj("shuijing", point_of(tile), CRYSTAL_SIZE) for tile in level.get("crystals", [])]
    groups["gear"] = gear
    groups["collactor"] = [w.obj(name, point_of(tile), PROP_SIZES[name],
                                 prop_properties(name, rest[0] if rest else {}))
                           for name, tile, *rest in level["props"]]

    width = TILESET_COLUMNS * (TILE + TILE_SPACING) - TILE_SPACING + 2 * TILE_MARGIN
    height = TILESET_ROWS * (TILE + TILE_SPACING) - TILE_SPACING + 2 * TILE_MARGIN
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
           f'width="{COLUMNS}" height="{ROWS}" tilewidth="{TILE}" tileheight="{TILE}" infinite="0" '
           f'nextlayerid="10" nextobjectid="{w.next_id}">']
    properties = map_properties(level)
    if properties:
        out.append(" <properties>")
        out += [f'  <property name="{key}" type="{kind}" value={quoteattr(fmt(value) if kind != "string" else value)}/>'
                for key, kind, value in properties]
        out.append(" </properties>")
    out.append(f' <tileset firstgid="1" name="level_{theme}" tilewidth="{TILE}" tileheight="{TILE}" '
               f'spacing="{TILE_SPACING}" margin="{TILE_MARGIN}" tilecount="{TILESET_COLUMNS * TILESET_ROWS}" '
               f'columns="{TILESET_COLUMNS}">')
    out.append(f'  <image source="level_{theme}.png" width="{width}" height="{height}"/>')
    out.append(" </tileset>")
    for layer_id, (name, rows, visible) in enumerate(
            [("ground", ground, True), ("decor", decor, True), ("mapm", black_hole_layer(), False)], 1):
        hidden = "" if visible else ' visible="0"'
        out.append(f' <layer id="{layer_id}" name="{name}" width="{COLUMNS}" height="{ROWS}"{hidden}>')
        out.append('  <data encoding="csv">')
        out.append(csv(rows))
        out.append("</data>")
        out.append(" </layer>")
    for group_id, name in enumerate(["door", "waypoint", "player", "actor", "gear", "collactor"], 4):
        out.append(f' <objectgroup id="{group_id}" name="{name}">')
        out += groups[name]
        out.append(" </objectgroup>")
    out.append("</map>")
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------------------------
# Writing the wave script.
# ---------------------------------------------------------------------------------------------

def wave_plist(waves):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<array>"]
    for groups in waves:
        lines.append("\t<array>")
        for road, enemy_id, count, gap in interleaved(groups):
            lines += ["\t\t<dict>",
                      "\t\t\t<key>point</key>", f"\t\t\t<integer>{road}</integer>",
                      "\t\t\t<key>id</key>", f"\t\t\t<integer>{enemy_id}</integer>",
                      "\t\t\t<key>speed</key>", f"\t\t\t<real>{gap:.1f}</real>",
                      "\t\t</dict>"]
        lines.append("\t</array>")
    lines += ["</array>", "</plist>", ""]
    return "\n".join(lines)


def interleaved(groups):
    """The spawn entries of one wave: the groups take turns, one enemy each, so that several
    roads fill at the same time."""
    left = [list(group) for group in groups]
    while any(group[2] > 0 for group in left):
        for group in left:
            if group[2] > 0:
                group[2] -= 1
                yield group[0], group[1], 1, group[3]


# ---------------------------------------------------------------------------------------------
# Checks of the design itself, before anything is written.
# ---------------------------------------------------------------------------------------------

def check(number, level):
    roads = level["roads"]
    if len(roads) > 4 or (not roads and "totaltime" not in level):
        raise SystemExit(f"level {number}: a level has one to four roads")
    for index, road in enumerate(roads, 1):
        if len(road) < 2:
            raise SystemExit(f"level {number}: road {index} needs two waypoints at least")
        walked_legs(road, level.get("doors", {}))
        if road[-1] != VORN:
            raise SystemExit(f"level {number}: road {index} ends at {road[-1]}, not at the Vorn {VORN}")
    if roads and star_column(level) is None:
        raise SystemExit(f"level {number}: no road comes in at columns {STAR_COLUMNS.start}-{STAR_COLUMNS.stop - 1}, "
                         "clear of the HUD, for the star")
    doors = level.get("doors", {})
    check_places(number, level)
    for name, (_, leads) in doors.items():
        if leads and leads not in doors:
            raise SystemExit(f"level {number}: door {name} leads to unknown door {leads}")
    for groups in level.get("waves", []):
        for road, enemy_id, count, gap in groups:
            if not 1 <= road <= len(roads):
                raise SystemExit(f"level {number}: a wave sends enemy {enemy_id} down road {road}, which it lacks")


def star_column(level):
    """The column of the level's star road, or of the first road in the level's order that comes
    in clear of the HUD."""
    roads = level["roads"]
    if "star_road" in level:
        roads = [roads[level["star_road"] - 1]]
    return next((road[0][0] for road in roads if road[0][0] in STAR_COLUMNS), None)


def centres_inside(point, size):
    """Tiles whose centre lies inside the rectangle of `size` centred on the editor point."""
    return {tile for tile in tiles_under(point, size)
            if abs(centre(tile)[0] - point[0]) < size[0] / 2 and abs(centre(tile)[1] - point[1]) < size[1] / 2}


def check_places(number, level):
    """Props stand beside the roads, wires across them, and nothing covers a door, the Vorn, its
    heart or the slingshot, so that a player can see where the enemies walk."""
    joins = road_joins(level)
    taken = set()
    for tile, _ in level.get("doors", {}).values():
        taken |= {(tile[0] + dc, tile[1] + dr) for dc in (-1, 0, 1) for dr in (-1, 0, 1)}
    for tile, size in ((VORN, VORN_SIZE), (HEART, HEART_SIZE), (SLINGSHOT, SLINGSHOT_SIZE)):
        taken |= centres_inside(centre(tile), size)
    things = [(name, tile, PROP_SIZES[name]) for name, tile, *_ in level["props"]]
    things += [("shuijing", tile, CRYSTAL_SIZE) for tile in level.get("crystals", [])]
    for name, tile, size in things:
        covered = centres_inside(point_of(tile), size)
        if covered & (set(joins) | taken):
            raise SystemExit(f"level {number}: {name} at {tile} covers {sorted(covered & (set(joins) | taken))}")
    wired = {tile for tile, _ in level.get("wires", [])}
    for tile, _ in level.get("arrows", []):
        if tile not in joins or tile in taken or tile in wired:
            raise SystemExit(f"level {number}: the arrow at {tile} is not on an open stretch of road")
    for tile, _ in level.get("wires", []):
        if tile not in joins:
            raise SystemExit(f"level {number}: the wire at {tile} stands on no road")


def summary(number, level):
    waves = level.get("waves", [])
    ids = sorted({entry[1] for groups in waves for entry in groups})
    kinds = sorted({i % 12 for i in ids if i not in BOSS_NAMES})
    count = sum(entry[2] for groups in waves for entry in groups)
    props = [p[0] for p in level["props"]] + ["ware"] * len(level.get("wires", [])) + \
        ["shuijing"] * len(level.get("crystals", []))
    names = ", ".join(KIND_NAMES[k] for k in kinds) + "".join(f", {BOSS_NAMES[i]}" for i in ids if i in BOSS_NAMES)
    return (f"{number:>4} | {len(level['roads'])} | {len(level.get('doors', {})) // 2} | {len(waves)} | {count:>3} | "
            f"{names} | {', '.join(props)} | {level.get('teaches', 'the gold map')}")


def main():
    gold = dict(GOLD_MAP)
    gold["props"] = [(name, tile, {"goldNum": PROP_DEFAULTS[name][1] * GOLD_PROP_BONUS})
                     for name, tile in GOLD_MAP["props"]]
    for number, level in LEVELS.items():
        check(number, level)
        write(f"maps/scheme1/map1_{number}.tmx", tmx(level, number))
        write(f"wave/scheme1/wave1_{number}.plist", wave_plist(level["waves"]))
    check(0, gold)
    write("maps/scheme1/map0_0.tmx", tmx(gold, 0))
    if "--summary" in sys.argv:
        print("level | roads | door pairs | waves | enemies | kinds | props | teaches")
        for number, level in LEVELS.items():
            print(summary(number, level))
        print(summary("gold", gold))


if __name__ == "__main__":
    main()
