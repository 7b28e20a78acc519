#include "speech/asr/models/asr_models_error.h"

namespace korvane::speech {

namespace {

AsrModelsError withMessage(AsrModelsError::Kind kind, std::string message) {
    AsrModelsError error;
    error.kind = kind;
    error.message = std::move(message);
    return error;
}

}  // namespace

AsrModelsError AsrModelsError::modelNotFound(std::string name, std::filesystem::path path) {
    AsrModelsError error;
    error.kind = Kind::modelNotFound;
    error.name = std::move(name);
    error.path = std::move(path);
    return error;
}
AsrModelsError AsrModelsError::downloadFailed(std::string message) {
    return withMessage(Kind::downloadFailed, std::move(message));
}
AsrModelsError AsrModelsError::loadingFailed(std::string message) {
    return withMessage(Kind::loadingFailed, std::move(message));
}
AsrModelsError AsrModelsError::modelCompilationFailed(std::string message) {
    return withMessage(Kind::modelCompilationFailed, std::move(message));
}

std::string AsrModelsError::description() const {
    switch (kind) {
        case Kind::modelNotFound:
            return "ASR model '" + name + "' not found at: " + path.string();
        case Kind::downloadFailed:
            return "Failed to download ASR models: " + message;
        case Kind::loadingFailed:
            return "Failed to load ASR models: " + message;
        case Kind::modelCompilationFailed:
            return "Failed to compile ASR models: " + message +
                   ". Try deleting the models and re-downloading.";
    }
    return message;
}

std::string asrModelsErrorCode(AsrModelsError::Kind kind) {
    switch (kind) {
        case AsrModelsError::Kind::modelNotFound:
            return "asr-models.model-not-found";
        case AsrModelsError::Kind::downloadFailed:
            return "asr-models.download-failed";
        case AsrModelsError::Kind::loadingFailed:
            return "asr-models.loading-failed";
        case AsrModelsError::Kind::modelCompilationFailed:
            return "asr-models.model-compilation-failed";
    }
    return "asr-models";
}

Error AsrModelsError::toError() const {
    return Error{asrModelsErrorCode(kind), description()};
}

bool AsrModelsError::matches(const Error& error, Kind kind) {
    return error.code == asrModelsErrorCode(kind);
}

}  // namespace korvane::speech
