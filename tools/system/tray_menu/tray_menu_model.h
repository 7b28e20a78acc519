#pragma once

// The tray menu's rows as they stand when the menu opens: what can be stopped or undone now (the
// dictation, the shortcut access, the keyboard lock, the meeting notes), then the island, the
// assistant, the settings, About, the welcome window, updates and Quit, with separators between
// the groups. A row that a global shortcut also reaches shows that shortcut's key caps in a
// column of its own on the right. The tray icon (app/tray/tray_icon.h) turns the rows into its
// menu each time it is about to open. Pure; main thread in the program.

#include <optional>
#include <string>
#include <vector>

#include "settings/shortcuts/shortcut.h"
#include "tools/system/tray_menu/tray_activity.h"

namespace korvane {

// What a row does when chosen.
enum class TrayMenuAction {
    none,
    toggleRecording,
    enableShortcut,
    unlockKeyboard,
    stopMeetingNotes,
    showIsland,
    toggleAssistant,
    openSettings,
    openAbout,
    openWelcome,
    checkForUpdates,
    quit,
};

// The user's global shortcuts the rows show; none where a shortcut is not set.
struct TrayMenuShortcuts {
    std::optional<Shortcut> recording;
    std::optional<Shortcut> translate;
    std::optional<Shortcut> editSelection;
    std::optional<Shortcut> meetingRecord;
    std::optional<Shortcut> island;
    std::optional<Shortcut> assistant;
    std::optional<Shortcut> openSettings;
};

// What the menu reads of the program as it opens.
struct TrayMenuState {
    TrayActivity dictation = TrayActivity::idle;
    // What the recording under way is for: a spoken edit of the selection, a translation.
    bool editingSelection = false;
    bool translating = false;
    bool shortcutReady = true;
    bool keyboardLocked = false;
    bool meetingNotesRunning = false;
    bool assistantShown = false;
    // Whether an updater can check for updates here (never on Linux: the package manager does).
    bool updatesAvailable = false;
    TrayMenuShortcuts shortcuts;
};

struct TrayMenuRow {
    bool separator = false;
    std::string title;
    // The key caps of the global shortcut that does the same, joined with one space; empty: no
    // shortcut column.
    std::string shortcut;
    // The key the row answers to while the menu is open, with Ctrl (",", "q"); empty: none. It is
    // not shown: the column shows the global shortcut.
    std::string keyEquivalent;
    bool enabled = true;
    TrayMenuAction action = TrayMenuAction::none;
    // Runs once the menu has closed (a window it opens then takes the keyboard), not at once.
    bool afterClosing = false;

    bool operator==(const TrayMenuRow&) const = default;
};

std::vector<TrayMenuRow> trayMenuRows(const TrayMenuState& state);

// A key combination's key caps joined with "+" ("Ctrl+Alt+I"), a double tap's or hold's with one
// space ("Right Ctrl ×2"); empty for none.
std::string trayShortcutText(const std::optional<Shortcut>& shortcut);

}  // namespace korvane
