// Tab and Shift+Tab typed in a text area move the keyboard on to the control after it or before it
// and type nothing, whichever way the text area is made; Ctrl+Tab stays with the area.

#include "ui/keyboard/text_area_tab.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "core/testing/event_deadline.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane::ui {
namespace {

constexpr char kAreasBetweenButtons[] = R"(
import QtQuick
import QtQuick.Templates as T
import Korvane.Ui

Column {
    width: 300; height: 300
    PushButton { objectName: "before"; text: "Before" }
    T.TextArea { objectName: "template"; width: 200; height: 40; text: "one" }
    TextEdit { objectName: "edit"; width: 200; height: 40; activeFocusOnTab: true; text: "two" }
    FormTextArea { objectName: "form"; width: 200; text: "three" }
    PushButton { objectName: "after"; text: "After" }
}
)";

class TextAreaTabTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ui::testing::testApplication();
        installTextAreaTab();
    }

    void SetUp() override {
        ASSERT_EQ(scene_.load(kAreasBetweenButtons, QSize(300, 300)), "");
        scene_.window.show();
        scene_.window.requestActivate();
        ASSERT_TRUE(
            QTest::qWaitForWindowActive(&scene_.window, korvane::testing::kEventDeadlineMs));
    }

    QQuickItem* item(const char* name) const {
        return scene_.root->findChild<QQuickItem*>(QString::fromUtf8(name));
    }

    korvane::testing::QmlScene scene_;
};

TEST_F(TextAreaTabTest, TabAndShiftTabMoveOnFromEveryTextAreaAndTypeNothing) {
    const struct {
        const char* area;
        const char* next;
        const char* previous;
    } areas[] = {
        {"template", "edit", "before"}, {"edit", "form", "template"}, {"form", "after", "edit"}};
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool forward;
    } keys[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, true},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, false},
        // As X reports Shift+Tab before it has heard of the Shift.
        {"Tab with Shift", Qt::Key_Tab, Qt::ShiftModifier, false},
    };
    for (const auto& area : areas) {
        for (const auto& key : keys) {
            SCOPED_TRACE(std::string(area.area) + ", " + key.name);
            QQuickItem* typedIn = item(area.area);
            const QString text = typedIn->property("text").toString();
            typedIn->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(&scene_.window, key.key, key.modifiers);
            EXPECT_TRUE(item(key.forward ? area.next : area.previous)->hasActiveFocus());
            EXPECT_EQ(typedIn->property("text").toString(), text) << "the key was typed";
        }
    }
}

TEST_F(TextAreaTabTest, CtrlTabStaysWithTheTextArea) {
    item("template")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&scene_.window, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(item("template")->hasActiveFocus());
}

}  // namespace
}  // namespace korvane::ui
