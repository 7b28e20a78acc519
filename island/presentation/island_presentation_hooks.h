#pragma once

// IslandPresentationHooks: what the presentation engine needs from outside the island's model and
// settings: the pointer, the services' activity, the displays, the panel window, the companion
// windows and the rest of the island. The controller fills it. An empty member does nothing; a
// question it leaves unset answers false, none or an empty value. Main thread.

#include <functional>
#include <optional>
#include <vector>

#include "core/geometry.h"
#include "island/strip/island_activity.h"
#include "island/presentation/island_display.h"
#include "island/presentation/island_presentation.h"
#include "tools/music/now_playing_poll.h"

namespace korvane {

struct IslandPresentationHooks {
    // --- the pointer, in the island's coordinates
    std::function<Point()> pointerLocation;
    std::function<bool()> leftButtonHeld;

    // --- the services, as the strip and the peek see them
    std::function<IslandActivity()> activity;

    // --- the displays
    std::function<std::vector<IslandDisplay>()> detectDisplays;
    // The frame of the screen the user works on (focused window, else pointer), if any.
    std::function<std::optional<Rect>()> activeScreenFrame;
    std::function<void()> rebuildRidudWindows;
    std::function<void()> updateRidudWindowVisibility;
    // Tells the dictation indicator whether the ridud carries the dictation.
    std::function<void()> updateRidudCarries;

    // --- the panel
    // Creates the panel when there is none; a panel that holds private content is left out
    // of screen sharing.
    std::function<void()> preparePanel;
    std::function<bool()> panelVisible;
    // The panel's frame, none while there is no panel.
    std::function<std::optional<Rect>()> panelFrame;
    // Sets the frame and lays the content out at once.
    std::function<void(Rect)> setPanelFrame;
    // The panel takes presses only inside this rectangle (the island on screen); the rest of its
    // window lets them through to the windows below.
    std::function<void(Rect)> setPanelInputArea;
    std::function<void()> orderPanelFront;
    // Orders the panel out, and lets it go when it no longer needs to stay out of sharing.
    std::function<void()> orderPanelOut;
    std::function<void()> updateSharingVisibility;
    // The island was closed: a panel kept out of sharing is dropped once it holds nothing private.
    std::function<void()> islandTornDown;

    // --- the companion windows of the Chat, Meetings and Reminders pages
    std::function<void(bool animated)> updateCompanionWindows;
    // After a re-layout: the ask bar and the Meetings window follow the island at once.
    std::function<void()> updateAttachedWindows;
    std::function<void()> closeCompanionWindows;
    // The ask bar, the Meetings or the Reminders window is the key window.
    std::function<bool()> companionWindowIsKey;

    // --- the rest of the island
    std::function<void(const IslandDisplay&)> openFromStrip;
    std::function<void()> cancelNoticeExpiry;
    std::function<void()> dropPendingNotices;
    std::function<void()> refreshBattery;
    std::function<void(NowPlayingPollRate)> setNowPlayingPollRate;
    std::function<void()> stopRinging;
    // Cancels the pending end of a capture preview's linger and dismisses every preview.
    std::function<void()> endCapturePreviews;
    std::function<void()> settleFreePosition;
    // Applies the services' activity to the island at start.
    std::function<void()> applyServiceActivity;
    // Ends the keyboard captures of the calculator, emoji and app-launcher pages.
    std::function<void()> endKeyboardCaptures;
    // A colour pick runs (the hidden island then opens on no click).
    std::function<bool()> colorPickRunning;
    // Ends the sticky notice on show, as Escape does.
    std::function<void()> endStickyNotice;
    // Installs the pointer monitors; answers whether at least one was made.
    std::function<bool()> installMonitors;
    // Runs after every change of the applied presentation, with the one it left.
    std::function<void(IslandPresentation previous)> presentationChanged;
};

}  // namespace korvane
