#pragma once

// UnavailableScreenRecordingSelector: the program's recording selector until it is built: a
// selection ends at once with no target. It records nothing. Main thread.

#include <functional>
#include <optional>

#include "capture/recording/screen_recording_selector.h"

namespace korvane {

class UnavailableScreenRecordingSelector final : public ScreenRecordingSelector {
public:
    bool isSelecting() const override { return false; }
    void begin(ScreenRecordingMode,
               std::function<void(std::optional<ScreenRecordingTarget>)> onPick) override {
        onPick(std::nullopt);
    }
    void close() override {}
};

}  // namespace korvane
