// Token timings and transcript confidence: the two steps every decoding road uses to turn a
// decoded token sequence into the timings and the single confidence of an ASRResult.

#include <algorithm>
#include <charconv>
#include <numeric>

#include "speech/asr/asr_constants.h"
#include "speech/asr/asr_manager.h"

namespace korvane::speech {
namespace {

constexpr double kSecondsPerFrame = 0.08;
constexpr std::string_view kEmissionDelayVariable = "TDT_EMISSION_DELAY_FRAMES";

struct Entry {
    std::int64_t tokenId;
    std::int64_t frame;
    float confidence;
    std::int64_t duration;
};

}  // namespace

std::int64_t AsrManager::emissionDelayFrames(const Environment& environment) {
    const std::optional<std::string> value =
        environment ? environment(kEmissionDelayVariable) : std::nullopt;
    if (!value || value->empty())
        return 1;
    std::string_view text = *value;
    // from_chars takes a minus sign but not a plus sign; both are allowed here.
    if (text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return 1;
    std::int64_t delay = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), delay);
    if (error != std::errc() || end != text.data() + text.size())
        return 1;
    return delay;
}

std::vector<TokenTiming> AsrManager::makeTokenTimings(const TokenVocabulary& vocabulary,
                                                      const Environment& environment,
                                                      const std::vector<std::int64_t>& tokenIds,
                                                      const std::vector<std::int64_t>& frames,
                                                      const std::vector<std::int64_t>& durations,
                                                      const std::vector<float>& confidences) {
    if (tokenIds.empty() || frames.size() != tokenIds.size() ||
        confidences.size() != tokenIds.size())
        return {};

    const bool hasDurations = !durations.empty();
    const std::size_t count =
        hasDurations ? std::min(tokenIds.size(), durations.size()) : tokenIds.size();
    std::vector<Entry> entries;
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        entries.push_back(
            {tokenIds[i], frames[i], confidences[i], hasDurations ? durations[i] : 0});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.frame < b.frame; });

    const std::int64_t delay = emissionDelayFrames(environment);
    const auto startOf = [delay](std::int64_t frame) {
        return static_cast<double>(std::max<std::int64_t>(frame - delay, 0)) * kSecondsPerFrame;
    };

    std::vector<TokenTiming> timings;
    timings.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const double start = startOf(entry.frame);
        double end = 0;
        if (hasDurations && entry.duration > 0) {
            end = start + std::max(static_cast<double>(entry.duration) * kSecondsPerFrame,
                                   kSecondsPerFrame);
        } else if (i + 1 < entries.size()) {
            end = std::max(start + kSecondsPerFrame, startOf(entries[i + 1].frame));
        } else {
            end = start + kSecondsPerFrame;
        }
        const auto found = vocabulary.find(entry.tokenId);
        std::string text = replacingWordBoundaries(
            found != vocabulary.end() ? found->second : "token_" + std::to_string(entry.tokenId));
        timings.push_back({std::move(text), entry.tokenId, start, end, entry.confidence});
    }
    return timings;
}

std::vector<TokenTiming> AsrManager::makeTokenTimings(const std::vector<std::int64_t>& tokenIds,
                                                      const std::vector<std::int64_t>& frames,
                                                      const std::vector<std::int64_t>& durations,
                                                      const std::vector<float>& confidences) const {
    const auto loaded = snapshot();
    return makeTokenTimings(*loaded->vocabulary, environment_.environment, tokenIds, frames,
                            durations, confidences);
}

float AsrManager::calculateConfidence(int tokenCount, bool isEmpty,
                                      const std::vector<float>& confidences) const {
    if (isEmpty)
        return ASRConstants::minimumConfidence;
    if (confidences.empty() || static_cast<std::int64_t>(confidences.size()) != tokenCount) {
        logger_.warning("Expected token confidences but got none - this should not happen");
        return 0.5f;
    }
    const float sum = std::accumulate(confidences.begin(), confidences.end(), 0.0f);
    const float mean = sum / static_cast<float>(confidences.size());
    return std::max(std::min(mean, ASRConstants::maximumConfidence),
                    ASRConstants::minimumConfidence);
}

}  // namespace korvane::speech
