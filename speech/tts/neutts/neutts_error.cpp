#include "speech/tts/neutts/neutts_error.h"

#include <fmt/core.h>

#include "speech/tts/neutts/neutts_constants.h"

namespace korvane::speech {

namespace {

std::string_view neuTtsErrorCode(NeuTtsError::Kind kind) {
    using Kind = NeuTtsError::Kind;
    switch (kind) {
        case Kind::malformedTokenizerJson:
            return "neutts.malformed-tokenizer-json";
        case Kind::unknownSpeaker:
            return "neutts.unknown-speaker";
        case Kind::unknownEmotion:
            return "neutts.unknown-emotion";
        case Kind::missingSpecialToken:
            return "neutts.missing-special-token";
        case Kind::promptTooLong:
            return "neutts.prompt-too-long";
        case Kind::missingOutput:
            return "neutts.missing-output";
        case Kind::noSpeechGenerated:
            return "neutts.no-speech-generated";
        case Kind::invalidTopK:
            return "neutts.invalid-top-k";
        case Kind::invalidSpeakerReference:
            return "neutts.invalid-speaker-reference";
    }
    return "neutts";
}

template <std::size_t N>
std::string neuTtsJoined(const std::array<std::string_view, N>& names) {
    std::string joined;
    for (const std::string_view name : names) {
        if (!joined.empty())
            joined += ", ";
        joined += name;
    }
    return joined;
}

}  // namespace

NeuTtsError NeuTtsError::malformedTokenizerJson(std::string_view detail) {
    return {Kind::malformedTokenizerJson, fmt::format("Malformed tokenizer.json: {}", detail)};
}

NeuTtsError NeuTtsError::unknownSpeaker(std::string_view name) {
    return {Kind::unknownSpeaker, fmt::format("Unknown speaker '{}'. Available: {}", name,
                                              neuTtsJoined(NeuTtsConstants::speakers))};
}

NeuTtsError NeuTtsError::unknownEmotion(std::string_view name) {
    return {Kind::unknownEmotion, fmt::format("Unknown emotion '{}'. Available: {}", name,
                                              neuTtsJoined(NeuTtsConstants::emotions))};
}

NeuTtsError NeuTtsError::missingSpecialToken(std::string_view token) {
    return {Kind::missingSpecialToken,
            fmt::format("Special token {} missing from tokenizer vocabulary", token)};
}

NeuTtsError NeuTtsError::promptTooLong(std::int64_t count, std::int64_t window) {
    return {
        Kind::promptTooLong,
        fmt::format("Prompt is {} tokens; prefill window is {}. Use shorter text.", count, window)};
}

NeuTtsError NeuTtsError::missingOutput(std::string_view text) {
    return {Kind::missingOutput,
            fmt::format("Model output '{}' missing or has unexpected type", text)};
}

NeuTtsError NeuTtsError::noSpeechGenerated() {
    return {Kind::noSpeechGenerated, "The language model produced no speech tokens"};
}

NeuTtsError NeuTtsError::invalidTopK(std::int64_t k) {
    return {Kind::invalidTopK, fmt::format("Top-k must be at least 1, got {}", k)};
}

NeuTtsError NeuTtsError::invalidSpeakerReference(std::string_view detail) {
    return {Kind::invalidSpeakerReference, fmt::format("Invalid speaker reference: {}", detail)};
}

Error NeuTtsError::toError() const {
    return Error{std::string(neuTtsErrorCode(kind)), message};
}

bool NeuTtsError::matches(const Error& error, Kind kind) {
    return error.code == neuTtsErrorCode(kind);
}

}  // namespace korvane::speech
