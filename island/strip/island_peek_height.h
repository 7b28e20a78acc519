#pragma once

// How tall each peek card is below the island's strip. Pure; any thread.

#include <optional>

#include "island/tools/island_music_panel.h"
#include "island/strip/island_peek.h"

namespace korvane {

// The card's height in points; the song card grows by the music side panel open beside it.
constexpr double islandPeekCardHeight(IslandPeek peek,
                                      std::optional<IslandMusicPanel> musicPanel = std::nullopt) {
    switch (peek) {
        case IslandPeek::meetingPrompt:
        case IslandPeek::assistant:
            return 100;
        case IslandPeek::dictation:
        case IslandPeek::microphone:
            return 64;
        case IslandPeek::meetingSoon:
            return 92;
        case IslandPeek::timerAlert:
        case IslandPeek::recording:
        case IslandPeek::screenshot:
        case IslandPeek::color:
            return 142;
        case IslandPeek::song:
            if (musicPanel == IslandMusicPanel::mixer) {
                return 142 + 98;
            }
            if (musicPanel == IslandMusicPanel::playlists) {
                return 142 + 124;
            }
            return 142;
    }
    return 0;
}

}  // namespace korvane
