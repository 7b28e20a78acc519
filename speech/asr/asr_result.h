#pragma once

// The result of one transcription (ASRResult) with its per-token and per-word timings, and their
// JSON form: objects whose keys are exactly the field names; the four optional fields of ASRResult
// are written only when present and may be missing when read; every other key is required (a
// missing or mistyped one fails the whole record, code "invalid-json"); other keys are ignored.
// Plain values, copied on assignment.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "speech/asr/asr_performance_metrics.h"

namespace korvane::speech {

struct TokenTiming {
    std::string token;
    std::int64_t tokenId = 0;
    double startTime = 0;  // seconds from the start of the audio
    double endTime = 0;
    float confidence = 0;

    nlohmann::json toJson() const;
    static Result<TokenTiming> fromJson(const nlohmann::json& json);
    bool operator==(const TokenTiming&) const = default;
};

struct WordTiming {
    std::string word;
    double startTime = 0;
    double endTime = 0;

    // Joins tokens into words: a token opening with U+2581 or a space starts a new word (without
    // that first character); others extend the current word; "", "<blank>" and "<pad>" are skipped;
    // words are trimmed of white space and empty ones dropped.
    static std::vector<WordTiming> fromTokens(const std::vector<TokenTiming>& tokens);

    nlohmann::json toJson() const;
    static Result<WordTiming> fromJson(const nlohmann::json& json);
    bool operator==(const WordTiming&) const = default;
};

struct ASRResult {
    std::string text;
    float confidence = 0;
    double duration = 0;        // seconds of audio
    double processingTime = 0;  // seconds of wall time
    std::optional<std::vector<TokenTiming>> tokenTimings;
    std::optional<ASRPerformanceMetrics> performanceMetrics;
    std::optional<std::vector<std::string>> ctcDetectedTerms;
    std::optional<std::vector<std::string>> ctcAppliedTerms;

    // duration / processingTime in single precision (infinity or NaN for a zero time, as float
    // division gives).
    float rtfx() const;
    // A copy with a new text and term lists, every other field kept.
    ASRResult replacingText(std::string newText,
                            std::optional<std::vector<std::string>> detectedTerms,
                            std::optional<std::vector<std::string>> appliedTerms) const;

    nlohmann::json toJson() const;
    static Result<ASRResult> fromJson(const nlohmann::json& json);
    bool operator==(const ASRResult&) const = default;
};

}  // namespace korvane::speech
