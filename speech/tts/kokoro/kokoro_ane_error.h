#pragma once

// KokoroAneError: the failures of the Kokoro engine and its front ends (the Mandarin front end and
// the Japanese dictionary report theirs with it too), each made by its factory with its values and
// carrying the text a user may be shown; paths are written as file-system paths. Converted to the
// project's general Error for results that also carry file-system and model errors; the code
// names the case. Plain value.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane::speech {

struct KokoroAneError {
    enum class Kind {
        modelNotLoaded,
        downloadFailed,
        vocabMissing,
        vocabParseFailed,
        voicePackMissing,
        voiceNotFound,
        invalidVoicePack,
        phonemeSequenceTooLong,
        inputProcessingFailed,
        acousticFramesExceedCap,
        predictionFailed,
        unexpectedOutputShape,
        nonFiniteModelOutput,
        audioConversionFailed,
    };

    Kind kind = Kind::modelNotLoaded;
    std::string message;

    // "KokoroAne model '<name>' not loaded. Call initialize() first."
    static KokoroAneError modelNotLoaded(std::string_view name);
    static KokoroAneError downloadFailed(std::string_view text);
    static KokoroAneError vocabMissing(const std::filesystem::path& file);
    static KokoroAneError vocabParseFailed(const std::filesystem::path& file,
                                           std::string_view detail);
    static KokoroAneError voicePackMissing(const std::filesystem::path& file);
    // "... voice '<voice>' is not available for the <variant> variant. Available: a, b"
    static KokoroAneError voiceNotFound(std::string_view voice, std::string_view variant,
                                        std::span<const std::string_view> available);
    static KokoroAneError invalidVoicePack(std::string_view text);
    // The maximum in the text is always 510.
    static KokoroAneError phonemeSequenceTooLong(std::int64_t count);
    static KokoroAneError inputProcessingFailed(std::string_view text);
    static KokoroAneError acousticFramesExceedCap(std::int64_t frames, std::int64_t cap);
    static KokoroAneError predictionFailed(std::string_view stage, std::string_view underlying);
    static KokoroAneError unexpectedOutputShape(std::string_view stage, std::string_view expected,
                                                std::string_view got);
    static KokoroAneError nonFiniteModelOutput(std::string_view stage, std::string_view output);
    static KokoroAneError audioConversionFailed(std::string_view text);

    const std::string& description() const { return message; }
    // Code "kokoro-ane.<case in kebab case>", e.g. "kokoro-ane.model-not-loaded".
    Error toError() const;
    static bool matches(const Error& error, Kind kind);

    bool operator==(const KokoroAneError&) const = default;
};

}  // namespace korvane::speech
