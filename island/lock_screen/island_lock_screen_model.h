#pragma once

// IslandLockScreenModel: what the widgets over the lock screen draw, as the lock-screen controller
// keeps it: whether the displays sleep (the view then draws nothing; this desktop reports its
// screen saver's start as the displays' sleep), whether the panel stands over the lock screen
// (the view fades its grid in when it turns true), and the widget whose cell shows the unlock
// hint. Made with the controller and kept for its life. Main thread.

#include <optional>

#include "core/observable.h"
#include "settings/island/island_home_widgets.h"

namespace korvane {

struct IslandLockScreenModel {
    Observable<bool> displaysAsleep{false};
    Observable<bool> isShown{false};
    Observable<std::optional<IslandWidget>> hint;
};

}  // namespace korvane
