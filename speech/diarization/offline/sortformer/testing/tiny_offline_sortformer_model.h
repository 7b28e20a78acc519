#pragma once

// A tiny stand-in for the whole-recording Sortformer model, a real program the model runtime
// executes: the band-major "mel" window is turned frame-major, averaged per output frame (8 mel
// frames), scored by the ToyVoiceClassifier fitted to the calibration speech of
// twoVoiceConversation() on the Sortformer's log-mel frames, smoothed over neighbouring frames
// and written as "speaker_preds" [1, 384, 4]: slot `voiceASlot` voice A, slot `voiceBSlot` voice
// B, the others silent. Test code only.

#include <cstdint>
#include <filesystem>

namespace korvane::speech::testing {

struct TinyOfflineSortformer {
    std::int64_t voiceASlot = 0;
    std::int64_t voiceBSlot = 1;
    std::int64_t smoothingRadius = 2;
};

void writeTinyOfflineSortformerModel(const std::filesystem::path& folder,
                                     const TinyOfflineSortformer& head = {});

}  // namespace korvane::speech::testing
