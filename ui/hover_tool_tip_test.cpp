// The control's own tooltip: its words are those of the control's help when it opens, even if
// the help changed within the delay, and they follow the help while it is open; it closes as the
// pointer leaves. A control's click that opens a popover sends its tip away until the pointer
// has left the control. A tip asked to keep clear of an area (the island's band and tools row)
// stands under that area, or over it where the window has no room under it. A long tip wraps at
// the tips' width, also where the window would hold it on one line.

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
    property alias inRows: inRows
    property alias rows: rows
    property alias atBottom: atBottom
    property alias bottomRows: bottomRows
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
    // A control of two rows whose tips keep clear of both, and one of two rows at the window's
    // bottom edge, which have no room under them.
    Item {
        id: rows
        x: 0; y: 20; width: 300; height: 50
        Button {
            id: inRows
            x: 120; y: 4; width: 30; text: "W"; hoverEnabled: true
            HoverToolTip {
                control: inRows; hovering: inRows.hovered; text: "Weather"; delay: 50
                clearOf: rows
            }
        }
    }
    Item {
        id: bottomRows
        x: 0; y: 110; width: 300; height: 50
        Button {
            id: atBottom
            x: 20; y: 20; width: 30; text: "T"; hoverEnabled: true
            HoverToolTip {
                control: atBottom; hovering: atBottom.hovered; text: "Timer"; delay: 50
                clearOf: bottomRows
            }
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

    // The shown tip's rectangle in the window; empty while none is.
    QRectF shownTipFrame() const {
        QQuickItem* tip =
            korvane::testing::shownItem(scene_.window.contentItem(), "QQuickPopupItem");
        return tip ? QRectF(tip->mapToScene(QPointF(0, 0)), tip->size()) : QRectF();
    }
    static QRectF frameOf(QQuickItem* item) {
        return QRectF(item->mapToScene(QPointF(0, 0)), item->size());
    }

    korvane::testing::QmlScene scene_;
};

// The island's band and tools row keep their tips clear of both rows, where the pointer moves
// among their buttons: the tips had stood over the band's page tabs, and beside the band's own
// buttons over their neighbours.
TEST_F(HoverToolTipTest, ATipKeptClearOfAnAreaStandsUnderItOrOverItWhereThereIsNoRoom) {
    struct Case {
        const char* control;
        const char* area;
        const char* tip;
        bool under;
    };
    const Case cases[] = {
        {.control = "inRows", .area = "rows", .tip = "Weather", .under = true},
        {.control = "atBottom", .area = "bottomRows", .tip = "Timer", .under = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        pointAt(scene_.item<QQuickItem>("elsewhere"));
        pointAt(scene_.item<QQuickItem>(c.control));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownTip() == c.tip; },
                                    korvane::testing::kEventDeadlineMs))
            << "no tip opened";
        const QRectF area = frameOf(scene_.item<QQuickItem>(c.area));
        const QRectF control = frameOf(scene_.item<QQuickItem>(c.control));
        QRectF tip;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !(tip = shownTipFrame()).isEmpty(); },
                                    korvane::testing::kEventDeadlineMs));
        if (c.under)
            EXPECT_GE(tip.top(), area.bottom()) << "under the area";
        else
            EXPECT_LE(tip.bottom(), area.top()) << "over the area";
        EXPECT_NEAR(tip.center().x(), control.center().x(), 1) << "centred on its control";
    }
}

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

TEST(HoverToolTipWidthTest, ALongTipWrapsAtTheTipsWidth) {
    ui::testing::testApplication();
    korvane::testing::QmlScene scene;
    ASSERT_EQ(scene.load(R"(
import QtQuick
import QtQuick.Controls
import Korvane.Ui

Item {
    width: 900; height: 200
    property alias button: button
    readonly property int tipWidth: ThemeMetrics.toolTipMaxWidth
    Button {
        id: button
        x: 400; y: 150; text: "Folder"; hoverEnabled: true
        HoverToolTip {
            control: button; hovering: button.hovered; delay: 0
            text: "/home/someone/Documents/Projects/Quarterly planning/Recordings of the weekly review/2026"
        }
    }
}
)",
                         QSize(900, 200)),
              "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    auto* button = scene.item<QQuickItem>("button");
    QTest::mouseMove(
        &scene.window,
        button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    QQuickItem* tip = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (tip = korvane::testing::shownItem(scene.window.contentItem(),
                                                      "QQuickPopupItem")) != nullptr;
        },
        korvane::testing::kEventDeadlineMs));
    QQuickItem* text = korvane::testing::shownItem(tip, "QQuickText");
    ASSERT_NE(text, nullptr);
    EXPECT_LE(tip->width(), scene.root->property("tipWidth").toInt());
    EXPECT_GT(text->property("lineCount").toInt(), 1) << "the tip did not wrap";
    EXPECT_LE(text->height() + 8, tip->height()) << "the wrapped lines stand outside the tip";
}

}  // namespace
}  // namespace korvane::ui
