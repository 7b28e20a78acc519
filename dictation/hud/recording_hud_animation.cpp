#include "dictation/hud/recording_hud_animation.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

// The dots' wave turns this far on every tick (3.2 radians a second), each dot this far behind
// the one before it.
constexpr double kPhaseStep = 0.16;
constexpr double kDotLag = 0.9;

}  // namespace

void RecordingHUDAnimation::advance(const RecordingHUDMode& mode, float level,
                                    const Uniform& uniform) {
    switch (mode.kind) {
    case RecordingHUDMode::Kind::processing:
        phase_ += kPhaseStep;
        return;
    case RecordingHUDMode::Kind::message:
        return;
    case RecordingHUDMode::Kind::recording:
        break;
    }
    phase_ = 0;
    const double energy = static_cast<double>(level) * 1.6 + 0.16;
    std::array<double, kBarCount> next = heights_;
    for (double& height : next) {
        const double target = std::min(energy * (0.55 + 0.7 * uniform()), 1.0);
        height = 0.55 * target + 0.45 * height;
    }
    heights_ = next;
}

double RecordingHUDAnimation::barHeight(int index) const {
    return std::max(heights_.at(static_cast<std::size_t>(index)) * kBarPeak, kMinimumBarHeight);
}

RecordingHUDAnimation::Dot RecordingHUDAnimation::dot(int index) const {
    const double s = (std::sin(phase_ - kDotLag * index) + 1) / 2;
    return {0.7 + 0.6 * s, 0.55 + 0.45 * s};
}

}  // namespace korvane
