#pragma once

// AudioBuffer: a ring store of samples with read and write positions and a record of processed
// chunks. The recogniser declares it but no operation of the system uses it, so it is the bare type
// with its fields. Not thread-safe: its owner serialises access.

#include <chrono>
#include <cstdint>
#include <vector>

#include "speech/app_logger.h"

namespace korvane::speech {

struct AudioBuffer {
    struct ChunkInfo {
        std::int64_t startSample = 0;
        std::int64_t endSample = 0;
        std::chrono::system_clock::time_point timestamp;
    };

    AppLogger logger{"AudioBuffer"};
    std::vector<float> samples;
    std::int64_t capacity = 0;
    std::int64_t writePosition = 0;
    std::int64_t readPosition = 0;
    std::int64_t count = 0;
    std::vector<ChunkInfo> processedChunks;
};

}  // namespace korvane::speech
