#!/usr/bin/env python3
"""Seeds each fuzz target's corpus with the real files of its kind.

Usage: seed.py GENERATED_ASSETS SOURCE_ASSETS CORPUS_DIR TARGET...
Seeds are added to what a corpus already holds, so longer runs build on earlier ones.
"""
import hashlib
import pathlib
import plistlib
import sqlite3
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FIXTURES = ROOT / "tests" / "fixtures"
# Larger pictures only slow every mutation down; the small ones reach the same decoder paths.
MAX_PICTURE_BYTES = 64 * 1024


def files(folders, pattern):
    for folder in folders:
        yield from sorted(pathlib.Path(folder).rglob(pattern))


def holds(path, text):
    return text in path.read_bytes()


def binary_lists(lists):
    for path in lists:
        try:
            yield plistlib.dumps(plistlib.loads(path.read_bytes()), fmt=plistlib.FMT_BINARY)
        except Exception:  # a fixture that is broken on purpose
            continue


def char_map_fonts(generated, source):
    """Each font of the asset manifest with its cell size and first character in front."""
    manifest = ROOT / "tools" / "assetlint" / "manifest.txt"
    for line in manifest.read_text().splitlines():
        if not line.startswith("font:"):
            continue
        name, width, height, first = line.split(":")[1:5]
        for folder in (generated, source):
            picture = pathlib.Path(folder) / name
            if picture.is_file():
                yield bytes([int(width), int(height), ord(first)]) + picture.read_bytes()
                break


# The mission table as MissionManager makes it, with the rows it fills in.
MISSION_TABLE = ("create table mission_info(id INTEGER, content TEXT, bidx INTEGER, sidx INTEGER, win_type TEXT, "
                 "win_condition TEXT, win_num TEXT, reward_point INTEGER, isDone TEXT, isAlreadyFinished TEXT, "
                 "primary key (bidx, sidx, id))")
MISSIONS = [(11, "清除所有的元件", "clear_all_gear", "equal", "1"), (14, "保证Vorn满血", "vornfullblood", "equal", "1"),
            (2, "有宝宝消灭10个怪物", "kill_enemy", "equal", "10")]
MISSION_ROWS = [(id, text, 1, level, kind, condition, number, 20, "false", done)
                for level, done in ((1, "false"), (2, "true")) for id, text, kind, condition, number in MISSIONS]


def mission_seeds():
    """A database file (first byte even) and the same rows as tab-separated lines (odd)."""
    database = sqlite3.connect(":memory:")
    database.execute(MISSION_TABLE)
    database.executemany("insert into mission_info values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", MISSION_ROWS)
    database.commit()
    rows = "\n".join("\t".join(str(field) for field in row) for row in MISSION_ROWS)
    return [b"\x00" + database.serialize(), b"\x01" + rows.encode()]


def lesson_text_seeds(source):
    """The mission texts (first byte even) and the booster lesson's layout for each booster (odd)."""
    layout = (pathlib.Path(source) / "ui" / "UI_NEW_JiaoXue_1.json").read_bytes()
    return [b"\x00" + text.encode() for _, text, *_ in MISSIONS] + [b"\x01" + layout, b"\x03" + layout]


def seeds(target, generated, source):
    assets = (generated, source)
    bad = FIXTURES / "bad-files"
    lists = list(files(assets, "*.plist")) + list(files([FIXTURES / "io" / "plist"], "*.plist"))
    pictures = [p for p in files(assets, "*.png") if p.stat().st_size <= MAX_PICTURE_BYTES]
    if target == "plist_xml":
        return [p.read_bytes() for p in lists]
    if target == "plist_binary":
        return list(binary_lists(lists)) + [(bad / "nulkey.bplist").read_bytes()]
    if target == "tile_map":
        return [p.read_bytes() for p in files(assets + (FIXTURES / "tmx", bad), "*.tmx")]
    if target == "ui_layout":
        return [p.read_bytes() for p in files(assets + (FIXTURES / "ui",), "*.json")]
    if target == "animation_pack":
        packs = files(assets + (FIXTURES / "shell",), "*.xml")
        return [p.read_bytes() for p in packs if holds(p, b"<animation")]
    if target == "frame_list":
        return [p.read_bytes() for p in lists if holds(p, b"frames")]
    if target == "char_map":
        return list(char_map_fonts(generated, source))
    if target == "picture":
        odd = ["hang.png", "xcf-huge.png", "huge2.png", "charmap-oom.bin", "charmap-timeout.bin"]
        return [p.read_bytes() for p in pictures] + [(bad / name).read_bytes() for name in odd]
    if target == "user_default":
        store = files([ROOT / "fuzz" / "seeds" / "user_default", FIXTURES / "io" / "store"], "*.json")
        return [p.read_bytes() for p in store]
    if target == "wave_script":
        return [p.read_bytes() for p in files(assets + (FIXTURES / "data",), "wave*.plist")]
    if target == "level_objects":
        return [p.read_bytes() for p in files([pathlib.Path(folder) / "maps" / "scheme1" for folder in assets], "*.tmx")]
    if target == "input_script":
        return [p.read_bytes() for p in files([ROOT / "fuzz" / "seeds" / "input_script"], "*.txt")]
    if target == "mission_table":
        return mission_seeds()
    if target == "lesson_texts":
        return lesson_text_seeds(source)
    sys.exit(f"seed.py: no seeds known for {target}")


def main():
    generated, source, corpus = sys.argv[1:4]
    for target in sys.argv[4:]:
        folder = pathlib.Path(corpus) / target
        folder.mkdir(parents=True, exist_ok=True)
        found = seeds(target, generated, source)
        for data in found:
            (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)
        print(f"seed.py: {target}: {len(found)} seeds")


if __name__ == "__main__":
    main()
