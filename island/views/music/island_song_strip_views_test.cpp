// The song strip as the island shows it, in the compact strip's slot and at the top of the music
// peek, over a song playing, a timer and the downloads: its trailing end shows a running timer's
// ring before the downloads' ring and the level bars, at the song ring's size, 10 in from the
// edge, and cross-fades as that changes, each of the three over 0.2 s, easing in and out.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QStringList>
#include <QTest>
#include <QVariantMap>
#include <functional>
#include <string>
#include <utility>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/downloads/island_download_activity_model.h"
#include "island/views/island_actions_object.h"
#include "island/views/music/island_music_page_model.h"
#include "island/views/music/island_song_strip_model.h"
#include "island/views/timer/island_timer_view_model.h"
#include "tools/downloads/testing/downloads_service_sim.h"
#include "tools/music/testing/now_playing_service_sim.h"
#include "tools/timer/testing/timer_service_sim.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane::island_song_strip_views_test {
namespace {

using korvane::testing::easedMotion;
using korvane::testing::placeIn;
using korvane::testing::valueOf;

IslandMetrics stripMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

// A song playing, a timer off and no downloads, with the view models the island's hands its
// strip and peek.
struct SongStage {
    const bool started_ = (ui::testing::testApplication(), true);
    ManualScheduler scheduler;
    IslandModel model{stripMetrics(), scheduler};
    testing::NowPlayingServiceSim nowPlaying;
    testing::TimerServiceSim timer;
    testing::DownloadsServiceSim downloads;
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    IslandSongStripModel song{&nowPlaying, &scheduler, false};
    IslandMusicPageModel music{&nowPlaying, &scheduler};
    IslandTimerViewModel timerView{model, timer, actions};
    IslandDownloadActivityModel downloadActivity{downloads};

    SongStage() {
        nowPlaying.isMusicRunning.set(true);
        nowPlaying.track.set(NowPlayingTrack{"Blue Hour", "The Quiet Hours", "Dusk", 240.0});
        nowPlaying.state.set(PlaybackState::playing);
        nowPlaying.clock.set({96, scheduler.now(), true});
    }

    void runTimer() {
        timer.now = scheduler.now();
        timer.countdown.set(Countdown{300, 300, Countdown::Running{timer.now + wallSeconds(260)}});
    }
    void pauseTimer() { timer.countdown.set(timer.countdown.get()->paused(timer.now)); }
    void stopTimer() { timer.countdown.set(std::nullopt); }
    void showDownloads(bool shown) {
        downloads.activity.set(DownloadActivity{.count = shown ? 1 : 0, .fraction = 0.42});
        downloads.glance.isOnRidud.set(shown);
    }
};

// Where the strip is shown: the compact strip's slot, or the music peek at the top edge.
enum class Host { strip, peek };

struct ShownSongStrip : SongStage {
    korvane::testing::QmlScene scene;
    korvane::testing::SteppedAnimationClock clock;

    explicit ShownSongStrip(Host host, int height = 32) {
        QVariantMap viewModel{{"song", QVariant::fromValue(&song)},
                              {"timer", QVariant::fromValue(&timerView)},
                              {"downloadActivity", QVariant::fromValue(&downloadActivity)}};
        QSize size(226, height);
        const char* url = "qrc:/qt/qml/Korvane/Island/IslandSongStripSlot.qml";
        if (host == Host::peek) {
            viewModel.insert({{"content", QVariantMap{{"music", QVariant::fromValue(&music)}}},
                              {"actions", QVariant::fromValue(&actions)},
                              {"attachedAtTop", true},
                              {"peekStripHeight", height}});
            size = QSize(380, height + 142);
            url = "qrc:/qt/qml/Korvane/Island/IslandPeekCard.qml";
        }
        const std::string problem = scene.loadFile(
            url, size,
            {{"viewModel", viewModel}, {"width", size.width()}, {"height", size.height()}});
        EXPECT_EQ(problem, "");
        scene.window.show();
        EXPECT_TRUE(
            QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    }

    QQuickItem* strip() const {
        return korvane::testing::shownItem(scene.root.get(), "IslandSongStrip_");
    }
    // The item of `type` at the strip's trailing end, shown or not.
    QQuickItem* trailing(const char* type) const {
        QQuickItem* in = strip();
        if (!in)
            return nullptr;
        for (QQuickItem* item : in->findChildren<QQuickItem*>())
            if (korvane::testing::isOfType(item, type))
                return item;
        return nullptr;
    }
    // The item that fades `type` in and out: the strip's child that holds it.
    QQuickItem* fadeOf(const char* type) const {
        QQuickItem* item = trailing(type);
        while (item && item->parentItem() != strip())
            item = item->parentItem();
        return item;
    }
    // What the trailing end shows: the items there that are to be shown (each fades to it).
    QString shownEnd() const {
        QStringList shown;
        for (const auto& [type, name] : {std::pair{"IslandTimerRing", "the timer's ring"},
                                         std::pair{"IslandDownloadRing", "the downloads' ring"},
                                         std::pair{"korvane::IslandLevelBars", "the bars"}}) {
            QQuickItem* fade = fadeOf(type);
            if (fade && fade->property("shown").toBool())
                shown << QString::fromLatin1(name);
        }
        return shown.join(QStringLiteral(", "));
    }
};

TEST(IslandSongStripViewsTest, TheTrailingEndShowsARunningTimerThenTheDownloadsThenTheBars) {
    for (const Host host : {Host::strip, Host::peek}) {
        SCOPED_TRACE(host == Host::strip ? "in the compact strip" : "in the music peek");
        ShownSongStrip shown(host);
        korvane::testing::expectItemValues({
            {"with music playing, the bars", [&] { return shown.shownEnd(); }, "the bars"},
            {"a running timer's ring in their place",
             [&] {
                 shown.runTimer();
                 return shown.shownEnd();
             },
             "the timer's ring"},
            {"as wide as the song's ring",
             [&] { return valueOf(shown.trailing("IslandTimerRing"), "width"); }, 24},
            {"standing 10 in from the trailing edge",
             [&] {
                 return shown.strip()->width() -
                        placeIn(shown.trailing("IslandTimerRing"), shown.strip()).right();
             },
             10},
            {"the downloads at the top of the screen leave a running timer's ring",
             [&] {
                 shown.showDownloads(true);
                 return shown.shownEnd();
             },
             "the timer's ring"},
            {"the timer paused, the downloads' ring",
             [&] {
                 shown.pauseTimer();
                 return shown.shownEnd();
             },
             "the downloads' ring"},
            {"as wide as the song's ring",
             [&] { return valueOf(shown.trailing("IslandDownloadRing"), "width"); }, 24},
            {"standing 10 in from the trailing edge",
             [&] {
                 return shown.strip()->width() -
                        placeIn(shown.trailing("IslandDownloadRing"), shown.strip()).right();
             },
             10},
            {"the downloads done, the bars again",
             [&] {
                 shown.showDownloads(false);
                 return shown.shownEnd();
             },
             "the bars"},
        });
    }
}

TEST(IslandSongStripViewsTest, TheRingsTakeTheSongRingsSizeInALowStrip) {
    ShownSongStrip shown(Host::strip, 20);
    shown.runTimer();
    EXPECT_EQ(shown.shownEnd(), "the timer's ring");
    EXPECT_EQ(valueOf(shown.trailing("IslandTimerRing"), "width"), 16);
}

TEST(IslandSongStripViewsTest, TheTrailingEndCrossFadesOverAFifthOfASecond) {
    ShownSongStrip shown(Host::strip);
    const QVariant fade = easedMotion(200, QEasingCurve::InOutQuad);
    const auto fading = [&](const char* type, const std::function<void()>& change) {
        return korvane::testing::observedMotion(shown.clock, shown.fadeOf(type), "opacity", change,
                                                fade);
    };
    korvane::testing::expectItemValues({
        {"the bars fade out as a timer starts",
         [&] { return fading("korvane::IslandLevelBars", [&] { shown.runTimer(); }); }, fade},
        {"the timer's ring fades out as it stops",
         [&] { return fading("IslandTimerRing", [&] { shown.stopTimer(); }); }, fade},
        {"and the bars fade in",
         [&] {
             shown.runTimer();
             korvane::testing::letMotionsEnd(shown.clock);
             return fading("korvane::IslandLevelBars", [&] { shown.stopTimer(); });
         },
         fade},
        {"the downloads' ring fades in as they come to the top of the screen",
         [&] { return fading("IslandDownloadRing", [&] { shown.showDownloads(true); }); }, fade},
    });
}

}  // namespace
}  // namespace korvane::island_song_strip_views_test
