#pragma once

// ASRError: the batch recogniser's errors, each with the one text a user sees. Errors of the
// platform, converter, models and decoder pass through the recogniser unchanged; these are its own.
// Plain value; toError() gives the project's Error with a code "asr.<case>" and that text.

#include <filesystem>
#include <optional>
#include <string>

#include "core/result.h"

namespace korvane::speech {

struct ASRError {
    enum class Kind {
        processingFailed,
        unsupportedPlatform,
        streamingConversionFailed,
        fileAccessFailed,
        encoderInstantiationFailed,
        notInitialized,
        invalidAudioData,
        modelLoadFailed,
        modelCompilationFailed,
    };

    Kind kind = Kind::processingFailed;
    std::string message;
    std::filesystem::path file;
    std::optional<Error> underlying;

    static ASRError processingFailed(std::string message);
    static ASRError unsupportedPlatform(std::string message);
    static ASRError streamingConversionFailed(Error underlying);
    static ASRError fileAccessFailed(std::filesystem::path file, Error underlying);
    static ASRError encoderInstantiationFailed(std::string message);
    static ASRError notInitialized();
    static ASRError invalidAudioData();
    static ASRError modelLoadFailed();
    static ASRError modelCompilationFailed();

    // "ASR processing failed: <message>", "Failed to access audio file at <path>: <underlying>",
    // "AsrManager not initialized. Call initialize() first.", and so on.
    std::string description() const;
    // Codes "asr.processing-failed", "asr.file-access-failed", ...
    Error toError() const;
    static bool matches(const Error& error, Kind kind);

    bool operator==(const ASRError&) const = default;
};

}  // namespace korvane::speech
