#include "app/tray/tray_menu_model.h"

#include <gtest/gtest.h>

namespace korvane::app {
namespace {

using State = RecordingCoordinator::State;

std::vector<std::string> titles(const TrayMenuState& state) {
    std::vector<std::string> out;
    for (const TrayMenuRow& row : trayMenuRows(state))
        out.push_back(row.separator ? "-" : row.title);
    return out;
}

TEST(TrayMenuModelTest, AtRestTheMenuBeginsWithTheIsland) {
    EXPECT_EQ(titles({}), (std::vector<std::string>{
                              "Open Island", "Show AI Assistant", "-", "Settings\u2026", "-",
                              "About Korvane", "Welcome to Korvane\u2026",
                              "Updates Come from the Package Manager", "-", "Quit Korvane"}));
    const auto rows = trayMenuRows({});
    EXPECT_FALSE(rows[7].enabled) << "there is nothing to check for";
    EXPECT_TRUE(rows[0].afterClosing);
    EXPECT_FALSE(rows.back().afterClosing);
    TrayMenuState updates;
    updates.updatesAvailable = true;
    EXPECT_EQ(trayMenuRows(updates)[7].title, "Check for Updates\u2026");
}

TEST(TrayMenuModelTest, TheFirstRowFollowsTheDictation) {
    const struct {
        State dictation;
        bool editing;
        bool translating;
        const char* first;
        bool enabled;
    } cases[] = {
        {State::recording, true, true, "Stop Editing", true},
        {State::recording, false, true, "Stop Translation", true},
        {State::recording, false, false, "Stop Recording", true},
        {State::processing, true, false, "Editing\u2026", false},
        {State::processing, false, true, "Translating\u2026", false},
        {State::processing, false, false, "Transcribing\u2026", false},
    };
    for (const auto& item : cases) {
        TrayMenuState state;
        state.dictation = item.dictation;
        state.editingSelection = item.editing;
        state.translating = item.translating;
        const auto rows = trayMenuRows(state);
        EXPECT_EQ(rows[0].title, item.first);
        EXPECT_EQ(rows[0].enabled, item.enabled) << item.first;
        EXPECT_EQ(rows[0].action, item.enabled ? TrayMenuAction::toggleRecording
                                               : TrayMenuAction::none);
        EXPECT_TRUE(rows[1].separator);
    }
}

TEST(TrayMenuModelTest, WhatCanBeUndoneComesFirstInItsOrder) {
    TrayMenuState state;
    state.shortcutReady = false;
    state.keyboardLocked = true;
    state.meetingNotesRunning = true;
    state.assistantShown = true;
    const auto shown = titles(state);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 6),
              (std::vector<std::string>{"Enable Shortcut Access\u2026", "Unlock Keyboard",
                                        "Stop Meeting Notes", "-", "Open Island",
                                        "Hide AI Assistant"}));
}

}  // namespace
}  // namespace korvane::app
