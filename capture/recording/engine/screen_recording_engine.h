#pragma once

// ScreenRecordingEngine: what the recording service drives to turn a target into movie segment
// files: start with the first segment, end and begin segments while capture runs (pause and
// resume), stop. Its implementation is ScreenRecorder (screen_recorder.h); the service makes a
// new engine for every recording and never reuses one.
//
// Main thread: every member is called there and every answer comes there. Calls must not
// overlap: each waits for the answer of the one before (the service queues them).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <variant>
#include <vector>

#include "capture/recording/screen_recording_values.h"
#include "capture/screenshots/screenshot_shot.h"
#include "core/result.h"
#include "settings/capture/screen_recording_options.h"

namespace korvane {

// Why an engine call failed: the display or window of the target is gone (noDisplay, noImage),
// or the desktop or the encoder refused, with its own text.
using ScreenRecordingEngineError = std::variant<ScreenshotError, Error>;

class ScreenRecordingEngine {
public:
    using Done = std::function<void(Result<void, ScreenRecordingEngineError>)>;

    virtual ~ScreenRecordingEngine() = default;

    // Starts capture of `target` and writes the first segment to `segment`. `leavingOut`: window
    // ids that must not show. Answers once capture runs, or without capturing when stop() came
    // first.
    virtual void start(const ScreenRecordingTarget& target, const ScreenRecordingOptions& options,
                       std::vector<std::uint32_t> leavingOut, std::filesystem::path segment,
                       Done done) = 0;
    // Writes what is captured from now on into a new segment file. Nothing without capture.
    virtual void beginSegment(std::filesystem::path segment, Done done) = 0;
    // Closes the current segment file; answers once it is complete, or after 5 seconds.
    // Nothing without a current segment.
    virtual void endSegment(Done done) = 0;
    // Ends capture and closes the current segment (at most 5 seconds). Never fails; an engine
    // stopped once never captures again.
    virtual void stop(std::function<void()> done) = 0;

    // Set by the service: called when capture ends on its own (the recorded window closed).
    std::function<void()> stoppedBySystem;
};

}  // namespace korvane
