// The Reminders page's sizes and gaps as the program draws it over the sims, read from the shown
// items: the sidebar beside the list, its scope tiles and list rows, a reminder's row with its
// check, and the undo bar. The views' QML modules are those the test binary imports for every
// view test (app/previews/views_smoke_test.cpp).

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <vector>

#include "app/testing/registered_view_test.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/shown_item.h"

namespace korvane::app::island_reminders_measures_test {
namespace {

using korvane::testing::namedItem;
using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::shownItems;
using korvane::testing::valueOf;

using IslandRemindersMeasuresTest = RegisteredViewTest;

QQuickItem* firstOf(QQuickItem* root, const char* type) {
    return root ? shownItem(root, type) : nullptr;
}

TEST_F(IslandRemindersMeasuresTest, TheSidebarListRowsAndUndoBarStandAtTheirSizes) {
    const auto view = load("IslandRemindersPage-undo-added");
    ASSERT_NE(view, nullptr);
    QQuickItem* root = view->window().contentItem();
    QQuickItem* sidebar = firstOf(root, "IslandRemindersSidebar");
    QQuickItem* list = firstOf(root, "IslandRemindersList_");
    QQuickItem* tile = firstOf(root, "IslandRemindersScopeTile");
    QQuickItem* listRow = firstOf(root, "IslandRemindersListRow");
    QQuickItem* row = firstOf(root, "IslandReminderRow");
    // The check circle, not the row's own action of the same name.
    QQuickItem* check = row ? namedItem(row, "Mark as Completed", "IslandButton") : nullptr;
    QQuickItem* undo = firstOf(root, "IslandReminderUndoBar");
    QQuickItem* undoButton = undo ? namedItem(undo, "Undo") : nullptr;
    korvane::testing::expectItemValues({
        {"the sidebar is 200 wide", [&] { return valueOf(sidebar, "width"); }, 200},
        {"8 points stand between it and the list",
         [&] { return placeIn(list, root).left() - placeIn(sidebar, root).right(); }, 8},
        {"a scope tile is 52 high", [&] { return valueOf(tile, "height"); }, 52},
        {"a list's row is 28 high", [&] { return valueOf(listRow, "height"); }, 28},
        {"a reminder's row is at least 42 high", [&] { return valueOf(row, "height").toDouble() >= 42; },
         true},
        {"its check is 18 across", [&] { return valueOf(check, "width"); }, 18},
        {"and stands 8 in from the row's leading edge",
         [&] { return placeIn(check, row).left(); }, 8},
        {"the undo bar is 30 high", [&] { return valueOf(undo, "height"); }, 30},
        {"its Undo stands 10 in from its trailing edge",
         [&] { return valueOf(undo, "width").toDouble() - placeIn(undoButton, undo).right(); }, 10},
    });
}

}  // namespace
}  // namespace korvane::app::island_reminders_measures_test
