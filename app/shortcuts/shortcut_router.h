#pragma once

// ShortcutRouter: the global shortcuts of the program's features other than dictation (the
// assistant, the island and its tools, the settings window, ...). Each route names the shortcut's
// owner and the handler that answers it; the router adds one routed binding per route to the
// hot-key manager, the one event tap of the program, in the routes' order, named by the owner's
// entry in the shortcut table (settings/shortcuts/shortcut_table.h), keeps its shortcut in step
// with the owner's setting (a required shortcut always binds, an optional one while it is set), and
// calls the handler when the shortcut fires, also at the start of a hold. A new shortcut is its
// owner, its table entry and its route.
//
// Main thread only. The manager and the settings outlive the router.

#include <functional>
#include <vector>

#include "core/observable.h"
#include "settings/shortcuts/shortcut_owner.h"

namespace korvane {
class HotKeyManager;
struct ShortcutSettings;
}  // namespace korvane

namespace korvane::app {

struct ShortcutRoute {
    // Whose shortcut it is: its setting and its name in the log ("The screenshot shortcut can't be
    // used: ...") are the owner's table entry.
    ShortcutOwner::Kind owner;
    // What the shortcut does. Empty: the shortcut keeps its keys and does nothing, while its
    // feature is not built yet.
    std::function<void()> handler;
};

class ShortcutRouter {
public:
    ShortcutRouter(HotKeyManager& hotKeys, ShortcutSettings& settings,
                   std::vector<ShortcutRoute> routes);
    ShortcutRouter(const ShortcutRouter&) = delete;
    ShortcutRouter& operator=(const ShortcutRouter&) = delete;

private:
    std::vector<Subscription> follows_;
};

}  // namespace korvane::app
