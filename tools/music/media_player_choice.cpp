#include "tools/music/media_player_choice.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

constexpr std::string_view kPrefix = "org.mpris.MediaPlayer2.";

bool isPreferred(const platform::MediaPlayer& player, const std::string& preferred) {
    if (preferred.empty())
        return false;
    if (player.busName == preferred || player.desktopEntry == preferred)
        return true;
    std::string_view name = player.busName;
    if (!name.starts_with(kPrefix))
        return false;
    name.remove_prefix(kPrefix.size());
    // An instance suffix (".instance123") still names the same player.
    return name == preferred || name.starts_with(preferred + ".");
}

}  // namespace

std::optional<std::string> chooseMediaPlayer(const std::vector<platform::MediaPlayer>& players,
                                             const std::string& preferred,
                                             const std::string& current) {
    if (players.empty())
        return std::nullopt;
    for (const auto& p : players)
        if (isPreferred(p, preferred))
            return p.busName;
    for (const auto& p : players)
        if (p.report.playbackStatus == "Playing")
            return p.busName;
    for (const auto& p : players)
        if (p.busName == current)
            return p.busName;
    return players.front().busName;
}

PlaybackState playbackStateOf(const std::string& playbackStatus) {
    if (playbackStatus == "Playing")
        return PlaybackState::playing;
    if (playbackStatus == "Paused")
        return PlaybackState::paused;
    return PlaybackState::stopped;
}

RepeatMode repeatModeOf(const std::string& loopStatus) {
    if (loopStatus == "Playlist")
        return RepeatMode::all;
    if (loopStatus == "Track")
        return RepeatMode::one;
    return RepeatMode::off;
}

std::string loopStatusOf(RepeatMode mode) {
    switch (mode) {
        case RepeatMode::all:
            return "Playlist";
        case RepeatMode::one:
            return "Track";
        case RepeatMode::off:
            break;
    }
    return "None";
}

std::optional<NowPlayingTrack> trackOf(const platform::MediaPlayerReport& report) {
    if (report.title.empty())
        return std::nullopt;
    return NowPlayingTrack{
        .title = report.title,
        .artist = report.artist,
        .album = report.album,
        .duration = report.length ? musicTrackDuration(*report.length) : std::nullopt,
    };
}

std::optional<int> volumeLevelOf(std::optional<double> volume) {
    if (!volume || !std::isfinite(*volume))
        return std::nullopt;
    return static_cast<int>(std::lround(std::clamp(*volume, 0.0, 1.0) * 100));
}

}  // namespace korvane
