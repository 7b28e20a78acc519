#pragma once

// LuxTtsError: the one failure type of the LuxTTS back end, each case with the English text a
// user may be shown ("LuxTTS tokenizer failure: lexicon is not UTF-8"). Downloads raise
// downloadFailed, model loading modelFileNotFound and corruptedModel, the tokenizer and the
// pronunciation resources tokenizerFailed, the synthesizer the prompt, length and inference
// cases, and any use before loading notInitialized. Converted to the project's general Error
// for results that also carry file-system and parser errors; the code names the case. Plain
// value.

#include <cstdint>
#include <string>

#include "core/result.h"

namespace korvane::speech {

struct LuxTtsError {
    enum class Kind {
        downloadFailed,
        modelFileNotFound,
        corruptedModel,
        tokenizerFailed,
        invalidPromptAudio,
        inputTooLong,
        degenerateDuration,
        inferenceFailed,
        notInitialized,
    };

    Kind kind = Kind::notInitialized;
    // The message, or the model path of modelFileNotFound and corruptedModel, or the stage of
    // inferenceFailed.
    std::string message;
    // The Core ML detail of corruptedModel and the detail of inferenceFailed.
    std::string detail;
    // The counts of degenerateDuration.
    std::int64_t featuresLength = 0;
    std::int64_t tokenCount = 0;

    static LuxTtsError downloadFailed(std::string message);
    static LuxTtsError modelFileNotFound(std::string path);
    static LuxTtsError corruptedModel(std::string path, std::string detail);
    static LuxTtsError tokenizerFailed(std::string message);
    static LuxTtsError invalidPromptAudio(std::string message);
    static LuxTtsError inputTooLong(std::string message);
    static LuxTtsError degenerateDuration(std::int64_t featuresLength, std::int64_t tokenCount);
    static LuxTtsError inferenceFailed(std::string stage, std::string detail);
    static LuxTtsError notInitialized();

    std::string description() const;
    // Codes "luxtts.tokenizer-failed", "luxtts.not-initialized", ...
    Error toError() const;
    // True when `error` came from toError() of this kind.
    static bool matches(const Error& error, Kind kind);

    bool operator==(const LuxTtsError&) const = default;
};

}  // namespace korvane::speech
