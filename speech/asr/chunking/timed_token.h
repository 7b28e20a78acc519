#pragma once

// TimedToken: one decoded token as it travels through long-audio chunking, the chunk merge and the
// seam repairs: its vocabulary id, its global encoder frame (0.08 s each, counted from the start
// of the recording), the decoder's confidence and its duration in frames. Plain value.

#include <cstdint>
#include <map>
#include <string>

namespace korvane::speech {

struct TimedToken {
    std::int64_t tokenId = 0;
    std::int64_t frame = 0;
    float confidence = 0;
    std::int64_t duration = 0;

    bool operator==(const TimedToken&) const = default;
};

// Token id to vocabulary piece, as the recogniser loads it (the same type as AsrVocabulary).
using TokenVocabulary = std::map<std::int64_t, std::string>;

}  // namespace korvane::speech
