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
"""

import sys

import numpy as np

from numpy_peer_support import run_and_report


def log_mel(samples, window, bank, n_fft, hop):
    pad = n_fft // 2
    emphasised = np.empty_like(samples)
    emphasised[0] = samples[0]
    np.subtract(samples[1:], np.float32(0.97) * samples[:-1], out=emphasised[1:])
    win_length = window.shape[0]
    offset = (n_fft - win_length) // 2
    frame_window = np.zeros(n_fft, dtype=np.float32)
    frame_window[offset:offset + win_length] = window
    frames = (samples.shape[0] + 2 * pad - win_length) // hop + 1
    # Past the end of the padding the last frames read zeros.
    padded = np.pad(emphasised, (pad, pad + n_fft))
    windowed = np.lib.stride_tricks.sliding_window_view(padded, n_fft)[::hop][:frames] * frame_window
    spectrum = np.fft.rfft(windowed, axis=1)
    power = (spectrum.real ** 2 + spectrum.imag ** 2).astype(np.float32)
    return np.log(power @ bank.T + np.float32(2.0 ** -24))


def main():
    samples_path, window_path, bank_path, n_fft, hop, repeats, out_path = sys.argv[1:8]
    n_fft, hop, repeats = int(n_fft), int(hop), int(repeats)
    samples = np.fromfile(samples_path, dtype=np.float32)
    window = np.fromfile(window_path, dtype=np.float32)
    bank = np.fromfile(bank_path, dtype=np.float32).reshape(-1, n_fft // 2 + 1)
    run_and_report(lambda: log_mel(samples, window, bank, n_fft, hop), repeats, out_path)


if __name__ == "__main__":
    main()
