#include "speech/diarization/offline/clustering/speaker_count_constraints.h"

#include <algorithm>
#include <string>

#include "speech/app_logger.h"

namespace korvane::speech {

namespace {

const AppLogger& speakerCountLogger() {
    static const AppLogger* logger = new AppLogger("SpeakerCountConstraints");
    return *logger;
}

}  // namespace

SpeakerCountConstraints SpeakerCountConstraints::resolve(std::int64_t embeddingCount,
                                                         std::optional<std::int64_t> numSpeakers,
                                                         std::optional<std::int64_t> minSpeakers,
                                                         std::optional<std::int64_t> maxSpeakers) {
    const std::int64_t n = embeddingCount;
    const auto bounded = [n](std::int64_t value) { return std::max<std::int64_t>(std::min(value, n), 1); };
    std::int64_t upper = bounded(numSpeakers.value_or(maxSpeakers.value_or(n)));
    std::int64_t lower = bounded(numSpeakers.value_or(minSpeakers.value_or(1)));
    if (lower > upper) {
        speakerCountLogger().warning("minSpeakers ({}) > maxSpeakers ({}); clamping minSpeakers to {}",
                                     lower, upper, upper);
        lower = upper;
    }
    if (lower == upper)
        numSpeakers = lower;
    speakerCountLogger().debug("Resolved constraints: numSpeakers={}, min={}, max={}",
                               numSpeakers ? std::to_string(*numSpeakers) : "nil", lower, upper);
    return {numSpeakers, lower, upper};
}

}  // namespace korvane::speech
