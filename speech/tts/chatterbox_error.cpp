#include "speech/tts/chatterbox_error.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "speech/tts/chatterbox/chatterbox_constants.h"

namespace korvane::speech {

namespace {

std::string_view codeOf(ChatterboxError::Kind kind) {
    using Kind = ChatterboxError::Kind;
    switch (kind) {
        case Kind::downloadFailed:
            return "chatterbox.download-failed";
        case Kind::modelNotFound:
            return "chatterbox.model-not-found";
        case Kind::malformedAsset:
            return "chatterbox.malformed-asset";
        case Kind::unsupportedLanguage:
            return "chatterbox.unsupported-language";
        case Kind::textTooLong:
            return "chatterbox.text-too-long";
        case Kind::generationTooLong:
            return "chatterbox.generation-too-long";
        case Kind::processingFailed:
            return "chatterbox.processing-failed";
    }
    return "chatterbox";
}

std::string supportedLanguageList() {
    std::vector<std::string> codes(ChatterboxConstants::supportedLanguages.begin(),
                                   ChatterboxConstants::supportedLanguages.end());
    std::sort(codes.begin(), codes.end());
    std::string joined;
    for (const auto& code : codes) {
        if (!joined.empty())
            joined += ", ";
        joined += code;
    }
    return joined;
}

}  // namespace

ChatterboxError ChatterboxError::downloadFailed(std::string message) {
    return {Kind::downloadFailed, std::move(message)};
}

ChatterboxError ChatterboxError::modelNotFound(std::string message) {
    return {Kind::modelNotFound, std::move(message)};
}

ChatterboxError ChatterboxError::malformedAsset(std::string message) {
    return {Kind::malformedAsset, std::move(message)};
}

ChatterboxError ChatterboxError::unsupportedLanguage(std::string code) {
    return {Kind::unsupportedLanguage, std::move(code)};
}

ChatterboxError ChatterboxError::textTooLong(std::int64_t tokens, std::int64_t budget) {
    return {Kind::textTooLong, {}, tokens, budget};
}

ChatterboxError ChatterboxError::generationTooLong(std::int64_t tokens, std::int64_t budget) {
    return {Kind::generationTooLong, {}, tokens, budget};
}

ChatterboxError ChatterboxError::processingFailed(std::string message) {
    return {Kind::processingFailed, std::move(message)};
}

std::string ChatterboxError::description() const {
    switch (kind) {
        case Kind::downloadFailed:
            return "Chatterbox download failed: " + message;
        case Kind::modelNotFound:
            return "Chatterbox model not found: " + message;
        case Kind::malformedAsset:
            return "Chatterbox asset is malformed: " + message;
        case Kind::unsupportedLanguage:
            return "Chatterbox language '" + message +
                   "' is not yet supported by the text front end "
                   "(needs language-specific text preprocessing). Supported: " +
                   supportedLanguageList();
        case Kind::textTooLong:
            return fmt::format(
                "Text tokenizes to {} BPE tokens but the usable budget is {} (the prefill window "
                "minus the voice's conditioning); split the text",
                tokens, budget);
        case Kind::generationTooLong:
            // 25 speech tokens make one second of audio.
            return fmt::format(
                "Generated {} speech tokens but the usable budget is {} \u2248 {:.1f} s of audio "
                "(the flow bucket minus the voice's prompt tokens); split the text or load "
                "ChatterboxNanoOutputCapacity.extended (Nano only)",
                tokens, budget, static_cast<double>(budget) / 25.0);
        case Kind::processingFailed:
            return "Chatterbox synthesis failed: " + message;
    }
    return message;
}

Error ChatterboxError::toError() const {
    return Error{std::string(codeOf(kind)), description()};
}

bool ChatterboxError::matches(const Error& error, Kind kind) {
    return error.code == codeOf(kind);
}

}  // namespace korvane::speech
