#include "app/shortcut_router.h"

#include <optional>

#include "dictation/hotkeys/hot_key_manager.h"
#include "settings/shortcut_settings.h"

namespace korvane::app {

ShortcutRouter::ShortcutRouter(HotKeyManager& hotKeys, ShortcutSettings& settings,
                               std::vector<ShortcutRoute> routes) {
    for (ShortcutRoute& route : routes) {
        ShortcutBinding& binding =
            hotKeys.addRoutedBinding(std::move(route.name), std::move(route.handler));
        std::visit(
            [&](auto member) {
                auto& setting = settings.*member;
                using Value = std::decay_t<decltype(setting.get())>;
                follows_.push_back(setting.subscribe(
                    [&binding](const Value& shortcut) {
                        if constexpr (std::is_same_v<Value, Shortcut>) {
                            binding.setShortcut(shortcut);
                            binding.setEnabled(true);
                        } else {
                            binding.update(shortcut);
                        }
                    },
                    /*callNow=*/true));
            },
            route.setting);
    }
}

}  // namespace korvane::app
