#pragma once

// IslandMusicPanel: the side panel the Music page shows beside its player. Plain value.

namespace korvane {

enum class IslandMusicPanel { mixer, playlists };

}  // namespace korvane
