#pragma once

// IslandCaptureActions: what the Screenshots, Screen Recording and Colours pages (and the peeks
// and cards of the same tools) ask of the capture services: take a screenshot and use one from
// the shelf (copy, paste, save, save as, reveal, copy its text, mark it up, pin it, delete it),
// start, stop and use recordings, dismiss previews and open the tools' pages. A recording of an
// area or a window starts with the user's selection; a cancelled selection brings back an island
// that was pinned open.
//
// The island controller owns one over its model, its capture stage, the capture services, the
// capture hand-back (which keeps the display the island returns to), the workspace and the
// outside steps; the cards and pages reach it as IslandCaptureRequests through
// IslandActions::captures(). Main thread only. Answers that
// come after it is gone do nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/uuid.h"
#include "island/actions/island_page_actions.h"
#include "island/capture/island_capture_requests.h"

namespace korvane {

class ColorPickerService;
class IslandCaptureHandBack;
class IslandCaptureStage;
class IslandModel;
class ScreenRecordingSelector;
class ScreenRecordingService;
class ScreenshotService;
enum class ScreenRecordingMode;
enum class ScreenshotDelay;
enum class ScreenshotMode;
struct ScreenshotPicture;
struct ScreenshotRecord;

namespace platform {
class Workspace;
}

// The capture services the actions call; each outlives them.
struct IslandCaptureActionServices {
    ScreenshotService& screenshots;
    ScreenRecordingService& recording;
    ScreenRecordingSelector& selector;
    ColorPickerService& colorPicker;
    // Opens a recorded file with its default application.
    platform::Workspace& workspace;
};

// Steps outside the island; an empty field does nothing.
struct IslandCaptureActionEffects {
    // Opens a shelf screenshot, its record and its picture, in the screenshot markup editor.
    std::function<void(const ScreenshotRecord&, const ScreenshotPicture&)> openInMarkupEditor;
    // Opens a shelf screenshot in a pinned picture window above the others.
    std::function<void(const ScreenshotRecord&, const ScreenshotPicture&)> pinPicture;
};

class IslandCaptureActions final : public IslandCaptureRequests {
public:
    IslandCaptureActions(IslandModel& model, IslandCaptureStage& stage,
                         IslandCaptureActionServices services, IslandCaptureHandBack& handBack,
                         IslandCaptureActionEffects effects);
    IslandCaptureActions(const IslandCaptureActions&) = delete;
    IslandCaptureActions& operator=(const IslandCaptureActions&) = delete;

    // --- screenshots
    // While the island runs: closes the menus and takes the screenshot.
    void capture(ScreenshotMode mode, std::optional<ScreenshotDelay> delay) override;
    void useScreenshot(const Uuid& id, ScreenshotUse how) override;
    void dismissScreenshot() override;
    void showScreenshotsPage() override;

    // --- screen recording (also IslandToolStage::startRecording)
    // While the island runs and no recording is under way: steps aside and records the area or
    // window the user selects, or the screen under the pointer.
    void startRecording(ScreenRecordingMode mode) override;
    void stopRecording() override;
    void togglePause() override;
    void discardRecording() override;
    // `fileUrl`: the recording's file URL (or its path).
    void useRecording(const std::string& fileUrl, IslandRecordingUse how) override;
    void dismissRecording() override;
    // Shows the folder (or the nearest folder above it that is there) selected in its own
    // folder, and folds unless pinned.
    void showRecordingFolder(const std::filesystem::path& folder) override;

    // --- colour picker (the pick is the tool press)
    void dismissColor() override;
    void showColorsPage() override;

private:
    void openPicture(const Uuid& id,
                     std::function<void(const ScreenshotRecord&, const ScreenshotPicture&)> open);
    void showScreenshotGone();
    void foldUnlessPinnedWithoutAnimation();

    IslandModel& model_;
    IslandCaptureStage& stage_;
    IslandCaptureActionServices services_;
    IslandCaptureHandBack& handBack_;
    IslandCaptureActionEffects effects_;
    // Held weakly by the services' later answers.
    std::shared_ptr<IslandCaptureActions*> self_;
};

}  // namespace korvane
