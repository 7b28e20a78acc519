#pragma once

// CohereAsrError: the Cohere recogniser's own errors, each with a message; the text a user sees
// is the kind's prefix followed by the message ("Invalid input: Audio too short to extract mel
// features"). Errors of the models and files pass through unchanged. toError() gives the
// project's Error with the code "cohere.<kind>" and that text. Plain value.

#include <string>

#include "core/result.h"

namespace korvane::speech {

struct CohereAsrError {
    enum class Kind {
        modelNotFound,
        encodingFailed,
        decodingFailed,
        invalidInput,
        generationFailed
    };

    Kind kind = Kind::modelNotFound;
    std::string message;

    std::string description() const;
    Error toError() const;
    static bool matches(const Error& error, Kind kind);

    bool operator==(const CohereAsrError&) const = default;
};

// fail(CohereAsrError{kind, message}.toError()).
Unexpected<Error> cohereFailure(CohereAsrError::Kind kind, std::string message);

}  // namespace korvane::speech
