#pragma once

// ScreenRecordingService: records an area, a window or a screen (with a countdown, pause and
// resume), keeps the last result as a preview and acts on recorded files (copy, reveal, make a
// GIF, delete). The island starts and stops recordings, shows the strip and the preview, steps
// aside through the hooks it installs and shows the reports as messages. The screen-recording
// subsystem provides the implementation; callers take the service by reference, so tests use the
// sim in testing/.
//
// Main thread: called there; hooks and answers come there.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "capture/recording/screen_recording_observer.h"
#include "capture/recording/screen_recording_values.h"
#include "core/observable.h"
#include "platform/media/picture_codec.h"
#include "settings/capture/screen_recording_options.h"

namespace korvane {

class ScreenRecordingService {
public:
    struct Status {
        enum class Kind { countingDown, recording, idle, finishing };

        Kind kind = Kind::idle;
        WallTime endsAt{};                            // countingDown only
        ScreenRecordingClock clock;                   // recording only
        std::optional<ScreenRecordingTarget> target;  // countingDown and recording

        bool operator==(const Status&) const = default;
    };

    virtual ~ScreenRecordingService() = default;

    Observable<Status> status;
    Observable<std::optional<ScreenRecordingPreview>> preview;
    // A still picture of the last saved recording, at most 640 pixels each way; none before one
    // is saved and from the start of the next recording.
    Observable<std::optional<platform::OpaquePixels>> poster;
    // A GIF is being made of a finished recording.
    Observable<bool> makingGIF{false};
    // The options of the capture under way, set when capture begins; none again when idle.
    Observable<std::optional<ScreenRecordingOptions>> recordingOptions;

    // Installed by the island. The windows a recording leaves out (32-bit window ids).
    std::function<std::vector<std::uint32_t>()> windowsToLeaveOut;
    // Installed by the island: hears each recording begin and end; none: nobody is told.
    ScreenRecordingObserver* recordingObserver = nullptr;
    std::function<void(const ScreenRecordingReport&)> report;

    // When idle: checks the permission, a writable folder and microphone access as the options
    // need (a failure preview otherwise), then counts down or records.
    virtual void start(const ScreenRecordingTarget& target) = 0;
    // Cancels a countdown; while recording, finishes and saves the result.
    virtual void stop() = 0;
    // While recording, pauses or resumes.
    virtual void togglePause() = 0;
    // Cancels a countdown; throws a running recording away.
    virtual void discard() = 0;
    // While counting down, returns to idle; otherwise nothing.
    virtual void cancelCountdown() = 0;

    // File actions; their outcomes come through `report`.
    virtual void copy(const std::filesystem::path& url) = 0;
    virtual void reveal(const std::filesystem::path& url) = 0;
    virtual void makeGIF(const ScreenRecordingResult& recording) = 0;
    virtual void deleteRecording(const std::filesystem::path& url) = 0;

    void dismissPreview() { preview.set(std::nullopt); }

    // The strip: the countdown while counting down, the clock while recording, none otherwise.
    std::optional<ScreenRecordingStripState> stripState() const {
        const Status& now = status.get();
        switch (now.kind) {
            case Status::Kind::countingDown:
                return ScreenRecordingStripState{ScreenRecordingStripState::Countdown{now.endsAt}};
            case Status::Kind::recording:
                return ScreenRecordingStripState{now.clock};
            case Status::Kind::idle:
            case Status::Kind::finishing:
                break;
        }
        return std::nullopt;
    }
};

}  // namespace korvane
