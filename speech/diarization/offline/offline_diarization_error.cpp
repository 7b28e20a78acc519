#include "speech/diarization/offline/offline_diarization_error.h"

namespace korvane::speech {

namespace {

std::string_view offlineDiarizationErrorCode(OfflineDiarizationError::Kind kind) {
    switch (kind) {
        case OfflineDiarizationError::Kind::modelNotLoaded:
            return "offline-diarization.model-not-loaded";
        case OfflineDiarizationError::Kind::invalidConfiguration:
            return "offline-diarization.invalid-configuration";
        case OfflineDiarizationError::Kind::invalidBatchSize:
            return "offline-diarization.invalid-batch-size";
        case OfflineDiarizationError::Kind::processingFailed:
            return "offline-diarization.processing-failed";
        case OfflineDiarizationError::Kind::exportFailed:
            return "offline-diarization.export-failed";
        case OfflineDiarizationError::Kind::noSpeechDetected:
            return "offline-diarization.no-speech-detected";
    }
    return "offline-diarization";
}

}  // namespace

std::string OfflineDiarizationError::description() const {
    switch (kind) {
        case Kind::modelNotLoaded:
            return "Model not loaded: " + payload;
        case Kind::invalidConfiguration:
            return "Invalid configuration: " + payload;
        case Kind::invalidBatchSize:
            return "Invalid batch size: " + payload;
        case Kind::processingFailed:
            return "Processing failed: " + payload;
        case Kind::exportFailed:
            return "Failed to export data: " + payload;
        case Kind::noSpeechDetected:
            return "No speech detected in audio";
    }
    return "Offline diarization failed.";
}

Error OfflineDiarizationError::toError() const {
    return Error{std::string(offlineDiarizationErrorCode(kind)), description()};
}

bool OfflineDiarizationError::matches(const Error& error, Kind kind) {
    return error.code == offlineDiarizationErrorCode(kind);
}

}  // namespace korvane::speech
