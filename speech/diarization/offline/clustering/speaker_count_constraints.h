#pragma once

// SpeakerCountConstraints: the caller's optional speaker counts turned into one consistent set of
// bounds over n embeddings: 1 <= minSpeakers <= maxSpeakers <= max(n, 1), an exact count when the
// two are equal. The exact count, when given, sets both bounds; bounds above n come down to n,
// below 1 up to 1; a lower bound above the upper one is brought down to it with a warning. (5
// embeddings and numSpeakers 8 give 5, 5, 5; only min 4 and max 2 give 2, 2, 2.) Plain value;
// resolve() logs under "SpeakerCountConstraints".

#include <cstdint>
#include <optional>

namespace korvane::speech {

struct SpeakerCountConstraints {
    std::optional<std::int64_t> numSpeakers;
    std::int64_t minSpeakers = 1;
    std::int64_t maxSpeakers = 1;

    static SpeakerCountConstraints resolve(std::int64_t embeddingCount,
                                           std::optional<std::int64_t> numSpeakers,
                                           std::optional<std::int64_t> minSpeakers,
                                           std::optional<std::int64_t> maxSpeakers);

    bool operator==(const SpeakerCountConstraints&) const = default;
};

}  // namespace korvane::speech
