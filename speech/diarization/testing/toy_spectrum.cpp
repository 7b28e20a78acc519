#include "speech/diarization/testing/toy_spectrum.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace korvane::speech::testing {

ToySpectrum::ToySpectrum(std::int64_t window)
    : window_(window), basis_(static_cast<std::size_t>(window * 2 * bins)) {
    for (std::int64_t i = 0; i < window; ++i) {
        const double hann =
            0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / (window - 1));
        for (std::int64_t k = 0; k < bins; ++k) {
            const double frequency = 60.0 + 12.5 * static_cast<double>(k);
            const double phase = 2 * std::numbers::pi * frequency * static_cast<double>(i) / 16000;
            basis_[static_cast<std::size_t>(i * 2 * bins + k)] =
                static_cast<float>(hann * std::cos(phase));
            basis_[static_cast<std::size_t>(i * 2 * bins + bins + k)] =
                static_cast<float>(hann * std::sin(phase));
        }
    }
}

std::vector<float> ToySpectrum::features(const std::vector<float>& audio,
                                         std::int64_t start) const {
    std::vector<double> sums(static_cast<std::size_t>(2 * bins), 0.0);
    for (std::int64_t i = 0; i < window_; ++i) {
        const std::int64_t at = start + i;
        if (at < 0 || at >= static_cast<std::int64_t>(audio.size()))
            continue;
        const float sample = audio[static_cast<std::size_t>(at)];
        for (std::int64_t k = 0; k < 2 * bins; ++k)
            sums[static_cast<std::size_t>(k)] +=
                sample * basis_[static_cast<std::size_t>(i * 2 * bins + k)];
    }
    std::vector<float> features(static_cast<std::size_t>(bins));
    for (std::int64_t k = 0; k < bins; ++k) {
        const double re = sums[static_cast<std::size_t>(k)];
        const double im = sums[static_cast<std::size_t>(bins + k)];
        features[static_cast<std::size_t>(k)] = static_cast<float>(std::log(re * re + im * im + 1e-6));
    }
    return features;
}

void ToySpectrum::ops(ToyMilProgram& program, const std::string& windows,
                      std::int64_t frames) const {
    const std::string basis = program.constant("basis", {window_, 2 * bins}, basis_);
    program.op("spectrum2", "fp32", {frames, 2 * bins},
               fmt::format("matmul(x = {}, y = {}, transpose_x = bool(false), transpose_y = "
                           "bool(false))",
                           windows, basis));
    program.op("re", "fp32", {frames, bins},
               fmt::format("slice_by_index(x = spectrum2, begin = tensor<int32, [2]>([0, 0]), end = "
                           "tensor<int32, [2]>([{}, {}]))",
                           frames, bins));
    program.op("im", "fp32", {frames, bins},
               fmt::format("slice_by_index(x = spectrum2, begin = tensor<int32, [2]>([0, {}]), end = "
                           "tensor<int32, [2]>([{}, {}]))",
                           bins, frames, 2 * bins));
    program.op("re2", "fp32", {frames, bins}, "mul(x = re, y = re)");
    program.op("im2", "fp32", {frames, bins}, "mul(x = im, y = im)");
    program.op("power", "fp32", {frames, bins}, "add(x = re2, y = im2)");
    program.op("floored", "fp32", {frames, bins}, "add(x = power, y = fp32(1e-6))");
    program.op("spectrum", "fp32", {frames, bins}, "log(x = floored)");
}

}  // namespace korvane::speech::testing
