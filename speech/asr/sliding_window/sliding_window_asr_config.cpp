#include "speech/asr/sliding_window/sliding_window_asr_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "speech/asr/sliding_window/sliding_window_asr_error.h"
#include "speech/string_utils.h"

namespace korvane::speech {

namespace {

constexpr double kSlidingSampleRate = 16000.0;
// The batch model's fixed input: 15 s.
constexpr std::int64_t kMaxWindowSamples = 240000;

}  // namespace

std::int64_t slidingWindowSamples(double seconds) {
    return static_cast<std::int64_t>(seconds * kSlidingSampleRate);
}

const SlidingWindowAsrConfig& SlidingWindowAsrConfig::defaultPreset() {
    static const SlidingWindowAsrConfig preset{};
    return preset;
}

const SlidingWindowAsrConfig& SlidingWindowAsrConfig::eager() {
    static const SlidingWindowAsrConfig preset{11.0, 1.0, 2.0,          2.0,
                                               10.0, 0.8, std::nullopt, std::nullopt};
    return preset;
}

SlidingWindowAsrConfig SlidingWindowAsrConfig::make(double chunkSeconds,
                                                    double confirmationThreshold) {
    return SlidingWindowAsrConfig{chunkSeconds, std::min(chunkSeconds * 0.5, 1.0),
                                  2.0,          2.0,
                                  10.0,         confirmationThreshold,
                                  std::nullopt, std::nullopt};
}

SlidingWindowAsrConfig SlidingWindowAsrConfig::withTdtConfig(
    std::optional<TdtConfig> config) const {
    SlidingWindowAsrConfig copy = *this;
    copy.tdtConfig = std::move(config);
    return copy;
}

SlidingWindowAsrConfig SlidingWindowAsrConfig::withLanguage(std::optional<Language> hint) const {
    SlidingWindowAsrConfig copy = *this;
    copy.language = hint;
    return copy;
}

std::int64_t SlidingWindowAsrConfig::chunkSamples() const {
    return slidingWindowSamples(chunkSeconds);
}

std::int64_t SlidingWindowAsrConfig::leftContextSamples() const {
    return slidingWindowSamples(leftContextSeconds);
}

std::int64_t SlidingWindowAsrConfig::rightContextSamples() const {
    return slidingWindowSamples(rightContextSeconds);
}

std::int64_t SlidingWindowAsrConfig::totalWindowSamples() const {
    return leftContextSamples() + chunkSamples() + rightContextSamples();
}

ASRConfig SlidingWindowAsrConfig::asrConfig() const {
    return ASRConfig(16000, tdtConfig.value_or(TdtConfig{}));
}

Result<void> SlidingWindowAsrConfig::validate() const {
    const auto invalid = [](std::string message) {
        return fail(SlidingWindowAsrError::invalidConfiguration(std::move(message)).toError());
    };
    // Checked first: a duration that is not a finite number has no sample count at all.
    const std::pair<const char*, double> durations[] = {
        {"chunkSeconds", chunkSeconds},
        {"leftContextSeconds", leftContextSeconds},
        {"rightContextSeconds", rightContextSeconds},
        {"minContextForConfirmation", minContextForConfirmation},
    };
    for (const auto& [name, value] : durations) {
        if (!std::isfinite(value) || value < 0 || value > 3600.0) {
            return invalid(fmt::format("{} = {} is not a duration from 0 to 3600 s", name,
                                       StringUtils::shortestDecimal(value)));
        }
    }
    if (totalWindowSamples() > kMaxWindowSamples) {
        return invalid(fmt::format(
            "leftContextSeconds + chunkSeconds + rightContextSeconds = {}s ({} samples) exceeds "
            "the model's maximum input of 15.0s (240000 samples at 16 kHz)",
            StringUtils::shortestDecimal(leftContextSeconds + chunkSeconds + rightContextSeconds),
            totalWindowSamples()));
    }
    if (chunkSamples() < 1) {
        return invalid(fmt::format("chunkSeconds = {} holds no sample, so the window never moves",
                                   StringUtils::shortestDecimal(chunkSeconds)));
    }
    return {};
}

}  // namespace korvane::speech
