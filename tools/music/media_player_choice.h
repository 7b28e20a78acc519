#pragma once

// Which of the desktop's media players the now-playing service follows, and how their reports
// read as the program's playback model. Pure functions, any thread.

#include <optional>
#include <string>
#include <vector>

#include "platform/media/media_players.h"
#include "tools/music/now_playing_track.h"
#include "tools/music/playback_clock.h"

namespace korvane {

// The player followed: the one the user chose (`preferred`: its bus name, or the name after
// "org.mpris.MediaPlayer2.", or its desktop entry) while it runs; else the first one playing;
// else the one followed so far (`current`) while it still runs, so a paused song stays; else the
// first one listed. None when no player runs.
std::optional<std::string> chooseMediaPlayer(const std::vector<platform::MediaPlayer>& players,
                                             const std::string& preferred,
                                             const std::string& current);

// "Playing" and "Paused" as such; anything else, or nothing, is stopped.
PlaybackState playbackStateOf(const std::string& playbackStatus);
// "Playlist" repeats all, "Track" one; anything else is off.
RepeatMode repeatModeOf(const std::string& loopStatus);
// The MPRIS loop status of a repeat mode.
std::string loopStatusOf(RepeatMode mode);
// The song of a report; none without a title.
std::optional<NowPlayingTrack> trackOf(const platform::MediaPlayerReport& report);
// A 0-1 volume as 0 to 100, halves away from zero; none for no number.
std::optional<int> volumeLevelOf(std::optional<double> volume);

}  // namespace korvane
