#include "app/shortcuts/placed_shortcut_keys.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/logger.h"
#include "platform/input/key_event_tap.h"
#include "settings/shortcuts/shortcut_settings.h"
#include "settings/shortcuts/shortcut_table.h"

namespace korvane::app {
namespace {

const Logger& placingLog() {
    static const Logger log("app.korvane", "Shortcuts");
    return log;
}

void logPlaced(std::string_view name, const Shortcut& before, const Shortcut& after) {
    placingLog().notice(
        "The {} shortcut {} was stored under a code no key has; it reads as {} now.", name,
        before.text(), after.text());
}

}  // namespace

std::optional<Shortcut> withPlacedKey(const Shortcut& shortcut, const platform::KeyEventTap& tap) {
    if (shortcut.keyCode < 0)
        return std::nullopt;
    const std::optional<platform::PlacedKey> key = tap.placedKeyOf(shortcut.keyCode);
    if (!key)
        return std::nullopt;
    // Only a key that types the stored symbol on one of its levels was recorded from it; one that
    // does not was recorded on another layout, where its symbol stood on its first level.
    const auto typesStoredSymbol = [&](const std::string& character) {
        return Shortcut::keyName(shortcut.keyCode, character) == shortcut.keyDisplay;
    };
    if (std::none_of(key->charactersOnEveryLevel.begin(), key->charactersOnEveryLevel.end(),
                     typesStoredSymbol))
        return std::nullopt;
    Shortcut placed = shortcut;
    placed.keyCode = key->keyCode;
    placed.keyDisplay = Shortcut::keyName(
        key->keyCode,
        key->characters.empty() ? std::nullopt : std::optional<std::string_view>(key->characters));
    return placed;
}

void placeStoredShortcutKeys(ShortcutSettings& settings, const platform::KeyEventTap& tap) {
    for (const ShortcutEntry& entry : shortcutTable()) {
        const std::optional<Shortcut> stored = settings.shortcutOf(entry.owner);
        if (!stored)
            continue;
        if (auto placed = withPlacedKey(*stored, tap)) {
            logPlaced(entry.name, *stored, *placed);
            settings.setShortcutOf(entry.owner, std::move(*placed));
        }
    }
    if (const std::optional<Shortcut> kept = settings.lastTranslateShortcut.get()) {
        if (auto placed = withPlacedKey(*kept, tap)) {
            logPlaced("lastTranslate", *kept, *placed);
            settings.lastTranslateShortcut.set(std::move(*placed));
        }
    }
    PanelShortcuts panel = settings.assistantPanelShortcuts.get();
    bool panelChanged = false;
    for (auto& [action, shortcut] : panel) {
        if (auto placed = withPlacedKey(shortcut, tap)) {
            logPlaced(action, shortcut, *placed);
            shortcut = std::move(*placed);
            panelChanged = true;
        }
    }
    if (panelChanged)
        settings.assistantPanelShortcuts.set(std::move(panel));
}

}  // namespace korvane::app
