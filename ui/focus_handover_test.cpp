// A group of controls that take each other's place keeps the keyboard: when the focused control
// hides as its press shows another, the one shown takes the focus; a Tab away from the group
// leaves the focus where it went.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "core/testing/event_deadline.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane::ui {
namespace {

// Download gives way to Cancel, Cancel to Retry, Retry to Cancel again, as a model's row does.
constexpr char kReplacingButtons[] = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Ui

Item {
    width: 320; height: 90
    property string phase: "idle"
    property alias before: before
    property alias after: after
    Button { id: before; x: 10; y: 10; text: "Before"; focus: true }
    FocusHandover { group: controls }
    RowLayout {
        id: controls
        x: 10; y: 50
        Button { text: "Download"; visible: phase === "idle"; onClicked: phase = "downloading" }
        Button { text: "Cancel"; visible: phase === "downloading"; onClicked: phase = "failed" }
        Button { text: "Retry"; visible: phase === "failed"; onClicked: phase = "downloading" }
    }
    Button { id: after; x: 200; y: 10; text: "After" }
}
)";

class FocusHandoverTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        ASSERT_EQ(scene_.load(kReplacingButtons, QSize(320, 90)), "");
        scene_.window.show();
        scene_.window.requestActivate();
        ASSERT_TRUE(
            QTest::qWaitForWindowActive(&scene_.window, korvane::testing::kEventDeadlineMs));
        ASSERT_TRUE(scene_.item<QQuickItem>("before")->hasActiveFocus());
    }

    void press(Qt::Key key) { QTest::keyClick(&scene_.window, key); }
    QString focusedText() const {
        QQuickItem* focused = scene_.window.activeFocusItem();
        return focused ? focused->property("text").toString() : QString();
    }

    korvane::testing::QmlScene scene_;
};

TEST_F(FocusHandoverTest, TheControlShownInPlaceOfTheFocusedOneTakesTheKeyboard) {
    press(Qt::Key_Tab);
    ASSERT_EQ(focusedText(), "Download");
    const struct {
        const char* shown;  // after Space on the focused control
        const char* phase;
    } steps[] = {{"Cancel", "downloading"}, {"Retry", "failed"}, {"Cancel", "downloading"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shown);
        press(Qt::Key_Space);
        ASSERT_EQ(scene_.root->property("phase").toString(), step.phase);
        EXPECT_TRUE(QTest::qWaitFor([&] { return focusedText() == step.shown; },
                                    korvane::testing::kEventDeadlineMs))
            << "the focus is on '" << focusedText().toStdString() << "'";
    }
}

TEST_F(FocusHandoverTest, ATabOutOfTheGroupLeavesTheFocusWhereItWent) {
    press(Qt::Key_Tab);
    ASSERT_EQ(focusedText(), "Download");
    press(Qt::Key_Tab);
    ASSERT_EQ(focusedText(), "After");
    // The group changes while the focus is elsewhere: the focus stays there.
    scene_.root->setProperty("phase", "downloading");
    QCoreApplication::processEvents();
    EXPECT_EQ(focusedText(), "After");
}

}  // namespace
}  // namespace korvane::ui
