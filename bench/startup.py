#!/usr/bin/env python3
"""Process start of the program against a bare Qt window: wall time to the
first shown window and quit, and peak resident memory, over repeated runs."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

probe = sys.argv[1] if len(sys.argv) > 1 else "build-bench/bench/startup_probe"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20


def measure(args):
    walls, peaks = [], []
    with tempfile.TemporaryDirectory() as runtime:
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        env.setdefault("QT_QPA_PLATFORM", "offscreen")
        for _ in range(runs):
            start = time.perf_counter()
            child = subprocess.Popen([probe, *args], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            _, status, usage = os.wait4(child.pid, 0)
            walls.append(time.perf_counter() - start)
            peaks.append(usage.ru_maxrss)  # KiB
            if status != 0:
                sys.exit(f"{probe} {' '.join(args)} failed: {status}")
    return statistics.median(walls), max(peaks)


program_wall, program_peak = measure([])
for baseline in ["bare", "bare-text"]:
    wall, peak = measure([baseline])
    print(f"against a {baseline} window, median of {runs} starts: program {program_wall * 1000:.1f} ms, "
          f"{baseline} {wall * 1000:.1f} ms, ratio {program_wall / wall:.2f}; peak memory {program_peak} KiB, "
          f"{baseline} {peak} KiB, ratio {program_peak / peak:.2f}")
