#include "tools/music/now_playing_track.h"

#include <cmath>

namespace korvane {

std::string NowPlayingTrack::key() const {
    std::string key;
    key.reserve(title.size() + artist.size() + album.size() + 2);
    key += title;
    key += '\x1f';
    key += artist;
    key += '\x1f';
    key += album;
    return key;
}

std::optional<double> musicTrackDuration(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0)
        return std::nullopt;
    return seconds;
}

}  // namespace korvane
