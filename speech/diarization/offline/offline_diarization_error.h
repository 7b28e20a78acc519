#pragma once

// OfflineDiarizationError: the failures of whole-recording diarization, its model loading and its
// stages, each with the fixed text a user may be shown: a model or bundle that is not loaded, a
// configuration or batch size that validation refuses, a stage that failed (with what failed), an
// export that failed, and a recording in which no speaker embedding was found. toError() gives the
// project's Error with the code "offline-diarization.<case>". Plain value.

#include <string>

#include "core/result.h"

namespace korvane::speech {

struct OfflineDiarizationError {
    enum class Kind {
        modelNotLoaded,
        invalidConfiguration,
        invalidBatchSize,
        processingFailed,
        exportFailed,
        noSpeechDetected,
    };

    Kind kind;
    // What the case is about; empty for noSpeechDetected.
    std::string payload = {};

    static OfflineDiarizationError modelNotLoaded(std::string what) {
        return {Kind::modelNotLoaded, std::move(what)};
    }
    static OfflineDiarizationError invalidConfiguration(std::string message) {
        return {Kind::invalidConfiguration, std::move(message)};
    }
    static OfflineDiarizationError invalidBatchSize(std::string message) {
        return {Kind::invalidBatchSize, std::move(message)};
    }
    static OfflineDiarizationError processingFailed(std::string message) {
        return {Kind::processingFailed, std::move(message)};
    }
    static OfflineDiarizationError exportFailed(std::string message) {
        return {Kind::exportFailed, std::move(message)};
    }
    static OfflineDiarizationError noSpeechDetected() { return {Kind::noSpeechDetected}; }

    // "Model not loaded: <payload>", "Invalid configuration: <payload>", "Invalid batch size:
    // <payload>", "Processing failed: <payload>", "Failed to export data: <payload>" and "No
    // speech detected in audio".
    std::string description() const;
    // Codes "offline-diarization.model-not-loaded", "offline-diarization.invalid-configuration",
    // ... with the description as the message.
    Error toError() const;
    // True when `error` came from toError() of this kind.
    static bool matches(const Error& error, Kind kind);

    bool operator==(const OfflineDiarizationError&) const = default;
};

// fail() of a processingFailed error, for the stages' early returns.
inline Unexpected<Error> failOfflineProcessing(std::string message) {
    return fail(OfflineDiarizationError::processingFailed(std::move(message)).toError());
}

}  // namespace korvane::speech
