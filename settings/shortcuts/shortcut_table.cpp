#include "settings/shortcuts/shortcut_table.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/localized.h"
#include "core/logger.h"
#include "settings/shortcuts/shortcut_settings.h"

namespace korvane {
namespace {

// A modifier-only shortcut on the right-hand key: key code -1, no modifiers, no key display.
Shortcut rightModifier(ShortcutMode mode, HotKeyModifier modifier) {
    return Shortcut{mode, -1, {}, "", modifier, ModifierSide::right};
}

// A key combination; the modifier order is part of the stored value.
Shortcut keyCombination(std::int64_t keyCode, std::vector<HotKeyModifier> modifiers,
                        std::string keyDisplay) {
    return Shortcut{ShortcutMode::keyCombo,  keyCode,
                    std::move(modifiers),    std::move(keyDisplay),
                    HotKeyModifier::command, ModifierSide::either};
}

std::vector<ShortcutEntry> makeTable() {
    using enum HotKeyModifier;
    using Kind = ShortcutOwner::Kind;
    using Storage = ShortcutStorageClass;
    using S = ShortcutSettings;
    const auto hold = ShortcutMode::hold;
    const auto doubleTap = ShortcutMode::doubleTap;
    return {
        {Kind::recording, "recording", "shortcutV2", Storage::required,
         rightModifier(hold, command), localizable("ShortcutOwner", "Start Recording")},
        {Kind::assistant, "assistant", "assistantShortcut", Storage::required,
         keyCombination(4, {command, option}, "H"), localizable("ShortcutOwner", "AI Assistant")},
        {Kind::openSettings, "openSettings", "openSettingsShortcut", Storage::required,
         keyCombination(2, {option, command}, "D"), localizable("ShortcutOwner", "Open Settings")},
        {Kind::askBar, "askBar", "askBarShortcut", Storage::required,
         rightModifier(doubleTap, shift), localizable("ShortcutOwner", "Ask Korvane")},
        {Kind::quickPanel, "quickPanel", "quickPanelShortcut", Storage::required,
         keyCombination(8, {command, option}, "C"), localizable("ShortcutOwner", "Quick Controls")},
        {Kind::island, "island", "islandShortcut", Storage::required,
         keyCombination(34, {command, option}, "I"), localizable("ShortcutOwner", "Open Island")},
        {Kind::translate, "translate", "translateShortcut", Storage::optionalWithDefault,
         rightModifier(doubleTap, command), localizable("ShortcutOwner", "Translate Dictation"),
         nullptr, &S::lastTranslateShortcut},
        {Kind::correctSelection, "correctSelection", "correctSelectionShortcut", Storage::required,
         rightModifier(doubleTap, option), localizable("ShortcutOwner", "Correct Selection"),
         &S::correctSelectionEnabled},
        {Kind::editSelection, "editSelection", "editSelectionShortcut", Storage::required,
         rightModifier(hold, shift), localizable("ShortcutOwner", "Edit Selection"),
         &S::editSelectionEnabled},
        {Kind::translateSelection, "translateSelection", "translateSelectionShortcut",
         Storage::required, rightModifier(hold, option),
         localizable("ShortcutOwner", "Translate Selection"), &S::translateSelectionEnabled},
        {Kind::assistantAnswer, "assistantAnswer", "assistantAnswerShortcut",
         Storage::optionalWithoutDefault, std::nullopt,
         localizable("ShortcutOwner", "Assistant: Answer")},
        {Kind::assistantListen, "assistantListen", "assistantListenShortcut",
         Storage::optionalWithoutDefault, std::nullopt,
         localizable("ShortcutOwner", "Assistant: Listen")},
        {Kind::meetingRecord, "meetingRecord", "meetingRecordShortcut",
         Storage::optionalWithoutDefault, std::nullopt,
         localizable("ShortcutOwner", "Record a Meeting")},
        {Kind::screenshot, "screenshot", "screenshotShortcut", Storage::optionalWithoutDefault,
         std::nullopt, localizable("ShortcutOwner", "Capture Area")},
        {Kind::screenshotText, "screenshotText", "screenshotTextShortcut",
         Storage::optionalWithoutDefault, std::nullopt,
         localizable("ShortcutOwner", "Capture Text")},
        {Kind::screenRecording, "screenRecording", "screenRecordingShortcut",
         Storage::optionalWithoutDefault, std::nullopt,
         localizable("ShortcutOwner", "Start or Stop Screen Recording")},
        {Kind::colorPicker, "colorPicker", "colorPickerShortcut", Storage::optionalWithoutDefault,
         std::nullopt, localizable("ShortcutOwner", "Pick Color")},
        {Kind::cameraMirror, "cameraMirror", "cameraMirrorShortcut",
         Storage::optionalWithoutDefault, std::nullopt,
         localizable("ShortcutOwner", "Show Camera Mirror")},
        {Kind::microphoneMute, "microphoneMute", "microphoneMuteShortcut",
         Storage::optionalWithoutDefault, std::nullopt,
         localizable("ShortcutOwner", "Mute Microphone")},
        {Kind::reminder, "reminder", "reminderShortcut", Storage::optionalWithDefault,
         keyCombination(15, {control, option, command}, "R"),
         localizable("ShortcutOwner", "Add a Reminder")},
    };
}

}  // namespace

const std::vector<ShortcutEntry>& shortcutTable() {
    static const std::vector<ShortcutEntry> table = makeTable();
    return table;
}

const ShortcutEntry& shortcutEntry(ShortcutOwner::Kind owner) {
    for (const ShortcutEntry& entry : shortcutTable()) {
        if (entry.owner == owner)
            return entry;
    }
    Logger("app.korvane", "ShortcutTable")
        .fault("No shortcut entry for owner {}", static_cast<int>(owner));
    std::abort();
}

}  // namespace korvane
