#pragma once

// SlidingWindowTranscriptionUpdate: what the sliding-window engine publishes for one decoded
// window: its text (rescored when a vocabulary is configured), whether it was confirmed, the
// recogniser's confidence, when it was made, the window's new tokens with their stream-time
// timings, and the vocabulary terms the rescorer detected and applied. Plain value.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "speech/asr/asr_result.h"

namespace korvane::speech {

struct SlidingWindowTranscriptionUpdate {
    std::string text;
    bool isConfirmed = false;
    float confidence = 0;
    std::chrono::system_clock::time_point timestamp;
    std::vector<std::int64_t> tokenIds;
    std::vector<TokenTiming> tokenTimings;
    // None without a vocabulary; empty when the rescorer gave nothing.
    std::optional<std::vector<std::string>> ctcDetectedTerms;
    // The replacement words applied, in order; none when none was.
    std::optional<std::vector<std::string>> ctcAppliedTerms;

    // The text of each token timing, in order.
    std::vector<std::string> tokenTexts() const {
        std::vector<std::string> texts;
        texts.reserve(tokenTimings.size());
        for (const TokenTiming& timing : tokenTimings)
            texts.push_back(timing.token);
        return texts;
    }

    bool operator==(const SlidingWindowTranscriptionUpdate&) const = default;
};

}  // namespace korvane::speech
