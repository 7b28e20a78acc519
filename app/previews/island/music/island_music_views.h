#pragma once

// The pictures of the island's music views: the song strip playing (its ring part filled, the
// bars dancing) and paused (the bars as dots), and the Music page with a song and without, over the real now-playing service following a
// simulated player.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandSongStrip-playing", "IslandSongStrip-paused", "IslandMusicPage-playing",
// "IslandMusicPage-nothing" and "IslandMusicPage-no-player", among others.
void registerIslandMusicViews(ViewRegistry& registry);

}  // namespace korvane::app
