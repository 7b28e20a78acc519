#pragma once

// The cutting of a transcript into consecutive parts that each fit a token budget, for meeting
// write-ups read part by part and for picking the stretches of a long meeting that a follow-up
// question is about. Pure function, any thread.

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace korvane {

struct AssistantUtterance;

struct TranscriptParts {
    // Each part the "\n"-joined prompt lines of a run of consecutive utterances; oldest first.
    std::vector<std::string> parts;
    // Older parts were dropped to keep within the part limit.
    bool truncated = false;

    bool operator==(const TranscriptParts&) const = default;
};

// Prompt lines (with their times when asked; lines without text left out), filled into parts from
// the newest line backwards: each line costs its estimated tokens plus one, and a part closes when
// the next line would take it past `budget`, so every part but the oldest is as full as the budget
// allows and a line costlier than the budget stands alone. When more than `maxParts` parts come
// out, the oldest are dropped. No parts for no lines, or a budget or limit below 1.
TranscriptParts transcriptParts(std::span<const AssistantUtterance> utterances, std::int64_t budget,
                                std::int64_t maxParts = std::numeric_limits<std::int64_t>::max(),
                                bool withTimes = true);

}  // namespace korvane
