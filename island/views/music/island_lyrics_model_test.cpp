#include "island/views/music/island_lyrics_model.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/scheduling/manual_scheduler.h"
#include "tools/music/testing/now_playing_service_sim.h"

namespace korvane {
namespace island_lyrics_model_test {

using Kind = LyricsStatus::Kind;
using State = IslandLyricsModel::State;

class IslandLyricsModelTest : public ::testing::Test {
protected:
    void play(const std::string& title, double position, bool running = true) {
        service.track.set(NowPlayingTrack{title, "Lumen", "Dusk", 200.0});
        service.clock.set({position, timers.now(), running});
    }
    void syncedLines() {
        service.lyrics.set(
            LyricsStatus::synced({{10.0, "First"}, {10.1, ""}, {20.0, "Third"}, {30.0, "   "}}));
    }

    ManualScheduler timers;
    testing::NowPlayingServiceSim service;
    IslandLyricsModel model{&service, &timers};
};

TEST_F(IslandLyricsModelTest, AsksForTheLyricsWhenShownAndWhenTheSongChanges) {
    play("Blue Hour", 0);
    EXPECT_TRUE(service.calls.empty()) << "nothing is asked while the area is not shown";
    model.setShown(true);
    play("Blue Hour", 50);  // the same song moving on
    play("Second", 0);
    EXPECT_EQ(service.calls, (std::vector<std::string>{"refreshLyrics", "refreshLyrics"}));

    EXPECT_EQ(model.state(), State::Consent);
    EXPECT_NE(model.consentNotice().indexOf("lyrics.example"), -1);
    EXPECT_EQ(model.consentNotice().indexOf("covers.example"), -1) << "no cover look-ups, no host";
    service.artworkHost = "covers.example";
    EXPECT_NE(model.consentNotice().indexOf("covers.example"), -1)
        << "every host the page's songs are sent to is named";
    model.showLyrics();
    EXPECT_TRUE(model.enabled());
    model.reload();
    EXPECT_EQ(service.calls.back(), "refreshLyrics retry");
}

TEST_F(IslandLyricsModelTest, LightsTheLineAlittleAheadOfItsTimeAndFollowsTheClock) {
    model.setShown(true);
    syncedLines();
    EXPECT_EQ(model.state(), State::Synced);
    EXPECT_EQ(model.lines(), (QStringList{"First", "\u266A", "Third", "   "}));
    const struct {
        double position;
        int lit;
    } cases[] = {
        {9.0, -1},  // before the first line
        {9.75, 0},  // 9.75 + 0.3 reaches 10.0 but not 10.1
        {9.85, 1},  {25.0, 2},
        {500.0, 3},  // past the end: held at the song's length, the last line lit
    };
    for (const auto& c : cases) {
        play("Blue Hour", c.position, false);
        EXPECT_EQ(model.current(), c.lit) << c.position;
    }
    // While the song plays the lit line moves on by itself, five times a second.
    play("Blue Hour", 19.0);
    EXPECT_EQ(model.current(), 1);
    timers.advanceBy(std::chrono::milliseconds(800));
    EXPECT_EQ(model.current(), 2);
    EXPECT_EQ(IslandLyricsModel::columnOffset(-1), 60);
    EXPECT_EQ(IslandLyricsModel::columnOffset(0), 30);
    EXPECT_EQ(IslandLyricsModel::columnOffset(2), -30);
    // In an area 150 high the lines fade out over the top 24 and the bottom 27 points.
    const struct {
        double centre, opacity;
    } fades[] = {{-15, 0}, {0, 0}, {12, 0.5}, {24, 1}, {75, 1}, {123, 1}, {136.5, 0.5}, {160, 0}};
    for (const auto& fade : fades)
        EXPECT_NEAR(IslandLyricsModel::edgeFade(fade.centre, 150), fade.opacity, 1e-9)
            << fade.centre;

    model.setShown(false);
    EXPECT_EQ(timers.pendingTimerCount(), 0u) << "no ticking once the area is gone";
}

TEST_F(IslandLyricsModelTest, ShowsEachLookUpState) {
    const std::pair<Kind, State> cases[] = {
        {Kind::idle, State::Idle},
        {Kind::loading, State::Loading},
        {Kind::instrumental, State::Instrumental},
        {Kind::unavailable, State::Unavailable},
        {Kind::failed, State::Failed},
        {Kind::needsConsent, State::Consent},
    };
    for (const auto& [kind, state] : cases) {
        service.lyrics.set(LyricsStatus::of(kind));
        EXPECT_EQ(model.state(), state);
        EXPECT_TRUE(model.lines().isEmpty());
    }
}

}  // namespace island_lyrics_model_test
}  // namespace korvane
