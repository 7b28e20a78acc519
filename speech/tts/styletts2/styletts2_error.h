#pragma once

// StyleTTS2Error: the failures of the StyleTTS2 synthesis back end (model store, signal helpers,
// synthesizer, phonemizer, manager), each made by its factory with its values and carrying the
// text a user may be shown. Numbers are written in plain decimal. Converted to the project's
// general Error for results that also carry file-system, download and model errors; the code
// names the case. Plain value.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane::speech {

struct StyleTTS2Error {
    enum class Kind {
        modelFileNotFound,
        corruptedModel,
        downloadFailed,
        unsupportedReferenceAudio,
        textTooLong,
        noBucketAvailable,
        phonemizationFailed,
        inferenceFailed,
        invalidTensorShape,
        notInitialized,
    };

    Kind kind = Kind::notInitialized;
    std::string message;

    // "StyleTTS2 model file not found: <name>"
    static StyleTTS2Error modelFileNotFound(std::string_view name);
    // "StyleTTS2 model appears corrupted: <name> (<detail>)"
    static StyleTTS2Error corruptedModel(std::string_view name, std::string_view detail);
    // "StyleTTS2 download failed: <text>"
    static StyleTTS2Error downloadFailed(std::string_view text);
    // "StyleTTS2 reference audio could not be loaded: <text>"
    static StyleTTS2Error unsupportedReferenceAudio(std::string_view text);
    // "Text produced <count> tokens; StyleTTS2 max bucket holds <largest>."
    static StyleTTS2Error textTooLong(std::int64_t count, std::int64_t largest);
    // "No StyleTTS2 token-axis bucket fits <count> tokens (max bucket = 256)."
    static StyleTTS2Error noBucketAvailable(std::int64_t count);
    // "StyleTTS2 phonemization failed: <text>"
    static StyleTTS2Error phonemizationFailed(std::string_view text);
    // "StyleTTS2 <stage> inference failed: <detail>"
    static StyleTTS2Error inferenceFailed(std::string_view stage, std::string_view detail);
    // "StyleTTS2 <name> tensor shape mismatch: expected <expected>, got <actual>"
    static StyleTTS2Error invalidTensorShape(std::string_view name, std::string_view expected,
                                             std::string_view actual);
    // "StyleTTS2 manager has not been initialized. Call initialize() first."
    static StyleTTS2Error notInitialized();

    const std::string& description() const { return message; }
    // Code "styletts2.<case in kebab case>", e.g. "styletts2.no-bucket-available".
    Error toError() const;
    // True when `error` came from toError() of this kind.
    static bool matches(const Error& error, Kind kind);

    bool operator==(const StyleTTS2Error&) const = default;
};

}  // namespace korvane::speech
