#pragma once

// The global keyboard shortcuts and the three switches of the selection actions. Required
// shortcuts always hold a value (their built-in default until the user sets one); optional ones
// with a default (translate, reminder) store empty data when cleared; the others remove their key
// when cleared (shortcut_storage.h). No default is ever written at load. One group of AppSettings
// (app_settings.h); each key is the member's name, except the dictation shortcut's ("shortcutV2").

#include <optional>

#include "settings/setting.h"
#include "settings/shortcut.h"
#include "settings/shortcut_storage.h"
#include "settings/translate_shortcut_setting.h"

namespace korvane {

struct SettingsLoad;

struct ShortcutSettings {
    explicit ShortcutSettings(const SettingsLoad& load);

    RequiredShortcutSetting shortcut;  // dictation, key "shortcutV2"
    TranslateShortcutSetting translateShortcut;
    OptionalShortcutSetting lastTranslateShortcut;
    Setting<bool> correctSelectionEnabled;
    RequiredShortcutSetting correctSelectionShortcut;
    Setting<bool> editSelectionEnabled;
    RequiredShortcutSetting editSelectionShortcut;
    Setting<bool> translateSelectionEnabled;
    RequiredShortcutSetting translateSelectionShortcut;
    RequiredShortcutSetting assistantShortcut;
    RequiredShortcutSetting askBarShortcut;
    RequiredShortcutSetting quickPanelShortcut;
    RequiredShortcutSetting islandShortcut;
    RequiredShortcutSetting openSettingsShortcut;
    OptionalShortcutSetting screenshotShortcut;
    OptionalShortcutSetting screenshotTextShortcut;
    OptionalShortcutSetting screenRecordingShortcut;
    OptionalShortcutSetting colorPickerShortcut;
    OptionalShortcutSetting cameraMirrorShortcut;
    OptionalShortcutSetting microphoneMuteShortcut;
    DefaultedShortcutSetting reminderShortcut;
    OptionalShortcutSetting assistantAnswerShortcut;
    OptionalShortcutSetting assistantListenShortcut;
    OptionalShortcutSetting meetingRecordShortcut;
    // The user's own shortcuts for assistant panel actions, by action raw value; an action without
    // an entry uses its built-in shortcut. Entries naming no action are dropped at load.
    JsonSetting<PanelShortcuts> assistantPanelShortcuts;
};

}  // namespace korvane
