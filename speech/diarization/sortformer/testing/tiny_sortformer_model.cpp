#include "speech/diarization/sortformer/testing/tiny_sortformer_model.h"

#include "speech/diarization/testing/tiny_streaming_head.h"
#include "speech/diarization/testing/voice_frames.h"

namespace korvane::speech::testing {

nlohmann::json sortformerExportMetadata(const SortformerConfig& config) {
    return {{"chunk_len", std::to_string(config.chunkLen)},
            {"chunk_left_context", std::to_string(config.chunkLeftContext)},
            {"chunk_right_context", std::to_string(config.chunkRightContext)},
            {"fifo_len", std::to_string(config.fifoLen)},
            {"spkcache_len", std::to_string(config.spkcacheLen)}};
}

void writeTinySortformerModel(const std::filesystem::path& folder, const SortformerConfig& config,
                              const nlohmann::json& metadata) {
    TinyStreamingHead head;
    head.chunkMelFrames = config.chunkMelFrames();
    head.melPerFrame = SortformerConfig::subsamplingFactor;
    head.cacheFrames = config.spkcacheLen;
    head.fifoFrames = config.fifoLen;
    head.slots = SortformerConfig::numSpeakers;
    head.userMetadata = metadata;
    writeTinyStreamingModel(folder, head, logMelVoiceClassifier());
}

}  // namespace korvane::speech::testing
