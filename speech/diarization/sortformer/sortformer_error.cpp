#include "speech/diarization/sortformer/sortformer_error.h"

namespace korvane::speech {

namespace {

std::string_view sortformerErrorCode(SortformerError::Kind kind) {
    switch (kind) {
        case SortformerError::Kind::modelLoadFailed:
            return "sortformer.model-load-failed";
        case SortformerError::Kind::preprocessorFailed:
            return "sortformer.preprocessor-failed";
        case SortformerError::Kind::inferenceFailed:
            return "sortformer.inference-failed";
        case SortformerError::Kind::invalidState:
            return "sortformer.invalid-state";
        case SortformerError::Kind::configurationError:
            return "sortformer.configuration-error";
        case SortformerError::Kind::insufficientChunkLength:
            return "sortformer.insufficient-chunk-length";
        case SortformerError::Kind::insufficientPredsLength:
            return "sortformer.insufficient-preds-length";
        case SortformerError::Kind::notInitialized:
            return "sortformer.not-initialized";
        case SortformerError::Kind::invalidAudioData:
            return "sortformer.invalid-audio-data";
    }
    return "sortformer";
}

}  // namespace

std::string SortformerError::description() const {
    switch (kind) {
        case Kind::modelLoadFailed:
            return "Failed to load Sortformer model: " + detail;
        case Kind::preprocessorFailed:
            return "Preprocessor failed: " + detail;
        case Kind::inferenceFailed:
            return "Inference failed: " + detail;
        case Kind::invalidState:
            return "Invalid state: " + detail;
        case Kind::configurationError:
            return "Configuration error: " + detail;
        case Kind::insufficientChunkLength:
            return "Insufficient chunk length: " + detail;
        case Kind::insufficientPredsLength:
            return "Insufficient preds length: " + detail;
        case Kind::notInitialized:
            return "Sortformer diarizer not initialized. Call initialize() first.";
        case Kind::invalidAudioData:
            return "Invalid audio data provided.";
    }
    return "Sortformer failed.";
}

Error SortformerError::toError() const {
    return Error{std::string(sortformerErrorCode(kind)), description()};
}

bool SortformerError::matches(const Error& error, Kind kind) {
    return error.code == sortformerErrorCode(kind);
}

}  // namespace korvane::speech
