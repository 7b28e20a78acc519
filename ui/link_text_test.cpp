// The text link among buttons, driven from the keyboard: Tab reaches it and shows where the focus
// is, the keys that press a button press it, and Tab moves on past it.

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QTest>

#include "core/testing/event_deadline.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane::ui {
namespace {

constexpr char kLinkAmongButtons[] = R"(
import QtQuick
import QtQuick.Controls
import Korvane.Ui

Item {
    width: 320; height: 90
    property alias before: before
    property alias link: link
    property alias after: after
    property int activations: 0
    Button { id: before; x: 10; y: 10; text: "Before"; focus: true }
    LinkText { id: link; x: 140; y: 20; text: "Acknowledgements"; onActivated: parent.activations++ }
    Button { id: after; x: 10; y: 50; text: "After" }
}
)";

class LinkTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        ASSERT_EQ(scene_.load(kLinkAmongButtons, QSize(320, 90)), "");
        scene_.window.show();
        scene_.window.requestActivate();
        ASSERT_TRUE(
            QTest::qWaitForWindowActive(&scene_.window, korvane::testing::kEventDeadlineMs));
        ASSERT_TRUE(item("before")->hasActiveFocus());
    }

    QQuickItem* item(const char* name) const { return scene_.item<QQuickItem>(name); }
    int activations() const { return scene_.root->property("activations").toInt(); }
    void press(Qt::Key key) { QTest::keyClick(&scene_.window, key); }
    // The link's text and the few pixels around it.
    QImage aroundLink() {
        QQuickItem* link = item("link");
        const QRect rect = link->mapRectToScene(link->boundingRect()).toAlignedRect();
        return scene_.window.grabWindow().copy(rect.adjusted(-4, -4, 4, 4));
    }

    korvane::testing::QmlScene scene_;
};

TEST_F(LinkTextTest, TabReachesTheLinkShowsItsFocusAndMovesOnPastIt) {
    const QImage unfocused = aroundLink();
    press(Qt::Key_Tab);
    ASSERT_TRUE(item("link")->hasActiveFocus());
    EXPECT_NE(aroundLink(), unfocused) << "the focused link looks as it did without focus";
    EXPECT_EQ(activations(), 0) << "reaching the link pressed it";

    press(Qt::Key_Tab);
    EXPECT_TRUE(item("after")->hasActiveFocus());
    EXPECT_EQ(aroundLink(), unfocused) << "the focus frame stayed after the focus left";
}

TEST_F(LinkTextTest, SpaceAndReturnPressTheFocusedLinkOtherKeysDoNot) {
    press(Qt::Key_Tab);
    ASSERT_TRUE(item("link")->hasActiveFocus());
    const struct {
        Qt::Key key;
        int activations;  // after the key, counted from the first
    } keys[] = {{Qt::Key_A, 0},      {Qt::Key_Escape, 0}, {Qt::Key_Space, 1},
                {Qt::Key_Return, 2}, {Qt::Key_Enter, 3},  {Qt::Key_Down, 3}};
    for (const auto& key : keys) {
        SCOPED_TRACE(static_cast<int>(key.key));
        press(key.key);
        EXPECT_EQ(activations(), key.activations);
    }
}

}  // namespace
}  // namespace korvane::ui
