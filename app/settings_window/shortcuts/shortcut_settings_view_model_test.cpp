#include "app/settings_window/shortcuts/shortcut_settings_view_model.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "core/notification_center.h"
#include "platform/input/key_codes.h"
#include "platform/sim/input/event_monitors_sim.h"
#include "settings/app_settings.h"
#include "settings/app_settings_shortcuts.h"
#include "settings/shortcuts/default_shortcuts.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using Kind = ShortcutOwner::Kind;
using enum HotKeyModifier;
namespace flag = platform::modifier_flag;

// The page over fresh settings, with the simulated windows' keys to record from.
class ShortcutPageTest : public ::testing::Test {
protected:
    ShortcutPageTest() { ui::testing::testApplication(); }

    ShortcutRowModel& row(const char* label) {
        ShortcutRowModel* found = page.row(QString::fromUtf8(label));
        EXPECT_NE(found, nullptr) << label;
        return *found;
    }
    // Records Ctrl+Alt+`code` in the row's well, as the user would.
    void record(ShortcutRowModel& shown, std::int64_t code, const char* characters) {
        ShortcutWellModel& well = shown.wellModel();
        well.setEditing(true);
        well.toggleKeyCapture();
        ASSERT_TRUE(well.capturingKeys());
        monitors.sendToOwnWindow({.type = platform::MonitoredEventType::keyDown,
                                  .keyCode = code,
                                  .modifierFlags = flag::command | flag::option,
                                  .charactersIgnoringModifiers = characters});
        well.setEditing(false);
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    platform::EventMonitorsSim monitors;
    NotificationCenter notifications;
    ShortcutSettingsViewModel page{settings, {monitors, notifications}};
};

TEST_F(ShortcutPageTest, ASwitchedOnFeatureTakesItsSuggestedShortcutAndLosesARecordedOne) {
    ShortcutRowModel& pick = row("Pick Color");
    EXPECT_FALSE(pick.isOn());
    pick.setIsOn(true);
    ASSERT_TRUE(settings.shortcutOf(Kind::colorPicker));
    EXPECT_EQ(settings.shortcutOf(Kind::colorPicker)->keycaps(),
              (std::vector<std::string>{"Shift", "Ctrl", "Alt", "C"}));

    ShortcutRowModel& area = row("Capture Area");
    area.setIsOn(true);
    record(area, 1, "s");
    EXPECT_EQ(settings.shortcutOf(Kind::screenshot)->keyCode, 1);
    area.setIsOn(false);
    EXPECT_FALSE(settings.shortcutOf(Kind::screenshot));
    area.setIsOn(true);
    EXPECT_EQ(settings.shortcutOf(Kind::screenshot)->keyCode, 21)
        << "the suggested one, as written";

    // The reminder shortcut starts on.
    EXPECT_TRUE(row("Add a Reminder").isOn());
}

TEST_F(ShortcutPageTest, CaptionsFollowTheShortcutsMode) {
    Shortcut held = Shortcut::doubleTapCommand();
    held.mode = ShortcutMode::hold;
    held.doubleTapSide = ModifierSide::right;
    held.doubleTapModifier = option;
    settings.setShortcutOf(Kind::assistant, held);
    EXPECT_EQ(row("AI Assistant").caption(),
              "Press to show or hide the AI Assistant panel. (Hold acts as a single press here.)");
    EXPECT_EQ(row("AI Assistant").wellModel().caption(), row("AI Assistant").caption());

    Shortcut tapped = held;
    tapped.mode = ShortcutMode::doubleTap;
    settings.setShortcutOf(Kind::reminder, tapped);
    EXPECT_EQ(row("Add a Reminder").caption(), "Double-tap, say it, double-tap again.");
    EXPECT_EQ(row("Add a Reminder").wellModel().caption(),
              "Press to start, press again to set it — or hold while you speak.");

    settings.setShortcutOf(Kind::editSelection, held);
    EXPECT_EQ(row("Edit Selection").wellModel().caption(),
              "Hold while speaking your instruction; release to apply it.");
    settings.setShortcutOf(Kind::recording, held);
    EXPECT_EQ(row("Start Recording").caption(),
              "Hold the modifier to record, push-to-talk style; release to stop and insert the "
              "text.");
}

TEST_F(ShortcutPageTest, TranslationComesBackAsRecordedAndSelectionSwitchesKeepTheirShortcut) {
    ShortcutRowModel& translate = row("Translate Dictation");
    translate.setIsOn(true);
    EXPECT_EQ(settings.shortcutOf(Kind::translate), DefaultShortcuts::translate());
    record(translate, 17, "t");
    translate.setIsOn(false);
    EXPECT_FALSE(settings.shortcutOf(Kind::translate));
    translate.setIsOn(true);
    EXPECT_EQ(settings.shortcutOf(Kind::translate)->keyCode, 17);

    ShortcutRowModel& correct = row("Correct Selection");
    const auto before = settings.shortcutOf(Kind::correctSelection);
    correct.setIsOn(!correct.isOn());
    correct.setIsOn(!correct.isOn());
    EXPECT_EQ(settings.shortcutOf(Kind::correctSelection), before);
}

TEST_F(ShortcutPageTest, PanelShortcutsStoreOnlyOverridesAndComeBackByRowOrAll) {
    const auto& groups = page.panelGroups();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_FALSE(page.canRestorePanelDefaults());
    const QString answerTitle = QString::fromStdString(title(AssistantPanelAction::copyAnswer));
    ASSERT_EQ(answerTitle, "Copy Answer");
    ShortcutRowModel& answer = *page.row(answerTitle);
    EXPECT_FALSE(answer.restorable());
    EXPECT_TRUE(answer.wellModel().modeTitles().isEmpty()) << "key combinations only";

    record(answer, 17, "t");
    EXPECT_TRUE(answer.restorable());
    EXPECT_TRUE(page.canRestorePanelDefaults());
    answer.restore();
    EXPECT_FALSE(answer.restorable());
    EXPECT_FALSE(page.canRestorePanelDefaults());

    // Recording exactly the default stores nothing.
    answer.wellModel().setEditing(true);
    setPanelShortcut(settings, defaultShortcut(AssistantPanelAction::copyAnswer),
                     AssistantPanelAction::copyAnswer);
    EXPECT_TRUE(settings.assistantPanelShortcuts.get().empty());

    record(answer, 17, "t");
    page.restorePanelDefaults();
    EXPECT_TRUE(settings.assistantPanelShortcuts.get().empty());
}

TEST_F(ShortcutPageTest, SwitchingTheTriggerChangesOnlyTheModeAfterThePickersUpdate) {
    ShortcutRowModel& assistant = row("AI Assistant");
    record(assistant, 4, "h");
    ShortcutWellModel& well = assistant.wellModel();
    EXPECT_TRUE(well.recordsKeys());
    well.chooseMode(2);  // Hold
    EXPECT_EQ(settings.shortcutOf(Kind::assistant)->mode, ShortcutMode::keyCombo);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(settings.shortcutOf(Kind::assistant)->mode, ShortcutMode::hold);
    EXPECT_FALSE(well.recordsKeys());
    well.chooseMode(0);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(settings.shortcutOf(Kind::assistant)->keycaps(),
              (std::vector<std::string>{"Ctrl", "Alt", "H"}));

    // Either side off picks the left key.
    well.chooseMode(2);
    QCoreApplication::sendPostedEvents();
    well.setEitherSide(false);
    EXPECT_EQ(settings.shortcutOf(Kind::assistant)->doubleTapSide, ModifierSide::left);
}

TEST_F(ShortcutPageTest, ClosingTheEditorEndsACaptureAndTheHotKeysComeBack) {
    int ends = 0;
    const Subscription ended =
        notifications.observe(kShortcutCaptureDidEnd, [&ends](const Notification&) { ++ends; });
    ShortcutWellModel& well = row("Open Settings").wellModel();
    const Shortcut before = *settings.shortcutOf(Kind::openSettings);
    well.setEditing(true);
    well.toggleKeyCapture();
    ASSERT_TRUE(well.capturingKeys());
    well.setEditing(false);
    EXPECT_FALSE(well.capturingKeys());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(monitors.monitorCount(), 0);
    EXPECT_EQ(*settings.shortcutOf(Kind::openSettings), before);
}

}  // namespace
}  // namespace korvane
