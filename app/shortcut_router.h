#pragma once

// ShortcutRouter: the global shortcuts of the program's features other than dictation (the
// assistant, the island and its tools, the settings window, ...). Each route names the shortcut
// setting and the handler that answers it; the router adds one routed binding per route to the
// hot-key manager, the one event tap of the program, in the routes' order, keeps its shortcut in
// step with the setting (a required shortcut always binds, an optional one while it is set), and
// calls the handler when the shortcut fires, also at the start of a hold. A new shortcut is its
// setting, its route and its handler.
//
// Main thread only. The manager and the settings outlive the router.

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/observable.h"
#include "settings/setting.h"

namespace korvane {
class HotKeyManager;
struct ShortcutSettings;
}  // namespace korvane

namespace korvane::app {

struct ShortcutRoute {
    using Required = RequiredShortcutSetting ShortcutSettings::*;
    using Optional = OptionalShortcutSetting ShortcutSettings::*;

    // Names the shortcut in the log ("The screenshot shortcut can't be used: ...").
    std::string name;
    // The setting that holds its shortcut.
    std::variant<Required, Optional> setting;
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
