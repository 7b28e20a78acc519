#include "island/views/music/island_music_page_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>

#include "core/scheduling/manual_scheduler.h"
#include "tools/music/testing/now_playing_service_sim.h"

namespace korvane {
namespace island_music_page_model_test {

class IslandMusicPageModelTest : public ::testing::Test {
protected:
    void play(PlaybackState state, double position, std::optional<double> length = 200.0) {
        service.isMusicRunning.set(true);
        service.track.set(NowPlayingTrack{"Blue Hour", "The Quiet", "Dusk", length});
        service.state.set(state);
        service.clock.set({position, timers.now(), state == PlaybackState::playing});
    }

    ManualScheduler timers;
    testing::NowPlayingServiceSim service;
    IslandMusicPageModel model{&service, &timers};
};

TEST(IslandMusicPagePanelTest, TheMixerOpensAndClosesTheIslandsSharedMusicPanel) {
    ManualScheduler timers;
    testing::NowPlayingServiceSim service;
    Observable<std::optional<IslandMusicPanel>> panel;
    IslandMusicPageModel page{&service, &timers, nullptr, &panel};
    IslandMusicPageModel peek{&service, &timers, nullptr, &panel};
    QSignalSpy changes(&peek, &IslandMusicPageModel::mixerOpenChanged);
    page.toggleMixer();
    EXPECT_EQ(panel.get(), IslandMusicPanel::mixer);
    EXPECT_TRUE(peek.mixerOpen()) << "the other view of the song shows the same panel";
    EXPECT_EQ(changes.count(), 1);
    panel.set(IslandMusicPanel::playlists);
    EXPECT_FALSE(page.mixerOpen());
    page.toggleMixer();
    EXPECT_EQ(panel.get(), IslandMusicPanel::mixer) << "the mixer replaces the other panel";
    peek.toggleMixer();
    EXPECT_EQ(panel.get(), std::nullopt);
}

TEST_F(IslandMusicPageModelTest, TheTimesMoveOnWhileThePageOrThePeekShows) {
    play(PlaybackState::playing, 75);
    timers.advanceBy(std::chrono::seconds(5));
    EXPECT_EQ(model.elapsed(), "1:15") << "nothing shows the song";
    model.setPeeking(true);
    timers.advanceBy(std::chrono::seconds(5));
    EXPECT_EQ(model.elapsed(), "1:25");
    model.setShown(true);
    model.setPeeking(false);
    timers.advanceBy(std::chrono::seconds(5));
    EXPECT_EQ(model.elapsed(), "1:30");
    model.setShown(false);
    timers.advanceBy(std::chrono::seconds(5));
    EXPECT_EQ(model.elapsed(), "1:30");
}

TEST_F(IslandMusicPageModelTest, TheMixerCardHangsUnderItsButtonInsideThePage) {
    // A 32-point button near the right edge of a 560 x 190 page: the 280 x 100 card is held
    // inside the page and its pointer moves right to keep pointing at the button.
    const IslandPopOutPlace nearEdge = model.placeMixer(500, 10, 32, 32, 560, 190, 280, 100);
    EXPECT_DOUBLE_EQ(nearEdge.x, 280);
    EXPECT_DOUBLE_EQ(nearEdge.y, 50);
    EXPECT_TRUE(nearEdge.pointsUp);
    EXPECT_TRUE(nearEdge.showsPointer);
    EXPECT_DOUBLE_EQ(nearEdge.pointerX, 516 - 280);
    // Centred under a button in the middle.
    const IslandPopOutPlace middle = model.placeMixer(264, 10, 32, 32, 560, 190, 280, 100);
    EXPECT_DOUBLE_EQ(middle.x, 140);
    EXPECT_DOUBLE_EQ(middle.pointerX, 140);
}

TEST_F(IslandMusicPageModelTest, ThePlaylistsCardStandsOverItsButtonInsideThePage) {
    const struct {
        const char* name;
        double buttonX, buttonY;
        double x, y;
        bool showsPointer;
    } cases[] = {
        // A 32-point button low on a 560 x 190 page under a 260 x 132 card: 8 over it, centred.
        {.name = "middle", .buttonX = 264, .buttonY = 150, .x = 150, .y = 10, .showsPointer = true},
        // Near the right edge: held inside, the pointer moving right to keep aiming.
        {.name = "right", .buttonX = 520, .buttonY = 150, .x = 300, .y = 10, .showsPointer = true},
        // Near the top: the card would start above the page; held at its top, without pointer.
        {.name = "top", .buttonX = 264, .buttonY = 40, .x = 150, .y = 0, .showsPointer = false},
    };
    for (const auto& c : cases) {
        const IslandPopOutPlace place =
            model.placePlaylists(c.buttonX, c.buttonY, 32, 32, 560, 190, 260, 132);
        EXPECT_DOUBLE_EQ(place.x, c.x) << c.name;
        EXPECT_DOUBLE_EQ(place.y, c.y) << c.name;
        EXPECT_FALSE(place.pointsUp) << c.name;
        EXPECT_EQ(place.showsPointer, c.showsPointer) << c.name;
        EXPECT_DOUBLE_EQ(place.pointerX, c.buttonX + 16 - c.x) << c.name;
    }
}

// The playlists' button reads them afresh as it opens their panel (in place of the mixer) and
// closes it without reading; a player that lists none has no panel, and one that stops listing
// them takes the open panel with it.
TEST_F(IslandMusicPageModelTest, ThePlaylistsPanelOpensOverThePlayersPlaylists) {
    play(PlaybackState::playing, 0);
    EXPECT_FALSE(model.offersPlaylists());
    model.togglePlaylists();
    EXPECT_FALSE(model.playlistsOpen());
    service.offersPlaylists.set(true);
    EXPECT_TRUE(model.offersPlaylists());
    model.toggleMixer();
    model.togglePlaylists();
    EXPECT_TRUE(model.playlistsOpen());
    EXPECT_FALSE(model.mixerOpen());
    EXPECT_EQ(service.calls, std::vector<std::string>{"loadPlaylists"});
    model.togglePlaylists();
    EXPECT_FALSE(model.playlistsOpen());
    EXPECT_EQ(service.calls.size(), 1u) << "closing reads nothing";
    model.togglePlaylists();
    service.offersPlaylists.set(false);
    EXPECT_FALSE(model.playlistsOpen());
}

TEST_F(IslandMusicPageModelTest, ShowsThePlayerByItsName) {
    EXPECT_EQ(model.revealHelp(), "Show the Player");
    model.revealInPlayer();
    EXPECT_TRUE(service.calls.empty()) << "no player to show";
    play(PlaybackState::playing, 0);
    service.playerName.set("Rhythmbox");
    EXPECT_EQ(model.revealHelp(), "Show in Rhythmbox");
    model.revealInPlayer();
    EXPECT_EQ(service.calls, std::vector<std::string>{"openMusic"});
}

TEST_F(IslandMusicPageModelTest, NothingPlaysWithoutASongOrWithoutAPlayer) {
    EXPECT_FALSE(model.hasSong());
    service.track.set(NowPlayingTrack{"Left Over", "", "", 100.0});
    EXPECT_FALSE(model.hasSong()) << "a song left over after the player quit";
    model.togglePlayPause();
    model.next();
    model.seekToFraction(0.5);
    EXPECT_TRUE(service.calls.empty());
    service.isMusicRunning.set(true);
    EXPECT_TRUE(model.hasSong());
    EXPECT_EQ(model.title(), "Left Over");
}

TEST_F(IslandMusicPageModelTest, OffersToStartThePlayerOnlyWhileNoneRuns) {
    EXPECT_FALSE(model.playerRunning());
    EXPECT_TRUE(model.canStartPlayer());
    model.startPlayer();
    EXPECT_EQ(service.calls, std::vector<std::string>{"openMusic"});
    service.calls.clear();
    service.isMusicRunning.set(true);
    EXPECT_TRUE(model.playerRunning()) << "a running player without a song";
    EXPECT_FALSE(model.canStartPlayer());
    EXPECT_FALSE(model.hasSong());
    model.startPlayer();
    EXPECT_TRUE(service.calls.empty()) << "a running player is not started again";
}

TEST_F(IslandMusicPageModelTest, ShowsTheSongTimesAndTransportState) {
    play(PlaybackState::playing, 75);
    EXPECT_EQ(model.title(), "Blue Hour");
    EXPECT_EQ(model.artist(), "The Quiet");
    EXPECT_EQ(model.elapsed(), "1:15");
    EXPECT_EQ(model.remaining(), "-2:05");
    EXPECT_DOUBLE_EQ(model.progress(), 0.375);
    EXPECT_EQ(model.playSymbol(), "pause.fill");
    EXPECT_EQ(model.playHelp(), "Pause");
    model.setShown(true);
    timers.advanceBy(std::chrono::seconds(5));
    EXPECT_EQ(model.elapsed(), "1:20");

    service.state.set(PlaybackState::paused);
    EXPECT_EQ(model.playSymbol(), "play.fill");
    EXPECT_EQ(model.playHelp(), "Play");
    service.repeatMode.set(RepeatMode::one);
    EXPECT_EQ(model.repeatSymbol(), "repeat.1");
    EXPECT_TRUE(model.repeatOn());
    service.repeatMode.set(RepeatMode::off);
    EXPECT_EQ(model.repeatSymbol(), "repeat");
    EXPECT_FALSE(model.repeatOn());
    service.volume.set(40);
    EXPECT_DOUBLE_EQ(model.volume(), 0.4);

    play(PlaybackState::playing, 30, std::nullopt);
    EXPECT_FALSE(model.seekable());
    EXPECT_EQ(model.remaining(), "");
}

TEST_F(IslandMusicPageModelTest, TheControlsReachTheService) {
    play(PlaybackState::playing, 10);
    model.togglePlayPause();
    model.previous();
    model.next();
    model.toggleShuffle();
    model.cycleRepeatMode();
    model.seekToFraction(0.5);
    model.seekToFraction(std::numeric_limits<double>::quiet_NaN());
    model.seekToFraction(1.5);
    model.setVolume(0.3);
    const std::vector<std::string> expected = {"togglePlayPause", "previous",        "next",
                                               "toggleShuffle",   "cycleRepeatMode", "seek",
                                               "setVolume"};
    ASSERT_GE(service.calls.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(service.calls.end() - expected.size(), service.calls.end()),
              expected);
    EXPECT_EQ(service.seeks, std::vector<double>{100});
    EXPECT_EQ(service.volumes, std::vector<double>{0.3});
}

}  // namespace island_music_page_model_test
}  // namespace korvane
