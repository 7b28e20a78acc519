#pragma once

// ScreenRecordingObserver: who hears a screen recording begin and end (the island's capture
// hand-back, which steps the island aside, frames the area and brings the island back with the
// movie). The recording service tells it on the main thread. Main thread.

#include "capture/recording/screen_recording_values.h"

namespace korvane {

class ScreenRecordingObserver {
public:
    virtual ~ScreenRecordingObserver() = default;

    // When a recording is about to start, with its target.
    virtual void willStart(const ScreenRecordingTarget& target) = 0;
    // The capture ended (stopped, discarded, cancelled or failed).
    virtual void didEnd() = 0;
    // The recording is over: its result or failure is on show.
    virtual void didFinish() = 0;
};

}  // namespace korvane
