#pragma once

// PocketTtsVoiceCloner: a new PocketTTS voice from a short recording. The Mimi encoder runs once
// over 10 s of 24 kHz audio (the recording zero-padded or cut), one conditioning vector of 1024
// values is kept per 80 ms of real audio (at most 125), and, for a pack whose own encoder is
// missing, the vectors are mapped into the pack's space through the speaker projection (two
// matrix products). Voices are stored as raw little-endian floats, 4096 bytes per frame, with
// no header; a stored voice replaces the old file in one step, so a failed save keeps it.
// Stateless and synchronous; any thread.

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "core/result.h"
#include "platform/ml/model.h"
#include "speech/tts/pockettts/models/pocket_tts_constants_loader.h"

namespace korvane::speech::PocketTtsVoiceCloner {

inline constexpr int sampleRate = 24000;
inline constexpr int samplesPerFrame = 1920;
inline constexpr int maxSamples = 240000;
inline constexpr int maxFrames = 125;

// Two row-major 1024 x 32 matrices of 32768 values each.
struct SpeakerProjection {
    std::vector<float> encoderRecoverPinv;
    std::vector<float> targetProj;
};

Result<std::vector<float>> loadAudioFile(const std::filesystem::path& file);
Result<PocketTtsVoiceData> cloneVoice(std::span<const float> samples,
                                      const platform::ml::Model& mimiEncoder,
                                      const std::optional<SpeakerProjection>& projection);
Result<PocketTtsVoiceData> cloneVoice(const std::filesystem::path& audioFile,
                                      const platform::ml::Model& mimiEncoder,
                                      const std::optional<SpeakerProjection>& projection);
Result<void> saveVoice(const PocketTtsVoiceData& voice, const std::filesystem::path& file);
Result<PocketTtsVoiceData> loadVoice(const std::filesystem::path& file);
// (C x P) x T^T for C of `frames` rows of 1024 values.
Result<std::vector<float>> applySpeakerProjection(std::span<const float> conditioning, int frames,
                                                  const SpeakerProjection& projection);

}  // namespace korvane::speech::PocketTtsVoiceCloner
