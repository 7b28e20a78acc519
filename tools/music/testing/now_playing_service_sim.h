#pragma once

// NowPlayingServiceSim: a NowPlayingService for tests that records every call in `calls`, in
// order (the controls too, with the positions and volumes asked for), and keeps whether it is
// active and the poll rate in force. Tests set its published model themselves.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/music/now_playing_service.h"

namespace korvane::testing {

class NowPlayingServiceSim final : public NowPlayingService {
public:
    void activate() override {
        calls.emplace_back("activate");
        isActive = true;
    }
    void deactivate() override {
        calls.emplace_back("deactivate");
        isActive = false;
    }
    void start() override { calls.emplace_back("start"); }
    void stop() override { calls.emplace_back("stop"); }
    void setPollRate(PollRate rate) override {
        asked = rate;
        pollRates.push_back(rate);
    }

    void togglePlayPause() override { calls.emplace_back("togglePlayPause"); }
    void next() override { calls.emplace_back("next"); }
    void previous() override { calls.emplace_back("previous"); }
    void seek(double seconds) override {
        calls.emplace_back("seek");
        seeks.push_back(seconds);
    }
    void toggleShuffle() override { calls.emplace_back("toggleShuffle"); }
    void cycleRepeatMode() override { calls.emplace_back("cycleRepeatMode"); }
    void setVolume(double fraction) override {
        calls.emplace_back("setVolume");
        volumes.push_back(fraction);
    }
    void openMusic() override { calls.emplace_back("openMusic"); }
    void loadPlaylists() override { calls.emplace_back("loadPlaylists"); }
    // Answers at once with `playlistAnswer`, or keeps the answer for answerPlaylist().
    void playPlaylist(const std::string& id, std::function<void(bool)> done) override {
        calls.emplace_back("playPlaylist " + id);
        if (holdPlaylistAnswer)
            heldPlaylistAnswer = std::move(done);
        else
            done(playlistAnswer);
    }
    void answerPlaylist(bool took) {
        if (auto done = std::exchange(heldPlaylistAnswer, {}))
            done(took);
    }
    void refreshLyrics(bool retry) override {
        calls.emplace_back(retry ? "refreshLyrics retry" : "refreshLyrics");
    }
    std::string lyricsWebsite() const override { return website; }
    std::optional<std::string> artworkWebsite() const override { return artworkHost; }
    void allowLyrics() override {
        calls.emplace_back("allowLyrics");
        lyricsEnabled.set(true);
    }

    PollRate pollRate() const { return effectivePollRate(isActive, asked); }

    std::vector<std::string> calls;
    std::vector<PollRate> pollRates;
    std::vector<double> seeks;
    std::vector<double> volumes;
    bool isActive = false;
    std::optional<std::string> artworkHost;
    std::string website = "lyrics.example";
    bool playlistAnswer = true;
    bool holdPlaylistAnswer = false;
    std::function<void(bool)> heldPlaylistAnswer;
    PollRate asked = PollRate::none;
};

}  // namespace korvane::testing
