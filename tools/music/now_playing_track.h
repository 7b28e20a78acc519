#pragma once

// NowPlayingTrack: the song a player is playing, and its track key (title, U+001F, artist, U+001F,
// album), which tells two reports of the same song apart from a new song for the artwork and
// lyrics caches and the refresh. Plain values, any thread.

#include <optional>
#include <string>

namespace korvane {

struct NowPlayingTrack {
    std::string title;
    std::string artist;  // empty when unknown
    std::string album;   // empty when unknown
    // Seconds; absent when unknown (streams, or no length reported). Never NaN, infinite or
    // not above 0: musicTrackDuration() is how a reported length becomes one.
    std::optional<double> duration;

    // Same song exactly when the keys are equal; `duration` takes no part.
    std::string key() const;

    bool operator==(const NowPlayingTrack&) const = default;
};

// The duration of a reported length in seconds: absent unless it is a finite number above 0.
std::optional<double> musicTrackDuration(double seconds);

}  // namespace korvane
