// A control that opens part of its window reads as expandable and as expanded or collapsed as its
// QML says, and is pressed as its QML's press says, while it is turned on; a control without the
// attached type keeps Qt Quick's own description.

#include "ui/accessibility/accessible_expansion.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QQuickItem>

#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane::ui {
namespace {

constexpr char kToggle[] = R"(
import QtQuick
import Korvane.Ui

Item {
    width: 200; height: 60
    property bool open: false
    Item {
        objectName: "toggle"
        width: 100; height: 30
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: "Optional"
        Accessible.onPressAction: parent.open = !parent.open
        AccessibleExpansion.expanded: parent.open
    }
    Item {
        objectName: "plain"
        y: 30; width: 100; height: 30
        Accessible.role: Accessible.Button
        Accessible.name: "Plain"
    }
}
)";

TEST(AccessibleExpansionTest, AToggleReadsExpandedOrCollapsedAndIsPressedAsItsQmlSays) {
    ui::testing::testApplication();
    installExpandableControlAccessibility();
    QAccessible::setActive(true);
    korvane::testing::QmlScene scene;
    ASSERT_EQ(scene.load(kToggle, QSize(200, 60)), "");
    scene.window.show();
    auto* toggle = scene.root->findChild<QQuickItem*>(QStringLiteral("toggle"));
    ASSERT_NE(toggle, nullptr);
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(toggle);
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->text(QAccessible::Name).toStdString(), "Optional");
    EXPECT_EQ(described->role(), QAccessible::Button);
    EXPECT_TRUE(described->state().expandable);
    EXPECT_TRUE(described->state().collapsed);
    EXPECT_FALSE(described->state().expanded);
    EXPECT_TRUE(described->state().focusable);

    QAccessibleActionInterface* actions = described->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(scene.root->property("open").toBool()) << "the press ran the QML's";
    EXPECT_TRUE(described->state().expanded);
    EXPECT_FALSE(described->state().collapsed);

    toggle->setEnabled(false);
    EXPECT_TRUE(described->state().disabled);
    EXPECT_TRUE(actions->actionNames().isEmpty()) << "a dimmed toggle offers no press";

    auto* plain = scene.root->findChild<QQuickItem*>(QStringLiteral("plain"));
    ASSERT_NE(plain, nullptr);
    QAccessibleInterface* qtOwn = QAccessible::queryAccessibleInterface(plain);
    ASSERT_NE(qtOwn, nullptr);
    EXPECT_FALSE(qtOwn->state().expandable);
}

}  // namespace
}  // namespace korvane::ui
