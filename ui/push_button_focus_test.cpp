// The push buttons driven from the keyboard: Tab's focus shows on a plain button and on the
// prominent one, whose face is the focus colour itself, and goes with the focus; a click's focus
// shows nothing.

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QTest>

#include "core/testing/event_deadline.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane::ui {
namespace {

constexpr char kButtons[] = R"(
import QtQuick
import Korvane.Ui

Rectangle {
    width: 320; height: 60
    color: "white"
    property alias plain: plain
    property alias prominent: prominent
    Item { id: start; focus: true }
    PushButton { id: plain; x: 20; y: 16; text: "Back" }
    PushButton { id: prominent; x: 160; y: 16; text: "Get Started"; highlighted: true }
}
)";

class PushButtonFocusTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        ASSERT_EQ(scene_.load(kButtons, QSize(320, 60)), "");
        scene_.window.show();
        scene_.window.requestActivate();
        ASSERT_TRUE(
            QTest::qWaitForWindowActive(&scene_.window, korvane::testing::kEventDeadlineMs));
    }

    QQuickItem* item(const char* name) const { return scene_.item<QQuickItem>(name); }
    // The button and the few pixels around it.
    QImage around(const char* name) {
        QQuickItem* button = item(name);
        const QRect rect = button->mapRectToScene(button->boundingRect()).toAlignedRect();
        return scene_.window.grabWindow().copy(rect.adjusted(-4, -4, 4, 4));
    }

    korvane::testing::QmlScene scene_;
};

TEST_F(PushButtonFocusTest, TabsFocusShowsOnPlainAndProminentButtonsAndGoesWithIt) {
    const QImage plain = around("plain");
    const QImage prominent = around("prominent");
    QTest::keyClick(&scene_.window, Qt::Key_Tab);
    ASSERT_TRUE(item("plain")->hasActiveFocus());
    EXPECT_NE(around("plain"), plain) << "the focused button looks as it did without focus";

    QTest::keyClick(&scene_.window, Qt::Key_Tab);
    ASSERT_TRUE(item("prominent")->hasActiveFocus());
    EXPECT_NE(around("prominent"), prominent)
        << "the focused prominent button looks as it did without focus";
    EXPECT_EQ(around("plain"), plain) << "the focus stayed drawn after it left";
}

TEST_F(PushButtonFocusTest, AClicksFocusShowsNoFrame) {
    const QImage prominent = around("prominent");
    QQuickItem* button = item("prominent");
    QTest::mouseClick(&scene_.window, Qt::LeftButton, {},
                      button->mapToScene(button->boundingRect().center()).toPoint());
    ASSERT_TRUE(button->hasActiveFocus());
    // Away from the button, so that it draws no hover.
    QTest::mouseMove(&scene_.window, QPoint(2, 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return around("prominent") == prominent; },
                                korvane::testing::kEventDeadlineMs))
        << "a click's focus drew the keyboard's frame";
}

}  // namespace
}  // namespace korvane::ui
