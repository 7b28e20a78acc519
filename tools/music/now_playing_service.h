#pragma once

// NowPlayingService: the one now-playing service, which follows the desktop's music player (over
// MPRIS) for the island's song strip and Music page: the song, its play state, the playback clock
// the views move on their own, shuffle, repeat and the player's volume, the player's playlists,
// and the controls, which change the model at once and then send the command. It follows the player
// only while active, and polls it at the rate the island asks for. The music subsystem provides the
// implementation; callers take the service by reference, so tests use the sim in testing/.
//
// Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/observable.h"
#include "tools/music/lyrics_status.h"
#include "tools/music/music_playlists.h"
#include "tools/music/now_playing_artwork.h"
#include "tools/music/now_playing_poll.h"
#include "tools/music/now_playing_track.h"
#include "tools/music/playback_clock.h"

namespace korvane {

class NowPlayingService {
public:
    using PollRate = NowPlayingPollRate;

    virtual ~NowPlayingService() = default;

    // True while a player is playing something the island can show, and 2 s after it stops.
    Observable<bool> isLive{false};
    Observable<std::optional<NowPlayingTrack>> track;
    Observable<PlaybackState> state{PlaybackState::stopped};
    Observable<PlaybackClock> clock{PlaybackClock::idle()};
    Observable<bool> shuffle{false};
    Observable<RepeatMode> repeatMode{RepeatMode::off};
    Observable<int> volume{50};  // the player's own volume, 0 to 100
    // Whether a music player runs on the desktop, the name it gives itself and its desktop entry
    // id ("org.gnome.Rhythmbox3"; empty when it names none).
    Observable<bool> isMusicRunning{false};
    Observable<std::string> playerName;
    Observable<std::string> playerDesktopEntry;
    // The song's artwork with its accent colour; none while loading, without one, or no song.
    Observable<std::shared_ptr<const NowPlayingArtwork>> artwork;
    // The synced lyrics of the song, and whether the user agreed to look them up.
    Observable<LyricsStatus> lyrics;
    Observable<bool> lyricsEnabled{false};
    // Whether the player lists its playlists and plays one on request, and its playlists as last
    // asked for (idle again when another player is followed).
    Observable<bool> offersPlaylists{false};
    Observable<MusicPlaylists> playlists;

    // Starts following the player; a second call does nothing.
    virtual void activate() = 0;
    // Stops following the player and drops its observers.
    virtual void deactivate() = 0;
    // Once active: observes the player.
    virtual void start() = 0;
    // Stops observing and clears what it knew of the player.
    virtual void stop() = 0;
    // Restarts polling at effectivePollRate(active, rate) when that changed.
    virtual void setPollRate(PollRate rate) = 0;

    // The controls: each changes the model at once, then tells the player.
    virtual void togglePlayPause() = 0;
    virtual void next() = 0;
    virtual void previous() = 0;
    virtual void seek(double seconds) = 0;
    virtual void toggleShuffle() = 0;
    virtual void cycleRepeatMode() = 0;
    // The volume slider's fraction 0 to 1.
    virtual void setVolume(double fraction) = 0;
    // Brings the player's window forward, or starts the user's player while none runs.
    virtual void openMusic() = 0;
    // Whether openMusic() has a player to bring forward or to start.
    virtual bool canOpenMusic() const { return true; }
    // Reads the player's playlists again; nothing while a read runs or without playlists.
    virtual void loadPlaylists() = 0;
    // Starts the player's playlist `id`; `done` (on the main thread, exactly once) says whether
    // the player took it.
    virtual void playPlaylist(const std::string& id, std::function<void(bool)> done) = 0;
    // Asks the lyrics service for the song's lyrics (afresh with `retry`).
    virtual void refreshLyrics(bool retry) = 0;
    // The user agreed to lyrics look-ups: stores that, then looks the song's lyrics up.
    virtual void allowLyrics() = 0;
    // The host name of the lyrics website asked, for the consent notice.
    virtual std::string lyricsWebsite() const = 0;
    // The host name of the store search service that looks covers up for songs whose player
    // shows none, for the same notice; none while those look-ups are off.
    virtual std::optional<std::string> artworkWebsite() const = 0;

    // The fraction 0 to 1 of the song played at `now`; 0 without a song of known length.
    double progress(WallTime now) const;
};

}  // namespace korvane
