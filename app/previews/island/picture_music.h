#pragma once

// PictureMusic: the player of a picture: a song playing without artwork, "Blue Hour" by The Quiet
// Hours, 1:36 into its 4:00 as the Music pictures have it (held there, so that every picture
// shows the same moment); play/pause flips its state and the transport steps through a short
// playlist. The player lists three playlists; playing one starts its first song. Made `playing`
// false, no music player runs on the picture's desktop.

#include <functional>
#include <optional>
#include <string>

#include "tools/music/now_playing_service.h"

namespace korvane::app {

class PictureMusic final : public NowPlayingService {
public:
    explicit PictureMusic(bool playing = true) {
        if (!playing)
            return;
        isMusicRunning.set(true);
        track.set(
            NowPlayingTrack{.title = "Blue Hour", .artist = "The Quiet Hours", .duration = 240});
        clock.set(PlaybackClock{.position = 96});
        state.set(PlaybackState::playing);
        offersPlaylists.set(true);
    }
    void activate() override {}
    void deactivate() override {}
    void start() override {}
    void stop() override {}
    void setPollRate(PollRate) override {}
    void togglePlayPause() override {
        state.set(state.get() == PlaybackState::playing ? PlaybackState::paused
                                                        : PlaybackState::playing);
    }
    // The transport of the medium card moves through a short playlist of its own.
    void next() override { step(1); }
    void previous() override { step(-1); }
    void seek(double) override {}
    void toggleShuffle() override { shuffle.set(!shuffle.get()); }
    void cycleRepeatMode() override {
        const RepeatMode mode = repeatMode.get();
        repeatMode.set(mode == RepeatMode::off   ? RepeatMode::all
                       : mode == RepeatMode::all ? RepeatMode::one
                                                 : RepeatMode::off);
    }
    void setVolume(double) override {}
    void openMusic() override {}
    void loadPlaylists() override {
        playlists.set({.kind = MusicPlaylists::Kind::loaded,
                       .list = {{"/playlist/1", "Morning Run"},
                                {"/playlist/2", "Late Night Focus"},
                                {"/playlist/3", "Road Trip"}}});
    }
    void playPlaylist(const std::string&, std::function<void(bool)> done) override {
        position_ = 0;
        step(0);
        done(true);
    }
    void refreshLyrics(bool) override {}
    void allowLyrics() override {}
    std::string lyricsWebsite() const override { return {}; }
    std::optional<std::string> artworkWebsite() const override { return std::nullopt; }

private:
    void step(int by) {
        static constexpr const char* kTitles[] = {"Blue Hour", "Low Tide", "Northern Lines"};
        position_ = (position_ + by + 3) % 3;
        track.set(NowPlayingTrack{
            .title = kTitles[position_], .artist = "The Quiet Hours", .duration = 240});
        clock.set(PlaybackClock::idle());
    }

    int position_ = 0;
};

}  // namespace korvane::app
