#pragma once

// IslandCaptureRequests: what the screenshot, recording and colour cards and pages ask: take a
// screenshot, use or dismiss it, show the Screenshots page; start, stop, pause, discard, use or
// dismiss a recording, show the folder it could not be saved to; dismiss the picked colour, show
// the Colors page. IslandCaptureActions carries them out; the views reach it through
// IslandActions::captures(). Main thread only.

#include <filesystem>
#include <optional>
#include <string>

#include "capture/recording/screen_recording_values.h"
#include "capture/screenshots/screenshot_service.h"
#include "core/uuid.h"
#include "island/actions/island_page_actions.h"

namespace korvane {

class IslandCaptureRequests {
public:
    virtual ~IslandCaptureRequests() = default;

    virtual void capture(ScreenshotMode mode, std::optional<ScreenshotDelay> delay) = 0;
    virtual void useScreenshot(const Uuid& id, ScreenshotUse how) = 0;
    virtual void dismissScreenshot() = 0;
    virtual void showScreenshotsPage() = 0;

    virtual void startRecording(ScreenRecordingMode mode) = 0;
    virtual void stopRecording() = 0;
    virtual void togglePause() = 0;
    virtual void discardRecording() = 0;
    virtual void useRecording(const std::string& fileUrl, IslandRecordingUse how) = 0;
    virtual void dismissRecording() = 0;
    // Shows a folder a recording could not be saved to in the file manager, or the nearest folder
    // above it that is there; the recording preview goes.
    virtual void showRecordingFolder(const std::filesystem::path& folder) = 0;

    virtual void dismissColor() = 0;
    virtual void showColorsPage() = 0;
};

}  // namespace korvane
