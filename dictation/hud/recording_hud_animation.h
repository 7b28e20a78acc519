#pragma once

// RecordingHUDAnimation: the moving parts of the recording HUD, advanced on every tick of its
// view (every 0.05 seconds): sixteen level bars that follow the microphone level with a little
// randomness and smoothing while recording, and a wave through three dots while processing. The
// state carries over from one dictation to the next, as the view lives as long as its panel.
// A plain value; the view model owns one and draws from it. Main thread.

#include <array>
#include <functional>

#include "dictation/hud/recording_hud_mode.h"

namespace korvane {

class RecordingHUDAnimation {
public:
    static constexpr int kBarCount = 16;
    static constexpr int kDotCount = 3;
    // The height of a full bar, and the least a bar is ever drawn, in pixels.
    static constexpr double kBarPeak = 40;
    static constexpr double kMinimumBarHeight = 4;

    struct Dot {
        double scale = 1;
        double opacity = 1;
    };

    // Draws a number uniformly from 0 to 1 inclusive.
    using Uniform = std::function<double()>;

    // One tick: while recording the bars move towards the level `level` (0 ... 1) and the dots'
    // phase returns to 0; while processing the dots' wave turns on; a message changes nothing.
    void advance(const RecordingHUDMode& mode, float level, const Uniform& uniform);

    // Each bar's smoothed level, 0 ... 1.
    const std::array<double, kBarCount>& heights() const { return heights_; }
    double phase() const { return phase_; }
    // Bar `index`'s drawn height in pixels.
    double barHeight(int index) const;
    Dot dot(int index) const;

private:
    std::array<double, kBarCount> heights_ = filled(0.12);
    double phase_ = 0;

    static constexpr std::array<double, kBarCount> filled(double value) {
        std::array<double, kBarCount> values{};
        values.fill(value);
        return values;
    }
};

}  // namespace korvane
