#pragma once

// SortformerError: the failures of the Sortformer diarizers, each with its fixed text followed by
// the case's detail: a model that did not load, a failed front end, a failed inference, a state
// that cannot be, a configuration that cannot work, chunk embeddings or predictions too short
// for a state update, a diarizer without a model, bad audio. toError() gives the project's Error
// with the code "sortformer.<case>". Plain value.

#include <string>

#include "core/result.h"

namespace korvane::speech {

struct SortformerError {
    enum class Kind {
        modelLoadFailed,
        preprocessorFailed,
        inferenceFailed,
        invalidState,
        configurationError,
        insufficientChunkLength,
        insufficientPredsLength,
        notInitialized,
        invalidAudioData,
    };

    Kind kind;
    std::string detail = {};

    static SortformerError make(Kind kind, std::string detail = {}) {
        return {kind, std::move(detail)};
    }

    // "Failed to load Sortformer model: <detail>", "Preprocessor failed: <detail>", "Inference
    // failed: <detail>", "Invalid state: <detail>", "Configuration error: <detail>",
    // "Insufficient chunk length: <detail>", "Insufficient preds length: <detail>", "Sortformer
    // diarizer not initialized. Call initialize() first." and "Invalid audio data provided."
    std::string description() const;
    Error toError() const;
    static bool matches(const Error& error, Kind kind);

    bool operator==(const SortformerError&) const = default;
};

}  // namespace korvane::speech
