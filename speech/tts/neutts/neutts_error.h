#pragma once

// NeuTtsError: the failures of the NeuTTS back end's own steps (tokenizer file, prompt,
// synthesis), each made by its factory with the text a user may be shown. Converted to the
// project's general Error for results that also carry file-system, download and model errors;
// the code names the case ("neutts.unknown-speaker"). Plain value.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane::speech {

struct NeuTtsError {
    enum class Kind {
        malformedTokenizerJson,
        unknownSpeaker,
        unknownEmotion,
        missingSpecialToken,
        promptTooLong,
        missingOutput,
        noSpeechGenerated,
        invalidTopK,
        invalidSpeakerReference,
    };

    Kind kind = Kind::missingOutput;
    std::string message;

    // "Malformed tokenizer.json: <detail>"
    static NeuTtsError malformedTokenizerJson(std::string_view detail);
    // "Unknown speaker '<name>'. Available: emily, paul, sophie, steven"
    static NeuTtsError unknownSpeaker(std::string_view name);
    // "Unknown emotion '<name>'. Available: angry, disgusted, ..."
    static NeuTtsError unknownEmotion(std::string_view name);
    // "Special token <token> missing from tokenizer vocabulary"
    static NeuTtsError missingSpecialToken(std::string_view token);
    // "Prompt is <count> tokens; prefill window is <window>. Use shorter text."
    static NeuTtsError promptTooLong(std::int64_t count, std::int64_t window);
    // "Model output '<text>' missing or has unexpected type"
    static NeuTtsError missingOutput(std::string_view text);
    // "The language model produced no speech tokens"
    static NeuTtsError noSpeechGenerated();
    // "Top-k must be at least 1, got <k>"
    static NeuTtsError invalidTopK(std::int64_t k);
    // "Invalid speaker reference: <detail>"
    static NeuTtsError invalidSpeakerReference(std::string_view detail);

    const std::string& description() const { return message; }
    Error toError() const;
    // True when `error` came from toError() of this kind.
    static bool matches(const Error& error, Kind kind);
};

}  // namespace korvane::speech
