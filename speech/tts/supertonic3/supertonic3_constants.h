#pragma once

// Supertonic3Constants: the published numbers of the Supertonic 3 back end: its 32 language
// codes, the 128-scalar text width, the chunk limits (57 characters for Korean and Japanese, 70
// otherwise), the default audio and latent sizes of its configuration (44100 Hz, 512 samples a
// base frame, 6 base frames a model frame, 24 channels a base frame), the voice style shapes and
// the speed values. Pure values; any thread.

#include <array>
#include <string_view>

namespace korvane::speech::Supertonic3Constants {

inline constexpr std::array<std::string_view, 32> availableLanguages{
    "en", "ko", "ja", "ar", "bg", "cs", "da", "de", "el", "es", "et", "fi", "fr", "hi", "hr", "hu",
    "id", "it", "lt", "lv", "nl", "pl", "pt", "ro", "ru", "sk", "sl", "sv", "tr", "uk", "vi", "na"};
inline constexpr int maxTextLength = 128;
inline constexpr std::array<std::string_view, 2> shortChunkLanguages{"ko", "ja"};
inline constexpr int shortMaxChunkLength = 57;
inline constexpr int maxChunkLength = 70;
inline constexpr int sampleRate = 44100;
inline constexpr int baseChunkSize = 512;
inline constexpr int chunkCompressFactor = 6;
inline constexpr int latentDim = 24;
inline constexpr int styleTtlLength = 50;
inline constexpr int styleTtlWidth = 256;
inline constexpr int styleDpLength = 8;
inline constexpr int styleDpWidth = 16;
inline constexpr float defaultSpeed = 1.05f;
// Floor of the speed factor and of every scaled duration in seconds.
inline constexpr float minimumSpeed = 0.05f;

bool isAvailableLanguage(std::string_view code);
// 57 for "ko" and "ja", else 70.
int chunkLimit(std::string_view language);

}  // namespace korvane::speech::Supertonic3Constants
