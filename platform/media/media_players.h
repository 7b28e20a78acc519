#pragma once

// MediaPlayers: the desktop's music and video players that take remote control (MPRIS on Linux),
// as the now-playing service follows them: which players run, what each last reported (its
// state and song, kept up to date from its change signals), a fresh read of one player's whole
// state (its position included), commands to one player, and the playlists a player lists.
// Values come in the player's own terms (status and loop names, seconds); the caller maps them.
//
// Main thread only: `changed` and every `done` run there; `done` runs exactly once, at most 2
// seconds after the call, unless the port is destroyed first.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "core/result.h"

namespace korvane::platform {

// What a player reports; a field the player left out or sent with another type is absent.
struct MediaPlayerReport {
    std::string playbackStatus;  // "Playing", "Paused", "Stopped"; empty: not reported
    std::string loopStatus;      // "None", "Track", "Playlist"; empty: no loop control
    std::optional<bool> shuffle;
    std::optional<double> volume;    // 0 to 1 (a player may report more)
    std::optional<double> position;  // seconds; only a fresh read carries it
    // The song: its id (an object path, for setting the position), title, artists joined by
    // ", ", album, length in seconds (as the player sent it, any number type) and artwork address.
    std::string trackId;
    std::string title;
    std::string artist;
    std::string album;
    std::optional<double> length;
    std::string artUrl;
    bool canControl = false;
    bool canPlay = false;
    bool canPause = false;
    bool canGoNext = false;
    bool canGoPrevious = false;
    bool canSeek = false;

    bool operator==(const MediaPlayerReport&) const = default;
};

struct MediaPlayer {
    std::string busName;       // "org.mpris.MediaPlayer2.<name>": how commands address it
    std::string identity;      // its own name, such as "Rhythmbox"; empty when it gave none
    std::string desktopEntry;  // its desktop file's name without ".desktop"; may be empty
    bool canRaise = false;
    // It lists its playlists and plays one on request (MPRIS's Playlists interface).
    bool hasPlaylists = false;
    MediaPlayerReport report;

    bool operator==(const MediaPlayer&) const = default;
};

// One of a player's playlists: its id (an object path, for playing it) and its name.
struct MediaPlaylist {
    std::string id;
    std::string name;

    bool operator==(const MediaPlaylist&) const = default;
};

struct MediaPlayerCommand {
    enum class Kind {
        playPause,
        next,
        previous,
        setPosition,   // `seconds` into the track `trackId`
        seek,          // `seconds` forward (negative: back) from where it plays
        setShuffle,    // `on`
        setLoop,       // `loop`: "None", "Track" or "Playlist"
        setVolume,     // `volume` 0 to 1
        raise,         // brings the player's window to the front
        playPlaylist,  // starts the playlist `playlistId`
    };
    Kind kind = Kind::playPause;
    double seconds = 0;
    std::string trackId;
    bool on = false;
    std::string loop;
    double volume = 0;
    std::string playlistId;

    bool operator==(const MediaPlayerCommand&) const = default;
};

class MediaPlayers {
public:
    virtual ~MediaPlayers() = default;

    // The players running now, in the order the desktop lists them, each with what it last
    // reported.
    virtual std::vector<MediaPlayer> players() const = 0;

    // `changed` runs whenever a player starts, quits or reports a change (its bus name; several
    // changes may come as one call). Destroying the token stops it.
    [[nodiscard]] virtual Subscription observe(std::function<void(const std::string&)> changed) = 0;

    // Reads the whole state of the player `busName` afresh, its position included. Fails when the
    // player is gone, does not answer in time or answers nothing readable.
    virtual void read(const std::string& busName,
                      std::function<void(Result<MediaPlayerReport>)> done) = 0;

    // Sends `command` to the player `busName`; fails when the player is gone or refuses.
    virtual void send(const std::string& busName, const MediaPlayerCommand& command,
                      std::function<void(Result<void>)> done) = 0;

    // The playlists of the player `busName`, in the player's own order, at most kMostPlaylists;
    // fails when the player is gone, has none to list (hasPlaylists false) or does not answer.
    static constexpr std::size_t kMostPlaylists = 200;
    virtual void playlists(const std::string& busName,
                           std::function<void(Result<std::vector<MediaPlaylist>>)> done) = 0;
};

}  // namespace korvane::platform
