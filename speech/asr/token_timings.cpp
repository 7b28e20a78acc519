#include "speech/asr/token_timings.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include "speech/asr/asr_constants.h"
#include "speech/asr/decode/token_record.h"

namespace korvane::speech::TokenTimings {
namespace {

constexpr double kSecondsPerFrame = 0.08;
constexpr std::string_view kEmissionDelayVariable = "TDT_EMISSION_DELAY_FRAMES";

}  // namespace

std::string replacingWordBoundaries(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        if (text.starts_with(ASRConstants::wordBoundary)) {
            out.push_back(' ');
            text.remove_prefix(ASRConstants::wordBoundary.size());
        } else {
            out.push_back(text.front());
            text.remove_prefix(1);
        }
    }
    return out;
}

std::string tokensToText(const TokenVocabulary& vocabulary,
                         const std::vector<std::int64_t>& tokenIds) {
    if (tokenIds.empty())
        return {};
    // One buffer: the pieces joined, each word-start marker replaced by a space in place (the
    // text only shrinks), then trimmed.
    std::size_t size = 0;
    for (const std::int64_t id : tokenIds) {
        const auto found = vocabulary.find(id);
        if (found != vocabulary.end())
            size += found->second.size();
    }
    std::string text;
    text.reserve(size);
    for (const std::int64_t id : tokenIds) {
        const auto found = vocabulary.find(id);
        if (found != vocabulary.end())
            text += found->second;
    }
    const std::string_view marker = ASRConstants::wordBoundary;
    std::size_t out = 0;
    for (std::size_t in = 0; in < text.size();) {
        if (std::string_view(text).substr(in).starts_with(marker)) {
            text[out++] = ' ';
            in += marker.size();
        } else {
            text[out++] = text[in++];
        }
    }
    text.resize(out);
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    text.resize(last + 1);
    text.erase(0, first);
    return text;
}

std::int64_t emissionDelayFrames(const Environment& environment) {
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

std::vector<TokenTiming> makeTokenTimings(const TokenVocabulary& vocabulary,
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
    std::vector<TokenRecord> entries;
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        entries.push_back(
            {tokenIds[i], frames[i], confidences[i], hasDurations ? durations[i] : 0});
    sortTokenRecordsByFrame(entries);

    const std::int64_t delay = emissionDelayFrames(environment);
    const auto startOf = [delay](std::int64_t frame) {
        return static_cast<double>(std::max<std::int64_t>(frame - delay, 0)) * kSecondsPerFrame;
    };

    std::vector<TokenTiming> timings;
    timings.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TokenRecord& entry = entries[i];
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
        const auto found = vocabulary.find(entry.token);
        std::string text = replacingWordBoundaries(
            found != vocabulary.end() ? found->second : "token_" + std::to_string(entry.token));
        timings.push_back({std::move(text), entry.token, start, end, entry.confidence});
    }
    return timings;
}

float calculateConfidence(int tokenCount, bool isEmpty, const std::vector<float>& confidences,
                          const AppLogger& logger) {
    if (isEmpty)
        return ASRConstants::minimumConfidence;
    if (confidences.empty() || static_cast<std::int64_t>(confidences.size()) != tokenCount) {
        logger.warning("Expected token confidences but got none - this should not happen");
        return 0.5f;
    }
    const float sum = std::accumulate(confidences.begin(), confidences.end(), 0.0f);
    const float mean = sum / static_cast<float>(confidences.size());
    return std::max(std::min(mean, ASRConstants::maximumConfidence),
                    ASRConstants::minimumConfidence);
}

}  // namespace korvane::speech::TokenTimings
