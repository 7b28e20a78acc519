#pragma once

// The timing line both Chatterbox managers log after a synthesis: the audio's length, the speech
// tokens and where the time went, from a synthesis's output or its figures ("Synthesized 2.35s (56
// tokens): prefill 125ms, decode 17.9ms/token, flow 312ms, vocoder 93ms"). Pure function.

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "speech/tts/chatterbox/chatterbox_synthesis_output.h"

namespace korvane::speech::chatterbox_timing {

struct Figures {
    std::size_t samples = 0;
    std::int64_t speechTokens = 0;
    double prefillSeconds = 0;
    double decodeSeconds = 0;
    std::int64_t decodeSteps = 0;
    double flowSeconds = 0;
    double vocoderSeconds = 0;
};

inline std::string line(const Figures& f) {
    const auto wholeMilliseconds = [](double seconds) {
        return static_cast<std::int64_t>(seconds * 1000.0);
    };
    const double perToken =
        f.decodeSeconds * 1000.0 / static_cast<double>(std::max<std::int64_t>(f.decodeSteps, 1));
    return fmt::format(
        "Synthesized {:.2f}s ({} tokens): prefill {}ms, decode {:.1f}ms/token, flow {}ms, "
        "vocoder {}ms",
        static_cast<double>(f.samples) / 24000.0, f.speechTokens,
        wholeMilliseconds(f.prefillSeconds), perToken, wholeMilliseconds(f.flowSeconds),
        wholeMilliseconds(f.vocoderSeconds));
}

inline std::string line(const ChatterboxSynthesisOutput& output) {
    return line(Figures{output.samples.size(), output.speechTokenCount, output.prefillSeconds,
                        output.decodeSeconds, output.decodeSteps, output.flowSeconds,
                        output.vocoderSeconds});
}

}  // namespace korvane::speech::chatterbox_timing
