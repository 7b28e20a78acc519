#pragma once

// How often the now-playing service asks the player for its state: not at all while the island
// hides, every 5 s while the compact strip may show the song, every 2 s while the island is open.
// Plain values, any thread.

#include <optional>

namespace korvane {

enum class NowPlayingPollRate { none, strip, open };

// The rate in force: none while the service is inactive, else the rate asked for.
constexpr NowPlayingPollRate effectivePollRate(bool isActive, NowPlayingPollRate asked) {
    return isActive ? asked : NowPlayingPollRate::none;
}

// Seconds between polls at `rate`; none: no polling.
constexpr std::optional<double> pollInterval(NowPlayingPollRate rate) {
    switch (rate) {
        case NowPlayingPollRate::strip:
            return 5.0;
        case NowPlayingPollRate::open:
            return 2.0;
        case NowPlayingPollRate::none:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace korvane
