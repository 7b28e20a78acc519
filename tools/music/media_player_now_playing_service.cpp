#include "tools/music/media_player_now_playing_service.h"

#include <algorithm>
#include <cmath>

#include "core/http/url.h"
#include "platform/media/media_players.h"
#include "tools/music/lyrics_service.h"
#include "tools/music/media_player_choice.h"

namespace korvane {
namespace {

using Command = platform::MediaPlayerCommand;

constexpr double kRefreshDelay = 0.15;  // after a signal: one read for a burst of them
constexpr double kSettleDelay = 0.25;   // after a command, before reading what the player did
constexpr double kSkipSettleDelay = 0.35;
constexpr double kLiveGrace = 2.0;  // the song stays on the island this long after it stops

const platform::MediaPlayer* findPlayer(const std::vector<platform::MediaPlayer>& players,
                                        const std::string& busName) {
    for (const auto& p : players)
        if (p.busName == busName)
            return &p;
    return nullptr;
}

}  // namespace

MediaPlayerNowPlayingService::MediaPlayerNowPlayingService(
    platform::MediaPlayers& players, Scheduler& mainQueue,
    std::function<std::string()> preferredPlayer, NowPlayingLookups lookups)
    : players_(players),
      mainQueue_(mainQueue),
      preferredPlayer_(std::move(preferredPlayer)),
      lookups_(std::move(lookups)),
      artworkLoader_(lookups_.artwork, artwork, lookups_.artworkCatalogue) {
    lyricsEnabled.set(lyricsAllowed());
    if (lookups_.lyrics)
        lyricsWatch_ = lookups_.lyrics->status.subscribe(
            [this](const LyricsStatus& status) { lyrics.set(status); }, true);
}

MediaPlayerNowPlayingService::~MediaPlayerNowPlayingService() {
    *alive_ = false;
}

void MediaPlayerNowPlayingService::activate() {
    start();
}

void MediaPlayerNowPlayingService::deactivate() {
    stop();
}

void MediaPlayerNowPlayingService::start() {
    if (isActive_)
        return;
    isActive_ = true;
    watching_ = players_.observe([this](const std::string& busName) { playersChanged(busName); });
    playersChanged({});
}

void MediaPlayerNowPlayingService::stop() {
    if (!isActive_)
        return;
    isActive_ = false;
    watching_.reset();
    setPollRate(PollRate::none);
    graceTask_.reset();
    refreshTask_.reset();
    settleTask_.reset();
    ++commandGeneration_;  // a read already asked for drops its answer
    followed_.clear();
    state.set(PlaybackState::stopped);
    clearSong();
    isLive.set(false);
    if (lookups_.lyrics)
        lookups_.lyrics->load(std::nullopt, lyricsAllowed(), false);
}

void MediaPlayerNowPlayingService::setPollRate(PollRate rate) {
    const PollRate effective = effectivePollRate(isActive_, rate);
    if (effective == pollRate_)
        return;
    pollRate_ = effective;
    pollTask_.reset();
    const auto interval = pollInterval(effective);
    if (!interval)
        return;
    refresh();
    pollTask_ = mainQueue_.every(seconds(*interval), [this] { refresh(); });
}

void MediaPlayerNowPlayingService::playersChanged(const std::string& busName) {
    if (!isActive_)
        return;
    const std::vector<platform::MediaPlayer> listed = players_.players();
    isMusicRunning.set(!listed.empty());
    const auto chosen =
        chooseMediaPlayer(listed, preferredPlayer_ ? preferredPlayer_() : std::string(), followed_);
    if (!chosen) {
        if (!followed_.empty() || track.get())
            musicQuit();
        followed_.clear();
        return;
    }
    const platform::MediaPlayer& player = *findPlayer(listed, *chosen);
    playerName.set(player.identity);
    offersPlaylists.set(player.hasPlaylists);
    playerDesktopEntry.set(player.desktopEntry);
    if (*chosen != followed_) {
        // Another player now, or the first one started: what it reported so far, then all of it.
        followed_ = *chosen;
        ++playlistsGeneration_;
        playlists.set({});
        applySignalled(player.report);
        refresh();
        return;
    }
    if (busName == followed_ || busName.empty()) {
        applySignalled(player.report);
        scheduleRefresh();
    }
}

void MediaPlayerNowPlayingService::applySignalled(const platform::MediaPlayerReport& report) {
    const WallTime at = now();
    const PlaybackState newState = playbackStateOf(report.playbackStatus);
    const std::optional<NowPlayingTrack> song = trackOf(report);
    const auto& current = track.get();
    if (song) {
        if (!current || current->key() != song->key()) {
            clock.set({0, at, newState == PlaybackState::playing});
            track.set(song);
        } else {
            clock.set({clock.get().positionAt(at, current->duration), at,
                       newState == PlaybackState::playing});
            if (!current->duration)
                track.set(song);
        }
        trackId_ = report.trackId;
        artworkLoader_.load(track.get(), report.artUrl);
    } else if (newState == PlaybackState::stopped) {
        clearSong();
    }
    state.set(newState);
    updateLive();
}

void MediaPlayerNowPlayingService::refresh() {
    if (!isActive_ || followed_.empty())
        return;
    const std::int64_t generation = commandGeneration_;
    const std::string asked = followed_;
    players_.read(asked, [this, alive = alive_, generation,
                          asked](Result<platform::MediaPlayerReport> report) {
        // An answer to a read asked for before the latest command, the stop, or of a player no
        // longer followed is dropped: the model shows what came after it.
        if (!*alive || !isActive_ || generation != commandGeneration_ || asked != followed_ ||
            !report.ok())
            return;
        applyRead(*report);
    });
}

void MediaPlayerNowPlayingService::applyRead(const platform::MediaPlayerReport& report) {
    const WallTime at = now();
    const PlaybackState newState = playbackStateOf(report.playbackStatus);
    const std::optional<NowPlayingTrack> song = trackOf(report);
    const auto& current = track.get();
    const bool sameSong = (song && current && song->key() == current->key()) || (!song && !current);
    const double reported = report.position.value_or(0);
    // A stream (no length) reports position 0: its clock keeps running instead of jumping back.
    const double position = (sameSong && song && !song->duration && reported == 0)
                                ? clock.get().positionAt(at)
                                : reported;
    state.set(newState);
    clock.set({position, at, newState == PlaybackState::playing});
    if (report.shuffle)
        shuffle.set(*report.shuffle);
    repeatMode.set(repeatModeOf(report.loopStatus));
    if (const auto level = volumeLevelOf(report.volume))
        volume.set(*level);
    track.set(song);
    trackId_ = report.trackId;
    artworkLoader_.load(song, report.artUrl);
    updateLive();
}

void MediaPlayerNowPlayingService::musicQuit() {
    graceTask_.reset();
    state.set(PlaybackState::stopped);
    clearSong();
    playerName.set({});
    offersPlaylists.set(false);
    playerDesktopEntry.set({});
    isLive.set(false);
}

void MediaPlayerNowPlayingService::clearSong() {
    track.set(std::nullopt);
    clock.set(PlaybackClock::idle());
    trackId_.clear();
    artworkLoader_.load(std::nullopt, {});
}

void MediaPlayerNowPlayingService::updateLive() {
    if (state.get() == PlaybackState::playing && track.get()) {
        graceTask_.reset();
        isLive.set(true);
        return;
    }
    if (!isLive.get() || graceTask_.active())
        return;
    graceTask_ = mainQueue_.after(seconds(kLiveGrace), [this] {
        graceTask_ = Subscription();
        if (state.get() != PlaybackState::playing || !track.get())
            isLive.set(false);
    });
}

void MediaPlayerNowPlayingService::scheduleRefresh() {
    if (refreshTask_.active())
        return;
    refreshTask_ = mainQueue_.after(seconds(kRefreshDelay), [this] {
        refreshTask_ = Subscription();
        refresh();
    });
}

void MediaPlayerNowPlayingService::send(const Command& command,
                                        std::optional<double> settleSeconds) {
    ++commandGeneration_;
    if (followed_.empty())
        return;  // no player: the control changed only what the island shows
    players_.send(followed_, command, [this, alive = alive_, settleSeconds](Result<void>) {
        // A refused command is undone by the read after the settle delay.
        if (!*alive || !settleSeconds)
            return;
        settleTask_ = mainQueue_.after(seconds(*settleSeconds), [this] {
            settleTask_ = Subscription();
            refresh();
        });
    });
}

void MediaPlayerNowPlayingService::togglePlayPause() {
    const WallTime at = now();
    const bool wasPlaying = state.get() == PlaybackState::playing;
    const auto& song = track.get();
    clock.set({clock.get().positionAt(at, song ? song->duration : std::nullopt), at, !wasPlaying});
    state.set(wasPlaying ? PlaybackState::paused : PlaybackState::playing);
    updateLive();
    send({.kind = Command::Kind::playPause}, kSettleDelay);
}

void MediaPlayerNowPlayingService::next() {
    send({.kind = Command::Kind::next}, kSkipSettleDelay);
}

void MediaPlayerNowPlayingService::previous() {
    send({.kind = Command::Kind::previous}, kSkipSettleDelay);
}

void MediaPlayerNowPlayingService::seek(double target) {
    if (!std::isfinite(target))
        return;
    const WallTime at = now();
    const auto& song = track.get();
    double position = std::max(0.0, target);
    if (song && song->duration)
        position = std::min(position, *song->duration);
    const double before = clock.get().positionAt(at, song ? song->duration : std::nullopt);
    clock.set({position, at, state.get() == PlaybackState::playing});
    // The song's id sets the position exactly; a player that gives none moves by the difference.
    if (!trackId_.empty())
        send({.kind = Command::Kind::setPosition, .seconds = position, .trackId = trackId_},
             kSettleDelay);
    else
        send({.kind = Command::Kind::seek, .seconds = position - before}, kSettleDelay);
}

void MediaPlayerNowPlayingService::toggleShuffle() {
    const bool on = !shuffle.get();
    shuffle.set(on);
    send({.kind = Command::Kind::setShuffle, .on = on}, kSettleDelay);
}

void MediaPlayerNowPlayingService::cycleRepeatMode() {
    const RepeatMode mode = repeatMode.get() == RepeatMode::off   ? RepeatMode::all
                            : repeatMode.get() == RepeatMode::all ? RepeatMode::one
                                                                  : RepeatMode::off;
    repeatMode.set(mode);
    send({.kind = Command::Kind::setLoop, .loop = loopStatusOf(mode)}, kSettleDelay);
}

void MediaPlayerNowPlayingService::setVolume(double fraction) {
    const auto level = volumeLevelOf(fraction);
    if (!level)
        return;
    volume.set(*level);
    pendingVolume_ = *level;
    if (!volumeInFlight_)
        sendPendingVolume();
}

void MediaPlayerNowPlayingService::sendPendingVolume() {
    // Without a player the wanted level waits for the next change made with one.
    if (!pendingVolume_ || followed_.empty())
        return;
    const int level = *std::exchange(pendingVolume_, std::nullopt);
    volumeInFlight_ = true;
    ++commandGeneration_;
    players_.send(followed_, {.kind = Command::Kind::setVolume, .volume = level / 100.0},
                  [this, alive = alive_](Result<void>) {
                      if (!*alive)
                          return;
                      volumeInFlight_ = false;
                      if (pendingVolume_)
                          sendPendingVolume();
                  });
}

bool MediaPlayerNowPlayingService::canOpenMusic() const {
    return !followed_.empty() || (lookups_.canStartPlayer && lookups_.canStartPlayer());
}

void MediaPlayerNowPlayingService::openMusic() {
    if (followed_.empty()) {
        if (lookups_.startPlayer)
            lookups_.startPlayer();
        return;
    }
    players_.send(followed_, {.kind = Command::Kind::raise}, [](Result<void>) {});
}

void MediaPlayerNowPlayingService::loadPlaylists() {
    if (followed_.empty() || !offersPlaylists.get() ||
        playlists.get().kind == MusicPlaylists::Kind::loading)
        return;
    playlists.set({.kind = MusicPlaylists::Kind::loading});
    const std::int64_t generation = playlistsGeneration_;
    players_.playlists(followed_, [this, alive = alive_, generation](
                                      Result<std::vector<platform::MediaPlaylist>> listed) {
        // The answer of a player no longer followed is dropped.
        if (!*alive || generation != playlistsGeneration_)
            return;
        if (!listed.ok()) {
            playlists.set({.kind = MusicPlaylists::Kind::failed});
            return;
        }
        MusicPlaylists read{.kind = MusicPlaylists::Kind::loaded};
        for (const platform::MediaPlaylist& playlist : *listed)
            read.list.push_back({playlist.id, playlist.name});
        playlists.set(std::move(read));
    });
}

void MediaPlayerNowPlayingService::playPlaylist(const std::string& id,
                                                std::function<void(bool)> done) {
    if (followed_.empty()) {
        mainQueue_.post([done = std::move(done)] { done(false); });
        return;
    }
    ++commandGeneration_;
    players_.send(followed_, {.kind = Command::Kind::playPlaylist, .playlistId = id},
                  [this, alive = alive_, done = std::move(done)](Result<void> sent) {
                      if (!*alive)
                          return;
                      done(sent.ok());
                      // The playlist's first song, as the player shows it.
                      settleTask_ = mainQueue_.after(seconds(kSkipSettleDelay), [this] {
                          settleTask_ = Subscription();
                          refresh();
                      });
                  });
}

void MediaPlayerNowPlayingService::refreshLyrics(bool retry) {
    const bool allowed = lyricsAllowed();
    lyricsEnabled.set(allowed);
    if (lookups_.lyrics)
        lookups_.lyrics->load(track.get(), allowed, retry);
}

void MediaPlayerNowPlayingService::allowLyrics() {
    if (lookups_.allowLyrics)
        lookups_.allowLyrics();
    refreshLyrics(false);
}

std::string MediaPlayerNowPlayingService::lyricsWebsite() const {
    const auto parts = lookups_.lyricsAddress ? urlParts(lookups_.lyricsAddress()) : std::nullopt;
    return parts ? parts->host : std::string("lrclib.net");
}

std::optional<std::string> MediaPlayerNowPlayingService::artworkWebsite() const {
    const auto address = lookups_.artworkCatalogue ? lookups_.artworkCatalogue() : std::nullopt;
    if (!address)
        return std::nullopt;
    const auto parts = urlParts(*address);
    return parts ? parts->host : *address;
}

bool MediaPlayerNowPlayingService::lyricsAllowed() const {
    return lookups_.lyricsAllowed && lookups_.lyricsAllowed();
}

WallTime MediaPlayerNowPlayingService::now() const {
    return mainQueue_.clock().now();
}

}  // namespace korvane
