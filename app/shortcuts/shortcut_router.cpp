#include "app/shortcuts/shortcut_router.h"

#include <optional>
#include <string>

#include "dictation/hotkeys/hot_key_manager.h"
#include "settings/shortcuts/shortcut_settings.h"
#include "settings/shortcuts/shortcut_table.h"

namespace korvane::app {

ShortcutRouter::ShortcutRouter(HotKeyManager& hotKeys, ShortcutSettings& settings,
                               std::vector<ShortcutRoute> routes) {
    for (ShortcutRoute& route : routes) {
        ShortcutBinding& binding = hotKeys.addRoutedBinding(
            std::string(shortcutEntry(route.owner).name), std::move(route.handler));
        // A required shortcut always holds a value, so it always binds.
        follows_.push_back(settings.followShortcut(
            route.owner,
            [&binding](const std::optional<Shortcut>& shortcut) { binding.update(shortcut); },
            /*callNow=*/true));
    }
}

}  // namespace korvane::app
