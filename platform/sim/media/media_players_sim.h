#pragma once

// MediaPlayersSim: players held in memory, which a test starts, changes and quits. Reads answer
// the player's report (with `position`), commands are recorded in `sent` and change the report as
// a player would; playlists are listed from `playlistsOf`; all answer at once unless
// `holdAnswers` is set, then on answerHeld().
// Deterministic; main thread only.

#include <deque>
#include <map>

#include "platform/media/media_players.h"

namespace korvane::platform {

class MediaPlayersSim final : public MediaPlayers {
public:
    std::vector<MediaPlayer> players() const override;
    Subscription observe(std::function<void(const std::string&)> changed) override;
    void read(const std::string& busName,
              std::function<void(Result<MediaPlayerReport>)> done) override;
    void send(const std::string& busName, const MediaPlayerCommand& command,
              std::function<void(Result<void>)> done) override;
    void playlists(const std::string& busName,
                   std::function<void(Result<std::vector<MediaPlaylist>>)> done) override;

    // A player starts (or, already running, reports `player.report` in full).
    void start(MediaPlayer player);
    // The player changes what it reports, as its change signal tells.
    void report(const std::string& busName, MediaPlayerReport report);
    void quit(const std::string& busName);
    // Runs the answers held while `holdAnswers` was set, in order.
    void answerHeld();

    bool holdAnswers = false;
    // Reads of a player fail while it is listed here (it never answers).
    std::vector<std::string> silent;
    std::vector<std::pair<std::string, MediaPlayerCommand>> sent;
    int reads = 0;
    // By bus name: the playlists a player with hasPlaylists lists; playing one that is not
    // listed is refused.
    std::map<std::string, std::vector<MediaPlaylist>> playlistsOf;

private:
    void tell(const std::string& busName);
    void answer(std::function<void()> reply);
    MediaPlayer* find(const std::string& busName);

    std::vector<MediaPlayer> players_;
    std::map<int, std::function<void(const std::string&)>> observers_;
    int nextObserver_ = 0;
    std::deque<std::function<void()>> held_;
};

}  // namespace korvane::platform
