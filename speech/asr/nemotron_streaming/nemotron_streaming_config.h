#pragma once

// NemotronStreamingConfig: the shape of the English Nemotron streaming model: audio and mel sizes
// of a chunk, the vocabulary and its blank id, the encoder and prediction-network widths and the
// encoder cache shapes. Built in are the 2240 ms model's values; a folder's "metadata.json"
// replaces them key by key, where a key that is absent (or of another kind) takes the 1120 ms
// model's value, and nothing is derived from anything else: a file with only "chunk_mel_frames"
// keeps chunkMs 1120 and totalMelFrames 121. Plain value.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

struct NemotronStreamingConfig {
    std::int64_t sampleRate = 16000;
    std::int64_t melFeatures = 128;
    std::int64_t chunkMelFrames = 224;
    std::int64_t chunkMs = 2240;
    std::int64_t preEncodeCache = 9;
    std::int64_t totalMelFrames = 233;
    std::int64_t vocabSize = 1024;
    std::int64_t blankIdx = 1024;
    std::int64_t encoderDim = 1024;
    std::int64_t decoderHidden = 640;
    std::int64_t decoderLayers = 2;
    std::vector<std::int64_t> cacheChannelShape{1, 24, 70, 1024};
    std::vector<std::int64_t> cacheTimeShape{1, 24, 1024, 8};

    // Reads "metadata.json" (up to 16 MiB). A read or JSON error is passed on unchanged; a top
    // level that is not an object is ASRError::processingFailed("Invalid metadata.json format").
    static Result<NemotronStreamingConfig> fromMetadata(const std::filesystem::path& metadataURL);

    // Refuses values the engine cannot run safely: sizes that are not positive or would make an
    // array too large for memory, a blank id outside 32 bits, a pre-encode cache outside the mel
    // window. ASRError::processingFailed naming the field.
    Result<void> checkUsable() const;

    // Samples of one chunk: chunkMelFrames hops of 160 samples.
    std::int64_t chunkSamples() const { return chunkMelFrames * 160; }

    bool operator==(const NemotronStreamingConfig&) const = default;
};

}  // namespace korvane::speech
