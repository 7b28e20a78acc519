#include "settings/shortcut_settings.h"

#include "settings/default_shortcuts.h"
#include "settings/settings_load.h"

namespace korvane {

ShortcutSettings::ShortcutSettings(const SettingsLoad& load)
    : shortcut(load.shortcut("shortcutV2", DefaultShortcuts::recording())),
      translateShortcut(
          load.defaults, "translateShortcut",
          load.shortcutUnlessCleared("translateShortcut", DefaultShortcuts::translate()),
          lastTranslateShortcut),
      lastTranslateShortcut(load.optionalShortcut("lastTranslateShortcut")),
      correctSelectionEnabled(load.flag("correctSelectionEnabled", true)),
      correctSelectionShortcut(
          load.shortcut("correctSelectionShortcut", DefaultShortcuts::correctSelection())),
      editSelectionEnabled(load.flag("editSelectionEnabled", true)),
      editSelectionShortcut(
          load.shortcut("editSelectionShortcut", DefaultShortcuts::editSelection())),
      translateSelectionEnabled(load.flag("translateSelectionEnabled", true)),
      translateSelectionShortcut(
          load.shortcut("translateSelectionShortcut", DefaultShortcuts::translateSelection())),
      assistantShortcut(load.shortcut("assistantShortcut", DefaultShortcuts::assistant())),
      askBarShortcut(load.shortcut("askBarShortcut", DefaultShortcuts::askBar())),
      quickPanelShortcut(load.shortcut("quickPanelShortcut", DefaultShortcuts::quickPanel())),
      islandShortcut(load.shortcut("islandShortcut", DefaultShortcuts::island())),
      openSettingsShortcut(load.shortcut("openSettingsShortcut", DefaultShortcuts::openSettings())),
      screenshotShortcut(load.optionalShortcut("screenshotShortcut")),
      screenshotTextShortcut(load.optionalShortcut("screenshotTextShortcut")),
      screenRecordingShortcut(load.optionalShortcut("screenRecordingShortcut")),
      colorPickerShortcut(load.optionalShortcut("colorPickerShortcut")),
      cameraMirrorShortcut(load.optionalShortcut("cameraMirrorShortcut")),
      microphoneMuteShortcut(load.optionalShortcut("microphoneMuteShortcut")),
      reminderShortcut(load.with<DefaultedShortcutSetting>(
          "reminderShortcut",
          load.shortcutUnlessCleared("reminderShortcut", DefaultShortcuts::reminder()))),
      assistantAnswerShortcut(load.optionalShortcut("assistantAnswerShortcut")),
      assistantListenShortcut(load.optionalShortcut("assistantListenShortcut")),
      meetingRecordShortcut(load.optionalShortcut("meetingRecordShortcut")),
      assistantPanelShortcuts(load.with<JsonSetting<PanelShortcuts>>(
          "assistantPanelShortcuts",
          knownPanelShortcuts(load.read.json<PanelShortcuts>("assistantPanelShortcuts")
                                  .value_or(PanelShortcuts{})))) {}

}  // namespace korvane
