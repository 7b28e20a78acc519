#include "speech/tts/pockettts/pocket_tts_error.h"

#include <string_view>

namespace korvane::speech {

namespace {

std::string_view pocketErrorCode(PocketTtsError::Kind kind) {
    switch (kind) {
        case PocketTtsError::Kind::downloadFailed:
            return "pockettts.download-failed";
        case PocketTtsError::Kind::corruptedModel:
            return "pockettts.corrupted-model";
        case PocketTtsError::Kind::modelNotFound:
            return "pockettts.model-not-found";
        case PocketTtsError::Kind::processingFailed:
            return "pockettts.processing-failed";
    }
    return "pockettts";
}

}  // namespace

std::string PocketTtsError::description() const {
    switch (kind) {
        case Kind::downloadFailed:
            return "Download failed: " + message;
        case Kind::corruptedModel:
            return "Model " + message + " is corrupted";
        case Kind::modelNotFound:
            return "Model " + message + " not found";
        case Kind::processingFailed:
            return "Processing failed: " + message;
    }
    return message;
}

Error PocketTtsError::toError() const {
    return {std::string(pocketErrorCode(kind)), description()};
}

bool PocketTtsError::matches(const Error& error, Kind kind) {
    return error.code == pocketErrorCode(kind);
}

}  // namespace korvane::speech
