#include "settings/shortcuts/shortcut_settings.h"

#include <type_traits>
#include <utility>

#include "settings/shortcuts/shortcut_table.h"
#include "settings/storage/settings_load.h"

namespace korvane {

template <class S>
S& ShortcutSettings::slot(ShortcutOwner::Kind owner) {
    return std::get<S>(slots_.at(owner));
}

ShortcutSettings::ShortcutSettings(const SettingsLoad& load)
    : lastTranslateShortcut(load.optionalShortcut("lastTranslateShortcut")),
      correctSelectionEnabled(load.flag("correctSelectionEnabled", true)),
      editSelectionEnabled(load.flag("editSelectionEnabled", true)),
      translateSelectionEnabled(load.flag("translateSelectionEnabled", true)),
      assistantPanelShortcuts(
          load.mapKeepingUnreadable<Shortcut>("assistantPanelShortcuts", knownPanelShortcuts)),
      slots_(loadSlots(load)),
      shortcut(slot<RequiredShortcutSetting>(ShortcutOwner::Kind::recording)),
      translateShortcut(slot<TranslateShortcutSetting>(ShortcutOwner::Kind::translate)),
      correctSelectionShortcut(
          slot<RequiredShortcutSetting>(ShortcutOwner::Kind::correctSelection)),
      editSelectionShortcut(slot<RequiredShortcutSetting>(ShortcutOwner::Kind::editSelection)),
      translateSelectionShortcut(
          slot<RequiredShortcutSetting>(ShortcutOwner::Kind::translateSelection)),
      assistantShortcut(slot<RequiredShortcutSetting>(ShortcutOwner::Kind::assistant)),
      askBarShortcut(slot<RequiredShortcutSetting>(ShortcutOwner::Kind::askBar)),
      quickPanelShortcut(slot<RequiredShortcutSetting>(ShortcutOwner::Kind::quickPanel)),
      islandShortcut(slot<RequiredShortcutSetting>(ShortcutOwner::Kind::island)),
      openSettingsShortcut(slot<RequiredShortcutSetting>(ShortcutOwner::Kind::openSettings)),
      screenshotShortcut(slot<OptionalShortcutSetting>(ShortcutOwner::Kind::screenshot)),
      screenshotTextShortcut(slot<OptionalShortcutSetting>(ShortcutOwner::Kind::screenshotText)),
      screenRecordingShortcut(slot<OptionalShortcutSetting>(ShortcutOwner::Kind::screenRecording)),
      colorPickerShortcut(slot<OptionalShortcutSetting>(ShortcutOwner::Kind::colorPicker)),
      cameraMirrorShortcut(slot<OptionalShortcutSetting>(ShortcutOwner::Kind::cameraMirror)),
      microphoneMuteShortcut(slot<OptionalShortcutSetting>(ShortcutOwner::Kind::microphoneMute)),
      reminderShortcut(slot<DefaultedShortcutSetting>(ShortcutOwner::Kind::reminder)),
      assistantAnswerShortcut(slot<OptionalShortcutSetting>(ShortcutOwner::Kind::assistantAnswer)),
      assistantListenShortcut(slot<OptionalShortcutSetting>(ShortcutOwner::Kind::assistantListen)),
      meetingRecordShortcut(slot<OptionalShortcutSetting>(ShortcutOwner::Kind::meetingRecord)) {}

std::map<ShortcutOwner::Kind, ShortcutSettings::Slot> ShortcutSettings::loadSlots(
    const SettingsLoad& load) {
    std::map<ShortcutOwner::Kind, Slot> slots;
    for (const ShortcutEntry& entry : shortcutTable()) {
        Slot& slot = slots[entry.owner];
        switch (entry.storage) {
            case ShortcutStorageClass::required:
                slot.emplace<RequiredShortcutSetting>(
                    load.defaults, entry.key,
                    load.read.shortcut(entry.key).value_or(*entry.builtIn));
                break;
            case ShortcutStorageClass::optionalWithDefault: {
                auto initial = load.shortcutUnlessCleared(entry.key, *entry.builtIn);
                if (entry.keepsClearedIn) {
                    slot.emplace<TranslateShortcutSetting>(
                        load.defaults, entry.key, std::move(initial), this->*entry.keepsClearedIn);
                } else {
                    slot.emplace<DefaultedShortcutSetting>(load.defaults, entry.key,
                                                           std::move(initial));
                }
                break;
            }
            case ShortcutStorageClass::optionalWithoutDefault:
                slot.emplace<OptionalShortcutSetting>(load.defaults, entry.key,
                                                      load.read.shortcut(entry.key));
                break;
        }
    }
    return slots;
}

std::optional<Shortcut> ShortcutSettings::shortcutOf(ShortcutOwner::Kind owner) const {
    return std::visit(
        [](const auto& setting) -> std::optional<Shortcut> {
            if constexpr (std::is_same_v<std::decay_t<decltype(setting)>, std::monostate>) {
                return std::nullopt;
            } else {
                return setting.get();
            }
        },
        slots_.at(owner));
}

std::optional<Shortcut> ShortcutSettings::boundShortcutOf(ShortcutOwner::Kind owner) const {
    const ShortcutEntry& entry = shortcutEntry(owner);
    if (entry.enabledBy && !(this->*entry.enabledBy).get())
        return std::nullopt;
    return shortcutOf(owner);
}

void ShortcutSettings::setShortcutOf(ShortcutOwner::Kind owner, std::optional<Shortcut> shortcut) {
    std::visit(
        [&](auto& setting) {
            using Held = std::decay_t<decltype(setting)>;
            if constexpr (std::is_same_v<Held, RequiredShortcutSetting>) {
                if (shortcut)
                    setting.set(std::move(*shortcut));
            } else if constexpr (!std::is_same_v<Held, std::monostate>) {
                setting.set(std::move(shortcut));
            }
        },
        slots_.at(owner));
}

Subscription ShortcutSettings::followShortcut(
    ShortcutOwner::Kind owner, std::function<void(const std::optional<Shortcut>&)> callback,
    bool callNow) {
    return std::visit(
        [&](auto& setting) {
            if constexpr (std::is_same_v<std::decay_t<decltype(setting)>, std::monostate>) {
                return Subscription();
            } else {
                using Value = std::decay_t<decltype(setting.get())>;
                return setting.subscribe(
                    [callback = std::move(callback)](const Value& shortcut) {
                        callback(std::optional<Shortcut>(shortcut));
                    },
                    callNow);
            }
        },
        slots_.at(owner));
}

// The JSON forms these settings are stored in (json_data.h).
template platform::PlistData encodeJsonData(const PanelShortcuts&);
template Result<PanelShortcuts> decodeJsonData<PanelShortcuts>(const platform::PlistData&);

}  // namespace korvane
