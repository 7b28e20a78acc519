#pragma once

// VadError: the voice-activity detector's own errors, each with the text a user sees. Audio
// conversion, file and download errors pass through the detector unchanged. toError() gives the
// project's Error with a code "vad.<case>" and that text.

#include <string>

#include "core/result.h"

namespace korvane::speech {

struct VadError {
    enum class Kind { modelProcessingFailed, notInitialized, modelLoadingFailed };

    Kind kind = Kind::modelProcessingFailed;
    std::string message;

    static VadError modelProcessingFailed(std::string message);
    static VadError notInitialized();
    static VadError modelLoadingFailed();

    // "Model processing failed: <message>", "VAD system not initialized", "Failed to load VAD
    // model".
    std::string description() const;
    // Codes "vad.model-processing-failed", "vad.not-initialized", "vad.model-loading-failed".
    Error toError() const;
    static bool matches(const Error& error, Kind kind);

    bool operator==(const VadError&) const = default;
};

}  // namespace korvane::speech
