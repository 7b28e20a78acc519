#pragma once

// VelmoraVariant and VelmoraConstants: the two model sizes of the Velmora English synthesis back
// end ("micro" with a 192-channel latent, "nano" with 128), both kept in the hub repository
// "Tamberforge/velmora-v2-coreml" in a sub-folder named after the size, and the numbers the back
// end's parts share: 24 kHz output, 256 samples a decoder frame, a 512-token encoder, chunks of
// at most 240 characters and the eight decoder lengths (256 to 1024 in steps of 128, then 2048).
// Pure values; any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "speech/models/model_names_tts.h"
#include "speech/models/repo.h"

namespace korvane::speech {

enum class VelmoraVariant : std::uint8_t { micro, nano };

inline constexpr std::array<VelmoraVariant, 2> allVelmoraVariants{VelmoraVariant::micro,
                                                                  VelmoraVariant::nano};

// "micro", "nano": the name log lines and folders use.
std::string_view rawValue(VelmoraVariant variant);
// Exactly "micro" or "nano" (case-sensitive); none for anything else.
std::optional<VelmoraVariant> velmoraVariantFromRawValue(std::string_view text);
// Repo::velmoraMicro or Repo::velmoraNano.
Repo repository(VelmoraVariant variant);

namespace VelmoraConstants {
inline constexpr int sampleRate = 24000;
inline constexpr int hopLength = 256;
inline constexpr int maxTokens = 512;
inline constexpr int maxChunkCharacters = 240;
inline constexpr float defaultNoiseScale = 0.667f;
inline constexpr float defaultSpeed = 1.0f;
inline constexpr const std::array<int, 8>& bucketSizes = ModelNames::Velmora::synthesizerFrames;
inline constexpr int largestBucket = bucketSizes.back();
// 192 for micro, 128 for nano.
constexpr int latentChannels(VelmoraVariant variant) {
    return variant == VelmoraVariant::micro ? 192 : 128;
}
}  // namespace VelmoraConstants

}  // namespace korvane::speech
