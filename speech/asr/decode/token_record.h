#pragma once

// TokenRecord: one decoded token as it travels through long-audio chunking, the chunk merge and
// the seam repairs: its vocabulary id, its global encoder frame (0.08 s each, counted from the
// start of the recording), the decoder's confidence and its duration in frames; with a stable
// sort by frame and column extraction. Plain values and pure functions.

#include <cstdint>
#include <vector>

namespace korvane::speech {

struct TokenRecord {
    std::int64_t token = 0;
    std::int64_t frame = 0;
    float confidence = 0;
    std::int64_t duration = 0;

    bool operator==(const TokenRecord&) const = default;
};

// Orders the records by frame, ascending; records with equal frames keep their order.
void sortTokenRecordsByFrame(std::vector<TokenRecord>& records);

std::vector<std::int64_t> tokenRecordTokenIds(const std::vector<TokenRecord>& records);
std::vector<std::int64_t> tokenRecordFrames(const std::vector<TokenRecord>& records);
std::vector<float> tokenRecordConfidences(const std::vector<TokenRecord>& records);
std::vector<std::int64_t> tokenRecordDurations(const std::vector<TokenRecord>& records);

}  // namespace korvane::speech
