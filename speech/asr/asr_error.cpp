#include "speech/asr/asr_error.h"

namespace korvane::speech {

namespace {

std::string codeOf(ASRError::Kind kind) {
    switch (kind) {
        case ASRError::Kind::processingFailed:
            return "asr.processing-failed";
        case ASRError::Kind::unsupportedPlatform:
            return "asr.unsupported-platform";
        case ASRError::Kind::streamingConversionFailed:
            return "asr.streaming-conversion-failed";
        case ASRError::Kind::fileAccessFailed:
            return "asr.file-access-failed";
        case ASRError::Kind::encoderInstantiationFailed:
            return "asr.encoder-instantiation-failed";
        case ASRError::Kind::notInitialized:
            return "asr.not-initialized";
        case ASRError::Kind::invalidAudioData:
            return "asr.invalid-audio-data";
        case ASRError::Kind::modelLoadFailed:
            return "asr.model-load-failed";
        case ASRError::Kind::modelCompilationFailed:
            return "asr.model-compilation-failed";
    }
    return "asr";
}

ASRError make(ASRError::Kind kind, std::string message = {}) {
    ASRError error;
    error.kind = kind;
    error.message = std::move(message);
    return error;
}

}  // namespace

ASRError ASRError::processingFailed(std::string message) {
    return make(Kind::processingFailed, std::move(message));
}
ASRError ASRError::unsupportedPlatform(std::string message) {
    return make(Kind::unsupportedPlatform, std::move(message));
}
ASRError ASRError::streamingConversionFailed(Error underlying) {
    ASRError error = make(Kind::streamingConversionFailed);
    error.underlying = std::move(underlying);
    return error;
}
ASRError ASRError::fileAccessFailed(std::filesystem::path file, Error underlying) {
    ASRError error = make(Kind::fileAccessFailed);
    error.file = std::move(file);
    error.underlying = std::move(underlying);
    return error;
}
ASRError ASRError::encoderInstantiationFailed(std::string message) {
    return make(Kind::encoderInstantiationFailed, std::move(message));
}
ASRError ASRError::notInitialized() {
    return make(Kind::notInitialized);
}
ASRError ASRError::invalidAudioData() {
    return make(Kind::invalidAudioData);
}
ASRError ASRError::modelLoadFailed() {
    return make(Kind::modelLoadFailed);
}
ASRError ASRError::modelCompilationFailed() {
    return make(Kind::modelCompilationFailed);
}

std::string ASRError::description() const {
    const std::string cause = underlying ? underlying->message : std::string();
    switch (kind) {
        case Kind::processingFailed:
            return "ASR processing failed: " + message;
        case Kind::unsupportedPlatform:
            return message;
        case Kind::streamingConversionFailed:
            return "Streaming audio conversion failed: " + cause;
        case Kind::fileAccessFailed:
            return "Failed to access audio file at " + file.string() + ": " + cause;
        case Kind::encoderInstantiationFailed:
            return "Encoder program failed to run on this computer's processor: " + message;
        case Kind::notInitialized:
            return "AsrManager not initialized. Call initialize() first.";
        case Kind::invalidAudioData:
            return "Invalid audio data provided. Must be at least 300ms of 16kHz audio.";
        case Kind::modelLoadFailed:
            return "Failed to load Parakeet models.";
        case Kind::modelCompilationFailed:
            return "Model compilation failed after recovery attempts.";
    }
    return message;
}

Error ASRError::toError() const {
    return Error{codeOf(kind), description()};
}

bool ASRError::matches(const Error& error, Kind kind) {
    return error.code == codeOf(kind);
}

}  // namespace korvane::speech
