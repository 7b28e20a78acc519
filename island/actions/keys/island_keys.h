#pragma once

// IslandKeys: the keys the island takes from the desktop while it needs them, though it never
// takes the keyboard focus. While one of its menus shows (a tool's hold menu, the record or the
// assistant menu, the menus of the Apps, Downloads and Clipboard pages, the Music page's mixer
// and playlists cards, the screenshot card), Escape closes it, and the arrows, Tab, Return and
// Space walk and choose its rows (they go to the menu as the model's menu key); while the island
// is open from its shortcut, or on a page a tool's hold opened, Escape then folds it (a pinned
// island stays). While one of the island's pages types (the calculator, the emoji picker, the
// apps picker, the timer's dial) the keys are that page's and the island takes none. The
// program's event tap asks escape() and menuKey() first, and claims the menu keys while
// takesMenuKeys says so. Main thread only.

#include <functional>
#include <vector>

#include "core/observable.h"
#include "island/actions/keys/island_menu_key.h"

namespace korvane {

class IslandActionStage;
class IslandModel;

class IslandKeys {
public:
    // `pageTypes` answers whether one of the island's pages holds the keyboard now. The model and
    // the stage outlive the keys.
    IslandKeys(IslandModel& model, IslandActionStage& stage, std::function<bool()> pageTypes);
    IslandKeys(const IslandKeys&) = delete;
    IslandKeys& operator=(const IslandKeys&) = delete;

    // A menu of the island shows: the menu keys are the island's.
    Observable<bool> takesMenuKeys{false};

    // Escape went down; true when the island took it (it closed a menu or folded the island).
    bool escape();
    // A menu key went down; true when a menu took it.
    bool menuKey(IslandMenuKeyKind kind, bool shift);

private:
    bool aMenuShows() const;
    bool musicCardShows() const;
    bool pageTypes() const { return pageTypes_ && pageTypes_(); }

    IslandModel& model_;
    IslandActionStage& stage_;
    std::function<bool()> pageTypes_;
    std::uint64_t serial_ = 0;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
