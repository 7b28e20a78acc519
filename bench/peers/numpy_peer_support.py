"""What the NumPy peers of the front-end benchmarks share: timing repeated runs and reporting
the median time, the OpenBLAS kernel and the features in the form the benchmarks read."""

import ctypes
import statistics
import time

import numpy as np


def blas_kernel():
    """The kernel OpenBLAS picked for this processor ("unknown" when NumPy runs another BLAS)."""
    with open("/proc/self/maps") as maps:
        paths = sorted({line.split()[-1] for line in maps if "libopenblas" in line})
    if not paths:
        return "unknown"
    corename = ctypes.CDLL(paths[0]).openblas_get_corename
    corename.restype = ctypes.c_char_p
    return corename().decode()


def run_and_report(compute, repeats, out_path):
    """Runs compute() REPEATS times, writes the last features (float32) to OUT_PATH and prints the
    median time in seconds and the OpenBLAS kernel on one line."""
    times = []
    features = None
    for _ in range(repeats):
        start = time.perf_counter()
        features = compute()
        times.append(time.perf_counter() - start)
    features.astype(np.float32).tofile(out_path)
    print(statistics.median(times), blas_kernel(), flush=True)
