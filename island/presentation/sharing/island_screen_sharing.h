#pragma once

// IslandScreenSharing: the island's drawn-ridud windows and its visibility in screen captures.
//
// Drawn-ridud windows: once the island has started, each display without a camera housing at the
// top (with the ridud shape) and each display at the bottom edge gets a small click-through
// window showing the resting island; it is ordered out while the island itself shows on that
// display and in front otherwise.
//
// Sharing: the island panel is marked to stay out of captures while it holds private content
// (island_private_content.h), and the drawn-ridud windows too while the user asks for it or the
// assistant listens. A panel once marked is never switched back in place: it is replaced by a
// freshly built, shareable one (0.37 s after the island folds to its strip, at once when the
// setting is turned off) or dropped when hidden, so the next showing builds one. Every decision
// bumps the sharing generation, so that a delayed restore made stale by a newer decision does
// nothing.
//
// The desktop may not be able to keep a window out of other programs' captures (X11 cannot:
// IslandPanelWindow::canHideFromCapture()); the marks still hold for the program's own
// screenshots and recordings, which leave out windowsToLeaveOut().
//
// Main thread. The component owns the drawn-ridud windows; the panel is the controller's.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "core/scheduling/scheduler.h"
#include "island/presentation/island_display.h"
#include "island/presentation/island_metrics.h"
#include "island/presentation/sharing/island_private_content.h"
#include "island/presentation/sharing/replaceable_island_panel.h"
#include "platform/windows/island_panel_window.h"

namespace korvane {

// One drawn-ridud window and the frame of the display it serves.
struct IslandStandInRidudWindow {
    Rect displayFrame;
    std::unique_ptr<platform::IslandPanelWindow> panel;
};

class IslandScreenSharing {
public:
    // What the component reads of the island, asked when it decides.
    struct Island {
        // The sharing inputs now; the notices they point at live until the next change.
        std::function<IslandSharingInputs()> inputs;
        // The pointer monitors are installed.
        std::function<bool()> isStarted;
        std::function<std::vector<IslandDisplay>()> displays;
        std::function<std::optional<IslandDisplay>()> activeDisplay;
        std::function<IslandPosition()> position;
        std::function<IslandShapeStyle()> shape;
    };
    // The windows it works on and makes.
    struct Windows {
        // The island panel (IslandPanel in the program), replaced or forgotten as the marks ask.
        ReplaceableIslandPanel& panel;
        // A new, not yet shown drawn-ridud window for a display, with its view over `metrics`.
        std::function<std::unique_ptr<platform::IslandPanelWindow>(const IslandDisplay&,
                                                                   const IslandMetrics&)>
            makeStandIn;
        // The size of the drawn ridud the view draws for `metrics`.
        std::function<Size(const IslandMetrics&)> standInSize;
        // The desktop's number of a window; 0 when it has none.
        std::function<std::uint32_t(const platform::IslandPanelWindow&)> windowNumber;
        // The frame drawn around an area being recorded, when it exists and shows.
        std::function<std::optional<std::uint32_t>()> recordingFrameWindow;
        // The number of the Reminders window over the open page, which is never shared; 0 while
        // it is not up.
        std::function<std::uint32_t()> remindersWindow;
    };

    IslandScreenSharing(Island island, Windows windows, Scheduler& mainQueue);
    ~IslandScreenSharing();
    IslandScreenSharing(const IslandScreenSharing&) = delete;
    IslandScreenSharing& operator=(const IslandScreenSharing&) = delete;

    // Closes every drawn-ridud window and builds the set anew for the displays (none before
    // the island has started), then brings their visibility in line.
    void rebuildRidudWindows();
    // Orders the window of the display the island shows on out and every other one in front.
    void updateRidudWindowVisibility();

    bool shouldHideFromScreenSharing() const;
    bool holdsPrivateContent() const;
    // Marks the panel (and, while sharing is to be hidden, every drawn-ridud window) to stay out.
    void hideFromCapture();
    // Brings every mark in line after a fold, a change of the assistant's modes or the end of the
    // meeting prompt.
    void updateSharing();
    // The answer to a change of the hideFromScreenSharing setting.
    void hideFromScreenSharingChanged();
    // Swaps in a freshly built panel (out of sharing while private content shows); nothing
    // without a panel.
    void replacePanel();
    // At the island's teardown: a panel still out of sharing is dropped once nothing private
    // remains.
    void islandTornDown();

    // The windows the program's screenshots leave out: the panel, then each drawn-ridud window,
    // then the Reminders window while it is up.
    std::vector<std::uint32_t> windowsToLeaveOut() const;
    // The same, then the recording frame when it shows.
    std::vector<std::uint32_t> recordingWindowsToLeaveOut() const;

    int sharingGeneration() const { return sharingGeneration_; }
    const std::vector<IslandStandInRidudWindow>& standIns() const { return standIns_; }

private:
    platform::WindowSharingType standInSharingType() const;
    bool anyStandInHidden() const;

    Island island_;
    Windows windows_;
    Scheduler& mainQueue_;
    std::vector<IslandStandInRidudWindow> standIns_;
    int sharingGeneration_ = 0;
    Subscription pendingRestore_;
};

}  // namespace korvane
