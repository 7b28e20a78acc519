#include "speech/asr/sliding_window/sliding_window_asr_error.h"

namespace korvane::speech {

namespace {

using Kind = SlidingWindowAsrError::Kind;

std::string_view slidingErrorCode(Kind kind) {
    switch (kind) {
        case Kind::streamAlreadyExists:
            return "sliding-window.stream-already-exists";
        case Kind::audioBufferProcessingFailed:
            return "sliding-window.audio-buffer-processing-failed";
        case Kind::audioConversionFailed:
            return "sliding-window.audio-conversion-failed";
        case Kind::modelProcessingFailed:
            return "sliding-window.model-processing-failed";
        case Kind::invalidConfiguration:
            return "sliding-window.invalid-configuration";
        case Kind::modelsNotLoaded:
            return "sliding-window.models-not-loaded";
        case Kind::bufferOverflow:
            return "sliding-window.buffer-overflow";
    }
    return "sliding-window.unknown";
}

SlidingWindowAsrError wrapping(Kind kind, Error inner) {
    SlidingWindowAsrError error;
    error.kind = kind;
    error.inner = std::move(inner);
    return error;
}

}  // namespace

SlidingWindowAsrError SlidingWindowAsrError::streamAlreadyExists(AudioSource source) {
    SlidingWindowAsrError error;
    error.kind = Kind::streamAlreadyExists;
    error.source = source;
    return error;
}

SlidingWindowAsrError SlidingWindowAsrError::audioBufferProcessingFailed(Error inner) {
    return wrapping(Kind::audioBufferProcessingFailed, std::move(inner));
}

SlidingWindowAsrError SlidingWindowAsrError::audioConversionFailed(Error inner) {
    return wrapping(Kind::audioConversionFailed, std::move(inner));
}

SlidingWindowAsrError SlidingWindowAsrError::modelProcessingFailed(Error inner) {
    return wrapping(Kind::modelProcessingFailed, std::move(inner));
}

SlidingWindowAsrError SlidingWindowAsrError::invalidConfiguration(std::string message) {
    SlidingWindowAsrError error;
    error.kind = Kind::invalidConfiguration;
    error.message = std::move(message);
    return error;
}

SlidingWindowAsrError SlidingWindowAsrError::modelsNotLoaded() {
    SlidingWindowAsrError error;
    error.kind = Kind::modelsNotLoaded;
    return error;
}

SlidingWindowAsrError SlidingWindowAsrError::bufferOverflow() {
    SlidingWindowAsrError error;
    error.kind = Kind::bufferOverflow;
    return error;
}

std::string SlidingWindowAsrError::description() const {
    const std::string inner = this->inner ? this->inner->message : std::string();
    switch (kind) {
        case Kind::streamAlreadyExists:
            return "A stream already exists for source: " +
                   std::string(audioSourceName(source.value_or(AudioSource::microphone)));
        case Kind::audioBufferProcessingFailed:
            return "Audio buffer processing failed: " + inner;
        case Kind::audioConversionFailed:
            return "Audio conversion failed: " + inner;
        case Kind::modelProcessingFailed:
            return "Model processing failed: " + inner;
        case Kind::invalidConfiguration:
            return "Invalid configuration: " + message;
        case Kind::modelsNotLoaded:
            return "ASR models have not been loaded";
        case Kind::bufferOverflow:
            return "Audio buffer overflow occurred";
    }
    return {};
}

Error SlidingWindowAsrError::toError() const {
    return Error{std::string(slidingErrorCode(kind)), description()};
}

bool SlidingWindowAsrError::matches(const Error& error, Kind kind) {
    return error.code == slidingErrorCode(kind);
}

}  // namespace korvane::speech
