#pragma once

// The records of a long recording's chunk plan: where each chunk starts, the geometry computed
// once per request, the window a chunk is read from, the task a worker decodes and what it hands
// back. Plain values, made by ChunkProcessor and passed to the worker pool. Units: samples at
// 16 kHz, global to the recording.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "speech/asr/decode/token_record.h"
#include "speech/language.h"

namespace korvane::speech {

// Where a chunk's own region begins, and whether audio before it primes the decoder.
struct ChunkStartDecision {
    std::int64_t start = 0;
    bool useWarmupPrefix = false;
    bool operator==(const ChunkStartDecision&) const = default;
};

// Computed once per request; all in samples.
struct ChunkGeometry {
    std::int64_t melContext = 0;
    std::int64_t window = 0;
    std::int64_t overlap = 0;
    std::int64_t stride = 0;
    std::int64_t warmupLength = 0;
    bool operator==(const ChunkGeometry&) const = default;
};

// Where one chunk of the recording is read: its own region [start, end), the look-back prefix
// decoded but not emitted, the mel context before it, and the end of a full window from start.
struct ChunkWindow {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t nominalEnd = 0;
    std::int64_t lookBack = 0;
    std::int64_t context = 0;
    bool operator==(const ChunkWindow&) const = default;
};

// One chunk, read and ready for a worker.
struct ChunkTask {
    std::size_t index = 0;
    std::vector<float> samples;  // unpadded
    std::int64_t contextSamples = 0;
    std::int64_t chunkStart = 0;  // global sample of samples[0]
    bool isLastChunk = false;
    // Tokens before this global frame are decoded but not emitted (look-back prefix).
    std::optional<std::int64_t> minimumEmittedFrame;
    int decoderLayerCount = 2;
    std::optional<Language> language;
};

// The tokens one worker decoded for the chunk with this index.
struct ChunkTaskResult {
    std::size_t index = 0;
    std::vector<TokenRecord> tokens;
    std::size_t workerIndex = 0;
};

}  // namespace korvane::speech
