#include "speech/diarization/timeline/diarizer_timeline_error.h"

#include <fmt/core.h>

namespace korvane::speech {

namespace {

std::string_view timelineErrorCode(DiarizerTimelineError::Kind kind) {
    switch (kind) {
        case DiarizerTimelineError::Kind::misalignedFinalizedPredictions:
            return "diarizer-timeline.misaligned-finalized-predictions";
        case DiarizerTimelineError::Kind::misalignedTentativePredictions:
            return "diarizer-timeline.misaligned-tentative-predictions";
        case DiarizerTimelineError::Kind::frameCountMismatch:
            return "diarizer-timeline.frame-count-mismatch";
        case DiarizerTimelineError::Kind::invalidConfiguration:
            return "diarizer-timeline.invalid-configuration";
        case DiarizerTimelineError::Kind::invalidSnapshot:
            return "diarizer-timeline.invalid-snapshot";
    }
    return "diarizer-timeline";
}

}  // namespace

DiarizerTimelineError DiarizerTimelineError::misalignedFinalized(std::int64_t count,
                                                                 std::int64_t speakers) {
    return {Kind::misalignedFinalizedPredictions, count, speakers, {}};
}

DiarizerTimelineError DiarizerTimelineError::misalignedTentative(std::int64_t count,
                                                                 std::int64_t speakers) {
    return {Kind::misalignedTentativePredictions, count, speakers, {}};
}

DiarizerTimelineError DiarizerTimelineError::frameCountMismatch(std::int64_t rows,
                                                                std::int64_t claimed) {
    return {Kind::frameCountMismatch, rows, claimed, {}};
}

DiarizerTimelineError DiarizerTimelineError::invalidConfiguration(std::string message) {
    return {Kind::invalidConfiguration, 0, 0, std::move(message)};
}

DiarizerTimelineError DiarizerTimelineError::invalidSnapshot(std::string message) {
    return {Kind::invalidSnapshot, 0, 0, std::move(message)};
}

std::string DiarizerTimelineError::description() const {
    switch (kind) {
        case Kind::misalignedFinalizedPredictions:
            return fmt::format(
                "The number of finalized predictions ({}) isn't a multiple of the speaker count "
                "({}).",
                count, speakers);
        case Kind::misalignedTentativePredictions:
            return fmt::format(
                "The number of tentative predictions ({}) isn't a multiple of the speaker count "
                "({}).",
                count, speakers);
        case Kind::frameCountMismatch:
            return fmt::format("The predictions hold {} frames but the chunk counts {}.", count,
                               speakers);
        case Kind::invalidConfiguration:
            return "Invalid timeline configuration: " + message;
        case Kind::invalidSnapshot:
            return "Invalid timeline snapshot: " + message;
    }
    return "Timeline error.";
}

Error DiarizerTimelineError::toError() const {
    return Error{std::string(timelineErrorCode(kind)), description()};
}

bool DiarizerTimelineError::matches(const Error& error, Kind kind) {
    return error.code == timelineErrorCode(kind);
}

}  // namespace korvane::speech
