#pragma once

// MediaPlayersMpris: the desktop's players over MPRIS on the session bus. It lists the names
// "org.mpris.MediaPlayer2.*", follows players starting and quitting through NameOwnerChanged,
// and keeps each player's properties: a GetAll when it appears, then every PropertiesChanged
// from that name's owner (no other sender) merged into the last full set, with a Get for the
// keys a signal invalidates. Calls go out one at a time, in order, each waiting at most 2
// seconds, so a player that never answers holds up nothing for longer and never the main thread.
//
// Needs a QCoreApplication; main thread only.

#include <memory>
#include <string>

#include "platform/media/media_players.h"

namespace korvane::platform {

class MediaPlayersMpris final : public MediaPlayers {
public:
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

    class Client;

private:
    std::shared_ptr<Client> client_;
};

}  // namespace korvane::platform
