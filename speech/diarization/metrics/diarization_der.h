#pragma once

// DiarizationDER: the diarization error rate of a hypothesis against a reference on a frame grid:
// missed speech, false alarm and speaker confusion, with hypothesis speakers mapped one-to-one to
// reference speakers for the most overlapping frames (optimal assignment) and an optional collar
// around reference boundaries left unscored. Segments snap to the nearest frame boundary (an
// exact half rounds down); one that does not start before it ends marks nothing, but its label
// still counts as a speaker and its end as the latest time. An evaluation utility: plain records
// in, plain record out; pure.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

struct DERSpeakerSegment {
    // Reference and hypothesis labels live in separate name spaces.
    std::string speaker;
    double start = 0;
    double end = 0;

    bool operator==(const DERSpeakerSegment&) const = default;
};

struct DERResult {
    // (confusion + false alarm + miss) / total reference speech; 0 without reference speech.
    double der = 0;
    double confusion = 0;
    double falseAlarm = 0;
    double miss = 0;
    // Summed over speakers: overlapping speech counts once per speaker.
    double totalRefSpeech = 0;
    // Hypothesis label -> the reference label it was matched with; unmatched ones absent.
    std::map<std::string, std::string> mapping;
};

struct DiarizationDER {
    // The grid's frame count is limited so that a huge end time is refused before anything is
    // made.
    static constexpr std::int64_t maxFrames = 100'000'000;

    // Refused with the code "der.invalid-input": a frame step that is not above 0, a collar
    // below 0 or not a number, an infinite end time, or a grid past maxFrames.
    static Result<DERResult> compute(const std::vector<DERSpeakerSegment>& reference,
                                     const std::vector<DERSpeakerSegment>& hypothesis,
                                     double frameStep, double collar = 0);
    // One flag per frame, true where scored: every frame, less those within half the collar of a
    // valid reference segment's start or end.
    static std::vector<bool> scoredFrameMask(const std::vector<DERSpeakerSegment>& reference,
                                             std::int64_t frameCount, double frameStep,
                                             double collar);
};

}  // namespace korvane::speech
