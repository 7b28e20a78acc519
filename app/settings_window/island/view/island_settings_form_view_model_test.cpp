// The island pane's form as its view shows it: a button that asks first opens its question and
// acts only on the destructive answer; Cancel leaves everything as it was. A page's shortcut is
// shown and changed through the Shortcut pane's own row, which outlives the form's rebuilds.

#include "app/settings_window/island/view/island_settings_form_view_model.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include "app/settings_window/island/color_picker/island_color_picker_settings_page.h"
#include "app/settings_window/island/island_settings_views.h"
#include "app/settings_window/island/reminders/island_reminders_settings_page.h"
#include "app/settings_window/island/testing/island_settings_rig.h"
#include "app/settings_window/shortcuts/shortcut_row_model.h"
#include "core/notification_center.h"
#include "platform/sim/input/event_monitors_sim.h"
#include "tools/color_picker/color_picker_service.h"

namespace korvane {
namespace {

TEST(IslandSettingsFormViewModelTest, AButtonThatAsksActsOnlyOnTheDestructiveAnswer) {
    testing::IslandSettingsRig rig;
    ColorPickerService picker;
    picker.isLoaded = true;
    ColorHistory history;
    history.record({.red = 1, .green = 0, .blue = 0}, Uuid::random(), WallTime{});
    picker.history.set(history);
    rig.services.colorPicker = &picker;
    IslandSettingsFormViewModel view(std::make_unique<IslandColorPickerSettingsPage>(rig.services));

    view.ask(QStringLiteral("clearHistory"));
    EXPECT_EQ(view.confirming(), "clearHistory");
    EXPECT_EQ(picker.history.get().colors.size(), 1u) << "asking removes nothing";
    view.answer(false);
    EXPECT_EQ(view.confirming(), "");
    EXPECT_EQ(picker.history.get().colors.size(), 1u) << "Cancel removes nothing";

    view.ask(QStringLiteral("clearHistory"));
    view.answer(true);
    EXPECT_EQ(view.confirming(), "");
    EXPECT_TRUE(picker.history.get().colors.empty());
    view.answer(true);
    view.ask(QStringLiteral("clearHistory"));
    EXPECT_EQ(view.confirming(), "") << "a greyed button asks nothing";
}

// The row `id` of the form as its view reads it; empty when there is none.
QVariantMap shownRow(const IslandSettingsFormViewModel& view, const QString& id) {
    for (const QVariant& section : view.sections())
        for (const QVariant& row : section.toMap().value(QStringLiteral("rows")).toList())
            if (row.toMap().value(QStringLiteral("id")).toString() == id)
                return row.toMap();
    return {};
}

ShortcutRowModel* shownShortcutRow(const IslandSettingsFormViewModel& view, const QString& id) {
    return qobject_cast<ShortcutRowModel*>(
        shownRow(view, id).value(QStringLiteral("shortcutRow")).value<QObject*>());
}

// The Reminders page's shortcut is the Shortcut pane's row of Add a Reminder: its switch, caps
// and recorder, not a text with a button that left for the Shortcut pane. The rebuilt form shows
// the same row, its editor still open; switching it off there stores no shortcut.
TEST(IslandSettingsFormViewModelTest, TheRemindersShortcutIsSetThroughTheShortcutPanesRow) {
    testing::IslandSettingsRig rig;
    platform::EventMonitorsSim monitors;
    NotificationCenter notifications;
    rig.services.shortcutCapture.emplace(ShortcutCaptureEnvironment{monitors, notifications});
    IslandSettingsFormViewModel view(std::make_unique<IslandRemindersSettingsPage>(rig.services),
                                     islandShortcutRows(rig.services));

    EXPECT_EQ(shownRow(view, QStringLiteral("addReminder")).value(QStringLiteral("kind")),
              QStringLiteral("shortcut"));
    ShortcutRowModel* row = shownShortcutRow(view, QStringLiteral("addReminder"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->label(), QStringLiteral("Add a Reminder"));
    EXPECT_EQ(row->kind(), QStringLiteral("toggle"));
    EXPECT_TRUE(row->isOn());
    EXPECT_EQ(row->wellModel().caps(), (QStringList{"Ctrl", "Alt", "Super", "R"}));

    // Another setting of the page changes: the form is rebuilt around the same, open row.
    row->wellModel().setEditing(true);
    rig.settings.remindersPlaysSound.set(!rig.settings.remindersPlaysSound.get());
    rig.harness.mainQueue.runPending();
    EXPECT_EQ(shownShortcutRow(view, QStringLiteral("addReminder")), row)
        << "the rebuilt form made another row";
    EXPECT_TRUE(row->wellModel().editing());

    row->setIsOn(false);
    rig.harness.mainQueue.runPending();
    EXPECT_FALSE(rig.settings.reminderShortcut.get().has_value());
    EXPECT_EQ(shownRow(view, QStringLiteral("addReminder")).value(QStringLiteral("text")),
              QStringLiteral("Off"));
    EXPECT_EQ(shownShortcutRow(view, QStringLiteral("addReminder")), row);
    EXPECT_FALSE(row->isOn());

    // A window that cannot record keys shows how the shortcut reads.
    testing::IslandSettingsRig plain;
    IslandSettingsFormViewModel textOnly(
        std::make_unique<IslandRemindersSettingsPage>(plain.services),
        islandShortcutRows(plain.services));
    EXPECT_EQ(shownShortcutRow(textOnly, QStringLiteral("addReminder")), nullptr);
    EXPECT_EQ(shownRow(textOnly, QStringLiteral("addReminder")).value(QStringLiteral("text")),
              QStringLiteral("Ctrl+Alt+Super+R"));
}

}  // namespace
}  // namespace korvane
