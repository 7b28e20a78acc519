#pragma once

// Supertonic3Config: the audio and latent sizes of a Supertonic 3 model set, read from its
// "tts.json": {"ae": {"sample_rate", "base_chunk_size"}, "ttl": {"chunk_compress_factor",
// "latent_dim"}}, all four integers from 1 to 2^20 and required; other keys at any level are
// ignored. The synthesizer takes sampleRate as the output rate, baseChunkSize x chunkCompressFactor
// as the samples of one latent frame and chunkCompressFactor x latentDim as the latent channels.
// The defaults (44100, 512, 6, 24) are the compile-time configuration. Plain value.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane::speech {

struct Supertonic3Config {
    struct AEConfig {
        std::int64_t sampleRate = 44100;
        std::int64_t baseChunkSize = 512;
        bool operator==(const AEConfig&) const = default;
    };
    struct TTLConfig {
        std::int64_t chunkCompressFactor = 6;
        std::int64_t latentDim = 24;
        bool operator==(const TTLConfig&) const = default;
    };

    AEConfig ae;
    TTLConfig ttl;

    // Every value must lie in 1...kMaximumValue.
    static constexpr std::int64_t kMaximumValue = 1 << 20;

    static constexpr Supertonic3Config compileTimeDefaults() { return {}; }

    // The whole configuration, or an error naming what is missing or of the wrong kind.
    static Result<Supertonic3Config> decode(std::string_view json);
    // The same keys, compactly.
    std::string encode() const;

    bool operator==(const Supertonic3Config&) const = default;
};

}  // namespace korvane::speech
