#include "speech/diarization/timeline/diarizer_chunk_result.h"

#include <limits>

namespace korvane::speech {

namespace {

float chunkBlockValue(const std::vector<float>& block, std::int64_t frameCount,
                      std::int64_t speaker, std::int64_t frame, std::int64_t numSpeakers) {
    if (speaker < 0 || frame < 0)
        return std::numeric_limits<float>::quiet_NaN();
    if (frame >= frameCount || speaker >= numSpeakers)
        return 0.0f;
    // Computed in 128 bits so that absurd counts cannot wrap; a block shorter than its frame
    // count gives NaN rather than a read past its end.
    const __int128 index = static_cast<__int128>(frame) * numSpeakers + speaker;
    if (index >= static_cast<__int128>(block.size()))
        return std::numeric_limits<float>::quiet_NaN();
    return block[static_cast<std::size_t>(index)];
}

}  // namespace

DiarizerChunkResult DiarizerChunkResult::make(std::int64_t startFrame,
                                              std::vector<float> finalizedPredictions,
                                              std::int64_t finalizedFrameCount,
                                              std::vector<float> tentativePredictions,
                                              std::int64_t tentativeFrameCount) {
    return {std::move(finalizedPredictions), finalizedFrameCount, startFrame,
            std::move(tentativePredictions), tentativeFrameCount};
}

std::int64_t DiarizerChunkResult::finalizedEndFrame() const {
    std::int64_t end = 0;
    if (__builtin_add_overflow(startFrame, finalizedFrameCount, &end))
        return finalizedFrameCount > 0 ? std::numeric_limits<std::int64_t>::max()
                                       : std::numeric_limits<std::int64_t>::min();
    return end;
}

float DiarizerChunkResult::finalizedPrediction(std::int64_t speaker, std::int64_t frame,
                                               std::int64_t numSpeakers) const {
    return chunkBlockValue(finalizedPredictions, finalizedFrameCount, speaker, frame, numSpeakers);
}

float DiarizerChunkResult::tentativePrediction(std::int64_t speaker, std::int64_t frame,
                                               std::int64_t numSpeakers) const {
    return chunkBlockValue(tentativePredictions, tentativeFrameCount, speaker, frame, numSpeakers);
}

}  // namespace korvane::speech
