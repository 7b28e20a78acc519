// The control's own tooltip: its words are those of the control's help when it opens, even if
// the help changed within the delay, and they follow the help while it is open; it closes as the
// pointer leaves.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>
#include <string>

#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

namespace korvane::ui {
namespace {

constexpr char kButtonWithTip[] = R"(
import QtQuick
import QtQuick.Controls
import Korvane.Ui

Item {
    id: scene
    width: 300; height: 160
    property alias button: button
    property alias elsewhere: elsewhere
    property string help: "Copy"
    Button {
        id: button
        x: 100; y: 100; text: "Copy"; hoverEnabled: true
        HoverToolTip { control: button; hovering: button.hovered; text: scene.help }
    }
    Button { id: elsewhere; x: 10; y: 10; text: "Elsewhere"; hoverEnabled: true }
}
)";

class HoverToolTipTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        ASSERT_EQ(scene_.load(kButtonWithTip, QSize(300, 160)), "");
        scene_.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene_.window));
    }

    void setHelp(const char* help) { scene_.root->setProperty("help", QString::fromUtf8(help)); }
    void pointAt(QQuickItem* item) {
        QTest::mouseMove(
            &scene_.window,
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    QQuickItem* button() const { return scene_.item<QQuickItem>("button"); }
    bool hovered() const { return button()->property("hovered").toBool(); }
    // The words of the tip shown in the window, wherever its popup stands; empty while none is.
    std::string shownTip() const {
        QQuickItem* tip =
            korvane::testing::shownItem(scene_.window.contentItem(), "QQuickPopupItem");
        QQuickItem* text = tip ? korvane::testing::shownItem(tip, "QQuickText") : nullptr;
        return text ? text->property("text").toString().toStdString() : "";
    }

    korvane::testing::QmlScene scene_;
};

TEST_F(HoverToolTipTest, TheTipTellsTheHelpOfTheMomentDuringTheDelayAndWhileOpen) {
    pointAt(button());
    ASSERT_TRUE(QTest::qWaitFor([&] { return hovered(); }, 5000));
    ASSERT_EQ(shownTip(), "") << "the tip waits for its delay";
    // The help changes before the delay is over (a press copied): the tip opens with the new one.
    setHelp("Copied");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownTip() != ""; }, 5000)) << "no tip opened";
    EXPECT_EQ(shownTip(), "Copied");

    // While open it follows the help back.
    setHelp("Copy");
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownTip() == "Copy"; }, 5000)) << shownTip();

    // The pointer leaves: the tip closes.
    pointAt(scene_.item<QQuickItem>("elsewhere"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hovered() && shownTip() == ""; }, 5000))
        << shownTip();
}

}  // namespace
}  // namespace korvane::ui
