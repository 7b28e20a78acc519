#pragma once

// CohereAsrConfig: the Cohere recogniser's fixed constants: audio windows, the decoder's cache
// sizes, the special token ids, the fourteen languages with their token ids and the ten-id
// prompt. MelSpec holds the front end's: with the 16 kHz input they make 100 frames per second,
// and the encoder takes exactly 128 bands of 3500 frames (35 s). Pure values, any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "speech/asr/cohere/cohere_mel_spectrogram.h"

namespace korvane::speech::CohereAsrConfig {

inline constexpr std::int64_t sampleRate = 16000;
inline constexpr double maxAudioSeconds = 35.0;
inline constexpr std::int64_t maxSamples = 560000;
inline constexpr double overlapSeconds = 5.0;
inline constexpr double chunkStrideSeconds = 30.0;
inline constexpr std::int64_t chunkStrideSamples = 480000;
inline constexpr std::int64_t melBins = 128;
inline constexpr int decoderLayers = 8;
inline constexpr std::int64_t decoderHeads = 8;
inline constexpr std::int64_t headDim = 128;
inline constexpr std::int64_t maxDecoderPositions = 108;
// The encoder's frames for a full window of features.
inline constexpr std::int64_t maxEncoderFrames = 438;

inline constexpr std::array<std::int64_t, 12> SpecialTokens{0,  1, 2, 3,  4,  7,
                                                            16, 5, 9, 11, 13, 13764};
inline constexpr std::int64_t endOfTranscriptId = 3;
// Ids up to this one never become text.
inline constexpr std::int64_t lastControlId = 4;

enum class Language {
    english,
    french,
    german,
    spanish,
    italian,
    portuguese,
    dutch,
    polish,
    greek,
    arabic,
    japanese,
    chinese,
    vietnamese,
    korean,
};

inline constexpr std::array<Language, 14> allLanguages{
    Language::english,    Language::french,     Language::german,   Language::spanish,
    Language::italian,    Language::portuguese, Language::dutch,    Language::polish,
    Language::greek,      Language::arabic,     Language::japanese, Language::chinese,
    Language::vietnamese, Language::korean};

struct LanguageEntry {
    std::string_view rawValue;
    std::string_view displayName;
    std::int64_t tokenId;
};

constexpr LanguageEntry languageEntry(Language language) {
    switch (language) {
        case Language::english:
            return {"en", "English", 62};
        case Language::french:
            return {"fr", "French", 69};
        case Language::german:
            return {"de", "German", 76};
        case Language::spanish:
            return {"es", "Spanish", 169};
        case Language::italian:
            return {"it", "Italian", 97};
        case Language::portuguese:
            return {"pt", "Portuguese", 149};
        case Language::dutch:
            return {"nl", "Dutch", 60};
        case Language::polish:
            return {"pl", "Polish", 148};
        case Language::greek:
            return {"el", "Greek", 77};
        case Language::arabic:
            return {"ar", "Arabic", 28};
        case Language::japanese:
            return {"ja", "Japanese", 98};
        case Language::chinese:
            return {"zh", "Chinese", 50};
        case Language::vietnamese:
            return {"vi", "Vietnamese", 194};
        case Language::korean:
            return {"ko", "Korean", 110};
    }
    return {"en", "English", 62};
}

constexpr std::string_view rawValue(Language language) {
    return languageEntry(language).rawValue;
}
constexpr std::string_view displayName(Language language) {
    return languageEntry(language).displayName;
}
constexpr std::int64_t tokenId(Language language) {
    return languageEntry(language).tokenId;
}

// Exactly one of the raw values; anything else gives none.
constexpr std::optional<Language> languageFromRawValue(std::string_view text) {
    for (const Language language : allLanguages) {
        if (rawValue(language) == text)
            return language;
    }
    return std::nullopt;
}

// 13764, 7, 4, 16, the language id twice, 5, 9, 11, 13.
constexpr std::array<std::int64_t, 10> promptTokenIds(Language language) {
    const std::int64_t id = tokenId(language);
    return {13764, 7, 4, 16, id, id, 5, 9, 11, 13};
}

namespace MelSpec {
inline constexpr std::int64_t nFFT = 512;
inline constexpr std::int64_t hopLength = 160;
inline constexpr std::int64_t nMels = 128;
inline constexpr float fMin = 0.0f;
inline constexpr float fMax = 8000.0f;
inline constexpr float preemph = 0.97f;
// The encoder's own choices within the constants above: a 25 ms window, the power spectrum, a
// guard of 2^-24 and a small epsilon.
inline constexpr std::int64_t winLength = 400;
inline constexpr float magPower = 2.0f;
inline constexpr float logZeroGuard = 5.9604645e-8f;
inline constexpr float cmvnEpsilon = 1e-5f;
// The frames one encoder pass takes.
inline constexpr std::int64_t encoderFrames = 3500;

inline CohereMelSpectrogram::Config config() {
    return {sampleRate, winLength, hopLength, nMels,        fMin,
            fMax,       preemph,   magPower,  logZeroGuard, cmvnEpsilon};
}
}  // namespace MelSpec

}  // namespace korvane::speech::CohereAsrConfig
