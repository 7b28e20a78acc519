#pragma once

// ScreenRecordingSelector: lets the user choose the area or window to record, on every display.
// The island begins a selection when a recording of an area or a window is asked for, and closes
// an open one when the recording tool is pressed again. Main thread.

#include <functional>
#include <optional>

#include "capture/recording/screen_recording_values.h"

namespace korvane {

class ScreenRecordingSelector {
public:
    virtual ~ScreenRecordingSelector() = default;

    // Whether a selection is open (its panels are on screen).
    virtual bool isSelecting() const = 0;
    // Shows the selection of that kind (`area` or `window`); calls back on the main thread with
    // the chosen target, or none when the user cancelled.
    virtual void begin(ScreenRecordingMode mode,
                       std::function<void(std::optional<ScreenRecordingTarget>)> onPick) = 0;
    // Ends an open selection.
    virtual void close() = 0;
};

}  // namespace korvane
