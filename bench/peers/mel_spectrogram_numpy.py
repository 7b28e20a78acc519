#!/usr/bin/python3
"""The log-mel front end written as vectorised NumPy: the peer of bench/mel_spectrogram_bench.

Usage: mel_spectrogram_numpy.py SAMPLES WINDOW FILTERBANK N_FFT HOP REPEATS FEATURES_OUT

SAMPLES, WINDOW and FILTERBANK are raw little-endian float32 files (the filter bank row-major,
one row of N_FFT/2 + 1 weights per band), written by the benchmark from its own front end so that
both sides compute the same thing: zero padding of N_FFT/2 on both sides, pre-emphasis 0.97,
frames of N_FFT samples every HOP with the window in their middle, the power of the real DFT
(NumPy's rfft, in double precision), the filter bank product and log(energy + 2^-24). Runs the
computation REPEATS times, prints the median time in seconds and the OpenBLAS kernel NumPy runs on
one line, and writes the features (frames x bands, float32) to FEATURES_OUT.

The frames go through the spectrum, the filter bank and the log 16 at a time, into one output
array: the fastest plain NumPy form of the computation measured (blocks of 8, 16, 32 and 64 frames
and the whole signal at once). Whole-signal temporaries (the spectrum of a second of audio alone
is 0.8 MB of complex128) are fresh memory on every call, and their page faults took two thirds of
the time at every length.
"""

import sys

import numpy as np

from numpy_peer_support import run_and_report


# Frames per block: a block's temporaries (the spectrum, 16 x 257 complex128, is 66 KB) stay in
# the cache and below the size glibc maps afresh for every allocation.
BLOCK = 16


def log_mel(samples, window, bank, n_fft, hop):
    pad = n_fft // 2
    win_length = window.shape[0]
    offset = (n_fft - win_length) // 2
    frames = (samples.shape[0] + 2 * pad - win_length) // hop + 1
    # The pre-emphasised signal between its zero padding; past the end of the padding the last
    # frames read zeros.
    padded = np.zeros(samples.shape[0] + 2 * pad + n_fft, dtype=np.float32)
    padded[pad] = samples[0]
    np.subtract(samples[1:], np.float32(0.97) * samples[:-1],
                out=padded[pad + 1:pad + samples.shape[0]])
    # Each frame's window samples only: the rest of an N_FFT frame is zero, which rfft's n pads.
    windows = np.lib.stride_tricks.as_strided(padded[offset:], shape=(frames, win_length),
                                              strides=(hop * padded.itemsize, padded.itemsize))
    bank_t = np.ascontiguousarray(bank.T)
    features = np.empty((frames, bank.shape[0]), dtype=np.float32)
    for first in range(0, frames, BLOCK):
        spectrum = np.fft.rfft(windows[first:first + BLOCK] * window, n=n_fft, axis=1)
        power = (spectrum.real ** 2 + spectrum.imag ** 2).astype(np.float32)
        block = features[first:first + BLOCK]
        np.matmul(power, bank_t, out=block)
        block += np.float32(2.0 ** -24)
        np.log(block, out=block)
    return features


def main():
    samples_path, window_path, bank_path, n_fft, hop, repeats, out_path = sys.argv[1:8]
    n_fft, hop, repeats = int(n_fft), int(hop), int(repeats)
    samples = np.fromfile(samples_path, dtype=np.float32)
    window = np.fromfile(window_path, dtype=np.float32)
    bank = np.fromfile(bank_path, dtype=np.float32).reshape(-1, n_fft // 2 + 1)
    run_and_report(lambda: log_mel(samples, window, bank, n_fft, hop), repeats, out_path)


if __name__ == "__main__":
    main()
