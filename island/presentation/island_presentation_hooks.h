#pragma once

// IslandPresentationHooks: what the presentation engine needs from outside the island's model and
// settings: the pointer, the services' activity, the displays, the panel window, the companion
// windows and the rest of the island. The island's components (IslandComponents) implement it,
// each step in one line that names the component which carries it out; tests implement it in
// memory (testing/island_presentation_hooks_fake.h). Main thread.

#include <optional>
#include <vector>

#include "core/geometry.h"
#include "island/presentation/island_display.h"
#include "island/presentation/island_presentation.h"
#include "island/strip/island_activity.h"
#include "tools/music/now_playing_poll.h"

namespace korvane {

class IslandPresentationHooks {
public:
    virtual ~IslandPresentationHooks() = default;

    // --- the pointer, in the island's coordinates
    virtual Point pointerLocation() const = 0;
    virtual bool leftButtonHeld() const = 0;

    // --- the services, as the strip and the peek see them
    virtual IslandActivity activity() const = 0;

    // --- the displays
    virtual std::vector<IslandDisplay> detectDisplays() const = 0;
    // The frame of the screen the user works on (focused window, else pointer), if any.
    virtual std::optional<Rect> activeScreenFrame() const = 0;
    virtual void rebuildRidudWindows() = 0;
    virtual void updateRidudWindowVisibility() = 0;
    // Tells the dictation indicator whether the ridud carries the dictation.
    virtual void updateRidudCarries() = 0;

    // --- the panel
    // Creates the panel when there is none; a panel that holds private content is left out
    // of screen sharing.
    virtual void preparePanel() = 0;
    virtual bool panelVisible() const = 0;
    // The panel's frame, none while there is no panel.
    virtual std::optional<Rect> panelFrame() const = 0;
    // Sets the frame and lays the content out at once.
    virtual void setPanelFrame(Rect frame) = 0;
    // The panel takes presses only inside this rectangle (the island on screen); the rest of its
    // window lets them through to the windows below.
    virtual void setPanelInputArea(Rect area) = 0;
    virtual void orderPanelFront() = 0;
    // Orders the panel out, and lets it go when it no longer needs to stay out of sharing.
    virtual void orderPanelOut() = 0;
    virtual void updateSharingVisibility() = 0;
    // The island was closed: a panel kept out of sharing is dropped once it holds nothing private.
    virtual void islandTornDown() = 0;

    // --- the companion windows of the Chat, Meetings and Reminders pages
    virtual void updateCompanionWindows(bool animated) = 0;
    // After a re-layout: the ask bar and the Meetings window follow the island at once.
    virtual void updateAttachedWindows() = 0;
    virtual void closeCompanionWindows() = 0;
    // The ask bar, the Meetings or the Reminders window is the key window.
    virtual bool companionWindowIsKey() const = 0;

    // --- the rest of the island
    virtual void openFromStrip(const IslandDisplay& display) = 0;
    virtual void cancelNoticeExpiry() = 0;
    virtual void dropPendingNotices() = 0;
    virtual void refreshBattery() = 0;
    virtual void setNowPlayingPollRate(NowPlayingPollRate rate) = 0;
    virtual void stopRinging() = 0;
    // Cancels the pending end of a capture preview's linger and dismisses every preview.
    virtual void endCapturePreviews() = 0;
    virtual void settleFreePosition() = 0;
    // Applies the services' activity to the island at start.
    virtual void applyServiceActivity() = 0;
    // Ends the keyboard captures of the calculator, emoji and app-launcher pages.
    virtual void endKeyboardCaptures() = 0;
    // A colour pick runs (the hidden island then opens on no click).
    virtual bool colorPickRunning() const = 0;
    // Ends the sticky notice on show, as Escape does.
    virtual void endStickyNotice() = 0;
    // Installs the pointer monitors; answers whether at least one was made.
    virtual bool installMonitors() = 0;
    // Runs after every change of the applied presentation, with the one it left.
    virtual void presentationChanged(IslandPresentation previous) = 0;
};

}  // namespace korvane
