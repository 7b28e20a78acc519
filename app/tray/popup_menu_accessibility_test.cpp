#include "app/tray/popup_menu_accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QWindow>
#include <optional>

#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

// The first object below `root` (itself included) of `role` named `name`, through the children a
// screen reader walks.
QAccessibleInterface* findBelow(QAccessibleInterface* root, QAccessible::Role role,
                                const QString& name, int depth = 0) {
    if (root == nullptr || depth > 8)
        return nullptr;
    if (root->role() == role && root->text(QAccessible::Name) == name)
        return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* found = findBelow(root->child(i), role, name, depth + 1))
            return found;
    return nullptr;
}

// A tray menu that is shown is found from the application by its items' names, as a screen
// reader looks for "Quit Korvane"; once it closes it is no longer listed.
TEST(PopupMenuAccessibilityTest, AShownMenuIsFoundFromTheApplicationByItsItemsNames) {
    ui::testing::testApplication();
    installPopupMenuAccessibility();
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->role(), QAccessible::Application);

    QMenu menu;
    menu.addAction(QStringLiteral("Settings\u2026"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Quit Korvane"));
    const int before = application->childCount();
    EXPECT_EQ(findBelow(application, QAccessible::MenuItem, QStringLiteral("Quit Korvane")),
              nullptr);

    menu.popup(QPoint(40, 40));
    ASSERT_TRUE(menu.isVisible());
    EXPECT_EQ(application->childCount(), before + 1);
    QAccessibleInterface* popup = application->child(before);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->role(), QAccessible::PopupMenu);
    EXPECT_EQ(application->indexOfChild(popup), before);
    QAccessibleInterface* quit =
        findBelow(application, QAccessible::MenuItem, QStringLiteral("Quit Korvane"));
    ASSERT_NE(quit, nullptr) << "the item is found by its name";
    EXPECT_FALSE(quit->rect().isEmpty()) << "with its place on the screen";
    EXPECT_NE(findBelow(application, QAccessible::MenuItem, QStringLiteral("Settings\u2026")),
              nullptr);

    menu.hide();
    EXPECT_EQ(application->childCount(), before);
    EXPECT_EQ(application->child(before), nullptr);
}

}  // namespace
}  // namespace korvane::app
