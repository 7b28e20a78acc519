#include "speech/vad/vad_error.h"

namespace korvane::speech {

namespace {

std::string_view vadErrorCode(VadError::Kind kind) {
    switch (kind) {
        case VadError::Kind::modelProcessingFailed:
            return "vad.model-processing-failed";
        case VadError::Kind::notInitialized:
            return "vad.not-initialized";
        case VadError::Kind::modelLoadingFailed:
            return "vad.model-loading-failed";
    }
    return "vad.unknown";
}

}  // namespace

VadError VadError::modelProcessingFailed(std::string message) {
    return {Kind::modelProcessingFailed, std::move(message)};
}

VadError VadError::notInitialized() {
    return {Kind::notInitialized, {}};
}

VadError VadError::modelLoadingFailed() {
    return {Kind::modelLoadingFailed, {}};
}

std::string VadError::description() const {
    switch (kind) {
        case Kind::modelProcessingFailed:
            return "Model processing failed: " + message;
        case Kind::notInitialized:
            return "VAD system not initialized";
        case Kind::modelLoadingFailed:
            return "Failed to load VAD model";
    }
    return {};
}

Error VadError::toError() const {
    return Error{std::string(vadErrorCode(kind)), description()};
}

bool VadError::matches(const Error& error, Kind kind) {
    return error.code == vadErrorCode(kind);
}

}  // namespace korvane::speech
