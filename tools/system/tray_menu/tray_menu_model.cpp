#include "tools/system/tray_menu/tray_menu_model.h"

#include <fmt/format.h>

#include "core/localized.h"

namespace korvane {
namespace {

TrayMenuRow item(const char* english, TrayMenuAction action, bool afterClosing = false,
                 std::string shortcut = {}) {
    return TrayMenuRow{.title = localized("TrayIcon", english),
                       .shortcut = std::move(shortcut),
                       .action = action,
                       .afterClosing = afterClosing};
}

TrayMenuRow separator() {
    return TrayMenuRow{.separator = true};
}

// The row of a dictation under way: stopping it, or what it is busy with (dimmed, no column).
TrayMenuRow dictationRow(const TrayMenuState& state) {
    const TrayMenuShortcuts& keys = state.shortcuts;
    if (state.dictation == TrayActivity::recording) {
        if (state.editingSelection)
            return item(localizable("TrayIcon", "Stop Editing"), TrayMenuAction::toggleRecording,
                        false, trayShortcutText(keys.editSelection));
        if (state.translating)
            return item(localizable("TrayIcon", "Stop Translation"),
                        TrayMenuAction::toggleRecording, false, trayShortcutText(keys.translate));
        return item(localizable("TrayIcon", "Stop Recording"), TrayMenuAction::toggleRecording,
                    false, trayShortcutText(keys.recording));
    }
    TrayMenuRow working = item(state.editingSelection ? localizable("TrayIcon", "Editing\u2026")
                               : state.translating    ? localizable("TrayIcon", "Translating\u2026")
                                                   : localizable("TrayIcon", "Transcribing\u2026"),
                               TrayMenuAction::none);
    working.enabled = false;
    return working;
}

}  // namespace

std::string trayShortcutText(const std::optional<Shortcut>& shortcut) {
    return shortcut ? shortcut->text() : std::string();
}

std::vector<TrayMenuRow> trayMenuRows(const TrayMenuState& state) {
    const TrayMenuShortcuts& keys = state.shortcuts;
    std::vector<TrayMenuRow> rows;
    rows.reserve(16);
    if (state.dictation != TrayActivity::idle)
        rows.push_back(dictationRow(state));
    if (!state.shortcutReady)
        rows.push_back(item(localizable("TrayIcon", "Enable Shortcut Access\u2026"),
                            TrayMenuAction::enableShortcut));
    if (state.keyboardLocked)
        rows.push_back(
            item(localizable("TrayIcon", "Unlock Keyboard"), TrayMenuAction::unlockKeyboard));
    if (state.meetingNotesRunning) {
        rows.push_back(
            TrayMenuRow{.title = fmt::format(fmt::runtime(localized("TrayIcon", "Stop {}")),
                                             localized("TrayIcon", "Meeting Notes")),
                        .shortcut = trayShortcutText(keys.meetingRecord),
                        .action = TrayMenuAction::stopMeetingNotes});
    }
    if (!rows.empty())
        rows.push_back(separator());
    rows.push_back(item(localizable("TrayIcon", "Open Island"), TrayMenuAction::showIsland, true,
                        trayShortcutText(keys.island)));
    rows.push_back(item(state.assistantShown ? localizable("TrayIcon", "Hide AI Assistant")
                                             : localizable("TrayIcon", "Show AI Assistant"),
                        TrayMenuAction::toggleAssistant, true, trayShortcutText(keys.assistant)));
    rows.push_back(separator());
    TrayMenuRow settings =
        item(localizable("TrayIcon", "Settings\u2026"), TrayMenuAction::openSettings, true,
             trayShortcutText(keys.openSettings));
    settings.keyEquivalent = ",";
    rows.push_back(std::move(settings));
    rows.push_back(separator());
    rows.push_back(item(localizable("TrayIcon", "About Korvane"), TrayMenuAction::openAbout, true));
    rows.push_back(item(localizable("TrayIcon", "Welcome to Korvane\u2026"),
                        TrayMenuAction::openWelcome, true));
    if (state.updatesAvailable) {
        rows.push_back(item(localizable("TrayIcon", "Check for Updates\u2026"),
                            TrayMenuAction::checkForUpdates));
    } else {
        // Nothing to check here: the row says where updates come from instead.
        TrayMenuRow updates = item(localizable("TrayIcon", "Updates Come from the Package Manager"),
                                   TrayMenuAction::none);
        updates.enabled = false;
        rows.push_back(std::move(updates));
    }
    rows.push_back(separator());
    TrayMenuRow quit = item(localizable("TrayIcon", "Quit Korvane"), TrayMenuAction::quit);
    quit.keyEquivalent = "q";
    rows.push_back(std::move(quit));
    return rows;
}

}  // namespace korvane
