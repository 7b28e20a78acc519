#pragma once

// IslandCaptureLinger: how long a capture preview keeps the island peeking after a screenshot
// (6 s), a screen recording (10 s) or a colour pick (5 s). When the time is up and nothing else
// changed the island meanwhile (same presentation generation, still peeking, a preview still
// there), the island folds, unless the pointer entered it since the peek opened or an item is
// being dragged out. One linger at a time: a newer one replaces it, a fold cancels it.
//
// The island controller owns one; the capture hand-back starts it and every fold (except a return
// to the meeting prompt) cancels it. Main thread only; destroying it cancels the linger.

#include <cstdint>

#include "core/observable.h"

namespace korvane {

class ColorPickerService;
class IslandMoveStage;
class IslandNoticeStage;
class Scheduler;
class ScreenRecordingService;
class ScreenshotService;

class IslandCaptureLinger {
public:
    static constexpr double kAfterScreenshot = 6;
    static constexpr double kAfterRecording = 10;
    static constexpr double kAfterColorPick = 5;

    IslandCaptureLinger(IslandNoticeStage& stage, const IslandMoveStage& moveStage,
                        const ScreenshotService& screenshot, const ScreenRecordingService& recorder,
                        const ColorPickerService& colorPicker, Scheduler& mainQueue);
    IslandCaptureLinger(const IslandCaptureLinger&) = delete;
    IslandCaptureLinger& operator=(const IslandCaptureLinger&) = delete;

    // Folds the peeking island `seconds` from now, as above.
    void linger(double seconds);
    // A fold cancels it (the presentation engine's `endCapturePreviews`).
    void cancel() { screenshotLinger_.reset(); }
    bool isLingering() const { return screenshotLinger_.active(); }

private:
    void lingerEnded(std::uint64_t generation);
    bool anyPreview() const;

    IslandNoticeStage& stage_;
    const IslandMoveStage& moveStage_;
    const ScreenshotService& screenshot_;
    const ScreenRecordingService& recorder_;
    const ColorPickerService& colorPicker_;
    Scheduler& mainQueue_;
    Subscription screenshotLinger_;
};

}  // namespace korvane
