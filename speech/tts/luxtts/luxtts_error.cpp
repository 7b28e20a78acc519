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

}  // namespace

LuxTtsError LuxTtsError::downloadFailed(std::string message) {
    return {.kind = Kind::downloadFailed, .message = std::move(message)};
}

LuxTtsError LuxTtsError::modelFileNotFound(std::string path) {
    return {.kind = Kind::modelFileNotFound, .message = std::move(path)};
}

LuxTtsError LuxTtsError::corruptedModel(std::string path, std::string detail) {
    return {.kind = Kind::corruptedModel, .message = std::move(path), .detail = std::move(detail)};
}

LuxTtsError LuxTtsError::tokenizerFailed(std::string message) {
    return {.kind = Kind::tokenizerFailed, .message = std::move(message)};
}

LuxTtsError LuxTtsError::invalidPromptAudio(std::string message) {
    return {.kind = Kind::invalidPromptAudio, .message = std::move(message)};
}

LuxTtsError LuxTtsError::inputTooLong(std::string message) {
    return {.kind = Kind::inputTooLong, .message = std::move(message)};
}

LuxTtsError LuxTtsError::degenerateDuration(std::int64_t featuresLength, std::int64_t tokenCount) {
    return {.kind = Kind::degenerateDuration,
            .featuresLength = featuresLength,
            .tokenCount = tokenCount};
}

LuxTtsError LuxTtsError::inferenceFailed(std::string stage, std::string detail) {
    return {
        .kind = Kind::inferenceFailed, .message = std::move(stage), .detail = std::move(detail)};
}

LuxTtsError LuxTtsError::notInitialized() {
    return {.kind = Kind::notInitialized};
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
            return "LuxTTS input exceeds the fixed CoreML shape bucket: " + message;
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
