#include "speech/tts/luxtts/luxtts_error.h"

#include <string_view>
#include <utility>

namespace korvane::speech {

namespace {

std::string_view codeOf(LuxTtsError::Kind kind) {
    using Kind = LuxTtsError::Kind;
    switch (kind) {
        case Kind::downloadFailed:
            return "luxtts.download-failed";
        case Kind::modelFileNotFound:
            return "luxtts.model-file-not-found";
        case Kind::corruptedModel:
            return "luxtts.corrupted-model";
        case Kind::tokenizerFailed:
            return "luxtts.tokenizer-failed";
        case Kind::invalidPromptAudio:
            return "luxtts.invalid-prompt-audio";
        case Kind::inputTooLong:
            return "luxtts.input-too-long";
        case Kind::degenerateDuration:
            return "luxtts.degenerate-duration";
        case Kind::inferenceFailed:
            return "luxtts.inference-failed";
        case Kind::notInitialized:
            return "luxtts.not-initialized";
    }
    return "luxtts";
}

// Every field named, so that no compiler takes a case for a half-made value.
LuxTtsError makeLuxTtsError(LuxTtsError::Kind kind, std::string message = {},
                            std::string detail = {}, std::int64_t featuresLength = 0,
                            std::int64_t tokenCount = 0) {
    LuxTtsError error;
    error.kind = kind;
    error.message = std::move(message);
    error.detail = std::move(detail);
    error.featuresLength = featuresLength;
    error.tokenCount = tokenCount;
    return error;
}

}  // namespace

LuxTtsError LuxTtsError::downloadFailed(std::string message) {
    return makeLuxTtsError(Kind::downloadFailed, std::move(message));
}

LuxTtsError LuxTtsError::modelFileNotFound(std::string path) {
    return makeLuxTtsError(Kind::modelFileNotFound, std::move(path));
}

LuxTtsError LuxTtsError::corruptedModel(std::string path, std::string detail) {
    return makeLuxTtsError(Kind::corruptedModel, std::move(path), std::move(detail));
}

LuxTtsError LuxTtsError::tokenizerFailed(std::string message) {
    return makeLuxTtsError(Kind::tokenizerFailed, std::move(message));
}

LuxTtsError LuxTtsError::invalidPromptAudio(std::string message) {
    return makeLuxTtsError(Kind::invalidPromptAudio, std::move(message));
}

LuxTtsError LuxTtsError::inputTooLong(std::string message) {
    return makeLuxTtsError(Kind::inputTooLong, std::move(message));
}

LuxTtsError LuxTtsError::degenerateDuration(std::int64_t featuresLength, std::int64_t tokenCount) {
    return makeLuxTtsError(Kind::degenerateDuration, {}, {}, featuresLength, tokenCount);
}

LuxTtsError LuxTtsError::inferenceFailed(std::string stage, std::string detail) {
    return makeLuxTtsError(Kind::inferenceFailed, std::move(stage), std::move(detail));
}

LuxTtsError LuxTtsError::notInitialized() {
    return makeLuxTtsError(Kind::notInitialized);
}

std::string LuxTtsError::description() const {
    switch (kind) {
        case Kind::downloadFailed:
            return "LuxTTS model download failed: " + message;
        case Kind::modelFileNotFound:
            return "LuxTTS model file not found: " + message;
        case Kind::corruptedModel:
            return "LuxTTS model " + message + " failed to load: " + detail;
        case Kind::tokenizerFailed:
            return "LuxTTS tokenizer failure: " + message;
        case Kind::invalidPromptAudio:
            return "LuxTTS prompt audio invalid: " + message;
        case Kind::inputTooLong:
            return "LuxTTS input exceeds the fixed shape bucket: " + message;
        case Kind::degenerateDuration:
            return "LuxTTS duration estimate is degenerate: features length " +
                   std::to_string(featuresLength) + " < " + "token count " +
                   std::to_string(tokenCount) +
                   " yields < 1 frame per token, which would collapse " +
                   "every frame onto the pad slot (prompt too short or too many tokens)";
        case Kind::inferenceFailed:
            return "LuxTTS inference failed at " + message + ": " + detail;
        case Kind::notInitialized:
            return "LuxTTS is not initialized. Call initialize() first.";
    }
    return "LuxTTS failure";
}

Error LuxTtsError::toError() const {
    return Error{std::string(codeOf(kind)), description()};
}

bool LuxTtsError::matches(const Error& error, Kind kind) {
    return error.code == codeOf(kind);
}

}  // namespace korvane::speech
