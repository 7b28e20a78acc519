#pragma once

// EmojiUsage: how often and how lately the user inserted or copied each emoji, for the picker's
// "Frequently Used" section and for breaking ties among search results. Each use adds one point;
// a score halves every 14 days after its last use, and is only ever decayed when read. The table
// keeps at most 60 emoji: a 61st use drops the one that scores least (which may be the new one).
// Keys are base characters, never skin-tone variants. Stored as JSON: {"records": {"😀":
// {"score": 1.5, "last": <seconds since 2001>}}}; a record that lacks a key or holds a wrong type
// makes the whole table unreadable. Plain value; main thread.

#include <cstddef>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "core/result.h"

namespace korvane {

struct EmojiUsage {
    static constexpr double kHalfLifeSeconds = 1'209'600;
    static constexpr std::size_t kLimit = 60;

    struct Record {
        double score = 0;  // as of `last`, not decayed
        WallTime last;
        friend bool operator==(const Record&, const Record&) = default;
    };

    std::map<std::string, Record> records;

    void record(const std::string& character, WallTime now);
    std::map<std::string, double> decayedScores(WallTime now) const;
    // Base characters, best first: by decayed score, then the later use, then the character.
    std::vector<std::string> frequent(WallTime now, std::size_t limit) const;

    friend bool operator==(const EmojiUsage&, const EmojiUsage&) = default;
};

double emojiDecayedScore(const EmojiUsage::Record& record, WallTime now);

nlohmann::json emojiUsageJson(const EmojiUsage& usage);
Result<EmojiUsage> emojiUsageFromJson(const nlohmann::json& json);

}  // namespace korvane
