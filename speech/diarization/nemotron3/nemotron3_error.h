#pragma once

// Nemotron3Error: the failures of the Nemotron 3 diarizer's own checks: model files missing or
// malformed, an inference whose outputs are missing or too short, and a call the record or the
// stream cannot serve. Each reads as its fixed prefix followed by the detail; toError() gives the
// project's Error with the code "nemotron3.<case>". Plain value.

#include <string>

#include "core/result.h"

namespace korvane::speech {

struct Nemotron3Error {
    enum class Kind { modelLoadFailed, inferenceFailed, invalidState };

    Kind kind;
    std::string detail;

    static Nemotron3Error modelLoadFailed(std::string detail) { return {Kind::modelLoadFailed, std::move(detail)}; }
    static Nemotron3Error inferenceFailed(std::string detail) { return {Kind::inferenceFailed, std::move(detail)}; }
    static Nemotron3Error invalidState(std::string detail) { return {Kind::invalidState, std::move(detail)}; }

    // "Failed to load Nemotron 3 diarization model: ", "Nemotron 3 diarization inference failed: "
    // or "Invalid Nemotron 3 diarization state: " followed by the detail.
    std::string description() const;
    Error toError() const;
    static bool matches(const Error& error, Kind kind);

    bool operator==(const Nemotron3Error&) const = default;
};

}  // namespace korvane::speech
