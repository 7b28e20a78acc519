#pragma once

// ChatterboxNanoSynthesizer: the Nano Chatterbox road from English text to 24 kHz mono samples.
// One call: the byte-level BPE ids (no markers); one prefill over a 512-row window of the
// conditioning rows, the text rows and the start-of-speech row (no guidance, no position
// tables); the memory moved into a fresh decode state layer by layer as float16; one speech
// token per decode step by top-k and top-p sampling until the stop token or the step limit
// (1000, and never past the 1536-position memory); three tail tokens (4299) after the kept
// ones; the flow and vocoder of the bundle's capacity; the samples cut to 480 per frame, the
// first 480 silenced and the next 480 faded in.
//
// The kept tokens are checked against the flow bucket while they are generated: one more than
// fits is ChatterboxError::generationTooLong at once. Every model output and state buffer is
// size-checked before use (logits above 6562 values and within the speech table's rows, the
// memory, each state buffer, the mel); a short one is processingFailed naming it. Other
// failures: textTooLong (before any model runs), processingFailed for missing outputs or no kept
// token; prediction errors pass through. No partial audio is returned.
//
// An immutable value over a bundle; calls may run at once, each with its own decode state,
// inputs and generator (equal seeds, equal samples). Stage timings come from the given clock.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/time/clock.h"
#include "speech/tts/chatterbox/nano/chatterbox_nano_models.h"
#include "speech/tts/chatterbox/chatterbox_synthesis_output.h"

namespace korvane::speech {

class ChatterboxNanoSynthesizer {
public:
    // speechTokenCount counts the three tail tokens too.
    using Output = ChatterboxSynthesisOutput;

    explicit ChatterboxNanoSynthesizer(ChatterboxNanoModels models,
                                       const korvane::Clock& clock = systemClock());

    Result<Output> synthesize(std::string_view text, std::int64_t topK, std::uint64_t seed,
                              float temperature, float topP, float repetitionPenalty) const;

private:
    ChatterboxNanoModels models_;
    const korvane::Clock& clock_;
};

}  // namespace korvane::speech
