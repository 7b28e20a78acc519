#pragma once

// The global keyboard shortcuts and the three switches of the selection actions. Every plain
// owner's shortcut is loaded and stored by its entry in the shortcut table (shortcut_table.h):
// required shortcuts always hold a value (their built-in one until the user sets one); optional
// ones with a default (translate, reminder) store empty data when cleared; the others remove their
// key when cleared (shortcut_storage.h). No default is ever written at load. One group of
// AppSettings (app_settings.h); each key is the member's name, except the dictation shortcut's
// ("shortcutV2").
//
// Main thread only, like AppSettings.

#include <functional>
#include <map>
#include <optional>
#include <variant>

#include "core/observable.h"
#include "settings/shortcuts/shortcut.h"
#include "settings/shortcuts/shortcut_owner.h"
#include "settings/shortcuts/shortcut_storage.h"
#include "settings/shortcuts/translate_shortcut_setting.h"
#include "settings/storage/kept_aside_setting.h"
#include "settings/storage/setting.h"

namespace korvane {

struct SettingsLoad;

struct ShortcutSettings {
    explicit ShortcutSettings(const SettingsLoad& load);
    ShortcutSettings(const ShortcutSettings&) = delete;
    ShortcutSettings& operator=(const ShortcutSettings&) = delete;

    // The settings the table's entries refer to, made before the table's own.
    OptionalShortcutSetting lastTranslateShortcut;
    Setting<bool> correctSelectionEnabled;
    Setting<bool> editSelectionEnabled;
    Setting<bool> translateSelectionEnabled;
    // The user's own shortcuts for assistant panel actions, by action raw value; an action without
    // an entry uses its built-in shortcut. Entries naming no action are dropped at load; entries
    // that do not read are skipped, and the map as it was stored is kept aside before the first
    // write (kept_aside_setting.h).
    KeptAsideSetting<PanelShortcuts> assistantPanelShortcuts;

    // A plain owner's shortcut; none while an optional one is unset.
    std::optional<Shortcut> shortcutOf(ShortcutOwner::Kind owner) const;
    // The same while it binds: set, and its entry's switch (if any) on.
    std::optional<Shortcut> boundShortcutOf(ShortcutOwner::Kind owner) const;
    // Sets a plain owner's shortcut, stored by its storage class. A required shortcut cannot be
    // cleared: none leaves it as it is.
    void setShortcutOf(ShortcutOwner::Kind owner, std::optional<Shortcut> shortcut);
    // Calls `callback` with each later value of a plain owner's shortcut (and at once with
    // `callNow`).
    [[nodiscard]] Subscription followShortcut(
        ShortcutOwner::Kind owner, std::function<void(const std::optional<Shortcut>&)> callback,
        bool callNow = false);

private:
    // One entry's setting, of the type its storage class gives.
    using Slot = std::variant<std::monostate, RequiredShortcutSetting, OptionalShortcutSetting,
                              DefaultedShortcutSetting, TranslateShortcutSetting>;

    // The table's settings, read from the store by each entry's storage class.
    std::map<ShortcutOwner::Kind, Slot> loadSlots(const SettingsLoad& load);
    // The setting of an owner's entry (defined in the .cpp, which alone uses it).
    template <class S>
    S& slot(ShortcutOwner::Kind owner);

    // By owner; map nodes stay where they are, so the references below hold.
    std::map<ShortcutOwner::Kind, Slot> slots_;

public:
    // The table's settings under the names the program reads them by; a shortcut that nothing
    // reads by name (a routed one) needs no line here. A type that does not match the entry's
    // storage class throws when the settings load. Bound in the constructor (the .cpp), so that
    // the files reading them do not each compile the lookups in the table's variants.
    RequiredShortcutSetting& shortcut;
    TranslateShortcutSetting& translateShortcut;
    RequiredShortcutSetting& correctSelectionShortcut;
    RequiredShortcutSetting& editSelectionShortcut;
    RequiredShortcutSetting& translateSelectionShortcut;
    RequiredShortcutSetting& assistantShortcut;
    RequiredShortcutSetting& askBarShortcut;
    RequiredShortcutSetting& quickPanelShortcut;
    RequiredShortcutSetting& islandShortcut;
    RequiredShortcutSetting& openSettingsShortcut;
    OptionalShortcutSetting& screenshotShortcut;
    OptionalShortcutSetting& screenshotTextShortcut;
    OptionalShortcutSetting& screenRecordingShortcut;
    OptionalShortcutSetting& colorPickerShortcut;
    OptionalShortcutSetting& cameraMirrorShortcut;
    OptionalShortcutSetting& microphoneMuteShortcut;
    DefaultedShortcutSetting& reminderShortcut;
    OptionalShortcutSetting& assistantAnswerShortcut;
    OptionalShortcutSetting& assistantListenShortcut;
    OptionalShortcutSetting& meetingRecordShortcut;
};

}  // namespace korvane
