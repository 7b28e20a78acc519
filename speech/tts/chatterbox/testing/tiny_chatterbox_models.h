#pragma once

// A tiny multilingual Chatterbox repository for tests: the four compiled models as programs the
// real runtime executes, with a 4-wide embedding and a key/value memory of 2 layers of one head
// of 2 values (tinyChatterboxGeometry()), the tables, the voice (2 conditioning rows, prompt
// tokens 7 and 8) and a grapheme tokenizer.
//
// The prefill answers speech token 100 and fills every key memory value with `keyFill`; each
// decode step adds 1 to its layer-0 key memory and answers the memory's first value as the next
// token, or the stop token once that value reaches `stopAt`. So with the memory carried over,
// "Hi" gives the tokens 100, 11, 12, 13 and stops; with a zero memory it would give 100, 1, 2,
// ... 13. The alignment attention is zero, so the analyzer neither suppresses nor forces the
// stop. The flow adds a thousandth of the tokens' sum to its noise, and the vocoder answers its
// first noise channel plus the mean of the mel. Test code only.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "speech/tts/chatterbox/chatterbox_geometry.h"

namespace korvane::speech::testing {

class LoopbackHub;

struct TinyChatterboxOptions {
    float keyFill = 10.0f;
    int stopAt = 14;
    // The prefill answers logits of 100 values per row (too few).
    bool shortPrefillLogits = false;
    // The decode model's state buffers hold half a layer each.
    bool shortStateBuffers = false;
    // The decode model answers no alignment attention, or a short one (3 x 100 values).
    bool decodeWithoutAlignment = false;
    bool shortDecodeAlignment = false;
    // The flow answers 500 mel frames per bin where the vocoder takes 1000.
    bool shortMel = false;
    // Prompt tokens of the voice (two mel frames each).
    int promptTokens = 2;
    // The voice's prompt features have this many rows instead of two per prompt token.
    int promptFeatureRows = -1;
};

ChatterboxGeometry tinyChatterboxGeometry();

// Every file of the repository by its path in the repository folder.
std::vector<std::pair<std::string, std::string>> tinyChatterboxFiles(
    const TinyChatterboxOptions& options = {});

// The voice file alone ("tables/voice-default.safetensors").
std::string tinyChatterboxVoice(const TinyChatterboxOptions& options = {});

void writeTinyChatterboxRepository(const std::filesystem::path& repoFolder,
                                   const TinyChatterboxOptions& options = {});

// Puts the files on the hub in "Tamberforge/chatterbox-multilingual-coreml".
void publishTinyChatterbox(LoopbackHub& hub, const TinyChatterboxOptions& options = {});

inline constexpr const char* kTinyChatterboxRepository =
    "Tamberforge/chatterbox-multilingual-coreml";

}  // namespace korvane::speech::testing
