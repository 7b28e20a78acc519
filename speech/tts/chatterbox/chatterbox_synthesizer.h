#pragma once

// ChatterboxSynthesizer: the multilingual Chatterbox road from a text and a language code to
// 24 kHz mono samples. One call: the grapheme tokenizer's ids framed by the start (255) and stop
// (0) text tokens; one prefill over a 256-row window with classifier-free guidance as a batch of
// two (the unconditional half without text embeddings); the prefill's key/value memory moved
// into a fresh decode state layer by layer as float16; then one speech token per decode step,
// from the guided logits after the alignment analyzer and the sampler, until the stop token or
// the step limit (at most 1000 tokens and never past the 1024-position memory); the kept tokens
// with the voice's prompt through the flow model to an 80-bin mel spectrogram; its generated
// frames through the HiFT vocoder; the samples cut to 480 per frame, the first 480 silenced and
// the next 480 faded in.
//
// Every model output and state buffer is size-checked before it is read or written: a short or
// mis-typed one is ChatterboxError::processingFailed naming it. Other failures:
// unsupportedLanguage, textTooLong (before any model runs), generationTooLong (after the whole
// generation), processingFailed for missing outputs or no kept token; prediction errors pass
// through. No partial audio is returned.
//
// An immutable value over a bundle; calls may run at once from several threads, each with its own
// decode state, inputs and generator (seeded by the caller: equal seeds, equal samples). The
// stage timings come from the given clock.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/time/clock.h"
#include "speech/tts/chatterbox/chatterbox_models.h"
#include "speech/tts/chatterbox/chatterbox_synthesis_output.h"

namespace korvane::speech {

class ChatterboxSynthesizer {
public:
    using Output = ChatterboxSynthesisOutput;

    explicit ChatterboxSynthesizer(ChatterboxModels models,
                                   const korvane::Clock& clock = systemClock());

    Result<Output> synthesize(std::string_view text, std::string_view language, std::uint64_t seed,
                              float cfgWeight, float temperature, float repetitionPenalty,
                              float minP, float topP) const;

private:
    ChatterboxModels models_;
    const korvane::Clock& clock_;
};

}  // namespace korvane::speech
