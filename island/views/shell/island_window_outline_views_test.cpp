// The outline kept on the island's window takes in the popups Qt Quick draws in that window while
// they show: a window clipped to it (no compositor) shows a tooltip below the drawn island whole,
// not its top pixels only.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QRegion>
#include <QTest>

#include "core/testing/event_deadline.h"
#include "platform/windows/window_drawn_shape.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

constexpr char kOutlineWithPopups[] = R"(
import QtQuick
import QtQuick.Controls
import Korvane.Island
Item {
    property alias tip: tip
    property alias dialog: dialog
    IslandWindowOutline {
        x: 100; width: 200; height: 40
        ear: 6; topRadius: 8; bottomRadius: 12; bodyWidth: 180; bodyHeight: 30
        popupLayer: Overlay.overlay
    }
    // A thumbnail at the island's lower edge, its tooltip far below the drawn island.
    Item {
        x: 150; y: 10; width: 100; height: 20
        ToolTip { id: tip; y: 120; text: "Show in Folder"; delay: 0; timeout: -1 }
    }
    Popup { id: dialog; x: 20; y: 200; width: 60; height: 40; modal: true; dim: true }
}
)";

QRegion shapeKeptOn(const QQuickWindow& window) {
    return window.property(platform::kWindowDrawnShapeProperty).value<QRegion>();
}

QRect popupArea(const QObject* popup) {
    const auto* item = popup->property("contentItem").value<QQuickItem*>()->parentItem();
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

TEST(IslandWindowOutlineViewsTest, APopupShownInTheWindowIsKeptWithTheOutlineWhileItShows) {
    ui::testing::testApplication();
    testing::QmlScene scene;
    const auto problem = scene.load(kOutlineWithPopups, QSize(400, 300));
    ASSERT_TRUE(problem.empty()) << problem;
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shapeKeptOn(scene.window).isEmpty(); },
                                korvane::testing::kEventDeadlineMs));
    const QRegion outline = shapeKeptOn(scene.window);
    EXPECT_LE(outline.boundingRect().bottom(), 40);

    QObject* tip = scene.root->property("tip").value<QObject*>();
    QMetaObject::invokeMethod(tip, "open");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return shapeKeptOn(scene.window) == outline.united(popupArea(tip)); },
                        korvane::testing::kEventDeadlineMs))
        << "the tooltip was not kept on the window";
    EXPECT_GT(popupArea(tip).top(), 100);

    QMetaObject::invokeMethod(tip, "close");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shapeKeptOn(scene.window) == outline; },
                                korvane::testing::kEventDeadlineMs))
        << "the tooltip stayed on the window once closed";

    // A modal popup is kept, the dimming over the rest of the window is not: it would lay the
    // window's unblended background over the desktop.
    QObject* dialog = scene.root->property("dialog").value<QObject*>();
    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return shapeKeptOn(scene.window).contains(popupArea(dialog)); },
                        korvane::testing::kEventDeadlineMs))
        << "the modal popup was not kept on the window";
    EXPECT_FALSE(shapeKeptOn(scene.window).contains(QPoint(390, 290)));
}

}  // namespace
}  // namespace korvane
