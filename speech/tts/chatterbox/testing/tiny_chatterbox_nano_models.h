#pragma once

// A tiny Nano Chatterbox repository for tests: the prefill, stateful decode and both capacities'
// flow and vocoder models as programs the real runtime executes, with a 4-wide embedding and a
// memory of 2 layers of one head of 2 values (tinyChatterboxNanoGeometry()), the two tables, the
// voice (2 conditioning rows) and a byte-level tokenizer in which "Hi" is one id.
//
// As in the multilingual fixture, the prefill answers speech token 100 and fills the key memory
// with `keyFill`; each decode step adds 1 to its layer-0 memory and answers the memory's first
// value as the next token, or the stop token once it reaches `stopAt`. The flow adds a
// thousandth of the tokens' sum to its noise; the vocoder answers its first noise channel plus
// the mean of the mel. Test code only.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "speech/tts/chatterbox/chatterbox_geometry.h"

namespace korvane::speech::testing {

class LoopbackHub;

struct TinyChatterboxNanoOptions {
    float keyFill = 10.0f;
    int stopAt = 14;
    int promptTokens = 2;
    // The prefill answers this many logits (6563 by default).
    int prefillLogits = 6563;
    // The speech table has this many rows (6563 by default).
    int speechRows = 6563;
};

ChatterboxGeometry tinyChatterboxNanoGeometry();

std::vector<std::pair<std::string, std::string>> tinyChatterboxNanoFiles(
    const TinyChatterboxNanoOptions& options = {});

void writeTinyChatterboxNanoRepository(const std::filesystem::path& repoFolder,
                                       const TinyChatterboxNanoOptions& options = {});

void publishTinyChatterboxNano(LoopbackHub& hub, const TinyChatterboxNanoOptions& options = {});

inline constexpr const char* kTinyChatterboxNanoRepository = "Tamberforge/chatterbox-nano-coreml";

}  // namespace korvane::speech::testing
