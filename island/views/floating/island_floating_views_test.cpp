#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "island/presentation/outline/island_floating_layer.h"
#include "island/views/floating/island_floating_collector.h"
#include "island/views/floating/island_floating_layer_object.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

// A page at (20, 40) covered by a blue surface, a red capsule bar across its top edge, a green
// card (radius 14) over its right edge, a hidden outline and a second page marker that must not
// count. The floating elements lie below the surface.
constexpr char kScene[] = R"(
import QtQuick
import Korvane.Island

Rectangle {
    id: root
    property IslandFloatingLayerObject floatingLayer
    property alias card: card
    property alias collector: collector
    width: 400; height: 300
    color: "black"
    IslandFloatingCollector { id: collector; floatingLayer: root.floatingLayer }
    Item {
        id: page
        x: 20; y: 40; width: 300; height: 200
        IslandFloatingPage { anchors.fill: parent }
    }
    Rectangle {
        x: 100; y: 24; width: 120; height: 32; color: "red"
        IslandFloatingOutline { anchors.fill: parent; capsule: true }
    }
    Rectangle {
        id: card
        x: 250; y: 100; width: 200; height: 80; color: "lime"
        IslandFloatingOutline { anchors.fill: parent; cornerRadius: 14 }
    }
    Item {
        x: 0; y: 0; width: 50; height: 50
        IslandFloatingOutline { anchors.fill: parent; visible: false }
        IslandFloatingPage { anchors.fill: parent }
    }
    IslandFloatingCutouts {
        x: page.x; y: page.y; width: page.width; height: page.height
        floatingLayer: root.floatingLayer
        Rectangle { anchors.fill: parent; color: "blue" }
    }
}
)";

class IslandFloatingViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        const auto problem =
            scene.load(kScene, {400, 300}, {{"floatingLayer", QVariant::fromValue(&layerObject)}});
        ASSERT_TRUE(problem.empty()) << problem;
        collector = scene.item<IslandFloatingCollector>("collector");
        ASSERT_NE(collector, nullptr);
    }

    // Shows the window and waits for the collector's measure of its first frames to be posted,
    // then runs the main queue.
    void showAndFlush() {
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return mainQueue.queuedCount() > 0; },
                                    korvane::testing::kEventDeadlineMs));
        mainQueue.runAll();
    }

    QColor colourAt(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

    ManualExecutor mainQueue;
    IslandFloatingLayer layer{mainQueue};
    IslandFloatingLayerObject layerObject{layer};
    testing::QmlScene scene;
    QQuickWindow& window = scene.window;
    IslandFloatingCollector* collector = nullptr;
};

TEST_F(IslandFloatingViewsTest, CollectsVisibleMarkersInViewOrderInTheReadersSpace) {
    const auto values = collector->collect();
    // Page, bar, card, and the second page; the hidden outline is left out.
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0].kind, IslandFloating::Kind::page);
    EXPECT_EQ(values[1].shape, IslandFloatingShape::capsule());
    EXPECT_EQ(values[2].shape, IslandFloatingShape::roundedRectangle(14));
    EXPECT_EQ(values[3].kind, IslandFloating::Kind::page);

    showAndFlush();
    // Bar and card in the page's coordinates.
    const IslandCutoutPath expected{
        {0, 0, 300, 200},
        {{{80, -16, 120, 32}, IslandFloatingShape::capsule()},
         {{230, 60, 200, 80}, IslandFloatingShape::roundedRectangle(14)}}};
    EXPECT_EQ(layer.cutouts.get(), expected);
}

TEST_F(IslandFloatingViewsTest, TheSurfaceShowsTheFloatingElementsThroughItsHoles) {
    showAndFlush();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !layer.cutouts.get().empty(); },
                                korvane::testing::kEventDeadlineMs));
    const QImage image = window.grabWindow();
    const QColor blue(Qt::blue), red(Qt::red), lime(Qt::green);
    struct Probe {
        const char* where;
        int x, y;
        QColor colour;
    };
    const Probe probes[] = {
        {"the bar's part over the page", 160, 48, red},
        {"the card's part over the page", 300, 140, lime},
        {"the card's corner square, outside its arc", 251, 101, blue},
        {"the surface away from both", 60, 200, blue},
    };
    for (const auto& probe : probes)
        EXPECT_EQ(colourAt(image, probe.x, probe.y), probe.colour) << probe.where;
}

TEST_F(IslandFloatingViewsTest, AMovedElementMovesItsHoleAndAStillFrameChangesNothing) {
    showAndFlush();
    const auto before = layer.cutouts.get();
    int publications = 0;
    Subscription watch = layer.cutouts.subscribe([&](const auto&) { ++publications; });

    // A frame that moves nothing posts no flush.
    QSignalSpy frames(&window, &QQuickWindow::afterAnimating);
    window.update();
    ASSERT_TRUE(frames.wait(10000));
    EXPECT_EQ(mainQueue.queuedCount(), 0u);

    scene.item<QQuickItem>("card")->setX(150);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainQueue.queuedCount() > 0; },
                                korvane::testing::kEventDeadlineMs));
    mainQueue.runAll();
    EXPECT_EQ(publications, 1);
    EXPECT_EQ(layer.cutouts.get().outlines.back().bounds, (Rect{130, 60, 200, 80}));
    EXPECT_NE(layer.cutouts.get(), before);
}

}  // namespace
}  // namespace korvane
