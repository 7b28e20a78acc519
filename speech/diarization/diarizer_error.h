#pragma once

// DiarizerError: failures of the speaker-diarization pipeline, each with the text a user may be
// shown. The Neural Engine memory helpers report two of them (memory for an array could not be
// had; a zero-copy view would reach past its source). Converted to the project's general Error for
// results that also carry other failures; the code names the case.

#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane::speech {

struct DiarizerError {
    enum class Kind {
        memoryAllocationFailed,
        invalidArrayBounds,
    };

    Kind kind;

    bool operator==(const DiarizerError&) const = default;
    // "Failed to allocate ANE-aligned memory." or "Array bounds exceeded for zero-copy view."
    std::string description() const;
    // Codes "diarizer.memory-allocation-failed" and "diarizer.invalid-array-bounds".
    Error toError() const;
    // True when `error` came from toError() of this kind.
    static bool matches(const Error& error, Kind kind);
};

}  // namespace korvane::speech
