#pragma once

// MusicPlaylist and MusicPlaylists: the playlists of the player the now-playing service follows,
// as the island's playlist panel lists them: not asked for yet, being read, read (perhaps none),
// or not readable. A playlist is named by the player's own id. Plain values, any thread.

#include <string>
#include <vector>

namespace korvane {

struct MusicPlaylist {
    std::string id;
    std::string name;

    bool operator==(const MusicPlaylist&) const = default;
};

struct MusicPlaylists {
    enum class Kind { idle, loading, loaded, failed };

    Kind kind = Kind::idle;
    // Only when loaded: in the player's order.
    std::vector<MusicPlaylist> list;

    bool operator==(const MusicPlaylists&) const = default;
};

}  // namespace korvane
