#!/usr/bin/python3
"""The Cohere log-mel front end written as vectorised NumPy: the peer of bench/canary_cohere_bench.

Usage: cohere_mel_numpy.py SAMPLES WINDOW FILTERBANK N_FFT HOP PREEMPH GUARD EPSILON REPEATS OUT

SAMPLES, WINDOW (the N_FFT-long padded window) and FILTERBANK (row-major, one row of N_FFT/2 + 1
weights per band) are raw little-endian float32 files written by the benchmark from its own front
end, so that both sides compute the same thing: pre-emphasis, N_FFT/2 zeros on both sides,
frames every HOP samples times the window, the power of the real DFT (NumPy's rfft), the filter
bank product, log(GUARD + energy), per-band mean and unbiased deviation over the valid frames
(samples // HOP), (x - mean) / (EPSILON + deviation) there and zeros after. Runs the computation
REPEATS times, prints the median time in seconds and the OpenBLAS kernel NumPy runs on one line,
and writes the features (bands x frames, float32) to OUT.
"""

import sys

import numpy as np

from numpy_peer_support import run_and_report


def cohere_mel(samples, window, bank, n_fft, hop, preemph, guard, epsilon):
    emphasised = np.empty_like(samples)
    emphasised[0] = samples[0]
    np.subtract(samples[1:], np.float32(preemph) * samples[:-1], out=emphasised[1:])
    pad = n_fft // 2
    padded = np.pad(emphasised, (pad, pad))
    frames = (padded.shape[0] - n_fft) // hop + 1
    windowed = np.lib.stride_tricks.sliding_window_view(padded, n_fft)[::hop][:frames] * window
    spectrum = np.fft.rfft(windowed, axis=1)
    power = (spectrum.real ** 2 + spectrum.imag ** 2).astype(np.float32)
    mel = np.log(np.float32(guard) + bank @ power.T)
    valid = samples.shape[0] // hop
    if valid > 1:
        head = mel[:, :valid]
        mean = head.mean(axis=1, keepdims=True)
        deviation = head.std(axis=1, ddof=1, keepdims=True)
        mel[:, :valid] = (head - mean) / (np.float32(epsilon) + deviation)
    mel[:, valid:] = 0
    return mel


def main():
    (samples_path, window_path, bank_path, n_fft, hop, preemph, guard, epsilon, repeats,
     out_path) = sys.argv[1:11]
    n_fft, hop, repeats = int(n_fft), int(hop), int(repeats)
    preemph, guard, epsilon = float(preemph), float(guard), float(epsilon)
    samples = np.fromfile(samples_path, dtype=np.float32)
    window = np.fromfile(window_path, dtype=np.float32)
    bank = np.fromfile(bank_path, dtype=np.float32).reshape(-1, n_fft // 2 + 1)
    run_and_report(lambda: cohere_mel(samples, window, bank, n_fft, hop, preemph, guard, epsilon), repeats, out_path)


if __name__ == "__main__":
    main()
