#include "platform/sim/media/media_players_sim.h"

#include <algorithm>

namespace korvane::platform {

std::vector<MediaPlayer> MediaPlayersSim::players() const {
    std::vector<MediaPlayer> listed = players_;
    for (MediaPlayer& player : listed)
        player.report.position.reset();  // only a fresh read carries the position
    return listed;
}

Subscription MediaPlayersSim::observe(std::function<void(const std::string&)> changed) {
    const int id = nextObserver_++;
    observers_[id] = std::move(changed);
    return Subscription([this, id] { observers_.erase(id); });
}

void MediaPlayersSim::read(const std::string& busName,
                           std::function<void(Result<MediaPlayerReport>)> done) {
    ++reads;
    const MediaPlayer* player = find(busName);
    const bool answers =
        player && std::find(silent.begin(), silent.end(), busName) == silent.end();
    Result<MediaPlayerReport> result =
        answers ? Result<MediaPlayerReport>(player->report)
                : Result<MediaPlayerReport>(fail("not-available", "The player did not answer."));
    answer([done = std::move(done), result = std::move(result)] { done(result); });
}

void MediaPlayersSim::send(const std::string& busName, const MediaPlayerCommand& command,
                           std::function<void(Result<void>)> done) {
    MediaPlayer* player = find(busName);
    if (!player) {
        answer([done = std::move(done)] { done(fail("not-available", "The player quit.")); });
        return;
    }
    sent.emplace_back(busName, command);
    MediaPlayerReport& r = player->report;
    using Kind = MediaPlayerCommand::Kind;
    switch (command.kind) {
        case Kind::playPause:
            r.playbackStatus = r.playbackStatus == "Playing" ? "Paused" : "Playing";
            break;
        case Kind::setPosition:
            if (command.trackId == r.trackId)
                r.position = command.seconds;
            break;
        case Kind::seek:
            r.position = std::max(0.0, r.position.value_or(0) + command.seconds);
            break;
        case Kind::setShuffle:
            r.shuffle = command.on;
            break;
        case Kind::setLoop:
            r.loopStatus = command.loop;
            break;
        case Kind::setVolume:
            r.volume = std::clamp(command.volume, 0.0, 1.0);
            break;
        case Kind::next:
        case Kind::previous:
        case Kind::raise:
            break;
        case Kind::playPlaylist: {
            const auto listed = playlistsOf.find(busName);
            const bool known =
                player->hasPlaylists && listed != playlistsOf.end() &&
                std::any_of(listed->second.begin(), listed->second.end(),
                            [&](const MediaPlaylist& p) { return p.id == command.playlistId; });
            if (!known) {
                answer([done = std::move(done)] {
                    done(fail("refused", "The player has no such playlist."));
                });
                return;
            }
            r.playbackStatus = "Playing";
            break;
        }
    }
    answer([done = std::move(done)] { done({}); });
    tell(busName);
}

void MediaPlayersSim::playlists(const std::string& busName,
                                std::function<void(Result<std::vector<MediaPlaylist>>)> done) {
    const MediaPlayer* player = find(busName);
    const bool silenced = std::find(silent.begin(), silent.end(), busName) != silent.end();
    if (!player || !player->hasPlaylists || silenced) {
        answer([done = std::move(done)] {
            done(fail("not-available", "The player lists no playlists."));
        });
        return;
    }
    const auto listed = playlistsOf.find(busName);
    std::vector<MediaPlaylist> list =
        listed == playlistsOf.end() ? std::vector<MediaPlaylist>{} : listed->second;
    if (list.size() > kMostPlaylists)
        list.resize(kMostPlaylists);
    answer([done = std::move(done), list = std::move(list)] { done(list); });
}

void MediaPlayersSim::start(MediaPlayer player) {
    const std::string name = player.busName;
    if (MediaPlayer* running = find(name))
        *running = std::move(player);
    else
        players_.push_back(std::move(player));
    tell(name);
}

void MediaPlayersSim::report(const std::string& busName, MediaPlayerReport report) {
    if (MediaPlayer* player = find(busName)) {
        player->report = std::move(report);
        tell(busName);
    }
}

void MediaPlayersSim::quit(const std::string& busName) {
    std::erase_if(players_, [&](const MediaPlayer& p) { return p.busName == busName; });
    tell(busName);
}

void MediaPlayersSim::answerHeld() {
    while (!held_.empty()) {
        auto reply = std::move(held_.front());
        held_.pop_front();
        reply();
    }
}

void MediaPlayersSim::tell(const std::string& busName) {
    auto observers = observers_;
    for (auto& [id, changed] : observers)
        if (observers_.contains(id))
            changed(busName);
}

void MediaPlayersSim::answer(std::function<void()> reply) {
    if (holdAnswers)
        held_.push_back(std::move(reply));
    else
        reply();
}

MediaPlayer* MediaPlayersSim::find(const std::string& busName) {
    auto it = std::find_if(players_.begin(), players_.end(),
                           [&](const MediaPlayer& p) { return p.busName == busName; });
    return it == players_.end() ? nullptr : &*it;
}

}  // namespace korvane::platform
