#pragma once

// Synthetic "speech" for the chunker's tests: every 1280-sample frame holds one constant level, so
// FakeChunkRecognizer decodes exactly one token per frame and a whole recording has one known
// transcript (frame f: token id round(100 x level(f))). Test code only.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "speech/asr/decode/token_record.h"
#include "speech/asr/token_vocabulary.h"

namespace korvane::speech::testing {

// Levels 0.05 ... 0.94; neighbouring frames always differ, and an id comes back every 90 frames.
inline float frameLevel(std::int64_t frame) {
    return 0.05f + 0.01f * static_cast<float>((frame * 7) % 90);
}

inline std::vector<float> chunkSpeech(std::int64_t totalSamples) {
    std::vector<float> samples(static_cast<std::size_t>(totalSamples));
    for (std::int64_t i = 0; i < totalSamples; ++i) {
        samples[static_cast<std::size_t>(i)] = frameLevel(i / 1280);
    }
    return samples;
}

// The one token of every frame in [firstFrame, endFrame).
inline std::vector<std::pair<std::int64_t, std::int64_t>> expectedTokens(std::int64_t firstFrame,
                                                                         std::int64_t endFrame) {
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    for (std::int64_t f = firstFrame; f < endFrame; ++f) {
        out.emplace_back(std::lround(frameLevel(f) * 100), f);
    }
    return out;
}

// Ids 0 ... 99 as word pieces "▁w<id>".
inline TokenVocabulary wordVocabulary() {
    TokenVocabulary vocabulary;
    for (int id = 0; id < 100; ++id) {
        vocabulary[id] = "\u2581w" + std::to_string(id);
    }
    return vocabulary;
}

}  // namespace korvane::speech::testing
