#include "speech/diarization/diarizer_error.h"

namespace korvane::speech {

namespace {

std::string_view codeOf(DiarizerError::Kind kind) {
    switch (kind) {
        case DiarizerError::Kind::processingFailed:
            return "diarizer.processing-failed";
        case DiarizerError::Kind::notInitialized:
            return "diarizer.not-initialized";
        case DiarizerError::Kind::modelDownloadFailed:
            return "diarizer.model-download-failed";
        case DiarizerError::Kind::modelCompilationFailed:
            return "diarizer.model-compilation-failed";
        case DiarizerError::Kind::embeddingExtractionFailed:
            return "diarizer.embedding-extraction-failed";
        case DiarizerError::Kind::invalidAudioData:
            return "diarizer.invalid-audio-data";
        case DiarizerError::Kind::memoryAllocationFailed:
            return "diarizer.memory-allocation-failed";
        case DiarizerError::Kind::invalidArrayBounds:
            return "diarizer.invalid-array-bounds";
    }
    return "diarizer";
}

}  // namespace

std::string DiarizerError::description() const {
    switch (kind) {
        case Kind::processingFailed:
            return "Processing failed: " + message;
        case Kind::notInitialized:
            return "Diarization system not initialized. Call initialize() first.";
        case Kind::modelDownloadFailed:
            return "Failed to download required models.";
        case Kind::modelCompilationFailed:
            return "Failed to compile the models.";
        case Kind::embeddingExtractionFailed:
            return "Failed to extract speaker embedding from audio.";
        case Kind::invalidAudioData:
            return "Invalid audio data provided.";
        case Kind::memoryAllocationFailed:
            return "Failed to allocate aligned memory for the models.";
        case Kind::invalidArrayBounds:
            return "Array bounds exceeded for zero-copy view.";
    }
    return "Diarization failed.";
}

Error DiarizerError::toError() const {
    return Error{std::string(codeOf(kind)), description()};
}

bool DiarizerError::matches(const Error& error, Kind kind) {
    return error.code == codeOf(kind);
}

}  // namespace korvane::speech
