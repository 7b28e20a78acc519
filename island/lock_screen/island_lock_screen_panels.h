#pragma once

// IslandLockScreenPanels: the panel that holds the widgets over the lock screen, as the lock-screen
// controller makes and drops it. A panel is a borderless window that takes clicks but never the
// keyboard, at the screen-saver level, drawing the lock-screen view over what it is made with; it
// stays off the screen until the desktop's layer above the lock screen takes it
// (platform/display/lock_screen_space.h). The desktop side draws it (app/); tests use the sim in
// testing/.
//
// Main thread.

#include <functional>
#include <memory>

#include "island/island_tab.h"
#include "island/island_widget_context.h"
#include "platform/display/screens.h"
#include "settings/island/island_home_widgets.h"

namespace korvane {

struct IslandLockScreenModel;

// How a widget over the lock screen leads back to its controller: an action kept until the
// user unlocks (with the hint shown on the widget's cell), and opening an island page.
struct IslandLockScreenHandoff {
    std::function<void(IslandWidget, std::function<void()>)> continueAfterUnlock;
    std::function<void(IslandTab)> openPage;
};

// What the view is made with at each show.
struct IslandLockScreenContent {
    IslandWidgetContext context;
    IslandLockScreenModel* model = nullptr;
    int rows = 1;
    IslandLockScreenHandoff handoff;
};

class IslandLockScreenPanel {
public:
    virtual ~IslandLockScreenPanel() = default;

    // Brings it in front of every other window, whether or not the program is active.
    virtual void orderFront() = 0;
    // Takes it off the screen and drops its view (with the widgets and their feeds).
    virtual void orderOut() = 0;
    // Its native window, as the desktop's layer above the lock screen takes it.
    virtual std::uint64_t windowId() const = 0;
    // Whether the desktop shows it now.
    virtual bool isOnScreen() const = 0;
};

class IslandLockScreenPanels {
public:
    virtual ~IslandLockScreenPanels() = default;

    // A panel at `frame` (desktop pixels), drawing the view over `content`; left out of the
    // program's own screen captures when `hideFromSharing`.
    virtual std::unique_ptr<IslandLockScreenPanel> make(const platform::ScreenRect& frame,
                                                        IslandLockScreenContent content,
                                                        bool hideFromSharing) = 0;
};

}  // namespace korvane
