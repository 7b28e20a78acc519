#pragma once

// ScreenRecordingFrameSim: the recording frame for tests. It keeps what it shows (`shownFor`, the
// countdown); its window number is given while it is shown. The selector's sim is in
// screen_recording_selector_sim.h.

#include <optional>

#include "capture/recording/frame/screen_recording_frame.h"

namespace korvane::testing {

class ScreenRecordingFrameSim final : public ScreenRecordingFrame {
public:
    void show(const ScreenRecordingTarget& target, std::optional<WallTime> endsAt) override {
        shownFor = target;
        countdownEndsAt.set(endsAt);
        if (!window)
            window = kWindowNumber;
    }
    void hide() override {
        shownFor.reset();
        countdownEndsAt.set(std::nullopt);
    }
    std::optional<std::uint32_t> windowNumber() const override {
        return shownFor ? window : std::nullopt;
    }

    static constexpr std::uint32_t kWindowNumber = 0x3a00001;
    std::optional<ScreenRecordingTarget> shownFor;
    std::optional<std::uint32_t> window;
};

}  // namespace korvane::testing
