#pragma once

// ScreenRecordingFrame: the frame Korvane draws around the area being recorded, with the
// countdown inside it. It never takes clicks and is left out of screen sharing. The island shows
// it when a recording is about to start, clears its countdown when the recording runs and hides
// it when the recording ends. Main thread.

#include <cstdint>
#include <optional>

#include "capture/recording/screen_recording_values.h"
#include "core/observable.h"

namespace korvane {

class ScreenRecordingFrame {
public:
    virtual ~ScreenRecordingFrame() = default;

    // When the countdown shown in the frame ends; none once the recording runs.
    Observable<std::optional<WallTime>> countdownEndsAt;

    // Puts the frame around the target and brings it to the front.
    virtual void show(const ScreenRecordingTarget& target,
                      std::optional<WallTime> countdownEndsAt) = 0;
    // Takes the frame away and clears its countdown.
    virtual void hide() = 0;
    // The frame's window id while it is shown, for captures to leave it out; none while hidden.
    virtual std::optional<std::uint32_t> windowNumber() const = 0;
};

}  // namespace korvane
