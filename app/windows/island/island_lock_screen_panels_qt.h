#pragma once

// IslandLockScreenPanelsQt: the lock-screen panels on the desktop: a borderless, transparent Qt
// Quick window that the window manager neither places nor focuses, drawing IslandLockScreenView.qml
// over a view model of the content it is made with. orderFront() makes its native window and
// stacks it above the others, unmapped: only a layer above the lock screen that takes it would
// put it on the screen, and X11 has none, so on this desktop no panel ever shows. Main thread.

#include <memory>

#include "island/lock_screen/island_lock_screen_panels.h"

class QQmlEngine;

namespace korvane::app {

class IslandLockScreenPanelsQt final : public IslandLockScreenPanels {
public:
    // `engine` outlives the panels.
    explicit IslandLockScreenPanelsQt(QQmlEngine& engine) : engine_(engine) {}

    std::unique_ptr<IslandLockScreenPanel> make(const platform::ScreenRect& frame,
                                                IslandLockScreenContent content,
                                                bool hideFromSharing) override;

private:
    QQmlEngine& engine_;
};

}  // namespace korvane::app
