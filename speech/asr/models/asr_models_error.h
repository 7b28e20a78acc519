#pragma once

// AsrModelsError: the failures of the Parakeet model bundle's own checks (a missing model or
// vocabulary file, a bundle that could not be put together), each with the one text a user sees.
// Errors of the model hub, the model layer and the file system pass through the bundle's
// operations unchanged as the project's Error; these are the bundle's own. toError() gives the
// project's Error with the code "asr-models.<case>" and the description as message. Plain value.

#include <filesystem>
#include <string>

#include "core/result.h"

namespace korvane::speech {

struct AsrModelsError {
    enum class Kind { modelNotFound, downloadFailed, loadingFailed, modelCompilationFailed };

    Kind kind = Kind::loadingFailed;
    // modelNotFound: the file name and where it was looked for.
    std::string name;
    std::filesystem::path path;
    // The other cases: the message.
    std::string message;

    static AsrModelsError modelNotFound(std::string name, std::filesystem::path path);
    static AsrModelsError downloadFailed(std::string message);
    static AsrModelsError loadingFailed(std::string message);
    static AsrModelsError modelCompilationFailed(std::string message);

    // "ASR model '<name>' not found at: <path>", "Failed to download ASR models: <message>",
    // "Failed to load ASR models: <message>", "Failed to compile ASR models: <message>. Try
    // deleting the models and re-downloading."
    std::string description() const;
    // Code "asr-models.model-not-found", "asr-models.download-failed", ...
    Error toError() const;
    // True when `error` came from toError() of an error of this kind.
    static bool matches(const Error& error, Kind kind);

    bool operator==(const AsrModelsError&) const = default;
};

// The stable code of a kind.
std::string asrModelsErrorCode(AsrModelsError::Kind kind);

}  // namespace korvane::speech
