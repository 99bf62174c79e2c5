#!/usr/bin/env python3
"""Plays chapter 1 and the gold map with the autoplay bot at several skills and many seeds, and
writes what came of it: a CSV of every run, a chart of win rate and stars per level, and
docs/balance.md with the chart, a summary table and the chapter's gold against the upgrade prices.

    tools/balance/balance.py                     # from the repository root: every level, 20 seeds
    tools/balance/balance.py --seeds 5 --levels 1-1,1-8 --jobs 4
    tools/balance/balance.py --from-csv docs/balance/runs.csv   # redraw the chart and the page only

Every run gets a data folder of its own holding a save past the first-play lessons, with every
level open, so a lesson never holds the bot and no run sees another's wallet. The game binary is
the Release build of ./play (build-release/) when there is one, else the Debug build of ./check.
"""
import argparse
import csv
import json
import os
import statistics
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CHAPTER_LEVELS = [f"1-{level}" for level in range(1, 17)]
GOLD_LEVEL = "gold"
SKILLS = [0.2, 0.5, 0.8, 1.0]
COLUMNS = ["level", "skill", "seed", "result", "stars", "life", "kills", "shots", "gold", "wallet", "frames"]
STONE_MODELS = ["baobao", "dapang", "tuhao", "afei", "baolong", "bingbing", "jingjing"]
LESSON_LEVELS = range(1, 17)

# A player past every lesson and hint, with the whole chapter open; the wallet starts empty, so
# the wallet at exit is all the gold the run paid out (drops, the win's bonus, missions, cards).
PREPARED_SAVE = dict(
    {f"firstGuid{level}": False for level in LESSON_LEVELS},
    tNumGK=16, isOpenLevel=True, isFirstWinGuide=False,
    isGoldModeGuide=False, isDoubleGoldGuide=False, isFirstInThe3GK3Bo=False)


def default_binary():
    for build in ("build-release", "build"):
        path = os.path.join(ROOT, build, "host", "desktop", "vorn")
        if os.access(path, os.X_OK):
            return path
    return None


def play(binary, level, skill, seed):
    """One bot run in a fresh data folder; the CSV row of its report."""
    with tempfile.TemporaryDirectory(prefix="vorn-balance-") as data:
        with open(os.path.join(data, "UserDefault.json"), "w", encoding="utf-8") as save:
            json.dump(PREPARED_SAVE, save)
        report_path = os.path.join(data, "report.json")
        command = [binary, "--headless", "--no-draw", "--data-dir", data, "--level", level, "--autoplay",
                   "--autoplay-skill", str(skill), "--seed", str(seed), "--report", report_path]
        run = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        report = {}
        if os.path.exists(report_path):
            with open(report_path, encoding="utf-8") as file:
                report = json.loads(file.read() or "{}")
        if run.returncode != 0 or not report:
            last = run.stderr.strip().splitlines()[-1:] or ["no report"]
            print(f"balance: {level} skill {skill} seed {seed} failed ({run.returncode}): {last[0]}", file=sys.stderr)
            return dict(level=level, skill=skill, seed=seed, result="failed", stars=0, life=0, kills=0, shots=0,
                        gold=0, wallet=0, frames=0)
    return dict(level=level, skill=skill, seed=seed, result=report["result"], stars=report["stars"],
                life=report["vornLife"], kills=report["kills"], shots=report["shots"], gold=report["goldEarned"],
                wallet=report["wallet"], frames=report["frames"])


def play_all(binary, levels, skills, seeds, jobs):
    plan = [(level, skill, seed) for level in levels for skill in skills for seed in range(1, seeds + 1)]
    rows = []
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for done, row in enumerate(pool.map(lambda task: play(binary, *task), plan), 1):
            rows.append(row)
            if done % 50 == 0 or done == len(plan):
                print(f"balance: {done}/{len(plan)} runs", file=sys.stderr)
    return rows


def write_csv(rows, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="", encoding="utf-8") as file:
        writer = csv.DictWriter(file, fieldnames=COLUMNS)
        writer.writeheader()
        writer.writerows(rows)


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as file:
        rows = list(csv.DictReader(file))
    for row in rows:
        row["skill"] = float(row["skill"])
        for key in COLUMNS[2:]:
            if key != "result":
                row[key] = int(row[key])
    return rows


# ---------------------------------------------------------------------------------------------
# Summaries
# ---------------------------------------------------------------------------------------------

def level_order(level):
    return (1, 0) if level == GOLD_LEVEL else (0, int(level.split("-")[1]))


def grouped(rows):
    """{(level, skill): [rows]}, leaving out the runs that came to no report."""
    groups = {}
    for row in rows:
        if row["result"] != "failed":
            groups.setdefault((row["level"], row["skill"]), []).append(row)
    return groups


def failed_runs(rows):
    return [row for row in rows if row["result"] == "failed"]


def summary_of(runs):
    won = [run for run in runs if run["result"] == "won"]
    return dict(
        runs=len(runs),
        win=len(won) / len(runs),
        three=sum(run["stars"] == 3 for run in runs) / len(runs),
        stars=statistics.mean(run["stars"] for run in runs),
        life=statistics.mean(run["life"] for run in runs),
        kills=statistics.mean(run["kills"] for run in runs),
        wallet=statistics.mean(run["wallet"] for run in runs))


def levels_and_skills(rows):
    levels = sorted({row["level"] for row in rows}, key=level_order)
    skills = sorted({row["skill"] for row in rows})
    return levels, skills


def upgrade_prices():
    """{stone: [price of level 2, ..., price of level 15]} from the stone models."""
    prices = {}
    for name in STONE_MODELS:
        tree = ElementTree.parse(os.path.join(ROOT, "assets", "model", f"stone_{name}.plist"))
        top = tree.getroot().find("dict")
        children = list(top)
        levels = {}
        for key, entry in zip(children[0::2], children[1::2]):
            inner = list(entry)
            values = {k.text: v.text for k, v in zip(inner[0::2], inner[1::2])}
            levels[int(key.text[len("level"):])] = int(values["costlv"])
        prices[name] = [levels[level] for level in sorted(levels) if levels[level] > 0]
    return prices


def levels_bought(gold, prices):
    """How many levels of one stone `gold` buys, cheapest first as the upgrade screen sells them."""
    bought = 0
    for price in prices:
        if gold < price:
            break
        gold -= price
        bought += 1
    return bought


# ---------------------------------------------------------------------------------------------
# Chart and page
# ---------------------------------------------------------------------------------------------

def import_pyplot():
    """matplotlib comes from the Debian package; a Python of its own on PATH may not see it."""
    try:
        import matplotlib
    except ImportError:
        system_python = "/usr/bin/python3"
        if os.path.realpath(sys.executable) != os.path.realpath(system_python) and os.access(system_python, os.X_OK):
            os.execv(system_python, [system_python] + sys.argv)
        sys.exit("balance: matplotlib is missing (scripts/deps installs python3-matplotlib)")
    matplotlib.use("Agg")
    import matplotlib.pyplot as pyplot
    return pyplot


def draw_chart(pyplot, rows, path):
    groups = grouped(rows)
    levels, skills = levels_and_skills(rows)
    chapter = [level for level in levels if level != GOLD_LEVEL]
    labels = [level.split("-")[1] for level in chapter]
    figure, (wins, stars) = pyplot.subplots(2, 1, figsize=(10, 7.5), sharex=True)
    colours = pyplot.get_cmap("viridis")
    # Lines that lie on each other (the strong skills winning everything) stay apart by their marks.
    marks = ["o", "s", "^", "D", "v", "P"]
    for index, skill in enumerate(skills):
        look = dict(color=colours(index / max(1, len(skills) - 1) * 0.9), marker=marks[index % len(marks)],
                    markersize=9 - 1.5 * (index % 4), label=f"skill {skill:g}")
        summaries = [summary_of(groups[(level, skill)]) for level in chapter]
        wins.plot(labels, [100 * s["win"] for s in summaries], **look)
        stars.plot(labels, [s["stars"] for s in summaries], **look)
    wins.set_ylabel("levels won (% of seeds)")
    wins.set_ylim(-5, 105)
    late = [index for index, level in enumerate(chapter) if level_order(level)[1] >= 12]
    if late:
        wins.fill_between([late[0] - 0.4, late[-1] + 0.4], 30, 70, color="orange", alpha=0.15,
                          label="skill 0.5 goal, levels 12-16")
    stars.set_ylabel("mean stars")
    stars.set_ylim(-0.1, 3.1)
    stars.set_xlabel("chapter 1 level")
    seeds = len({row["seed"] for row in rows})
    wins.set_title(f"Chapter 1 played by the bot: {seeds} seeds per level and skill")
    for axes in (wins, stars):
        axes.grid(True, alpha=0.3)
    wins.legend(loc="lower left", fontsize="small")
    figure.tight_layout()
    os.makedirs(os.path.dirname(path), exist_ok=True)
    figure.savefig(path, dpi=90)


def chapter_gold(groups, chapter, skill):
    """Mean gold a first play of every level pays at this skill, summed over the chapter."""
    return sum(summary_of(groups[(level, skill)])["wallet"] for level in chapter if (level, skill) in groups)


def targets(groups, chapter, skills):
    """(goal, reached?, what was measured) for the goals the chapter is tuned to."""
    def win(level, skill):
        return summary_of(groups[(level, skill)])["win"] if (level, skill) in groups else None

    found = []
    if 1.0 in skills:
        worst = min(chapter, key=lambda level: summary_of(groups[(level, 1.0)])["three"])
        share = summary_of(groups[(worst, 1.0)])["three"]
        found.append(("skill 1.0 wins every level with 3 stars in at least 90 % of seeds", share >= 0.9,
                      f"lowest: {worst} with {share:.0%}"))
    if 0.5 in skills:
        early = [level for level in chapter if level_order(level)[1] <= 8]
        late = [level for level in chapter if level_order(level)[1] >= 12]
        if early:
            low = min(early, key=lambda level: win(level, 0.5))
            found.append(("skill 0.5 wins levels 1-8 in at least 80 %", win(low, 0.5) >= 0.8,
                          f"lowest: {low} with {win(low, 0.5):.0%}"))
        if late:
            outside = [f"{level} {win(level, 0.5):.0%}" for level in late if not 0.3 <= win(level, 0.5) <= 0.7]
            found.append(("skill 0.5 wins levels 12-16 in 30-70 %", not outside,
                          "outside: " + ", ".join(outside) if outside else "all inside"))
    if 0.2 in skills:
        late = [level for level in chapter if level_order(level)[1] >= 9]
        if late:
            seeds = sorted({row["seed"] for (level, skill), runs in groups.items() if skill == 0.2 for row in runs})
            losing = sum(any(run["result"] != "won" for level in late for run in groups[(level, 0.2)]
                             if run["seed"] == seed) for seed in seeds)
            found.append(("skill 0.2 loses at least one of levels 9-16 in most seeds", losing > len(seeds) / 2,
                          f"{losing} of {len(seeds)} seeds lose one"))
    steps = []
    for skill in skills:
        for here, after in zip(chapter, chapter[1:]):
            if win(here, skill) + 0.25 < win(after, skill):
                steps.append(f"{here} at {skill:g} ({win(here, skill):.0%} against {win(after, skill):.0%})")
    found.append(("no level is far harder (25 points) than the one after it", not steps,
                  "; ".join(steps) if steps else "none"))
    return found


def write_page(rows, chart_path, csv_path, page_path, label):
    groups = grouped(rows)
    levels, skills = levels_and_skills(rows)
    chapter = [level for level in levels if level != GOLD_LEVEL]
    relative = lambda path: os.path.relpath(path, os.path.dirname(page_path))  # noqa: E731
    seeds = len({row["seed"] for row in rows})
    lines = ["# Chapter 1 balance", "",
             f"Written by `tools/balance/balance.py` from {len(rows)} bot runs ({seeds} seeds per level and skill; "
             f"every run in a save past the lessons, wallet empty, stones at level 1). The runs are in "
             f"[{relative(csv_path)}]({relative(csv_path)}). Run the tool again after changing a wave script, "
             "the enemy table, props or prices." + (f" Played by: {label}." if label else ""), "",
             f"![win rate and mean stars per level]({relative(chart_path)})", "",
             "## Per level", "",
             "Each cell: levels won / won with 3 stars / mean stars / mean life left. The gold map is a "
             "run against the clock: its cell is the mean gold it paid.", ""]
    lines.append("| level | " + " | ".join(f"skill {skill:g}" for skill in skills) + " |")
    lines.append("|---" * (len(skills) + 1) + "|")
    for level in levels:
        cells = []
        for skill in skills:
            s = summary_of(groups[(level, skill)])
            cells.append(f"{s['wallet']:.0f} gold" if level == GOLD_LEVEL else
                         f"{s['win']:.0%} / {s['three']:.0%} / {s['stars']:.1f} / {s['life']:.1f}")
        lines.append(f"| {level} | " + " | ".join(cells) + " |")
    failed = failed_runs(rows)
    if failed:
        named = ", ".join(f"{row['level']} at {row['skill']:g} seed {row['seed']}" for row in failed)
        lines += ["", f"{len(failed)} runs ended without a report (the game stopped) and are left out: {named}."]
    lines += ["", "## Goals", "", "| goal | reached | measured |", "|---|---|---|"]
    for goal, reached, measured in targets(groups, chapter, skills):
        lines.append(f"| {goal} | {'yes' if reached else 'no'} | {measured} |")
    prices = upgrade_prices()
    every_upgrade = sum(sum(levels) for levels in prices.values())
    lines += ["", "## Gold against upgrade prices", "",
              f"Raising all seven stones from level 1 to 15 costs {every_upgrade} gold; the ordinary stone alone "
              f"{sum(prices['baobao'])}. A first play of each chapter level pays (drops, the win's bonus, "
              "missions and the card game; mean over the seeds):", "",
              "| skill | chapter gold | share of every upgrade | ordinary stone levels it buys |", "|---|---|---|---|"]
    for skill in skills:
        gold = chapter_gold(groups, chapter, skill)
        lines.append(f"| {skill:g} | {gold:.0f} | {gold / every_upgrade:.0%} | "
                     f"{levels_bought(gold, prices['baobao'])} of 14 |")
    with open(page_path, "w", encoding="utf-8") as page:
        page.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--vorn", default=default_binary(), help="the game binary")
    parser.add_argument("--levels", default=",".join(CHAPTER_LEVELS + [GOLD_LEVEL]), help="levels, comma separated")
    parser.add_argument("--skills", default=",".join(f"{s:g}" for s in SKILLS), help="bot skills, comma separated")
    parser.add_argument("--seeds", type=int, default=20, help="seeds 1 to N per level and skill")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2), help="runs side by side")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"), help="folder of balance.md and its files")
    parser.add_argument("--label", default="", help="a line on the page saying which game and bot played")
    parser.add_argument("--from-csv", help="skip the runs: draw the chart and the page from this CSV")
    args = parser.parse_args()
    pyplot = import_pyplot()  # before the runs: it may start the tool again under another Python

    csv_path = os.path.join(args.out, "balance", "runs.csv")
    chart_path = os.path.join(args.out, "balance", "chart.png")
    if args.from_csv:
        rows = read_csv(args.from_csv)
    else:
        if not args.vorn or not os.access(args.vorn, os.X_OK):
            sys.exit("balance: no game binary: build it with ./play or ./check, or pass --vorn")
        rows = play_all(args.vorn, args.levels.split(","), [float(s) for s in args.skills.split(",")],
                        args.seeds, args.jobs)
        write_csv(rows, csv_path)
        rows = read_csv(csv_path)
    draw_chart(pyplot, rows, chart_path)
    write_page(rows, chart_path, csv_path, os.path.join(args.out, "balance.md"), args.label)
    print(f"balance: wrote {os.path.join(args.out, 'balance.md')}", file=sys.stderr)


if __name__ == "__main__":
    main()
