#pragma once

// Supertonic3Error: the failures of the Supertonic 3 back end (text front end, voice styles,
// model store and downloader, synthesizer, manager), each made by its factory with its values and
// carrying the text a user may be shown; integer lists are written as [1, 50, 256]. Converted to
// the project's general Error for results that also carry file-system and model errors; the code
// names the case. Plain value.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane::speech {

struct Supertonic3Error {
    enum class Kind {
        modelFileNotFound,
        corruptedModel,
        downloadFailed,
        unsupportedLanguage,
        voiceStyleLoadFailed,
        voiceStyleShapeMismatch,
        unicodeIndexerLoadFailed,
        configLoadFailed,
        textTooLong,
        inferenceFailed,
        invalidTensorShape,
        notInitialized,
        emptyText,
    };

    Kind kind = Kind::notInitialized;
    std::string message;

    static Supertonic3Error modelFileNotFound(std::string_view name);
    static Supertonic3Error corruptedModel(std::string_view model, std::string_view underlying);
    static Supertonic3Error downloadFailed(std::string_view text);
    // "... unsupported language '<code>'. Available: en, ko, ..., na"
    static Supertonic3Error unsupportedLanguage(std::string_view code);
    static Supertonic3Error voiceStyleLoadFailed(std::string_view path,
                                                 std::string_view underlying);
    static Supertonic3Error voiceStyleShapeMismatch(std::string_view component,
                                                    std::span<const std::int64_t> expected,
                                                    std::span<const std::int64_t> got);
    static Supertonic3Error unicodeIndexerLoadFailed(std::string_view text);
    static Supertonic3Error configLoadFailed(std::string_view text);
    static Supertonic3Error textTooLong(std::int64_t charCount, std::int64_t maxLength);
    static Supertonic3Error inferenceFailed(std::string_view stage, std::string_view underlying);
    static Supertonic3Error invalidTensorShape(std::string_view stage, std::string_view expected,
                                               std::string_view got);
    static Supertonic3Error notInitialized();
    static Supertonic3Error emptyText();

    // "[1, 50, 256]".
    static std::string listText(std::span<const std::int64_t> values);

    const std::string& description() const { return message; }
    // Code "supertonic3.<case in kebab case>", e.g. "supertonic3.empty-text".
    Error toError() const;
    static bool matches(const Error& error, Kind kind);

    bool operator==(const Supertonic3Error&) const = default;
};

}  // namespace korvane::speech
