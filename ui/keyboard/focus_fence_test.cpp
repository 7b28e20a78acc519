// A menu drawn as an item of its window keeps the keyboard while it is open: Tab, Shift+Tab and
// the arrows walk its controls round and never reach the controls behind it, a text field keeps
// its arrows, and the keys pass on as before once the menu has closed. Opened, the menu takes the
// keyboard on its first control; Esc asks to close it, and closed, it gives the keyboard back to
// the control that opened it.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "core/testing/event_deadline.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane::ui {
namespace {

// Before, the menu of three rows and a field, and After, on a window; Before opens the menu.
constexpr char kMenuScene[] = R"(
import QtQuick
import QtQuick.Controls
import Korvane.Ui

Item {
    width: 320; height: 200
    property alias before: before
    property alias menu: menu
    property int closeAsked: 0
    Button { id: before; objectName: "Before"; x: 10; y: 10; text: "Before"; focus: true
             onClicked: menu.open = true }
    MenuFocusScope {
        id: menu
        x: 10; y: 50; width: 200; height: 140
        visible: open
        onCloseRequested: { ++closeAsked; open = false }
        Column {
            Button { objectName: "First"; text: "First" }
            Button { objectName: "Second"; text: "Second" }
            TextField { objectName: "Field"; TextBound.length: TextBound.longest }
            Button { objectName: "Last"; text: "Last" }
        }
    }
    Button { objectName: "After"; x: 220; y: 10; text: "After" }
}
)";

class FocusFenceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        ASSERT_EQ(scene_.load(kMenuScene, QSize(320, 200)), "");
        scene_.window.show();
        scene_.window.requestActivate();
        ASSERT_TRUE(
            QTest::qWaitForWindowActive(&scene_.window, korvane::testing::kEventDeadlineMs));
    }

    QString focused() const {
        QQuickItem* item = scene_.window.activeFocusItem();
        // A text field's focus is on the field itself or its inner input.
        while (item && item->objectName().isEmpty())
            item = item->parentItem();
        return item ? item->objectName() : QString();
    }
    bool focusReaches(const QString& name) const {
        return QTest::qWaitFor([&] { return focused() == name; },
                               korvane::testing::kEventDeadlineMs);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&scene_.window, key, modifiers);
    }
    QObject* menu() const { return scene_.item<QObject>("menu"); }

    korvane::testing::QmlScene scene_;
};

TEST_F(FocusFenceTest, AnOpenMenuTakesTheKeyboardAndItsKeysWalkItRound) {
    press(Qt::Key_Space);
    ASSERT_TRUE(focusReaches("First"))
        << "the open menu left the keyboard on " << focused().toStdString();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* reached;
    } steps[] = {
        {Qt::Key_Down, Qt::NoModifier, "Second"},
        {Qt::Key_Tab, Qt::NoModifier, "Field"},
        // The field's own arrows: Down stays in it.
        {Qt::Key_Down, Qt::NoModifier, "Field"},
        {Qt::Key_Tab, Qt::NoModifier, "Last"},
        {Qt::Key_Tab, Qt::NoModifier, "First"},
        {Qt::Key_Up, Qt::NoModifier, "Last"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Field"},
        {Qt::Key_Up, Qt::NoModifier, "Field"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Second"},
    };
    for (const auto& step : steps) {
        press(step.key, step.modifiers);
        EXPECT_EQ(focused().toStdString(), step.reached) << "after key " << step.key;
    }
}

TEST_F(FocusFenceTest, EscClosesTheMenuAndTheKeyboardGoesBackToWhatOpenedIt) {
    press(Qt::Key_Space);
    ASSERT_TRUE(focusReaches("First"));
    press(Qt::Key_Tab);
    press(Qt::Key_Escape);
    EXPECT_EQ(scene_.root->property("closeAsked").toInt(), 1);
    EXPECT_FALSE(menu()->property("open").toBool());
    EXPECT_TRUE(focusReaches("Before")) << "the keyboard is on " << focused().toStdString();
    // Closed, the keys go on as before: Tab from Before reaches After past the hidden menu.
    press(Qt::Key_Tab);
    EXPECT_TRUE(focusReaches("After")) << "the keyboard is on " << focused().toStdString();
}

}  // namespace
}  // namespace korvane::ui
