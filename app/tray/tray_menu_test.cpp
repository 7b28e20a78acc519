#include "app/tray/tray_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QKeySequence>

#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

// The menu's actions are titled with the rows' titles alone, as screen readers read them; the
// shortcut column widens the menu to hold the widest title beside the widest shortcut; Settings
// and Quit answer Ctrl+, and Ctrl+Q without showing them.
TEST(TrayMenuTest, RowsKeepTheirTitlesAndTheMenuMakesRoomForTheShortcuts) {
    ui::testing::testApplication();
    TrayMenuState state;
    state.shortcuts.island =
        Shortcut{.mode = ShortcutMode::keyCombo,
                 .keyCode = 34,
                 .modifiers = {HotKeyModifier::option, HotKeyModifier::command},
                 .keyDisplay = "I"};
    TrayMenu menu;
    menu.showRows(trayMenuRows(state), {});
    QAction* island = nullptr;
    QAction* settings = nullptr;
    QAction* quit = nullptr;
    for (QAction* action : menu.actions()) {
        if (action->text() == "Open Island")
            island = action;
        if (action->text() == "Settings\u2026")
            settings = action;
        if (action->text() == "Quit Korvane")
            quit = action;
    }
    ASSERT_TRUE(island && settings && quit) << "a row's title carries no shortcut text";
    EXPECT_EQ(island->data().toString(), "Ctrl+Alt+I");
    const QFontMetrics metrics(menu.font());
    EXPECT_GE(menu.shortcutColumnWidth(), metrics.horizontalAdvance("Ctrl+Alt+I"));
    EXPECT_GE(menu.minimumWidth(),
              metrics.horizontalAdvance("Updates Come from the Package Manager") +
                  menu.shortcutColumnWidth());
    EXPECT_EQ(settings->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
    EXPECT_EQ(quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_FALSE(quit->isShortcutVisibleInContextMenu());

    // Without any shortcut set there is no column.
    menu.showRows(trayMenuRows({}), {});
    EXPECT_EQ(menu.shortcutColumnWidth(), 0);
}

}  // namespace
}  // namespace korvane::app
