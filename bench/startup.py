#!/usr/bin/env python3
"""Process start of the program against bare Qt windows: wall time to the
first painted frame and quit, and peak resident memory, over repeated runs.
The floor is a window with one Japanese label in the interface font; a
window without text is shown for scale. Runs alternate, so a busy machine
slows both sides alike."""
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

probe = sys.argv[1] if len(sys.argv) > 1 else "build-bench/bench/startup_probe"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20


def start(args, env):
    began = time.perf_counter()
    child = subprocess.Popen([probe, *args], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    watchdog = threading.Timer(30, child.kill)  # a start that never paints fails, not hangs
    watchdog.start()
    _, status, usage = os.wait4(child.pid, 0)
    watchdog.cancel()
    if status != 0:
        sys.exit(f"{probe} {' '.join(args)} failed: {status}")
    return time.perf_counter() - began, usage.ru_maxrss  # seconds, KiB


def paired(baseline):
    """Median wall time and median peak memory of the program and the baseline, started in turn."""
    program, other = [], []
    with tempfile.TemporaryDirectory() as runtime:
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        env.setdefault("QT_QPA_PLATFORM", "offscreen")
        for _ in range(runs):
            program.append(start([], env))
            other.append(start([baseline], env))
    median = lambda samples, i: statistics.median(sample[i] for sample in samples)
    return median(program, 0), median(program, 1), median(other, 0), median(other, 1)


for baseline in ["bare-text", "bare"]:
    wall, peak, base_wall, base_peak = paired(baseline)
    print(f"against a {baseline} window, medians of {runs} paired starts to the first painted frame: "
          f"program {wall * 1000:.1f} ms, {baseline} {base_wall * 1000:.1f} ms, ratio {wall / base_wall:.2f}; "
          f"peak memory {peak:.0f} KiB, {baseline} {base_peak:.0f} KiB, ratio {peak / base_peak:.2f}")
