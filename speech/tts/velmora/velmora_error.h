#pragma once

// VelmoraError: the failures of the Velmora synthesis back end (downloader, model store,
// synthesizer, manager), each made by its factory with its values and carrying the text a user
// may be shown. Converted to the project's general Error for results that also carry file-system
// and model errors; the code names the case. Plain value.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane::speech {

struct VelmoraError {
    enum class Kind {
        downloadFailed,
        modelFileNotFound,
        corruptedModel,
        phonemizationFailed,
        inputProcessingFailed,
        durationOverflow,
        predictionFailed,
        notInitialized,
    };

    Kind kind = Kind::notInitialized;
    std::string message;

    // "Velmora model download failed: <text>"
    static VelmoraError downloadFailed(std::string_view text);
    // "Velmora model file not found: <name>"
    static VelmoraError modelFileNotFound(std::string_view name);
    // "Velmora model <name> failed to load: <detail>"
    static VelmoraError corruptedModel(std::string_view name, std::string_view detail);
    // "Velmora phonemization failed: <text>"
    static VelmoraError phonemizationFailed(std::string_view text);
    // "Velmora input processing failed: <text>"
    static VelmoraError inputProcessingFailed(std::string_view text);
    // "Predicted duration <frames> frames exceeds the largest bucket (<largest>); shorten the
    // input chunk."
    static VelmoraError durationOverflow(std::int64_t frames, std::int64_t largest);
    // "Velmora prediction failed: <text>"
    static VelmoraError predictionFailed(std::string_view text);
    // "Velmora backend is not initialized; call initialize() first."
    static VelmoraError notInitialized();

    const std::string& description() const { return message; }
    // Code "velmora.<case in kebab case>", e.g. "velmora.duration-overflow".
    Error toError() const;
    // True when `error` came from toError() of this kind.
    static bool matches(const Error& error, Kind kind);

    bool operator==(const VelmoraError&) const = default;
};

}  // namespace korvane::speech
