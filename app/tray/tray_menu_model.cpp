#include "app/tray/tray_menu_model.h"

#include <fmt/format.h>

#include "core/localized.h"

namespace korvane::app {
namespace {

using State = RecordingCoordinator::State;

TrayMenuRow item(const char* english, TrayMenuAction action, bool afterClosing = false) {
    return TrayMenuRow{.title = localized("TrayIcon", english),
                       .action = action,
                       .afterClosing = afterClosing};
}

TrayMenuRow separator() {
    return TrayMenuRow{.separator = true};
}

}  // namespace

std::vector<TrayMenuRow> trayMenuRows(const TrayMenuState& state) {
    std::vector<TrayMenuRow> rows;
    if (state.dictation == State::recording) {
        rows.push_back(item(state.editingSelection ? localizable("TrayIcon", "Stop Editing")
                            : state.translating    ? localizable("TrayIcon", "Stop Translation")
                                                   : localizable("TrayIcon", "Stop Recording"),
                            TrayMenuAction::toggleRecording));
    } else if (state.dictation == State::processing) {
        TrayMenuRow working =
            item(state.editingSelection ? localizable("TrayIcon", "Editing\u2026")
                 : state.translating    ? localizable("TrayIcon", "Translating\u2026")
                                        : localizable("TrayIcon", "Transcribing\u2026"),
                 TrayMenuAction::none);
        working.enabled = false;
        rows.push_back(std::move(working));
    }
    if (!state.shortcutReady)
        rows.push_back(item(localizable("TrayIcon", "Enable Shortcut Access\u2026"),
                            TrayMenuAction::enableShortcut));
    if (state.keyboardLocked)
        rows.push_back(item(localizable("TrayIcon", "Unlock Keyboard"),
                            TrayMenuAction::unlockKeyboard));
    if (state.meetingNotesRunning) {
        rows.push_back(TrayMenuRow{
            .title = fmt::format(fmt::runtime(localized("TrayIcon", "Stop {}")),
                                 localized("TrayIcon", "Meeting Notes")),
            .action = TrayMenuAction::stopMeetingNotes});
    }
    if (!rows.empty())
        rows.push_back(separator());
    rows.push_back(item(localizable("TrayIcon", "Open Island"), TrayMenuAction::showIsland, true));
    rows.push_back(item(state.assistantShown ? localizable("TrayIcon", "Hide AI Assistant")
                                             : localizable("TrayIcon", "Show AI Assistant"),
                        TrayMenuAction::toggleAssistant, true));
    rows.push_back(separator());
    rows.push_back(
        item(localizable("TrayIcon", "Settings\u2026"), TrayMenuAction::openSettings, true));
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
    rows.push_back(item(localizable("TrayIcon", "Quit Korvane"), TrayMenuAction::quit));
    return rows;
}

}  // namespace korvane::app
