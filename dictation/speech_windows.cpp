#include "dictation/speech_windows.h"

#include <algorithm>

namespace korvane {

namespace {

constexpr std::int64_t kLongestWindow = 480000;  // 30 s
constexpr std::int64_t kSearchSpan = 80000;      // 5 s before the limit
constexpr std::int64_t kTailMargin = 3200;       // 0.2 s kept clear at the end
constexpr std::int64_t kHalfEnergySpan = 800;    // 0.05 s each side of a candidate

}  // namespace

std::int64_t quietestCut(std::span<const float> samples, std::int64_t from, std::int64_t to) {
    const std::int64_t first = from - kHalfEnergySpan;
    const std::int64_t last = to + kHalfEnergySpan;  // exclusive
    // running[k] = sum of squares of samples first .. first + k - 1.
    std::vector<double> running(static_cast<std::size_t>(last - first + 1), 0.0);
    for (std::int64_t k = 0; k < last - first; ++k) {
        const double sample = samples[static_cast<std::size_t>(first + k)];
        running[static_cast<std::size_t>(k + 1)] =
            running[static_cast<std::size_t>(k)] + sample * sample;
    }
    std::int64_t best = from;
    double bestEnergy = 0;
    for (std::int64_t i = from; i <= to; ++i) {
        const double energy = running[static_cast<std::size_t>(i + kHalfEnergySpan - first)] -
                              running[static_cast<std::size_t>(i - kHalfEnergySpan - first)];
        if (i == from || energy <= bestEnergy) {
            best = i;
            bestEnergy = energy;
        }
    }
    return best;
}

std::vector<SampleWindow> speechWindows(std::span<const float> samples) {
    const auto n = static_cast<std::int64_t>(samples.size());
    std::vector<SampleWindow> windows;
    if (n == 0)
        return windows;
    if (n <= kLongestWindow) {
        windows.emplace_back(0, n);
        return windows;
    }
    std::int64_t start = 0;
    while (true) {
        const std::int64_t limit = std::min(n - kTailMargin, start + kLongestWindow);
        const std::int64_t cut = quietestCut(samples, limit - kSearchSpan, limit);
        windows.emplace_back(start, cut);
        start = cut;
        if (n - cut <= kLongestWindow) {
            windows.emplace_back(cut, n);
            return windows;
        }
    }
}

}  // namespace korvane
