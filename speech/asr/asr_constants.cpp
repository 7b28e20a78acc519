#include "speech/asr/asr_constants.h"

#include <cmath>

namespace korvane::speech::ASRConstants {

const std::set<std::string, std::less<>>& sentenceEndingPunctuation() {
    static const std::set<std::string, std::less<>> marks{".",      "?",      "!",
                                                          "\u3002", "\uFF1F", "\uFF01"};
    return marks;
}

std::int64_t encoderFrames(std::int64_t sampleCount) {
    return static_cast<std::int64_t>(
        std::ceil(static_cast<double>(sampleCount) / samplesPerEncoderFrame));
}

std::int64_t minimumSamples(int sampleRateHz) {
    return static_cast<std::int64_t>(static_cast<double>(sampleRateHz) * minimumAudioSeconds);
}

std::set<int> strippedPieces(const std::unordered_map<int, std::string>& vocabulary) {
    const auto& marks = sentenceEndingPunctuation();
    std::set<int> ids;
    for (const auto& [id, piece] : vocabulary) {
        std::string_view stripped = piece;
        if (stripped.starts_with(wordBoundary)) {
            stripped.remove_prefix(wordBoundary.size());
        } else if (stripped.starts_with(' ')) {
            stripped.remove_prefix(1);
        }
        if (marks.contains(stripped))
            ids.insert(id);
    }
    return ids;
}

}  // namespace korvane::speech::ASRConstants
