#include "dictation/capture/microphone_level_boost.h"

#include <algorithm>
#include <cmath>

#include "dictation/capture/audio_samples.h"

namespace korvane {

namespace {
constexpr double kWindowSeconds = 5.0;
constexpr float kFloorTarget = 0.002f;
constexpr float kPeakTarget = 0.05f;
constexpr float kMaximumGain = 40.0f;
constexpr float kSmallestLevel = 0.000001f;
}  // namespace

void MicrophoneLevelBoost::apply(std::span<float> block, double sampleRate) {
    if (block.empty() || !(sampleRate > 0.0))
        return;
    const double duration = static_cast<double>(block.size()) / sampleRate;
    recent.emplace_back(rootMeanSquare(block), duration);

    double total = 0.0;
    for (const auto& entry : recent)
        total += entry.second;
    while (total > kWindowSeconds && recent.size() >= 2) {
        total -= recent.front().second;
        recent.pop_front();
    }

    sorted_.clear();
    for (const auto& entry : recent)
        sorted_.push_back(entry.first);
    std::sort(sorted_.begin(), sorted_.end());
    const float floor = std::max(sorted_[sorted_.size() / 10], kSmallestLevel);
    const float peak = sorted_.back();

    float target = std::min(kFloorTarget / floor, kMaximumGain);
    if (peak > 3.0f * floor)
        target = std::min(target, kPeakTarget / peak);
    target = std::max(target, 1.0f);

    if (target < gain)
        gain = target;
    else
        gain = std::min(gain * static_cast<float>(std::exp2(2.0 * duration)), target);

    if (gain > 1.0f) {
        for (float& sample : block)
            sample = std::clamp(sample * gain, -1.0f, 1.0f);
    }
}

}  // namespace korvane
