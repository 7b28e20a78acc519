#pragma once

// How tall each peek card is below the island's strip, and the room the peek gains below its card
// while an inline notice shows. Pure; any thread.

#include <optional>

#include "island/tools/island_music_panel.h"
#include "island/strip/island_peek.h"

namespace korvane {

// The inline notice's capsule (28) and its distance from the far side of a peeking island (6).
// A peek's card has its controls down to its far side (the music peek's transport row, the
// timer alert's buttons), so the island grows by this much while the notice shows, and the
// notice stands in that room rather than over the controls.
inline constexpr double kIslandPeekInlineNoticeRoom = 28 + 6;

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
