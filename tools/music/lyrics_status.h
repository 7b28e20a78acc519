#pragma once

// LyricsStatus: where the synced lyrics of the song playing stand, as the lyrics area shows them:
// waiting for the user's consent, no song, a look-up running, the synced lines, an instrumental
// song, none to be had, or a failed look-up. Plain values, any thread.

#include <vector>

#include "tools/music/lyric_line.h"

namespace korvane {

struct LyricsStatus {
    enum class Kind { needsConsent, idle, loading, synced, instrumental, unavailable, failed };

    Kind kind = Kind::needsConsent;
    std::vector<LyricLine> lines;  // `synced` only, sorted by time

    static LyricsStatus of(Kind kind) { return {kind, {}}; }
    static LyricsStatus synced(std::vector<LyricLine> lines) {
        return {Kind::synced, std::move(lines)};
    }

    bool operator==(const LyricsStatus&) const = default;
};

}  // namespace korvane
