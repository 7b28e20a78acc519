#pragma once

// MediaPlayerNowPlayingService: the now-playing service over the desktop's media players (the
// MediaPlayers port: MPRIS). While active it follows one player (chooseMediaPlayer): each change
// the player signals updates the state, the song and the clock at once, and 0.15 s later a fresh
// read of the whole state (one read for any number of signals meanwhile) sets the position,
// shuffle, repeat and volume; polling reads it every 5 s under the strip and every 2 s while the
// island is open. A player starting or quitting is followed as it happens. Its playlists are read
// when asked for (once at a time) and forgotten when another player is followed. The controls
// change the model first and send the command after; a read asked for before the latest command
// drops its answer, and a refresh 0.25 s (0.35 s after next and previous) later shows what the
// player did. `isLive` stays true 2 s after playback pauses or stops.
//
// The song is handed to the lyrics service when the views ask (with the user's consent, read on
// each ask) and cleared when the service stops; its artwork is loaded when the song or the
// address its player gives for it changes.
//
// Main thread: the port's answers and the scheduler's tasks run there.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/scheduling/scheduler.h"
#include "tools/music/now_playing_artwork_loader.h"
#include "tools/music/now_playing_service.h"

namespace korvane {

namespace platform {
class MediaPlayers;
struct MediaPlayerCommand;
struct MediaPlayerReport;
}  // namespace platform

class ArtworkFetcher;
class LyricsService;

// The look-ups beside the player: each absent leaves its part out (no lyrics, no artwork).
struct NowPlayingLookups {
    LyricsService* lyrics = nullptr;
    ArtworkFetcher* artwork = nullptr;
    // The user's consent to lyrics look-ups, and storing it once given.
    std::function<bool()> lyricsAllowed;
    std::function<void()> allowLyrics;
    // The lyrics service's address, whose host the consent notice names.
    std::function<std::string()> lyricsAddress;
    // The store search service's address while artwork may be looked up there; none: not now.
    std::function<std::optional<std::string>()> artworkCatalogue;
    // Starts the user's music player when none runs; none: nothing is started. Whether there is
    // one to start (a player chosen that the desktop lists).
    std::function<void()> startPlayer;
    std::function<bool()> canStartPlayer;
};

class MediaPlayerNowPlayingService final : public NowPlayingService {
public:
    // `preferredPlayer` names the player the user chose (empty: none).
    MediaPlayerNowPlayingService(platform::MediaPlayers& players, Scheduler& mainQueue,
                                 std::function<std::string()> preferredPlayer,
                                 NowPlayingLookups lookups = {});
    ~MediaPlayerNowPlayingService() override;
    MediaPlayerNowPlayingService(const MediaPlayerNowPlayingService&) = delete;
    MediaPlayerNowPlayingService& operator=(const MediaPlayerNowPlayingService&) = delete;

    void activate() override;
    void deactivate() override;
    void start() override;
    void stop() override;
    void setPollRate(PollRate rate) override;

    void togglePlayPause() override;
    void next() override;
    void previous() override;
    void seek(double seconds) override;
    void toggleShuffle() override;
    void cycleRepeatMode() override;
    void setVolume(double fraction) override;
    void openMusic() override;
    bool canOpenMusic() const override;
    void loadPlaylists() override;
    void playPlaylist(const std::string& id, std::function<void(bool)> done) override;
    void refreshLyrics(bool retry) override;
    void allowLyrics() override;
    std::string lyricsWebsite() const override;
    std::optional<std::string> artworkWebsite() const override;

    // Reads the followed player's whole state and applies it (what polling and the signals do).
    void refresh();
    // The bus name of the player followed; empty when none runs.
    const std::string& followedPlayer() const { return followed_; }

private:
    void playersChanged(const std::string& busName);
    void follow(const std::string& busName);
    void applySignalled(const platform::MediaPlayerReport& report);
    void applyRead(const platform::MediaPlayerReport& report);
    void musicQuit();
    void clearSong();
    void updateLive();
    void scheduleRefresh();
    void send(const platform::MediaPlayerCommand& command, std::optional<double> settleSeconds);
    void sendPendingVolume();
    WallTime now() const;
    bool lyricsAllowed() const;

    platform::MediaPlayers& players_;
    Scheduler& mainQueue_;
    std::function<std::string()> preferredPlayer_;
    NowPlayingLookups lookups_;
    NowPlayingArtworkLoader artworkLoader_;
    Subscription lyricsWatch_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    bool isActive_ = false;
    std::string followed_;
    std::string trackId_;
    PollRate pollRate_ = PollRate::none;
    Subscription watching_;
    Subscription pollTask_;
    Subscription graceTask_;
    Subscription refreshTask_;
    Subscription settleTask_;
    std::int64_t commandGeneration_ = 0;
    // Raised as another player is followed: a list asked of the one before is dropped.
    std::int64_t playlistsGeneration_ = 0;
    std::optional<int> pendingVolume_;
    bool volumeInFlight_ = false;
};

}  // namespace korvane
