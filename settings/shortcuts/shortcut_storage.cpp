#include "settings/shortcuts/shortcut_storage.h"

#include "settings/storage/json_codec.h"

namespace korvane {

std::optional<platform::PlistValue> storedShortcut(const std::optional<Shortcut>& shortcut,
                                                   ShortcutStorageClass storage) {
    if (shortcut)
        return platform::PlistValue(encodeJsonData(*shortcut));
    if (storage == ShortcutStorageClass::optionalWithDefault) {
        return platform::PlistValue(platform::PlistData{});
    }
    return std::nullopt;
}

std::optional<Shortcut> decodeShortcut(const std::optional<platform::PlistData>& data) {
    if (!data)
        return std::nullopt;
    auto shortcut = decodeJsonData<Shortcut>(*data);
    if (!shortcut)
        return std::nullopt;
    return std::move(shortcut).value();
}

std::optional<Shortcut> lastTranslateShortcutAfter(const std::optional<Shortcut>& previous,
                                                   const std::optional<Shortcut>& next) {
    if (!next && previous)
        return previous;
    return std::nullopt;
}

PanelShortcuts knownPanelShortcuts(PanelShortcuts shortcuts) {
    std::erase_if(shortcuts, [](const auto& entry) {
        return !assistantPanelActionFromRawValue(entry.first).has_value();
    });
    return shortcuts;
}

Shortcut panelShortcut(const PanelShortcuts& shortcuts, AssistantPanelAction action) {
    const auto found = shortcuts.find(std::string(rawValue(action)));
    if (found != shortcuts.end())
        return found->second;
    return defaultShortcut(action);
}

PanelShortcuts withPanelShortcut(PanelShortcuts shortcuts, const Shortcut& shortcut,
                                 AssistantPanelAction action) {
    const std::string key(rawValue(action));
    if (shortcut == defaultShortcut(action)) {
        shortcuts.erase(key);
    } else {
        shortcuts.insert_or_assign(key, shortcut);
    }
    return shortcuts;
}

// A shortcut stored on its own, in its JSON form (json_data.h).
template platform::PlistData encodeJsonData(const Shortcut&);
template Result<Shortcut> decodeJsonData<Shortcut>(const platform::PlistData&);

}  // namespace korvane
