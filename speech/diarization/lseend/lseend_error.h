#pragma once

// LSEENDError: the failures of the LS-EEND diarizer's own checks: a model that cannot be set up
// (its metadata missing or unusable, its files absent after a download), a read-out that cannot
// be made, inputs of the wrong size, and a diarizer without a model. Model loading, downloads,
// JSON, allocation and prediction errors pass through unchanged as the project's Error. toError()
// gives the code "lseend.<case>" with the message (or "LS-EEND diarizer is not initialized." for
// notInitialized). Plain value.

#include <string>

#include "core/result.h"

namespace korvane::speech {

struct LSEENDError {
    enum class Kind { initializationFailed, inferenceFailed, invalidInputSize, notInitialized };

    Kind kind;
    std::string message = {};

    static LSEENDError make(Kind kind, std::string message = {}) { return {kind, std::move(message)}; }

    std::string description() const;
    Error toError() const;
    static bool matches(const Error& error, Kind kind);

    bool operator==(const LSEENDError&) const = default;
};

}  // namespace korvane::speech
