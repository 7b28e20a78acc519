#pragma once

// MediaPlayersMpris: the desktop's players over MPRIS on the session bus. It lists the names
// "org.mpris.MediaPlayer2.*" and follows players starting and quitting through NameOwnerChanged,
// on a connection of its own; each player then gets a connection of its own too
// (internal/mpris_player_link.h), which keeps its properties (its .Player's, and its .Playlists'
// where it has that interface): a GetAll when it appears, then every PropertiesChanged from that
// name's owner (no other sender) merged into the last full set, with a Get for the keys a signal
// invalidates. Its playlists are listed with GetPlaylists in its own first ordering, and one is
// played with ActivatePlaylist. Each player's calls go out one at a time, in
// order, each waiting at most 2 seconds, so a player that never answers holds up nothing but its
// own calls, and never the main thread. A player that sends more than a message may hold
// (mpris::kMaxMessageBytes) ends its own connection: it is left out, with a log line, until it
// starts again, while the other players and the program's own use of the session bus go on. At
// most kMostPlayers players are followed.
//
// Needs a QCoreApplication; main thread only.

#include <memory>
#include <string>

#include "platform/linux/dbus/dbus_client.h"
#include "platform/media/media_players.h"

namespace korvane::platform {

class MediaPlayersMpris final : public MediaPlayers {
public:
    // Far more than a desktop runs; each takes a connection to the bus.
    static constexpr std::size_t kMostPlayers = 16;

    // Empty: the environment's session bus; else a test's private bus.
    explicit MediaPlayersMpris(const std::string& sessionBusAddress);
    ~MediaPlayersMpris() override;
    MediaPlayersMpris(const MediaPlayersMpris&) = delete;
    MediaPlayersMpris& operator=(const MediaPlayersMpris&) = delete;

    std::vector<MediaPlayer> players() const override;
    Subscription observe(std::function<void(const std::string&)> changed) override;
    void read(const std::string& busName,
              std::function<void(Result<MediaPlayerReport>)> done) override;
    void send(const std::string& busName, const MediaPlayerCommand& command,
              std::function<void(Result<void>)> done) override;
    void playlists(const std::string& busName,
                   std::function<void(Result<std::vector<MediaPlaylist>>)> done) override;

    class Client;

private:
    DbusClient<Client> client_;
};

}  // namespace korvane::platform
