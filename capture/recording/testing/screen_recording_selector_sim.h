#pragma once

// ScreenRecordingSelectorSim: a ScreenRecordingSelector for tests. `begin` opens a selection and
// keeps its answer for the test to call (`pick`); `close` ends it. Records the modes begun and
// counts the closes.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "capture/recording/selector/screen_recording_selector.h"

namespace korvane::testing {

class ScreenRecordingSelectorSim final : public ScreenRecordingSelector {
public:
    bool isSelecting() const override { return selecting; }
    void begin(ScreenRecordingMode mode,
               std::function<void(std::optional<ScreenRecordingTarget>)> onPick) override {
        begun.push_back(mode);
        selecting = true;
        answer = std::move(onPick);
    }
    void close() override {
        ++closes;
        selecting = false;
    }
    // The user chose `target` (none: cancelled); the selection ends.
    void pick(std::optional<ScreenRecordingTarget> target) {
        selecting = false;
        if (auto done = std::exchange(answer, nullptr))
            done(std::move(target));
    }

    bool selecting = false;
    std::vector<ScreenRecordingMode> begun;
    int closes = 0;
    std::function<void(std::optional<ScreenRecordingTarget>)> answer;
};

}  // namespace korvane::testing
