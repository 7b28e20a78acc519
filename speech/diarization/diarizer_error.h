#pragma once

// DiarizerError: failures of the speaker-diarization pipeline, each with the text a user may be
// shown: processing that failed (with a message), models that are not loaded, a model bundle
// missing one of its models, models that did not compile, an embedding that could not be had,
// bad audio, memory for an array that could not be had and a zero-copy view that would reach
// past its source. Converted to the project's general Error for results that also carry other
// failures; the code names the case.

#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane::speech {

struct DiarizerError {
    enum class Kind {
        processingFailed,
        notInitialized,
        modelDownloadFailed,
        modelCompilationFailed,
        embeddingExtractionFailed,
        invalidAudioData,
        memoryAllocationFailed,
        invalidArrayBounds,
    };

    Kind kind;
    // processingFailed: what failed.
    std::string message = {};

    static DiarizerError processingFailed(std::string message) {
        return {Kind::processingFailed, std::move(message)};
    }

    bool operator==(const DiarizerError&) const = default;
    // "Processing failed: <message>", "Diarization system not initialized. Call initialize()
    // first.", "Failed to download required models.", "Failed to compile the models.", "Failed
    // to extract speaker embedding from audio.", "Invalid audio data provided.", "Failed to
    // allocate ANE-aligned memory." or "Array bounds exceeded for zero-copy view."
    std::string description() const;
    // Codes "diarizer.processing-failed", "diarizer.not-initialized", ...
    Error toError() const;
    // True when `error` came from toError() of this kind.
    static bool matches(const Error& error, Kind kind);
};

}  // namespace korvane::speech
