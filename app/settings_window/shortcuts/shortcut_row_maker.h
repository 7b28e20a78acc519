#pragma once

// ShortcutRowMaker: makes the shortcut rows every settings page shows alike, each bound to the
// shared settings: an always-present shortcut, a switchable optional one (the switch stores the
// setting's shortcut or a suggested one, and clears it when off), a selection action (its switch
// and its shortcut are two settings, so off keeps the shortcut) and an assistant panel action.
// And the three selection rows, which the Shortcut and Selected Text panes both show. Main
// thread; the settings and the capture's ports outlive the rows.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/settings_window/shortcuts/shortcut_capture.h"
#include "app/settings_window/shortcuts/shortcut_row_model.h"
#include "settings/shortcuts/assistant_panel_action.h"
#include "settings/shortcuts/shortcut_owner.h"
#include "settings/storage/setting.h"

namespace korvane {

class AppSettings;

// A text of the shortcut settings in the interface language.
std::string shortcutText(const char* english);
// A key combination the settings suggest: `key` (its display) at `keyCode` with `modifiers`.
Shortcut suggestedCombo(std::int64_t keyCode, const char* key,
                        std::vector<HotKeyModifier> modifiers);
// `english`, and for a held shortcut the note that holding acts as one press.
std::string withHoldNote(const char* english, const std::optional<Shortcut>& shortcut);

// The texts of a row: English, each looked up when shown.
struct RowTexts {
    const char* label;
    const char* caption;
    const char* info = nullptr;
    const char* editorCaption = nullptr;
};

class ShortcutRowMaker {
public:
    using Kind = ShortcutOwner::Kind;

    ShortcutRowMaker(AppSettings& settings, ShortcutCaptureEnvironment capture);

    std::unique_ptr<ShortcutRowModel> plain(Kind owner, RowTexts texts,
                                            std::function<std::string()> caption);
    // A row without a switch that shows the owner's shortcut, or `fallback()` while none is
    // stored, and stores what is recorded.
    std::unique_ptr<ShortcutRowModel> plain(Kind owner, RowTexts texts,
                                            std::function<Shortcut()> fallback,
                                            std::function<std::string()> caption);
    std::unique_ptr<ShortcutRowModel> optional(Kind owner, RowTexts texts,
                                               std::function<Shortcut()> fallback,
                                               std::function<std::string()> caption,
                                               std::function<std::string()> editorCaption);
    std::unique_ptr<ShortcutRowModel> selection(Kind owner, Setting<bool>& enabled, RowTexts texts,
                                                const char* holdEditorCaption);
    std::unique_ptr<ShortcutRowModel> panel(AssistantPanelAction action);

private:
    std::function<std::optional<std::string>(const Shortcut&, const ShortcutOwner&)> conflict();
    std::unique_ptr<ShortcutWellModel> well(Kind owner, std::function<Shortcut()> get,
                                            std::function<std::string()> caption);

    AppSettings& settings_;
    ShortcutCaptureEnvironment capture_;
};

struct SelectionShortcutRows {
    std::unique_ptr<ShortcutRowModel> translate;
    std::unique_ptr<ShortcutRowModel> correct;
    std::unique_ptr<ShortcutRowModel> edit;
};
SelectionShortcutRows makeSelectionShortcutRows(ShortcutRowMaker& make, AppSettings& settings);
// The dictation shortcut's row, which the Shortcut and Dictation panes both show.
std::unique_ptr<ShortcutRowModel> makeStartRecordingRow(ShortcutRowMaker& make,
                                                        AppSettings& settings);
// The switchable row of Translate Dictation, which the Shortcut pane and the Dictation pane's
// Translation page both show: switching it on brings back the shortcut it had, else the default
// double tap; `showsInfo` gives it the information button the Translation page does without.
std::unique_ptr<ShortcutRowModel> makeTranslateDictationRow(ShortcutRowMaker& make,
                                                            AppSettings& settings, bool showsInfo);
// The switchable row of Add a Reminder, which the Shortcut pane and the Island's Reminders page
// both show: switching it on suggests Ctrl+Alt+Super+R, and its caption follows the mode.
std::unique_ptr<ShortcutRowModel> makeReminderRow(ShortcutRowMaker& make, AppSettings& settings);

}  // namespace korvane
