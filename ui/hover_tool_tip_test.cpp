// The control's own tooltip: its words are those of the control's help when it opens, even if
// the help changed within the delay, and they follow the help while it is open; it closes as the
// pointer leaves. A control's click that opens a popover sends its tip away until the pointer
// has left the control.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>
#include <string>

#include "core/testing/event_deadline.h"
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
    property alias opener: opener
    property alias popover: popover
    property string help: "Copy"
    Button {
        id: button
        x: 100; y: 100; text: "Copy"; hoverEnabled: true
        HoverToolTip { control: button; hovering: button.hovered; text: scene.help }
    }
    Button { id: elsewhere; x: 10; y: 10; text: "Elsewhere"; hoverEnabled: true }
    // A popover the second button opens and closes, beside it; its tip knows when it is open.
    Button {
        id: opener
        x: 200; y: 100; text: "Details"; hoverEnabled: true
        onClicked: popover.visible = !popover.visible
        HoverToolTip {
            control: opener; hovering: opener.hovered; text: "Session details"; delay: 50
            popupOpen: popover.visible
        }
    }
    // Drawn in the scene as the panel's cards are.
    Rectangle {
        id: popover
        x: 200; y: 10; width: 90; height: 60
        visible: false
        Text { text: "Title" }
    }
}
)";

class HoverToolTipTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        ASSERT_EQ(scene_.load(kButtonWithTip, QSize(300, 160)), "");
        scene_.window.show();
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(&scene_.window, korvane::testing::kEventDeadlineMs));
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

TEST_F(HoverToolTipTest, AClickThatOpensAPopoverSendsTheTipAwayUntilThePointerLeaves) {
    QQuickItem* opener = scene_.item<QQuickItem>("opener");
    const auto click = [&] {
        QTest::mouseClick(
            &scene_.window, Qt::LeftButton, Qt::NoModifier,
            opener->mapToScene(QPointF(opener->width() / 2, opener->height() / 2)).toPoint());
    };
    QObject* popover = scene_.item<QObject>("popover");
    ASSERT_NE(popover, nullptr);
    pointAt(opener);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownTip() == "Session details"; },
                                korvane::testing::kEventDeadlineMs))
        << "no tip opened";

    click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popover->property("visible").toBool(); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return shownTip() == ""; }, korvane::testing::kEventDeadlineMs))
        << "the tip lies over the popover: " << shownTip();
    // Closed again with the pointer still on the control: the tip does not come back.
    click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popover->property("visible").toBool(); },
                                korvane::testing::kEventDeadlineMs));
    QObject* hoverTip = nullptr;
    for (QObject* child : opener->children())
        if (QByteArray(child->metaObject()->className()).startsWith("HoverToolTip"))
            hoverTip = child;
    ASSERT_NE(hoverTip, nullptr);
    QObject* tip = hoverTip->property("tip").value<QObject*>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(opener->property("hovered").toBool());
    EXPECT_FALSE(tip->property("visible").toBool()) << "the tip is asked to show again";
    EXPECT_EQ(shownTip(), "");

    // Away and back: it shows again.
    pointAt(scene_.item<QQuickItem>("elsewhere"));
    pointAt(opener);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownTip() == "Session details"; },
                                korvane::testing::kEventDeadlineMs))
        << "the tip stayed away";
}

TEST_F(HoverToolTipTest, TheTipTellsTheHelpOfTheMomentDuringTheDelayAndWhileOpen) {
    pointAt(button());
    ASSERT_TRUE(QTest::qWaitFor([&] { return hovered(); }, korvane::testing::kEventDeadlineMs));
    ASSERT_EQ(shownTip(), "") << "the tip waits for its delay";
    // The help changes before the delay is over (a press copied): the tip opens with the new one.
    setHelp("Copied");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return shownTip() != ""; }, korvane::testing::kEventDeadlineMs))
        << "no tip opened";
    EXPECT_EQ(shownTip(), "Copied");

    // While open it follows the help back.
    setHelp("Copy");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return shownTip() == "Copy"; }, korvane::testing::kEventDeadlineMs))
        << shownTip();

    // The pointer leaves: the tip closes.
    pointAt(scene_.item<QQuickItem>("elsewhere"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hovered() && shownTip() == ""; },
                                korvane::testing::kEventDeadlineMs))
        << shownTip();
}

}  // namespace
}  // namespace korvane::ui
