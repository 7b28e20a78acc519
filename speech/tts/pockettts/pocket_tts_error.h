#pragma once

// PocketTtsError: the one failure type of the PocketTTS back end. Each case carries its message
// and is shown to a user wrapped in a fixed text ("Model <message> not found"). A model, key set,
// constants bundle or encoder that should have been loaded and is missing raises modelNotFound;
// anything that goes wrong while processing (bad voice files, short audio, capacity overruns)
// processingFailed; a resource download downloadFailed. corruptedModel exists for callers.
// Converted to the project's general Error for results that also carry runtime and file errors.

#include <string>

#include "core/result.h"

namespace korvane::speech {

struct PocketTtsError {
    enum class Kind { downloadFailed, corruptedModel, modelNotFound, processingFailed };

    Kind kind = Kind::processingFailed;
    std::string message;

    static PocketTtsError downloadFailed(std::string message) {
        return {Kind::downloadFailed, std::move(message)};
    }
    static PocketTtsError corruptedModel(std::string message) {
        return {Kind::corruptedModel, std::move(message)};
    }
    static PocketTtsError modelNotFound(std::string message) {
        return {Kind::modelNotFound, std::move(message)};
    }
    static PocketTtsError processingFailed(std::string message) {
        return {Kind::processingFailed, std::move(message)};
    }

    // "Download failed: m", "Model m is corrupted", "Model m not found", "Processing failed: m".
    std::string description() const;
    // Codes "pockettts.download-failed", "pockettts.corrupted-model", "pockettts.model-not-found",
    // "pockettts.processing-failed"; the description as the message.
    Error toError() const;
    // True when `error` came from toError() of this kind.
    static bool matches(const Error& error, Kind kind);

    bool operator==(const PocketTtsError&) const = default;
};

}  // namespace korvane::speech
