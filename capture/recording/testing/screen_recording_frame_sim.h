#pragma once

// ScreenRecordingFrameSim and ScreenRecordingSelectorSim: the recording frame and the area or
// window selector for tests. The frame keeps what it shows (`shownFor`, the countdown); the
// selector keeps the pending pick so that a test answers it with pick().

#include <functional>
#include <optional>
#include <utility>

#include "capture/recording/screen_recording_frame.h"
#include "capture/recording/screen_recording_selector.h"

namespace korvane::testing {

class ScreenRecordingFrameSim final : public ScreenRecordingFrame {
public:
    void show(const ScreenRecordingTarget& target, std::optional<WallTime> endsAt) override {
        shownFor = target;
        countdownEndsAt.set(endsAt);
        if (!window) window = kWindowNumber;
    }
    void hide() override {
        shownFor.reset();
        countdownEndsAt.set(std::nullopt);
    }
    std::optional<std::uint32_t> windowNumber() const override { return window; }

    static constexpr std::uint32_t kWindowNumber = 0x3a00001;
    std::optional<ScreenRecordingTarget> shownFor;
    std::optional<std::uint32_t> window;
};

class ScreenRecordingSelectorSim final : public ScreenRecordingSelector {
public:
    bool isSelecting() const override { return static_cast<bool>(onPick_); }
    void begin(ScreenRecordingMode mode,
               std::function<void(std::optional<ScreenRecordingTarget>)> onPick) override {
        begunWith = mode;
        onPick_ = std::move(onPick);
    }
    void close() override {
        ++closes;
        onPick_ = {};
    }

    // Answers the open selection as the user would (none: cancelled) and closes it.
    void pick(std::optional<ScreenRecordingTarget> target) {
        if (auto onPick = std::exchange(onPick_, {})) onPick(std::move(target));
    }

    std::optional<ScreenRecordingMode> begunWith;
    int closes = 0;

private:
    std::function<void(std::optional<ScreenRecordingTarget>)> onPick_;
};

}  // namespace korvane::testing
