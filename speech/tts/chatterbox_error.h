#pragma once

// ChatterboxError: failures of the Chatterbox speech-synthesis back ends, each with the text a
// user may be shown. The asset readers raise only malformedAsset, whose payload says which file,
// tensor or check failed. Converted to the project's general Error for results that also carry
// file-system and parser errors; the code names the case. Plain value.

#include <string>

#include "core/result.h"

namespace korvane::speech {

struct ChatterboxError {
    enum class Kind {
        malformedAsset,
    };

    Kind kind = Kind::malformedAsset;
    std::string message;

    static ChatterboxError malformedAsset(std::string message);

    // "Chatterbox asset is malformed: <message>".
    std::string description() const;
    // Code "chatterbox.malformed-asset".
    Error toError() const;
    // True when `error` came from toError() of this kind.
    static bool matches(const Error& error, Kind kind);

    bool operator==(const ChatterboxError&) const = default;
};

}  // namespace korvane::speech
