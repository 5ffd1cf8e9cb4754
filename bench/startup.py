#!/usr/bin/env python3
"""Process start of the program against its floor: wall time to the first
painted frame and quit, and peak resident memory, in paired runs (each
program start followed by a floor start, so a busy machine slows both alike).

    startup.py PROBE FLOOR [RUNS]        the program against a window with one
                                         Japanese label in the same font, and
                                         against a bare Qt window
    startup.py PROBE --against PROBE2    two builds of the program, paired

The first form also pairs the program's start in Japanese against one with
only Qt's Japanese loaded (the start before the choice of language), and its
start in English against its start in Japanese.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time


def start(command, env):
    began = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    watchdog = threading.Timer(30, child.kill)  # a start that never paints fails, not hangs
    watchdog.start()
    _, status, usage = os.wait4(child.pid, 0)
    watchdog.cancel()
    if status != 0:
        sys.exit(f"{' '.join(command)} failed: {status}")
    return time.perf_counter() - began, usage.ru_maxrss  # seconds, KiB


def paired(first, second, runs):
    """Median wall time and peak memory of each command, started in turn."""
    ones, others = [], []
    with tempfile.TemporaryDirectory() as runtime:
        # In Japanese unless asked otherwise, whatever the machine's locale or a choice kept in its settings.
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=runtime, LANGUAGE="ja")
        env.setdefault("QT_QPA_PLATFORM", "offscreen")
        for _ in range(runs):
            ones.append(start(first, env))
            others.append(start(second, env))
    median = lambda samples, i: statistics.median(sample[i] for sample in samples)
    return median(ones, 0), median(ones, 1), median(others, 0), median(others, 1)


def report(name, other, figures):
    wall, peak, other_wall, other_peak = figures
    print(f"against {name}, medians of paired starts to the first painted frame: program {wall * 1000:.1f} ms, "
          f"{other} {other_wall * 1000:.1f} ms, ratio {wall / other_wall:.2f}; peak memory {peak:.0f} KiB, "
          f"{other} {other_peak:.0f} KiB, ratio {peak / other_peak:.2f}")


probe = sys.argv[1]
if len(sys.argv) > 3 and sys.argv[2] == "--against":
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 40
    report("the other build", "other", paired([probe], [sys.argv[3]], runs))
else:
    floor = sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    report("a window with one Japanese label (the floor)", "floor", paired([probe], [floor, "bare-text"], runs))
    report("a bare Qt window", "bare", paired([probe], [floor, "bare"], runs))
    report("the start with only Qt's Japanese", "Qt's Japanese only", paired([probe], [probe, "--qt-japanese"], runs))
    report("the start in Japanese", "Japanese", paired([probe, "--english"], [probe], runs))
