#pragma once

// IslandKeyRoutes: the island's keys through the program's one event tap, the hot-key manager.
// Escape asks the island first (it closes a menu of the island, or folds an island opened from
// the keyboard; island/actions/keys/island_keys.h), unless a dictation that Escape ends records,
// and while a menu of the island shows, the manager claims the menu keys and hands them to it.
// Undone as it goes. Main thread; the manager and the island's keys outlive it.

#include "core/observable.h"

namespace korvane {
class HotKeyManager;
class IslandKeys;
}  // namespace korvane

namespace korvane::app {

class IslandKeyRoutes {
public:
    IslandKeyRoutes(HotKeyManager& hotKeys, IslandKeys& keys);
    ~IslandKeyRoutes();
    IslandKeyRoutes(const IslandKeyRoutes&) = delete;
    IslandKeyRoutes& operator=(const IslandKeyRoutes&) = delete;

private:
    HotKeyManager& hotKeys_;
    Subscription claims_;
};

}  // namespace korvane::app
