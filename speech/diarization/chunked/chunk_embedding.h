#pragma once

// ChunkEmbedding: one local speaker's embedding in one chunk, for export: the speaker it was
// attributed to, the chunk and local slot, the chunk's times, the 256-value embedding and a
// 128-value companion vector of the kind the offline pipeline derives from it. Its JSON form is
// an object of the seven fields in order; decoding needs all seven. Plain value.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

struct ChunkEmbedding {
    std::string speakerId;
    std::int64_t chunkIndex = 0;
    std::int64_t speakerIndex = 0;
    double startTimeSeconds = 0;
    double endTimeSeconds = 0;
    std::vector<float> embedding256;
    std::vector<double> rho128;

    bool operator==(const ChunkEmbedding&) const = default;
};

nlohmann::ordered_json chunkEmbeddingToJson(const ChunkEmbedding& embedding);
// Fails with the code "chunk-embedding.json" naming the first key missing or of the wrong kind.
Result<ChunkEmbedding> chunkEmbeddingFromJson(const nlohmann::json& json);

}  // namespace korvane::speech
