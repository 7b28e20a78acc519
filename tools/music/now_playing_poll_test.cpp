#include "tools/music/now_playing_poll.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(NowPlayingPoll, AnInactiveServiceNeverPolls) {
    const struct {
        bool active;
        NowPlayingPollRate asked;
        std::optional<double> interval;
    } cases[] = {
        {true, NowPlayingPollRate::open, 2.0},
        {true, NowPlayingPollRate::strip, 5.0},
        {true, NowPlayingPollRate::none, std::nullopt},
        {false, NowPlayingPollRate::open, std::nullopt},
        {false, NowPlayingPollRate::strip, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pollInterval(effectivePollRate(c.active, c.asked)), c.interval);
}

}  // namespace
}  // namespace korvane
