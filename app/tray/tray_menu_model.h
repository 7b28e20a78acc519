#pragma once

// The tray menu's rows as they stand when the menu opens: what can be stopped or undone now (the
// dictation, the shortcut access, the keyboard lock, the meeting notes), then the island, the
// assistant, the settings, About, the welcome window, updates and Quit, with separators between
// the groups. The tray icon (app/tray/tray_icon.h) turns the rows into its menu each time it is about
// to open. Pure; main thread in the program.

#include <string>
#include <vector>

#include "dictation/coordinator/recording_coordinator.h"

namespace korvane::app {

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

// What the menu reads of the program as it opens.
struct TrayMenuState {
    RecordingCoordinator::State dictation = RecordingCoordinator::State::idle;
    // What the recording under way is for: a spoken edit of the selection, a translation.
    bool editingSelection = false;
    bool translating = false;
    bool shortcutReady = true;
    bool keyboardLocked = false;
    bool meetingNotesRunning = false;
    bool assistantShown = false;
    // Whether an updater can check for updates here (never on Linux: the package manager does).
    bool updatesAvailable = false;
};

struct TrayMenuRow {
    bool separator = false;
    std::string title;
    bool enabled = true;
    TrayMenuAction action = TrayMenuAction::none;
    // Runs once the menu has closed (a window it opens then takes the keyboard), not at once.
    bool afterClosing = false;

    bool operator==(const TrayMenuRow&) const = default;
};

std::vector<TrayMenuRow> trayMenuRows(const TrayMenuState& state);

}  // namespace korvane::app
