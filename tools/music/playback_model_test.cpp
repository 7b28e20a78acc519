#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tools/music/now_playing_track.h"
#include "tools/music/playback_clock.h"
#include "tools/music/playback_time_text.h"

namespace korvane {
namespace {

TEST(PlaybackTimeText, ReadsMinutesBelowAnHourAndHoursFromOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {59.9, "0:59"}, {60, "1:00"},     {75, "1:15"},      {5, "0:05"},
        {3599.5, "59:59"}, {3600, "1:00:00"}, {3725, "1:02:05"}, {-4, "0:00"},
        // No number is no time: never a conversion of NaN or infinity to an integer.
        {nan, "0:00"},  {inf, "0:00"},    {-inf, "0:00"},    {1e300, "0:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPlaybackTime(c.seconds), c.text) << c.seconds;
}

TEST(PlaybackClock, ExtrapolatesARunningClockAndHoldsItAtTheLength) {
    const WallTime now = WallTime{} + std::chrono::hours(24 * 365 * 50);
    const PlaybackClock running{10, now - std::chrono::milliseconds(2500), true};
    EXPECT_DOUBLE_EQ(running.positionAt(now), 12.5);
    EXPECT_DOUBLE_EQ(running.positionAt(now, 12.0), 12.0);
    EXPECT_DOUBLE_EQ(running.positionAt(now, 0.0), 12.5);
    EXPECT_DOUBLE_EQ(running.positionAt(now, std::numeric_limits<double>::quiet_NaN()), 12.5);

    const PlaybackClock stopped{10, now - std::chrono::seconds(30), false};
    EXPECT_DOUBLE_EQ(stopped.positionAt(now), 10);
    const PlaybackClock future{10, now + std::chrono::seconds(30), true};
    EXPECT_DOUBLE_EQ(future.positionAt(now), 10);
    EXPECT_DOUBLE_EQ(PlaybackClock::idle().positionAt(now), 0);

    const PlaybackClock noNumber{std::numeric_limits<double>::quiet_NaN(), now, true};
    EXPECT_DOUBLE_EQ(noNumber.positionAt(now + std::chrono::seconds(1)), 1);
    const PlaybackClock negative{-5, now, false};
    EXPECT_DOUBLE_EQ(negative.positionAt(now), 0);
}

TEST(NowPlayingTrack, TheKeyJoinsTitleArtistAndAlbumAndLeavesTheLengthOut) {
    const NowPlayingTrack a{"Song", "Artist", "Album", 200.0};
    const NowPlayingTrack b{"Song", "Artist", "Album", std::nullopt};
    EXPECT_EQ(a.key(), std::string("Song\x1f" "Artist\x1f" "Album"));
    EXPECT_EQ(a.key(), b.key());
    EXPECT_NE(a.key(), (NowPlayingTrack{"Song", "Artist", "album", std::nullopt}.key()));
    // The separator keeps fields apart that plain joining would run together.
    EXPECT_NE((NowPlayingTrack{"ab", "c", "", std::nullopt}.key()),
              (NowPlayingTrack{"a", "bc", "", std::nullopt}.key()));
}

TEST(NowPlayingTrack, OnlyAFiniteLengthAboveZeroIsADuration) {
    EXPECT_EQ(musicTrackDuration(200.5), 200.5);
    for (double bad : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()})
        EXPECT_EQ(musicTrackDuration(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace korvane
