#include "island/views/music/island_song_strip_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "island/views/timer/island_timer_view_model.h"
#include "tools/music/testing/now_playing_service_sim.h"

namespace korvane {
namespace island_song_strip_model_test {

// The time between two looks of the bars.
constexpr auto kLook = std::chrono::nanoseconds(std::chrono::seconds(1)) / 6;

class IslandSongStripModelTest : public ::testing::Test {
protected:
    void play(PlaybackState state, double position, std::optional<double> length = 200.0) {
        service.track.set(NowPlayingTrack{"Blue Hour", "The Quiet", "Dusk", length});
        service.state.set(state);
        service.clock.set({position, timers.now(), state == PlaybackState::playing});
    }
    void after(Duration time) { timers.advanceBy(time); }

    ManualScheduler timers;
    testing::NowPlayingServiceSim service;
    IslandSongStripModel model{&service, &timers, false};
};

TEST_F(IslandSongStripModelTest, NamesTheSongAndFollowsItsProgressOnceASecondWhileShown) {
    EXPECT_FALSE(model.hasTrack());
    EXPECT_EQ(model.name(), "");
    EXPECT_EQ(model.progress(), 0);
    play(PlaybackState::playing, 50);
    EXPECT_EQ(model.name(), "Blue Hour, The Quiet");
    EXPECT_TRUE(model.playing());
    EXPECT_DOUBLE_EQ(model.progress(), 0.25);

    after(std::chrono::seconds(10));
    EXPECT_DOUBLE_EQ(model.progress(), 0.25);  // not shown: no timer runs
    model.setShown(true);
    EXPECT_DOUBLE_EQ(model.progress(), 0.30);
    // The ring moves on with every sixth look of the bars, a few nanoseconds short of each second.
    after(std::chrono::seconds(10));
    EXPECT_NEAR(model.progress(), 0.35, 1e-9);
    after(std::chrono::seconds(500));
    EXPECT_DOUBLE_EQ(model.progress(), 1);

    service.track.set(NowPlayingTrack{"Live Radio", "", "", std::nullopt});
    EXPECT_EQ(model.name(), "Live Radio");
    EXPECT_EQ(model.progress(), 0);  // no length: the arc stays empty
}

// Shown with nothing playing, or a song paused, the strip has nothing that moves by itself, so no
// timer wakes the program for it; a song that starts playing ticks again.
TEST_F(IslandSongStripModelTest, NoTimerRunsWhileNothingPlays) {
    model.setShown(true);
    EXPECT_EQ(timers.pendingTimerCount(), 0u) << "no song";
    play(PlaybackState::paused, 50);
    EXPECT_EQ(timers.pendingTimerCount(), 0u) << "paused";
    QSignalSpy progress(&model, &IslandSongStripModel::progressChanged);
    after(std::chrono::seconds(10));
    EXPECT_EQ(progress.count(), 0);
    EXPECT_DOUBLE_EQ(model.progress(), 0.25);

    play(PlaybackState::playing, 50);
    EXPECT_GT(timers.pendingTimerCount(), 0u);
    after(std::chrono::seconds(10));
    EXPECT_NEAR(model.progress(), 0.30, 1e-9);
    play(PlaybackState::stopped, 60);
    EXPECT_EQ(timers.pendingTimerCount(), 0u) << "stopped";
}

TEST_F(IslandSongStripModelTest, TheBarsDanceOnlyWhilePlayingAndShown) {
    const QList<double> flat(4, 3.0);
    play(PlaybackState::playing, 10);
    EXPECT_EQ(model.bars(), flat);
    model.setShown(true);
    after(kLook);
    const QList<double> moving = model.bars();
    EXPECT_NE(moving, flat);
    for (double h : moving) {
        EXPECT_GE(h, 3);
        EXPECT_LE(h, 14);
    }
    QSignalSpy changes(&model, &IslandSongStripModel::barsChanged);
    after(std::chrono::seconds(1));
    EXPECT_EQ(changes.count(), 6);  // six looks a second

    play(PlaybackState::paused, 12);
    EXPECT_EQ(model.bars(), flat);
    changes.clear();
    after(std::chrono::seconds(1));
    EXPECT_EQ(changes.count(), 0);

    play(PlaybackState::playing, 12);
    model.setShown(false);
    EXPECT_EQ(model.bars(), flat);

    IslandSongStripModel still(&service, &timers, true);
    still.setShown(true);
    after(std::chrono::seconds(1));
    EXPECT_EQ(still.bars(), flat);
}

// While the bars dance one timer moves both, so the ring never draws a frame of its own: its
// change comes with every sixth look of the bars, once a second. With reduced motion the bars
// stand and the ring keeps a timer of its own.
TEST_F(IslandSongStripModelTest, WhileTheBarsDanceTheRingMovesOnInTheirLookOnceASecond) {
    play(PlaybackState::playing, 50);
    model.setShown(true);
    EXPECT_EQ(timers.pendingTimerCount(), 1u);
    QSignalSpy progress(&model, &IslandSongStripModel::progressChanged);
    QSignalSpy bars(&model, &IslandSongStripModel::barsChanged);
    std::vector<int> ringLooks;
    for (int look = 1; look <= 24; ++look) {
        const auto before = progress.count();
        after(kLook);
        EXPECT_EQ(bars.count(), look) << "the bars look each time";
        if (progress.count() > before)
            ringLooks.push_back(look);
    }
    EXPECT_EQ(ringLooks, (std::vector<int>{6, 12, 18, 24}));
    EXPECT_NEAR(model.progress(), 54.0 / 200, 1e-9);

    IslandSongStripModel still(&service, &timers, true);
    still.setShown(true);
    QSignalSpy stillProgress(&still, &IslandSongStripModel::progressChanged);
    after(std::chrono::seconds(2));
    EXPECT_EQ(stillProgress.count(), 2);
    EXPECT_NEAR(still.progress(), 56.0 / 200, 1e-9);
    EXPECT_EQ(still.bars(), QList<double>(4, 3.0));
}

// While a timer's or the downloads' ring stands in the bars' place the bars stand flat and nothing
// looks six times a second: the ring moves on with a timer of its own, once a second, until the
// bars come back.
TEST_F(IslandSongStripModelTest, BarsInTheirPlaceGiveWayToTheRingsOnceASecond) {
    play(PlaybackState::playing, 50);
    model.setShown(true);
    after(kLook);
    model.setBarsShown(false);
    EXPECT_EQ(model.bars(), QList<double>(4, 3.0));
    QSignalSpy progress(&model, &IslandSongStripModel::progressChanged);
    QSignalSpy bars(&model, &IslandSongStripModel::barsChanged);
    after(std::chrono::seconds(2));
    EXPECT_EQ(bars.count(), 0);
    EXPECT_EQ(progress.count(), 2);
    EXPECT_EQ(timers.pendingTimerCount(), 1u);

    model.setBarsShown(true);
    after(std::chrono::seconds(1));
    EXPECT_EQ(bars.count(), 7) << "a look at once, then six a second";
}

TEST(IslandSongStripLook, TheTrailingEndShowsARunningTimerThenTheDownloadsThenTheBars) {
    const struct {
        IslandTimerViewModel::Standing timer;
        bool downloads;
        IslandSongStripModel::TrailingEnd end;
    } cases[] = {
        {IslandTimerViewModel::Off, false, IslandSongStripModel::LevelBars},
        {IslandTimerViewModel::Running, false, IslandSongStripModel::TimerRing},
        {IslandTimerViewModel::Running, true, IslandSongStripModel::TimerRing},
        {IslandTimerViewModel::Paused, true, IslandSongStripModel::DownloadRing},
        {IslandTimerViewModel::Finished, true, IslandSongStripModel::DownloadRing},
        {IslandTimerViewModel::Paused, false, IslandSongStripModel::LevelBars},
        {IslandTimerViewModel::Finished, false, IslandSongStripModel::LevelBars},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IslandSongStripModel::trailingEnd(c.timer, c.downloads), c.end)
            << "timer " << c.timer << ", downloads " << c.downloads;
}

TEST(IslandSongStripLook, RingAndBarsKeepTheirSizes) {
    EXPECT_EQ(IslandSongStripModel::ringDiameter(20), 16);
    EXPECT_EQ(IslandSongStripModel::ringDiameter(28), 24);
    EXPECT_EQ(IslandSongStripModel::ringDiameter(60), 24);
    EXPECT_EQ(IslandSongStripModel::ringDiameter(2), 0);
    for (int bar = 0; bar < 4; ++bar) {
        for (double t = 0; t < 20; t += 0.37) {
            const double h = islandLevelBarHeight(bar, t, true);
            EXPECT_GE(h, 3);
            EXPECT_LE(h, 14);
        }
        EXPECT_EQ(islandLevelBarHeight(bar, 5, false), 3);
    }
    EXPECT_EQ(islandLevelBarHeight(0, std::numeric_limits<double>::quiet_NaN(), true), 3);
    // Bar 0 at t = 0: (sin 0 + sin 0) / 4 + 1/2 of 11, plus 3.
    EXPECT_DOUBLE_EQ(islandLevelBarHeight(0, 0, true), 8.5);
}

}  // namespace island_song_strip_model_test
}  // namespace korvane
