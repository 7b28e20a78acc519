#include "speech/tts/velmora/velmora_error.h"

#include <fmt/core.h>

namespace korvane::speech {

namespace {

std::string_view velmoraErrorCode(VelmoraError::Kind kind) {
    using Kind = VelmoraError::Kind;
    switch (kind) {
        case Kind::downloadFailed:
            return "velmora.download-failed";
        case Kind::modelFileNotFound:
            return "velmora.model-file-not-found";
        case Kind::corruptedModel:
            return "velmora.corrupted-model";
        case Kind::phonemizationFailed:
            return "velmora.phonemization-failed";
        case Kind::inputProcessingFailed:
            return "velmora.input-processing-failed";
        case Kind::durationOverflow:
            return "velmora.duration-overflow";
        case Kind::predictionFailed:
            return "velmora.prediction-failed";
        case Kind::notInitialized:
            return "velmora.not-initialized";
    }
    return "velmora";
}

}  // namespace

VelmoraError VelmoraError::downloadFailed(std::string_view text) {
    return {Kind::downloadFailed, fmt::format("Velmora model download failed: {}", text)};
}

VelmoraError VelmoraError::modelFileNotFound(std::string_view name) {
    return {Kind::modelFileNotFound, fmt::format("Velmora model file not found: {}", name)};
}

VelmoraError VelmoraError::corruptedModel(std::string_view name, std::string_view detail) {
    return {Kind::corruptedModel, fmt::format("Velmora model {} failed to load: {}", name, detail)};
}

VelmoraError VelmoraError::phonemizationFailed(std::string_view text) {
    return {Kind::phonemizationFailed, fmt::format("Velmora phonemization failed: {}", text)};
}

VelmoraError VelmoraError::inputProcessingFailed(std::string_view text) {
    return {Kind::inputProcessingFailed, fmt::format("Velmora input processing failed: {}", text)};
}

VelmoraError VelmoraError::durationOverflow(std::int64_t frames, std::int64_t largest) {
    return {Kind::durationOverflow,
            fmt::format("Predicted duration {} frames exceeds the largest bucket ({}); shorten the "
                        "input chunk.",
                        frames, largest)};
}

VelmoraError VelmoraError::predictionFailed(std::string_view text) {
    return {Kind::predictionFailed, fmt::format("Velmora prediction failed: {}", text)};
}

VelmoraError VelmoraError::notInitialized() {
    return {Kind::notInitialized, "Velmora backend is not initialized; call initialize() first."};
}

Error VelmoraError::toError() const {
    return Error{std::string(velmoraErrorCode(kind)), message};
}

bool VelmoraError::matches(const Error& error, Kind kind) {
    return error.code == velmoraErrorCode(kind);
}

}  // namespace korvane::speech
