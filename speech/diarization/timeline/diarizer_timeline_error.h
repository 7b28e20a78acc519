#pragma once

// DiarizerTimelineError: why a timeline refused a step or a configuration, each with the text a
// user may be shown. A prediction block whose length is no multiple of the speaker count is
// misaligned (the block's length and the speaker count are reported); a chunk whose frame counts
// disagree with its blocks, a configuration without a speaker slot or with seconds that make no
// frame count, and a snapshot of another speaker count are refused with their own cases. A refused
// operation changes nothing. toError() gives the project's Error with the code
// "diarizer-timeline.<case>". Plain value.

#include <cstdint>
#include <string>

#include "core/result.h"

namespace korvane::speech {

struct DiarizerTimelineError {
    enum class Kind {
        misalignedFinalizedPredictions,
        misalignedTentativePredictions,
        frameCountMismatch,
        invalidConfiguration,
        invalidSnapshot,
    };

    Kind kind = Kind::misalignedFinalizedPredictions;
    // The misaligned cases: the block's length and the speaker count. frameCountMismatch: the
    // block's rows (count) and the frames the chunk claims (speakers).
    std::int64_t count = 0;
    std::int64_t speakers = 0;
    // invalidConfiguration and invalidSnapshot: what is wrong.
    std::string message;

    static DiarizerTimelineError misalignedFinalized(std::int64_t count, std::int64_t speakers);
    static DiarizerTimelineError misalignedTentative(std::int64_t count, std::int64_t speakers);
    static DiarizerTimelineError frameCountMismatch(std::int64_t rows, std::int64_t claimed);
    static DiarizerTimelineError invalidConfiguration(std::string message);
    static DiarizerTimelineError invalidSnapshot(std::string message);

    // "The number of finalized predictions (7) isn't a multiple of the speaker count (2)." and
    // the tentative form; the others name what is wrong.
    std::string description() const;
    Error toError() const;
    static bool matches(const Error& error, Kind kind);

    bool operator==(const DiarizerTimelineError&) const = default;
};

}  // namespace korvane::speech
