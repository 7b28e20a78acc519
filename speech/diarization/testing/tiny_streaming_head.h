#pragma once

// A tiny stand-in for the streaming diarization models that see [speaker cache | FIFO | chunk]
// (Sortformer, Nemotron 3's monolithic graph), written as a real program for the model runtime.
// The chunk's mel frames are averaged per model frame, the ToyVoiceClassifier's speech and voice
// logits taken and smoothed over neighbouring frames; those two logits are the first two values
// of each frame's 512-value embedding, so that cache and FIFO frames (the embeddings the model
// gave before) carry theirs back in. Predictions are laid out as the diarizers expect: the valid
// cache frames, then the valid FIFO frames, then the chunk's; slot 0 is voice A, slot 1 voice B,
// the others silent. Test code only.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "speech/diarization/testing/toy_voice_classifier.h"

namespace korvane::speech::testing {

struct TinyStreamingHead {
    std::int64_t chunkMelFrames = 112;
    std::int64_t melPerFrame = 8;
    std::int64_t cacheFrames = 188;
    std::int64_t fifoFrames = 40;
    std::int64_t slots = 4;
    std::int64_t smoothingRadius = 2;
    std::string predictionsName = "speaker_preds";
    std::string embeddingsName = "chunk_pre_encoder_embs";
    // Empty: no lengths output.
    std::string lengthsName = "chunk_pre_encoder_lengths";
    // Non-empty: the predictions repeated `upsample` times per row under this name as well.
    std::string highResolutionName;
    std::int64_t upsample = 1;
    // Written as the folder's user metadata.
    nlohmann::json userMetadata = nlohmann::json::object();
};

void writeTinyStreamingModel(const std::filesystem::path& folder, const TinyStreamingHead& head,
                             const ToyVoiceClassifier& classifier);

}  // namespace korvane::speech::testing
