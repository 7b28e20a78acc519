#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>

#include "island/views/music/island_progress_ring.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

// A ring of 24 x 24 with a line of 2: its line runs at a radius of 11 round (12, 12); the played
// part is red over a blue track on black.
struct RingScene {
    RingScene() {
        problem = scene.load(R"(
            import QtQuick
            import Korvane.Island
            Rectangle {
                property alias ring: ring
                width: 24; height: 24
                color: "black"
                IslandProgressRing {
                    id: ring
                    anchors.fill: parent
                    lineWidth: 2
                    color: "red"
                    trackColor: "blue"
                }
            }
        )",
                             {24, 24});
        if (problem.empty()) {
            ring = scene.item<IslandProgressRing>("ring");
            scene.window.show();
        }
    }

    QImage drawn(double fraction) {
        ring->setFraction(fraction);
        return scene.window.grabWindow();
    }

    // The application comes before the scene's engine and window.
    QApplication& application = ui::testing::testApplication();
    testing::QmlScene scene;
    std::string problem;
    IslandProgressRing* ring = nullptr;
};

enum class Look { played, track };

TEST(IslandProgressRingViewsTest, ThePlayedPartRunsClockwiseFromTwelveOverTheTrack) {
    RingScene ring;
    ASSERT_EQ(ring.problem, "");
    struct Probe {
        const char* where;
        double fraction;
        int x, y;
        Look look;
    };
    const Probe probes[] = {
        {"nothing played: twelve o'clock is the track", 0, 12, 1, Look::track},
        {"a quarter: half past one is played", 0.25, 19, 4, Look::played},
        {"a quarter: half past ten is still the track", 0.25, 4, 4, Look::track},
        {"a quarter: six o'clock is still the track", 0.25, 12, 22, Look::track},
        {"three quarters: half past seven is played", 0.75, 4, 19, Look::played},
        {"three quarters: half past ten is the track", 0.75, 4, 4, Look::track},
        {"all: half past ten is played", 1, 4, 4, Look::played},
    };
    for (const Probe& probe : probes) {
        const QImage image = ring.drawn(probe.fraction);
        ASSERT_EQ(image.size(), QSize(24, 24));
        const QRgb pixel = image.pixel(probe.x, probe.y);
        if (probe.look == Look::played)
            EXPECT_TRUE(qRed(pixel) > 150 && qBlue(pixel) < 100) << probe.where;
        else
            EXPECT_TRUE(qBlue(pixel) > 150 && qRed(pixel) < 100) << probe.where;
        // The middle, inside the line, stays clear.
        EXPECT_LT(qRed(image.pixel(12, 12)) + qBlue(image.pixel(12, 12)), 40) << probe.where;
    }
}

// Along a ring of radius 11 a step of 0.001 moves the end by 0.07 pixels, 0.01 by 0.7.
TEST(IslandProgressRingViewsTest, DrawsAgainOnlyWhenTheEndMovesByWhatAPixelCanShow) {
    RingScene ring;
    ASSERT_EQ(ring.problem, "");
    ring.drawn(0.5);
    const int drawn = ring.ring->paintCount();
    ASSERT_GE(drawn, 1);

    ring.drawn(0.501);
    ring.drawn(0.502);
    EXPECT_EQ(ring.ring->paintCount(), drawn) << "steps of a fraction of a pixel";
    EXPECT_DOUBLE_EQ(ring.ring->fraction(), 0.502);

    // Small steps that add up to a visible one draw, measured from the last picture.
    ring.drawn(0.504);
    EXPECT_EQ(ring.ring->paintCount(), drawn + 1) << "0.004 since the last picture";

    ring.drawn(0.52);
    EXPECT_EQ(ring.ring->paintCount(), drawn + 2);

    // The arc going (a round end is a dot) and coming both show however small.
    ring.drawn(0);
    EXPECT_EQ(ring.ring->paintCount(), drawn + 3);
    const QImage dot = ring.drawn(0.0001);
    EXPECT_EQ(ring.ring->paintCount(), drawn + 4);
    EXPECT_GT(qRed(dot.pixel(12, 1)), 150) << "the round end at twelve";

    ring.ring->setProperty("color", QColor(Qt::green));
    ring.scene.window.grabWindow();
    EXPECT_EQ(ring.ring->paintCount(), drawn + 5) << "a new tint";
}

}  // namespace
}  // namespace korvane
