#!/usr/bin/env python3
"""Writes the enemy table and the seven stone models from the tuning tables below.

    python3 tools/datagen/make_tables.py        # from the repository root

The output is committed under assets/; change the numbers here, run the script, commit both.
Every value is written as text, the way the game reads it (atoi / atof).
"""
import os
from xml.sax.saxutils import escape

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

# ---------------------------------------------------------------------------------------------
# Enemies. Speeds are points per frame at 45 frames per second (1.0 walks 45 points a second,
# about 18 seconds down the 800-point screen); a step must stay at or below 4 points.
# The Vorn has 10 life: "Attack" is what one enemy reaching it takes away.
# An ordinary enemy's look is its id modulo 12; ids 12 apart share a look and get tougher.
# Lives are measured against the first stone (10, twice that charged): most looks fall to one or
# two charged hits, so the later levels are hard by crowds, speed and roads rather than by
# sponges. tools/balance/balance.py plays the chapter after any change here.
# ---------------------------------------------------------------------------------------------

# look: (name, intro, speed, life, attack, gold dropped, seconds under ground)
LOOKS = [
    ("双鱼", "慢慢游过来的小怪", 1.00, 16, 1, 3, 0),
    ("白羊", "横冲直撞", 1.10, 20, 1, 3, 0),
    ("金牛", "会突然冲刺", 0.85, 32, 1, 4, 0),
    ("双子", "跑得快", 1.25, 14, 1, 3, 0),
    ("巨蟹", "背着硬壳", 0.80, 24, 1, 4, 0),
    ("狮子", "皮糙肉厚", 0.90, 40, 2, 6, 0),
    ("处女", "会钻到地下", 1.00, 20, 1, 4, 2),
    ("天秤", "稳稳地走", 0.95, 28, 1, 4, 0),
    ("天蝎", "飞快地爬", 1.30, 18, 1, 4, 0),
    ("射手", "远远地射火球", 0.80, 24, 1, 5, 0),
    ("摩羯", "又慢又硬", 0.70, 48, 2, 7, 0),
    ("水瓶", "会射水球", 1.05, 24, 1, 4, 0),
]
TIERS = 4                   # ids 0 to 47
LIFE_PER_TIER = 0.15        # each tier adds this share of the base life
SPEED_PER_TIER = 0.10
GOLD_PER_TIER = 2

# Bosses use ids 49 to 52 (look = id modulo 12 = 1 to 4). A boss reaching the Vorn takes 3 life.
# id: (name, intro, speed, life, gold)
BOSSES = {
    49: ("白羊王", "第一章的头目", 0.50, 90, 60),
    50: ("金牛王", "会冲刺的头目", 0.55, 110, 80),
    51: ("双子王", "跑得最快的头目", 0.60, 100, 100),
    52: ("巨蟹王", "最硬的头目", 0.45, 110, 120),
}
BOSS_ATTACK = 3

# The gold runner of the gold maps: drops a lot, hurts nothing.
GOLD_RUNNER = (99, "金币怪", "抓住它就有金币", 1.60, 30, 25)

GOLD_LOOT_ID = 99

# ---------------------------------------------------------------------------------------------
# Stones. Each model holds "level1" to "level15"; a value given as (first, last) rises evenly
# from level 1 to level 15. "costlv" is the gold price of the next level (none at level 15),
# "cost" the gold one shot takes, "buf_time" the effect's seconds, "range" the area radius in
# points, "buf_num" the multi-shot count or the slow divisor of the gold stone.
# baobao is the free ordinary stone; dapang and tuhao are the paid specials the slingshot loads;
# the other four are shown on the role and upgrade screens.
# ---------------------------------------------------------------------------------------------

STONES = {
    "baobao": dict(bufeffect="normal", cost=0, damage=(10, 52), buf_time=(1.0, 2.4), range=(20, 48),
                   critical=(5, 19), buf_num=1, times_num=1, costlv=(60, 450)),
    "dapang": dict(bufeffect="chuantou", cost=(5, 12), damage=(18, 80), buf_time=(1.0, 2.4), range=(30, 58),
                   critical=(8, 22), buf_num=1, times_num=1, costlv=(100, 750)),
    "tuhao": dict(bufeffect="jinbi", cost=(10, 20), damage=(12, 55), buf_time=(2.0, 4.8), range=(40, 82),
                  critical=(5, 19), buf_num=(2, 4), times_num=(1, 3), costlv=(120, 900)),
    "afei": dict(bufeffect="fanwei", cost=(8, 16), damage=(4, 18), buf_time=(2.0, 4.8), range=(60, 130),
                 critical=(5, 19), buf_num=1, times_num=1, costlv=(100, 750)),
    "baolong": dict(bufeffect="chixu", cost=(6, 14), damage=(12, 50), buf_time=(2.0, 5.5), range=(25, 53),
                    critical=(5, 19), buf_num=1, times_num=1, costlv=(100, 750)),
    "bingbing": dict(bufeffect="bingdong", cost=(6, 14), damage=(8, 38), buf_time=(1.5, 3.6), range=(25, 53),
                     critical=(5, 19), buf_num=1, times_num=1, costlv=(100, 750)),
    "jingjing": dict(bufeffect="lianfa", cost=(6, 14), damage=(8, 36), buf_time=(1.0, 2.4), range=(20, 48),
                     critical=(5, 19), buf_num=(2, 4), times_num=1, costlv=(100, 750)),
}
STONE_KEYS = ["cost", "costlv", "damage", "buf_time", "range", "critical", "bufeffect", "buf_num", "times_num"]
TOP_LEVEL = 15


def rising(value, level):
    if not isinstance(value, tuple):
        return value
    first, last = value
    exact = first + (last - first) * (level - 1) / (TOP_LEVEL - 1)
    return round(exact, 1) if isinstance(first, float) else int(round(exact))


def text(value):
    return f"{value:.1f}" if isinstance(value, float) else str(value)


def plist(entries):
    """entries: list of (key, dict of key -> text)."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key, values in entries:
        lines.append(f"\t<key>{escape(key)}</key>")
        lines.append("\t<dict>")
        for name, value in values.items():
            lines.append(f"\t\t<key>{escape(name)}</key>")
            lines.append(f"\t\t<string>{escape(value)}</string>")
        lines.append("\t</dict>")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def enemy(id_, name, intro, kind, speed, life, attack, gold, under_ground):
    return (f"enemy{id_}", {
        "id": str(id_), "name": name, "intro": intro, "type": kind,
        "speed": f"{speed:.2f}", "maxHp": str(life), "Attack": str(attack),
        "LootID": str(GOLD_LOOT_ID), "Lootcount": str(gold), "Droprate": "100",
        "Storagetime": str(under_ground), "Duration": "0", "Beatlength": "0",
    })


def enemies():
    table = []
    for id_ in range(TIERS * len(LOOKS)):
        tier, look = divmod(id_, len(LOOKS))
        name, intro, speed, life, attack, gold, under_ground = LOOKS[look]
        table.append(enemy(id_, name, intro, "normal", speed * (1 + SPEED_PER_TIER * tier),
                           int(round(life * (1 + LIFE_PER_TIER * tier))), attack, gold + GOLD_PER_TIER * tier,
                           under_ground))
    for id_, (name, intro, speed, life, gold) in BOSSES.items():
        table.append(enemy(id_, name, intro, "boss", speed, life, BOSS_ATTACK, gold, 0))
    id_, name, intro, speed, life, gold = GOLD_RUNNER
    table.append(enemy(id_, name, intro, "gold", speed, life, 0, gold, 0))
    return table


def stone(tuning):
    levels = []
    for level in range(1, TOP_LEVEL + 1):
        values = {key: text(rising(tuning[key], level)) for key in STONE_KEYS}
        if level == TOP_LEVEL:
            values["costlv"] = "0"
        levels.append((f"level{level}", values))
    return levels


def write(relative, contents):
    path = os.path.join(ROOT, "assets", relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(contents)


def main():
    write("scripts/enemy_datas.plist", plist(enemies()))
    for name, tuning in STONES.items():
        write(f"model/stone_{name}.plist", plist(stone(tuning)))


if __name__ == "__main__":
    main()
