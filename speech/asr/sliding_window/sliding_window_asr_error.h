#pragma once

// SlidingWindowAsrError: the sliding-window engine's and sessions' own errors, each with the text
// a user sees; a wrapped error's text follows the engine's. toError() gives the project's Error
// with a code "sliding-window.<case>" and that text.

#include <optional>
#include <string>

#include "core/result.h"
#include "speech/audio/audio_sample_source.h"

namespace korvane::speech {

struct SlidingWindowAsrError {
    enum class Kind {
        streamAlreadyExists,
        audioBufferProcessingFailed,
        audioConversionFailed,
        modelProcessingFailed,
        invalidConfiguration,
        modelsNotLoaded,
        bufferOverflow,
    };

    Kind kind = Kind::modelsNotLoaded;
    std::optional<AudioSource> source;
    // The wrapped error, or the configuration message.
    std::optional<Error> inner;
    std::string message;

    static SlidingWindowAsrError streamAlreadyExists(AudioSource source);
    static SlidingWindowAsrError audioBufferProcessingFailed(Error inner);
    static SlidingWindowAsrError audioConversionFailed(Error inner);
    static SlidingWindowAsrError modelProcessingFailed(Error inner);
    static SlidingWindowAsrError invalidConfiguration(std::string message);
    static SlidingWindowAsrError modelsNotLoaded();
    static SlidingWindowAsrError bufferOverflow();

    // "A stream already exists for source: microphone", "Model processing failed: <inner>",
    // "Invalid configuration: <message>", "ASR models have not been loaded", ...
    std::string description() const;
    Error toError() const;
    static bool matches(const Error& error, Kind kind);

    bool operator==(const SlidingWindowAsrError&) const = default;
};

}  // namespace korvane::speech
