#pragma once

// IslandStripActions: the island's own page callbacks: a click on the compact strip, the pointer
// resting on it, the expand button, and the flags the apps page and the move handle set.
//
// Opening from the strip (a click, or a dwell that ended on it) does nothing while a capture is
// being set up or a colour is being picked; a strip whose activity has a peek answers with that
// peek; otherwise the island opens expanded, on the Downloads page for the download strip, unless
// the setting keeps it off a display showing a full-screen window.
//
// The island controller owns one; the pages reach it as IslandStripRequests through
// IslandActions::strip(). It also opens from the strip through openFromStrip when the pointer
// clicks or dwells on the island. Main thread only.

#include <optional>

#include "island/presentation/island_display.h"
#include "island/strip/island_strip_requests.h"

namespace korvane {

class ColorPickerService;
class IslandActionStage;
class IslandCaptureStage;
class IslandModel;
class IslandStripStage;
class ScreenRecordingSelector;
class ScreenshotService;
class TimerService;
struct IslandSettings;

// The services whose state holds the strip back or picks its answer; all outlive the actions.
struct IslandStripServices {
    ScreenRecordingSelector& recordingSelector;
    ScreenshotService& screenshots;
    ColorPickerService& colorPicker;
    TimerService& timer;
};

class IslandStripActions final : public IslandStripRequests {
public:
    // Everything passed outlives the actions. `island` is the island as the strip opens it: its
    // presentation, its display, the full-screen test, and showing the island expanded (opening
    // it) or peeking; `actions` takes the drag-out flag.
    IslandStripActions(IslandModel& model, const IslandSettings& settings,
                       IslandStripServices services, IslandCaptureStage& island,
                       IslandActionStage& actions, IslandStripStage& strip);

    // A click on the compact strip: opens from the strip on the island's display.
    void stripClicked() override;
    void openFromStrip(const IslandDisplay& display);
    // The pointer rests on the compact strip: with hover-to-open on, the dwell is armed over the
    // strip's frame as drawn now.
    void stripHovered() override;
    // Opens the island on Home on the display it is on.
    void expandIsland() override;
    // The apps page drags an application out of the island.
    void appsDragging(bool on) override;
    // The user starts moving the island; only a freely placed island moves.
    void moveIsland() override;

private:
    bool captureBeingSetUp() const;
    // The display of the compact island; none when the island is not compact on one.
    std::optional<IslandDisplay> compactDisplay() const;

    IslandModel& model_;
    const IslandSettings& settings_;
    IslandStripServices services_;
    // The island the strip opens.
    IslandCaptureStage& island_;
    IslandActionStage& actions_;
    IslandStripStage& strip_;
};

}  // namespace korvane
