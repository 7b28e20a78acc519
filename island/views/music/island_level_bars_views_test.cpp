#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>
#include <chrono>
#include <memory>

#include "core/scheduling/manual_scheduler.h"
#include "island/views/music/island_level_bars.h"
#include "island/views/music/island_song_strip_model.h"
#include "tools/music/testing/now_playing_service_sim.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

// Four bars of 3 with gaps of 2 (a row of 18) in an item of 20 x 14: the row starts at x 1.
TEST(IslandLevelBarsViewsTest, EachBarStandsAsTallAsItsLevelAroundTheMiddleWithClearGaps) {
    ui::testing::testApplication();
    testing::QmlScene scene;
    const auto problem = scene.load(R"(
        import QtQuick
        import Korvane.Island
        Rectangle {
            property alias bars: bars
            width: 20; height: 14
            color: "black"
            IslandLevelBars {
                id: bars
                anchors.fill: parent
                bars: [3, 14, 8, 3]
                barWidth: 3
                gap: 2
                color: "red"
            }
        }
    )",
                                    {20, 14});
    ASSERT_EQ(problem, "");
    scene.window.show();
    const QImage image = scene.window.grabWindow();
    ASSERT_EQ(image.size(), QSize(20, 14));
    const auto lit = [&](int x, int y) { return qRed(image.pixel(x, y)) > 200; };
    const auto dark = [&](int x, int y) { return qRed(image.pixel(x, y)) < 40; };
    struct Probe {
        const char* where;
        int x, y;
        bool isLit;
    };
    const Probe probes[] = {
        {"the first bar's middle", 2, 7, true},   {"above the first bar", 2, 2, false},
        {"the tall bar's top", 7, 1, true},       {"the tall bar's foot", 7, 12, true},
        {"the gap beside it", 4, 7, false},       {"the other gap", 10, 7, false},
        {"the middle bar's middle", 12, 7, true}, {"above the middle bar", 12, 1, false},
        {"the last bar's middle", 17, 7, true},   {"beside the row", 0, 7, false},
    };
    for (const Probe& probe : probes)
        EXPECT_TRUE(probe.isLit ? lit(probe.x, probe.y) : dark(probe.x, probe.y)) << probe.where;

    // New heights draw again: the first bar stands tall.
    scene.item<QQuickItem>("bars")->setProperty("bars",
                                                QVariant::fromValue(QList<double>{14, 3, 3, 3}));
    const QImage again = scene.window.grabWindow();
    EXPECT_GT(qRed(again.pixel(2, 1)), 200);
    EXPECT_LT(qRed(again.pixel(7, 1)), 40);
}

// Given the strip's model, the bars take its heights at each of its looks, flat once it pauses,
// and keep the last ones when the model goes.
TEST(IslandLevelBarsViewsTest, FollowsTheStripModelsLooks) {
    ui::testing::testApplication();
    ManualScheduler timers;
    testing::NowPlayingServiceSim service;
    service.track.set(NowPlayingTrack{"Blue Hour", "The Quiet", "Dusk", 200.0});
    service.state.set(PlaybackState::playing);
    service.clock.set({10, timers.now(), true});
    auto model = std::make_unique<IslandSongStripModel>(&service, &timers, false);
    model->setShown(true);

    IslandLevelBars bars;
    bars.setSong(model.get());
    EXPECT_EQ(bars.bars(), model->bars()) << "at once";
    for (int look = 0; look < 3; ++look) {
        const QList<double> before = bars.bars();
        timers.advanceBy(std::chrono::milliseconds(125));
        EXPECT_NE(bars.bars(), before);
        EXPECT_EQ(bars.bars(), model->bars());
    }
    service.state.set(PlaybackState::paused);
    EXPECT_EQ(bars.bars(), QList<double>(4, 3.0));

    model.reset();
    EXPECT_EQ(bars.song(), nullptr);
    EXPECT_EQ(bars.bars(), QList<double>(4, 3.0));
}

}  // namespace
}  // namespace korvane
