#pragma once

// IslandLockScreenController: the one controller of the widgets shown over the lock screen. It
// follows the screen lock, the screen saver, display sleep and screen changes, and builds the
// widgets over the context the island makes; a widget opens an island page through `openPage`.
// The implementation is island/lock_screen/watching_island_lock_screen_controller.h; callers take
// the controller by reference, so tests use the sim in testing/.
//
// Main thread: called there; both callbacks run there.

#include <functional>
#include <optional>

#include "island/island_tab.h"
#include "island/island_widget_context.h"

namespace korvane {

class IslandLockScreenController {
public:
    using MakeContext = std::function<std::optional<IslandWidgetContext>()>;
    using OpenPage = std::function<void(IslandTab)>;

    virtual ~IslandLockScreenController() = default;

    // The widget context (none when unavailable), and how a widget opens an island page.
    MakeContext makeContext;
    OpenPage openPage;

    // Stores both callbacks and starts following the lock; handles a lock already in force at
    // once.
    virtual void start(MakeContext makeContext, OpenPage openPage) = 0;
};

}  // namespace korvane
