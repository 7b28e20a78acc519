
#include "speech/audio/internal/batched_real_fft.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <utility>

namespace korvane::speech::internal {

bool BatchedRealFft::supports(std::size_t length) {
    return length >= 4 && (length & (length - 1)) == 0;
}

BatchedRealFft::BatchedRealFft(std::size_t length) : length_(length), half_(length / 2) {
    twiddleRe_.resize(half_);
    twiddleIm_.resize(half_);
    for (std::size_t k = 0; k < half_; ++k) {
        const double angle =
            2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(half_);
        twiddleRe_[k] = static_cast<float>(std::cos(angle));
        twiddleIm_[k] = static_cast<float>(-std::sin(angle));
    }
    splitRe_.resize(half_ + 1);
    splitIm_.resize(half_ + 1);
    for (std::size_t k = 0; k <= half_; ++k) {
        const double angle =
            2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(length_);
        splitRe_[k] = static_cast<float>(std::cos(angle));
        splitIm_[k] = static_cast<float>(-std::sin(angle));
    }
    constexpr std::size_t kAlignment = 64 / sizeof(float);
    const std::size_t floats = (half_ * kBatch + kAlignment - 1) / kAlignment * kAlignment;
    storage_.assign(4 * floats + kAlignment, 0.0f);
    float* base = storage_.data();
    base += (kAlignment - reinterpret_cast<std::uintptr_t>(base) / sizeof(float) % kAlignment) %
            kAlignment;
    for (std::size_t i = 0; i < 2; ++i) {
        re_[i] = reinterpret_cast<Lanes*>(base + (2 * i) * floats);
        im_[i] = reinterpret_cast<Lanes*>(base + (2 * i + 1) * floats);
    }
}

namespace {

using Lanes = BatchedRealFft::Lanes;
constexpr std::size_t kBatch = BatchedRealFft::kBatch;

// The transform itself, compiled for AVX-512, for AVX2 and for any x86-64 and picked for the
// processor when the program loads: a batch's eight frames are one 256-bit vector on the first
// two and two 128-bit vectors on the last.
#if defined(__x86_64__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void powerSpectra(std::size_t length, const float* twiddleRe, const float* twiddleIm,
                  const float* splitRe, const float* splitIm, Lanes* sourceRe, Lanes* sourceIm,
                  Lanes* targetRe, Lanes* targetIm, const float* frames, float* power) {
    const std::size_t m = length / 2;

    // z[n] = x[2n] + i·x[2n+1], frames side by side.
    for (std::size_t f = 0; f < kBatch; ++f) {
        const float* x = frames + f * length;
        for (std::size_t n = 0; n < m; ++n) {
            sourceRe[n][f] = x[2 * n];
            sourceIm[n][f] = x[2 * n + 1];
        }
    }

    // Stockham radix-2 passes: sub-transforms of `n` points at stride `s`, from the source buffer
    // into the target in sorted order, so no bit-reversal pass is needed.
    for (std::size_t n = m, s = 1; n > 1; n /= 2, s *= 2) {
        const std::size_t h = n / 2;
        for (std::size_t p = 0; p < h; ++p) {
            const float wr = twiddleRe[p * s];
            const float wi = twiddleIm[p * s];
            for (std::size_t q = 0; q < s; ++q) {
                const Lanes ar = sourceRe[q + s * p];
                const Lanes ai = sourceIm[q + s * p];
                const Lanes br = sourceRe[q + s * (p + h)];
                const Lanes bi = sourceIm[q + s * (p + h)];
                const Lanes dr = ar - br;
                const Lanes di = ai - bi;
                targetRe[q + s * 2 * p] = ar + br;
                targetIm[q + s * 2 * p] = ai + bi;
                targetRe[q + s * (2 * p + 1)] = dr * wr - di * wi;
                targetIm[q + s * (2 * p + 1)] = dr * wi + di * wr;
            }
        }
        std::swap(sourceRe, targetRe);
        std::swap(sourceIm, targetIm);
    }

    // X[k] = E[k] + e^(-2πik/N)·O[k], with E and O the transforms of the even and odd samples:
    // E[k] = (Z[k] + conj Z[m-k]) / 2 and O[k] = (Z[k] - conj Z[m-k]) / 2i, indices modulo m.
    for (std::size_t k = 0; k <= m; ++k) {
        const Lanes zr = sourceRe[k % m];
        const Lanes zi = sourceIm[k % m];
        const Lanes cr = sourceRe[(m - k) % m];
        const Lanes ci = sourceIm[(m - k) % m];
        const float wr = splitRe[k];
        const float wi = splitIm[k];
        const Lanes evenRe = 0.5f * (zr + cr);
        const Lanes evenIm = 0.5f * (zi - ci);
        const Lanes oddRe = 0.5f * (zi + ci);
        const Lanes oddIm = -0.5f * (zr - cr);
        const Lanes xr = evenRe + wr * oddRe - wi * oddIm;
        const Lanes xi = evenIm + wr * oddIm + wi * oddRe;
        const Lanes bin = xr * xr + xi * xi;
        std::memcpy(power + k * kBatch, &bin, sizeof bin);
    }
}

}  // namespace

void BatchedRealFft::power(const float* frames, float* power) {
    powerSpectra(length_, twiddleRe_.data(), twiddleIm_.data(), splitRe_.data(), splitIm_.data(),
                 re_[0], im_[0], re_[1], im_[1], frames, power);
}

}  // namespace korvane::speech::internal
