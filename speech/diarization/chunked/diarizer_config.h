#pragma once

// DiarizerConfig: the settings of the chunked diarizer. Its speaker database assigns a segment
// below 1.2 x clusteringThreshold and updates a speaker's embedding below 0.8 x it; segments
// shorter than minSpeechDuration are neither reported nor found a new speaker; a local speaker
// with no more than minActiveFramesCount active frames in a chunk gets no embedding and no
// segment. minSilenceGap and numClusters are carried for callers and read by nothing. Chunk
// duration and overlap are rounded to whole seconds when used. Plain value.

#include <cstdint>

namespace korvane::speech {

struct DiarizerConfig {
    float clusteringThreshold = 0.7f;
    float minSpeechDuration = 1.0f;
    float minEmbeddingUpdateDuration = 2.0f;
    float minSilenceGap = 0.5f;
    // -1: no fixed count.
    std::int64_t numClusters = -1;
    float minActiveFramesCount = 10.0f;
    // The result carries the database's embeddings and the timing report.
    bool debugMode = false;
    float chunkDuration = 10.0f;
    float chunkOverlap = 0.0f;

    static DiarizerConfig defaults() { return {}; }

    bool operator==(const DiarizerConfig&) const = default;
};

}  // namespace korvane::speech
