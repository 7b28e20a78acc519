#pragma once

// WatchingIslandLockScreenController: the widgets over the lock screen. It follows the screen
// lock (ScreenLockWatcher), display sleep and wake, the session being switched away and display
// changes; while the screen is locked it puts up a panel with the lock-screen widgets the Home
// list allows (island/lock_screen/island_lock_screen_items.h), as many rows as the primary display
// has room for, and hands it to the desktop's layer above the lock screen. Where that layer cannot
// take it (on X11 it never can) the panel is dropped at once and nothing shows until the next
// lock. It keeps at most one action that a widget asked to run after the unlock: it runs half a
// second after an unlock that comes within 60 seconds of the request, on the monotonic clock, so
// that a wall clock set back never makes an old request fresh.
//
// Main thread: made, started and called there; every delayed step runs there and is dropped with
// the controller.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "island/lock_screen/island_lock_screen_model.h"
#include "island/lock_screen/island_lock_screen_panels.h"
#include "island/lock_screen/island_unlock_request.h"
#include "island/pages/island_lock_screen_controller.h"
#include "platform/display/screens.h"

namespace korvane {

class AppSettings;
class Scheduler;
class ScreenLockWatcher;

namespace platform {
class LockScreenSpace;
class SystemEvents;
}  // namespace platform

struct IslandLockScreenEnvironment {
    AppSettings& settings;
    Scheduler& mainQueue;
    platform::SystemEvents& systemEvents;
    platform::Screens& screens;
    platform::LockScreenSpace& space;
    IslandLockScreenPanels& panels;
};

class WatchingIslandLockScreenController final : public IslandLockScreenController {
public:
    explicit WatchingIslandLockScreenController(IslandLockScreenEnvironment environment);
    ~WatchingIslandLockScreenController() override;
    WatchingIslandLockScreenController(const WatchingIslandLockScreenController&) = delete;
    WatchingIslandLockScreenController& operator=(const WatchingIslandLockScreenController&) =
        delete;

    // Does nothing when already started; shows the panel at once when the screen is locked.
    void start(MakeContext makeContext, OpenPage openPage) override;

    // Keeps `action` to run after the unlock, replacing any earlier one, and shows the hint on
    // the cell of `widget` for 2.5 seconds.
    void continueAfterUnlock(IslandWidget widget, std::function<void()> action);
    // Opens the island on `tab`.
    void openIslandPage(IslandTab tab);

    IslandLockScreenModel& model() { return model_; }
    bool panelUpForTest() const { return panel_ != nullptr; }
    bool requestPendingForTest() const { return !pending_.empty(); }

private:
    void show();
    void hide();
    void unlocked();
    void checkOnScreen();
    void displaysChanged();
    // Runs `task` `delay` from now; dropped with the controller, never before.
    void later(Duration delay, std::function<void()> task);

    IslandLockScreenEnvironment environment_;
    IslandLockScreenModel model_;
    std::unique_ptr<IslandLockScreenPanel> panel_;
    std::optional<platform::ScreenRect> shownOn_;
    std::unique_ptr<ScreenLockWatcher> watcher_;
    std::vector<Subscription> observers_;
    IslandUnlockRequest pending_;
    std::uint64_t hintGeneration_ = 0;
    std::map<std::uint64_t, Subscription> delayed_;
    std::vector<std::uint64_t> ran_;
    std::uint64_t nextDelayed_ = 0;
    // Held weakly by the steps posted to the main queue, which outlive the controller there.
    std::shared_ptr<WatchingIslandLockScreenController*> self_ =
        std::make_shared<WatchingIslandLockScreenController*>(this);
};

}  // namespace korvane
