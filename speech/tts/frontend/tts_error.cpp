#include "speech/tts/frontend/tts_error.h"

#include <string_view>
#include <utility>

namespace korvane::speech {

namespace {

constexpr std::string_view kTtsErrorCodePrefix = "tts.";

std::string_view ttsErrorCode(TTSError::Kind kind) {
    switch (kind) {
        case TTSError::Kind::downloadFailed:
            return "tts.download-failed";
        case TTSError::Kind::corruptedModel:
            return "tts.corrupted-model";
        case TTSError::Kind::modelNotFound:
            return "tts.model-not-found";
        case TTSError::Kind::processingFailed:
            return "tts.processing-failed";
    }
    return "tts";
}

}  // namespace

TTSError TTSError::downloadFailed(std::string reason) {
    return {Kind::downloadFailed, std::move(reason)};
}

TTSError TTSError::corruptedModel(std::string modelName) {
    return {Kind::corruptedModel, std::move(modelName)};
}

TTSError TTSError::modelNotFound(std::string modelName) {
    return {Kind::modelNotFound, std::move(modelName)};
}

TTSError TTSError::processingFailed(std::string reason) {
    return {Kind::processingFailed, std::move(reason)};
}

std::string TTSError::description() const {
    switch (kind) {
        case Kind::downloadFailed:
            return "Download failed: " + text;
        case Kind::corruptedModel:
            return "Model " + text + " is corrupted";
        case Kind::modelNotFound:
            return "Model " + text + " not found";
        case Kind::processingFailed:
            return "Processing failed: " + text;
    }
    return text;
}

Error TTSError::toError() const {
    return Error{std::string(ttsErrorCode(kind)), description()};
}

bool TTSError::matches(const Error& error, Kind kind) {
    return error.code == ttsErrorCode(kind);
}

bool TTSError::isTTSError(const Error& error) {
    return error.code.starts_with(kTtsErrorCodePrefix);
}

}  // namespace korvane::speech
