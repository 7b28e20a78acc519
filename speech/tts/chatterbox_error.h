#pragma once

// ChatterboxError: failures of the Chatterbox speech-synthesis back ends, each with the text a
// user may be shown. The asset readers and tokenizers raise malformedAsset, whose payload says
// which file, tensor or check failed; the synthesizers raise unsupportedLanguage, textTooLong,
// generationTooLong and processingFailed. downloadFailed and modelNotFound complete the set for
// callers; the package's own downloads report the hub's errors instead. Converted to the
// project's general Error for results that also carry file-system and parser errors; the code
// names the case. Plain value.

#include <cstdint>
#include <string>

#include "core/result.h"

namespace korvane::speech {

struct ChatterboxError {
    enum class Kind {
        downloadFailed,
        modelNotFound,
        malformedAsset,
        unsupportedLanguage,
        textTooLong,
        generationTooLong,
        processingFailed,
    };

    Kind kind = Kind::malformedAsset;
    // The text payload: the detail, or the language code of unsupportedLanguage.
    std::string message;
    // The token count and budget of textTooLong and generationTooLong.
    std::int64_t tokens = 0;
    std::int64_t budget = 0;

    static ChatterboxError downloadFailed(std::string message);
    static ChatterboxError modelNotFound(std::string message);
    static ChatterboxError malformedAsset(std::string message);
    static ChatterboxError unsupportedLanguage(std::string code);
    static ChatterboxError textTooLong(std::int64_t tokens, std::int64_t budget);
    static ChatterboxError generationTooLong(std::int64_t tokens, std::int64_t budget);
    static ChatterboxError processingFailed(std::string message);

    // "Chatterbox asset is malformed: <message>" and so on, one English text per case.
    std::string description() const;
    // Codes "chatterbox.malformed-asset", "chatterbox.text-too-long", ...
    Error toError() const;
    // True when `error` came from toError() of this kind.
    static bool matches(const Error& error, Kind kind);

    bool operator==(const ChatterboxError&) const = default;
};

}  // namespace korvane::speech
