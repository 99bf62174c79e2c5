#!/usr/bin/env python3
"""Measures every sound the game plays with sox and says which one a player would not hear well:
one that clips, one too quiet to hear, and a tune whose loop join jumps (a click each time it
starts over).

    tools/soundcheck/soundcheck.py --assets build/assets            # the sounds the manifest names
    tools/soundcheck/soundcheck.py --assets DIR --manifest FILE -v  # and a line of figures per sound

Exit status 0 when every sound passes, 1 when any fails (one line each), 77 when sox is missing.
"""
import argparse
import math
import os
import shutil
import struct
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# A peak this close to full scale is a clipped sound once the mixer adds anything to it.
LOUDEST_PEAK_DB = -0.3
# Below this RMS a sound is lost under the music.
QUIETEST_RMS_DB = -35.0
# A tune loops: its first and last few milliseconds must meet quietly or the join clicks.
TUNE_SECONDS = 5.0
JOIN_MILLISECONDS = 5
LOUDEST_JOIN_DB = -40.0
RATE = 44100


def sounds_in(manifest):
    with open(manifest, encoding="utf-8") as file:
        return [line.strip() for line in file if line.strip().endswith(".mp3") and not line.startswith("#")]


def samples(path):
    """The sound as mono 16-bit samples at 44.1 kHz."""
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-r", str(RATE), "-"],
                         capture_output=True, check=True).stdout
    return struct.unpack(f"<{len(raw) // 2}h", raw)


def decibels(level):
    return 20 * math.log10(level) if level > 0 else -math.inf


def rms(values):
    return math.sqrt(sum(v * v for v in values) / len(values)) / 32768 if values else 0.0


def measure(path):
    """(peak dB, RMS dB, seconds, RMS dB of the first and of the last few milliseconds)."""
    values = samples(path)
    edge = RATE * JOIN_MILLISECONDS // 1000
    peak = max((abs(v) for v in values), default=0) / 32768
    return (decibels(peak), decibels(rms(values)), len(values) / RATE,
            decibels(rms(values[:edge])), decibels(rms(values[-edge:])))


def problems_of(name, figures):
    peak, loudness, seconds, start, end = figures
    found = []
    if peak > LOUDEST_PEAK_DB:
        found.append(f"{name}: clips (peak {peak:.1f} dB)")
    if loudness < QUIETEST_RMS_DB:
        found.append(f"{name}: too quiet to hear (RMS {loudness:.1f} dB)")
    if seconds >= TUNE_SECONDS and max(start, end) > LOUDEST_JOIN_DB:
        found.append(f"{name}: its loop join clicks (start {start:.1f} dB, end {end:.1f} dB)")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--assets", default=os.path.join(ROOT, "build", "assets"), help="the generated asset folder")
    parser.add_argument("--manifest", default=os.path.join(ROOT, "tools", "assetlint", "manifest.txt"))
    parser.add_argument("-v", "--verbose", action="store_true", help="print the figures of every sound")
    args = parser.parse_args()
    if not shutil.which("sox"):
        print("soundcheck: sox is missing (scripts/deps installs it); nothing measured")
        return 77
    problems = []
    for name in sounds_in(args.manifest):
        path = os.path.join(args.assets, name)
        if not os.path.exists(path):
            problems.append(f"{name}: missing")
            continue
        try:
            figures = measure(path)
        except subprocess.CalledProcessError:
            problems.append(f"{name}: sox cannot read it")
            continue
        if args.verbose:
            peak, loudness, seconds, start, end = figures
            print(f"{name}: peak {peak:.1f} dB, RMS {loudness:.1f} dB, {seconds:.2f} s, "
                  f"join {start:.0f} / {end:.0f} dB")
        problems += problems_of(name, figures)
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
