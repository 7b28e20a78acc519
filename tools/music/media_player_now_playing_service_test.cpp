#include "tools/music/media_player_now_playing_service.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/media/media_players_sim.h"
#include "tools/music/media_player_choice.h"

namespace korvane {
namespace {

using platform::MediaPlayer;
using platform::MediaPlayerCommand;
using platform::MediaPlayerReport;

MediaPlayer player(const std::string& name, const std::string& status = "Stopped") {
    MediaPlayer p;
    p.busName = "org.mpris.MediaPlayer2." + name;
    p.identity = name;
    p.desktopEntry = name;
    p.report.playbackStatus = status;
    return p;
}

MediaPlayerReport song(const std::string& title, const std::string& status, double position,
                       std::optional<double> length = 200.0) {
    MediaPlayerReport r;
    r.playbackStatus = status;
    r.trackId = "/track/" + title;
    r.title = title;
    r.artist = "Artist";
    r.album = "Album";
    r.length = length;
    r.position = position;
    r.volume = 0.4;
    r.shuffle = true;
    r.loopStatus = "Playlist";
    return r;
}

class MediaPlayerNowPlayingServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        players.start(player("rhythmbox"));
        service.activate();
    }
    void after(double s) { queue.advanceBy(seconds(s)); }
    double position() const { return service.clock.get().positionAt(queue.now()); }
    const std::string kName = "org.mpris.MediaPlayer2.rhythmbox";

    ManualScheduler queue;
    platform::MediaPlayersSim players;
    std::string preferred;
    MediaPlayerNowPlayingService service{players, queue, [this] { return preferred; }};
};

TEST_F(MediaPlayerNowPlayingServiceTest, ASignalShowsTheSongAtOnceAndAReadFollows) {
    EXPECT_TRUE(service.isMusicRunning.get());
    EXPECT_EQ(service.followedPlayer(), kName);
    const int readsBefore = players.reads;
    players.holdAnswers = true;
    players.report(kName, song("One", "Playing", 42));
    // The signal: song and state at once, the position from 0 until the read.
    ASSERT_TRUE(service.track.get());
    EXPECT_EQ(service.track.get()->title, "One");
    EXPECT_EQ(service.track.get()->duration, 200.0);
    EXPECT_EQ(service.state.get(), PlaybackState::playing);
    EXPECT_TRUE(service.isLive.get());
    EXPECT_DOUBLE_EQ(position(), 0);
    // Three more signals within 0.1 s lead to one read, 0.15 s after the first.
    players.report(kName, song("One", "Playing", 42));
    after(0.05);
    players.report(kName, song("One", "Playing", 42));
    after(0.05);
    players.report(kName, song("One", "Playing", 42));
    after(0.06);
    EXPECT_EQ(players.reads, readsBefore + 1);
    players.answerHeld();
    EXPECT_DOUBLE_EQ(position(), 42);
    EXPECT_TRUE(service.shuffle.get());
    EXPECT_EQ(service.repeatMode.get(), RepeatMode::all);
    EXPECT_EQ(service.volume.get(), 40);
    after(1);
    EXPECT_DOUBLE_EQ(position(), 43);
}

TEST_F(MediaPlayerNowPlayingServiceTest, APauseKeepsTheSongLiveForTwoSeconds) {
    players.report(kName, song("One", "Playing", 10));
    after(0.2);
    after(5);
    players.report(kName, song("One", "Paused", 15));
    EXPECT_EQ(service.state.get(), PlaybackState::paused);
    EXPECT_FALSE(service.clock.get().isRunning);
    EXPECT_TRUE(service.isLive.get());
    after(1.9);
    EXPECT_TRUE(service.isLive.get());
    after(0.2);
    EXPECT_FALSE(service.isLive.get());

    // Playing again within the grace keeps it live throughout.
    players.report(kName, song("One", "Playing", 15));
    EXPECT_TRUE(service.isLive.get());
    players.report(kName, song("One", "Paused", 15));
    after(1);
    players.report(kName, song("One", "Playing", 15));
    after(3);
    EXPECT_TRUE(service.isLive.get());
}

TEST_F(MediaPlayerNowPlayingServiceTest, AStopWithoutASongClearsItAndAQuitEndsLiveAtOnce) {
    players.report(kName, song("One", "Playing", 10));
    MediaPlayerReport stopped;
    stopped.playbackStatus = "Stopped";
    players.report(kName, stopped);
    EXPECT_EQ(service.track.get(), std::nullopt);
    EXPECT_EQ(service.clock.get(), PlaybackClock::idle());

    players.report(kName, song("Two", "Playing", 10));
    EXPECT_EQ(service.playerDesktopEntry.get(), "rhythmbox");
    players.quit(kName);
    EXPECT_EQ(service.playerDesktopEntry.get(), "") << "a player that quit names no entry";
    EXPECT_FALSE(service.isMusicRunning.get());
    EXPECT_FALSE(service.isLive.get());
    EXPECT_EQ(service.track.get(), std::nullopt);
    EXPECT_EQ(service.followedPlayer(), "");
}

TEST_F(MediaPlayerNowPlayingServiceTest, AStreamKeepsItsClockAcrossReadsThatSayZero) {
    players.report(kName, song("Radio", "Playing", 0, std::nullopt));
    after(0.2);
    after(10);
    service.refresh();
    EXPECT_NEAR(position(), 10.2, 0.01);
    EXPECT_TRUE(service.clock.get().isRunning);
}

TEST_F(MediaPlayerNowPlayingServiceTest, AReadAskedBeforeACommandDropsItsAnswer) {
    players.report(kName, song("One", "Playing", 42));
    after(0.2);
    players.holdAnswers = true;
    service.refresh();  // asked while playing
    service.togglePlayPause();
    EXPECT_EQ(service.state.get(), PlaybackState::paused);
    EXPECT_FALSE(service.clock.get().isRunning);
    // The read's answer (still playing, from before the command) is dropped.
    players.answerHeld();
    EXPECT_EQ(service.state.get(), PlaybackState::paused);
    ASSERT_FALSE(players.sent.empty());
    EXPECT_EQ(players.sent.back().second.kind, MediaPlayerCommand::Kind::playPause);
    // 0.25 s after the command's answer a read shows what the player did.
    players.holdAnswers = false;
    const int reads = players.reads;
    after(0.3);
    EXPECT_GT(players.reads, reads);
    EXPECT_EQ(service.state.get(), PlaybackState::paused);
}

TEST_F(MediaPlayerNowPlayingServiceTest, ControlsChangeTheModelAtOnceAndSendTheirCommand) {
    players.report(kName, song("One", "Playing", 42));
    after(0.2);
    using Kind = MediaPlayerCommand::Kind;

    service.seek(90);
    EXPECT_DOUBLE_EQ(position(), 90);
    EXPECT_EQ(players.sent.back().second.kind, Kind::setPosition);
    EXPECT_EQ(players.sent.back().second.trackId, "/track/One");
    service.seek(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(players.sent.size(), 1u);
    service.seek(500);  // held at the song's length
    EXPECT_DOUBLE_EQ(players.sent.back().second.seconds, 200);

    service.toggleShuffle();
    EXPECT_FALSE(service.shuffle.get());
    EXPECT_EQ(players.sent.back().second.kind, Kind::setShuffle);
    EXPECT_FALSE(players.sent.back().second.on);

    for (const auto& [mode, loop] :
         {std::pair{RepeatMode::one, "Track"}, std::pair{RepeatMode::off, "None"},
          std::pair{RepeatMode::all, "Playlist"}}) {
        service.cycleRepeatMode();
        EXPECT_EQ(service.repeatMode.get(), mode);
        EXPECT_EQ(players.sent.back().second.loop, loop);
    }
    service.next();
    EXPECT_EQ(players.sent.back().second.kind, Kind::next);
    service.previous();
    EXPECT_EQ(players.sent.back().second.kind, Kind::previous);
    service.openMusic();
    EXPECT_EQ(players.sent.back().second.kind, Kind::raise);
}

TEST_F(MediaPlayerNowPlayingServiceTest, OpeningMusicStartsThePlayerOnlyWhileNoneRuns) {
    int started = 0;
    bool chosen = true;
    MediaPlayerNowPlayingService starting{
        players, queue, [this] { return preferred; },
        NowPlayingLookups{.startPlayer = [&] { ++started; },
                          .canStartPlayer = [&] { return chosen; }}};
    starting.activate();
    EXPECT_TRUE(starting.canOpenMusic());
    const auto sentBefore = players.sent.size();
    starting.openMusic();
    EXPECT_EQ(started, 0) << "a running player is brought forward instead";
    ASSERT_EQ(players.sent.size(), sentBefore + 1);
    EXPECT_EQ(players.sent.back().second.kind, platform::MediaPlayerCommand::Kind::raise);

    players.quit(kName);
    EXPECT_TRUE(starting.canOpenMusic()) << "a chosen player to start";
    starting.openMusic();
    EXPECT_EQ(started, 1);
    chosen = false;
    EXPECT_FALSE(starting.canOpenMusic()) << "no player runs and none is chosen";
    EXPECT_EQ(players.sent.size(), sentBefore + 1) << "no player to send to";
    EXPECT_FALSE(service.canOpenMusic());
    service.openMusic();  // without a way to start one, nothing happens
    EXPECT_EQ(players.sent.size(), sentBefore + 1);
}

TEST_F(MediaPlayerNowPlayingServiceTest, ADraggedVolumeSendsOneLevelAtATime) {
    players.report(kName, song("One", "Playing", 42));
    after(0.2);
    players.holdAnswers = true;
    const auto sentBefore = players.sent.size();
    for (int level = 20; level <= 80; ++level)
        service.setVolume(level / 100.0);
    EXPECT_EQ(service.volume.get(), 80);
    players.answerHeld();
    players.answerHeld();
    ASSERT_EQ(players.sent.size(), sentBefore + 2);
    EXPECT_DOUBLE_EQ(players.sent[sentBefore].second.volume, 0.2);
    EXPECT_DOUBLE_EQ(players.sent[sentBefore + 1].second.volume, 0.8);

    service.setVolume(0.555);
    EXPECT_EQ(service.volume.get(), 56);
    service.setVolume(0.554);
    EXPECT_EQ(service.volume.get(), 55);
}

TEST_F(MediaPlayerNowPlayingServiceTest, PollingReadsAtTheIslandsRateOnlyWhileActive) {
    int reads = players.reads;
    service.setPollRate(NowPlayingPollRate::strip);
    EXPECT_EQ(players.reads, reads + 1);  // the first at once
    after(5);
    EXPECT_EQ(players.reads, reads + 2);
    service.setPollRate(NowPlayingPollRate::open);
    after(2);
    EXPECT_EQ(players.reads, reads + 4);
    service.deactivate();
    reads = players.reads;
    after(10);
    EXPECT_EQ(players.reads, reads);
    service.setPollRate(NowPlayingPollRate::strip);
    after(10);
    EXPECT_EQ(players.reads, reads);
    EXPECT_EQ(service.state.get(), PlaybackState::stopped);
    EXPECT_FALSE(service.isLive.get());
}

TEST_F(MediaPlayerNowPlayingServiceTest, APlayerThatNeverAnswersChangesNothing) {
    players.report(kName, song("One", "Playing", 42));
    after(0.2);
    players.silent.push_back(kName);
    service.refresh();
    EXPECT_EQ(service.track.get()->title, "One");
    EXPECT_NEAR(position(), 42.05, 1e-9);  // read at 0.15 s, still running
    EXPECT_TRUE(service.isLive.get());
}

TEST_F(MediaPlayerNowPlayingServiceTest, FollowsTheChosenPlayerElseThePlayingOne) {
    players.report(kName, song("Paused Song", "Paused", 10));
    players.start(player("vlc", "Stopped"));
    EXPECT_EQ(service.followedPlayer(), kName);  // the one followed stays while none plays
    MediaPlayer vlc = player("vlc");
    vlc.report = song("Video", "Playing", 3);
    players.start(vlc);
    EXPECT_EQ(service.followedPlayer(), "org.mpris.MediaPlayer2.vlc");
    EXPECT_EQ(service.track.get()->title, "Video");
    EXPECT_EQ(service.playerName.get(), "vlc");
    EXPECT_EQ(service.playerDesktopEntry.get(), "vlc");

    preferred = "rhythmbox";
    players.report(kName, song("Paused Song", "Paused", 10));
    EXPECT_EQ(service.followedPlayer(), kName);
    EXPECT_EQ(service.track.get()->title, "Paused Song");
}

// The followed player's playlists are read once at a time and forgotten when another player is
// followed, an answer of the one before dropped; playing one tells whether the player took it and
// then reads what it plays.
TEST_F(MediaPlayerNowPlayingServiceTest, ThePlayersPlaylistsAreReadAndPlayed) {
    using Kind = MusicPlaylists::Kind;
    EXPECT_FALSE(service.offersPlaylists.get());
    service.loadPlaylists();
    EXPECT_EQ(service.playlists.get().kind, Kind::idle) << "the player lists none";

    MediaPlayer lists = player("rhythmbox");
    lists.hasPlaylists = true;
    players.playlistsOf[kName] = {{"/p/1", "Morning"}, {"/p/2", "Evening"}};
    players.start(lists);
    EXPECT_TRUE(service.offersPlaylists.get());
    players.holdAnswers = true;
    service.loadPlaylists();
    EXPECT_EQ(service.playlists.get().kind, Kind::loading);
    service.loadPlaylists();  // while one read runs, no second
    players.answerHeld();
    EXPECT_EQ(service.playlists.get(),
              (MusicPlaylists{Kind::loaded, {{"/p/1", "Morning"}, {"/p/2", "Evening"}}}));

    std::vector<bool> took;
    service.playPlaylist("/p/2", [&](bool ok) { took.push_back(ok); });
    service.playPlaylist("/p/404", [&](bool ok) { took.push_back(ok); });
    players.answerHeld();
    EXPECT_EQ(took, (std::vector<bool>{true, false}));
    ASSERT_FALSE(players.sent.empty());
    EXPECT_EQ(players.sent.front().second.playlistId, "/p/2");
    const int readsBefore = players.reads;
    after(0.35);
    EXPECT_GT(players.reads, readsBefore) << "what the player plays now";

    // The list asked of this player comes after another one is followed: it is dropped.
    service.loadPlaylists();
    preferred = "vlc";
    MediaPlayer vlc = player("vlc");
    vlc.report = song("Video", "Playing", 3);
    players.start(vlc);
    EXPECT_EQ(service.followedPlayer(), "org.mpris.MediaPlayer2.vlc");
    EXPECT_FALSE(service.offersPlaylists.get());
    EXPECT_EQ(service.playlists.get().kind, Kind::idle);
    players.answerHeld();
    EXPECT_EQ(service.playlists.get().kind, Kind::idle);

    // A player that does not answer its list leaves it failed.
    players.holdAnswers = false;
    preferred = "rhythmbox";
    players.report(kName, song("Back", "Playing", 1));
    ASSERT_EQ(service.followedPlayer(), kName);
    players.silent = {kName};
    service.loadPlaylists();
    EXPECT_EQ(service.playlists.get().kind, Kind::failed);
}

TEST(MediaPlayerChoice, ReadsThePlayersTermsAsThePlaybackModel) {
    EXPECT_EQ(playbackStateOf("Playing"), PlaybackState::playing);
    EXPECT_EQ(playbackStateOf("Paused"), PlaybackState::paused);
    EXPECT_EQ(playbackStateOf("playing"), PlaybackState::stopped);
    EXPECT_EQ(repeatModeOf(""), RepeatMode::off);
    for (RepeatMode mode : kAllRepeatModes)
        EXPECT_EQ(repeatModeOf(loopStatusOf(mode)), mode);
    EXPECT_EQ(volumeLevelOf(1.7), 100);
    EXPECT_EQ(volumeLevelOf(-1), 0);
    EXPECT_EQ(volumeLevelOf(std::numeric_limits<double>::infinity()), std::nullopt);
    MediaPlayerReport noTitle = song("", "Playing", 0);
    EXPECT_EQ(trackOf(noTitle), std::nullopt);
    MediaPlayerReport badLength = song("X", "Playing", 0, -5.0);
    EXPECT_EQ(trackOf(badLength)->duration, std::nullopt);

    std::vector<MediaPlayer> none;
    EXPECT_EQ(chooseMediaPlayer(none, "", ""), std::nullopt);
    std::vector<MediaPlayer> two = {player("a"), player("b.instance42", "Playing")};
    EXPECT_EQ(chooseMediaPlayer(two, "", ""), "org.mpris.MediaPlayer2.b.instance42");
    EXPECT_EQ(chooseMediaPlayer(two, "a", ""), "org.mpris.MediaPlayer2.a");
    EXPECT_EQ(chooseMediaPlayer({player("a"), player("b.instance42")}, "b", ""),
              "org.mpris.MediaPlayer2.b.instance42");
    EXPECT_EQ(chooseMediaPlayer({player("a"), player("c")}, "", "org.mpris.MediaPlayer2.c"),
              "org.mpris.MediaPlayer2.c");
    EXPECT_EQ(chooseMediaPlayer({player("a"), player("c")}, "", ""), "org.mpris.MediaPlayer2.a");
}

}  // namespace
}  // namespace korvane
