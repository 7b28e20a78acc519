#pragma once

// A tiny PocketTTS English pack for tests: the four models of the GPU placement as programs the
// real runtime executes, with six layers of full-size attention caches (each call passes them
// through), and the constants of pocket_tts_pack_fixture.h with the voice "alba" (4 cached
// positions, position counter 4) and a Mimi initial state.
//
// The conditioner advances every layer's counter by "valid_len"; the flow-LM step by one, and
// answers a hidden state of counter / 1000 everywhere and an end-of-speech logit of counter -
// `stopAt` (so with the default 0 every chunk ends at its first step, giving the chunk's tail of
// 3 frames, or 5 for a text of four words or fewer). The flow decoder adds the first 32 hidden
// values to its noise. The Mimi decoder answers 1920 samples of latent[0] + the mean of its
// "upsample_partial" state (0.5 at first), which goes up by 1 per frame. The shared Mimi encoder
// at the repository's root answers the first 128,000 samples of its input as 125 conditioning
// frames. Test code only.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace korvane::speech::testing {

class LoopbackHub;

struct TinyPocketOptions {
    float stopAt = 0.0f;
    // The Mimi decoder answers no audio output of [1, 1, 1920].
    bool mimiWithoutAudio = false;
    // The position counter of the voice "alba".
    std::int64_t voiceOffset = 4;
};

// Every file of the pack by its path below the language folder.
std::vector<std::pair<std::string, std::string>> tinyPocketPackFiles(
    const TinyPocketOptions& options = {});
void writeTinyPocketPack(const std::filesystem::path& languageFolder,
                         const TinyPocketOptions& options = {});
// The stateful model, installed by hand beside a pack: its "prefill" function adds 1 to every
// value of the shared state's k_cache0 and advances the position by "valid_len"; "generate"
// answers its noise plus the first value of k_cache0 and an end-of-speech score of position -
// `stopAt`.
void writeTinyPocketStateModel(const std::filesystem::path& languageFolder,
                               const TinyPocketOptions& options = {});
// Puts the pack on the hub at "v2.1/english" of "Tamberforge/pocket-tts-coreml", and the
// shared encoder at its root.
void publishTinyPocketPack(LoopbackHub& hub, const TinyPocketOptions& options = {});

inline constexpr const char* kTinyPocketRepository = "Tamberforge/pocket-tts-coreml";

}  // namespace korvane::speech::testing
