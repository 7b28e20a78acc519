#include "tools/system/tray_menu/tray_menu_model.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using State = TrayActivity;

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
        EXPECT_EQ(rows[0].action,
                  item.enabled ? TrayMenuAction::toggleRecording : TrayMenuAction::none);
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
    EXPECT_EQ(
        std::vector<std::string>(shown.begin(), shown.begin() + 6),
        (std::vector<std::string>{"Enable Shortcut Access\u2026", "Unlock Keyboard",
                                  "Stop Meeting Notes", "-", "Open Island", "Hide AI Assistant"}));
}

// A key combination of `modifiers` and the key shown as `key`.
Shortcut combo(std::vector<HotKeyModifier> modifiers, const char* key) {
    return Shortcut{.mode = ShortcutMode::keyCombo,
                    .keyCode = 34,
                    .modifiers = std::move(modifiers),
                    .keyDisplay = key};
}

TEST(TrayMenuModelTest, RowsShowTheGlobalShortcutThatDoesTheSame) {
    TrayMenuState state;
    state.dictation = State::recording;
    state.meetingNotesRunning = true;
    state.shortcuts.recording = Shortcut{.mode = ShortcutMode::hold,
                                         .doubleTapModifier = HotKeyModifier::command,
                                         .doubleTapSide = ModifierSide::right};
    state.shortcuts.island = combo({HotKeyModifier::option, HotKeyModifier::command}, "I");
    state.shortcuts.openSettings = combo({HotKeyModifier::command}, ",");
    const auto rows = trayMenuRows(state);
    const auto shortcutOf = [&](TrayMenuAction action) {
        for (const TrayMenuRow& row : rows)
            if (row.action == action)
                return row.shortcut;
        ADD_FAILURE() << "no row for the action";
        return std::string();
    };
    EXPECT_EQ(shortcutOf(TrayMenuAction::toggleRecording), "Right Ctrl Hold");
    EXPECT_EQ(shortcutOf(TrayMenuAction::showIsland), "Ctrl+Alt+I");
    EXPECT_EQ(shortcutOf(TrayMenuAction::openSettings), "Ctrl+,");
    // No meeting-notes or assistant shortcut is set: those rows have no column.
    EXPECT_EQ(shortcutOf(TrayMenuAction::stopMeetingNotes), "");
    EXPECT_EQ(shortcutOf(TrayMenuAction::toggleAssistant), "");
    // Settings and Quit answer Ctrl+, and Ctrl+Q inside the menu, which the column never shows.
    EXPECT_EQ(rows.back().keyEquivalent, "q");
    EXPECT_EQ(rows.back().shortcut, "");
    for (const TrayMenuRow& row : rows)
        EXPECT_EQ(row.keyEquivalent.empty(),
                  row.action != TrayMenuAction::openSettings && row.action != TrayMenuAction::quit)
            << row.title;
}

TEST(TrayMenuModelTest, TheStoppingRowShowsTheShortcutOfWhatIsRecorded) {
    const struct {
        bool editing;
        bool translating;
        bool translateShortcutSet;
        const char* shortcut;
    } cases[] = {
        {true, true, true, "Shift+E"},    // an edit wins over a translation
        {false, true, true, "Shift+T"},   // a translation
        {false, true, false, ""},         // a translation without its own shortcut
        {false, false, true, "Shift+D"},  // a plain dictation
    };
    for (const auto& item : cases) {
        TrayMenuState state;
        state.dictation = State::recording;
        state.editingSelection = item.editing;
        state.translating = item.translating;
        state.shortcuts.recording = combo({HotKeyModifier::shift}, "D");
        state.shortcuts.editSelection = combo({HotKeyModifier::shift}, "E");
        if (item.translateShortcutSet)
            state.shortcuts.translate = combo({HotKeyModifier::shift}, "T");
        EXPECT_EQ(trayMenuRows(state)[0].shortcut, item.shortcut) << item.shortcut;
        // Once it transcribes, the dimmed row has no column.
        state.dictation = State::processing;
        EXPECT_EQ(trayMenuRows(state)[0].shortcut, "");
    }
}

}  // namespace
}  // namespace korvane
