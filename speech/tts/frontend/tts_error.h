#pragma once

// TTSError: the failure every speech-synthesis back end of the package shares, each case with one
// text and the description a user may be shown. Converted to the project's general Error for
// results that also carry file-system and parser errors; the code names the case. Plain value.

#include <string>

#include "core/result.h"

namespace korvane::speech {

struct TTSError {
    enum class Kind {
        downloadFailed,
        corruptedModel,
        modelNotFound,
        processingFailed,
    };

    Kind kind = Kind::processingFailed;
    // The reason (downloadFailed, processingFailed) or the model's name (the other two).
    std::string text;

    static TTSError downloadFailed(std::string reason);
    static TTSError corruptedModel(std::string modelName);
    static TTSError modelNotFound(std::string modelName);
    static TTSError processingFailed(std::string reason);

    // "Download failed: <reason>", "Model <name> is corrupted", "Model <name> not found",
    // "Processing failed: <reason>".
    std::string description() const;
    // Codes "tts.download-failed", "tts.corrupted-model", "tts.model-not-found",
    // "tts.processing-failed".
    Error toError() const;
    // True when `error` came from toError() of this kind.
    static bool matches(const Error& error, Kind kind);
    // True when `error` came from toError() of any kind.
    static bool isTTSError(const Error& error);

    bool operator==(const TTSError&) const = default;
};

}  // namespace korvane::speech
