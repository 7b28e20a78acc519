#pragma once

// ChatterboxConstants: the fixed shapes, token ids and recommended sampling values of the
// multilingual Chatterbox back end. The shapes are those of its compiled models (a 256-row
// prefill window, a 1024-position key/value memory of 30 layers, 16 heads of 64 values, a flow
// bucket of 500 tokens and 1000 mel frames); the bundle checks the tables against them and the
// synthesizer builds its inputs from them. The sampling values are recommendations for callers:
// the package takes every sampling setting from its caller.

#include <array>
#include <string_view>

namespace korvane::speech::ChatterboxConstants {

inline constexpr int sampleRate = 24000;
inline constexpr int samplesPerMelFrame = 480;
inline constexpr int prefillWindow = 256;
inline constexpr int kvCacheLength = 1024;
inline constexpr int hiddenSize = 1024;
inline constexpr int layerCount = 30;
inline constexpr int headCount = 16;
inline constexpr int headDim = 64;
inline constexpr int conditioningLength = 34;
inline constexpr int textVocabSize = 2454;
inline constexpr int startTextToken = 255;
inline constexpr int stopTextToken = 0;
inline constexpr int startSpeechToken = 6561;
inline constexpr int stopSpeechToken = 6562;
// Speech tokens below this id go to the flow model; higher ids are fed back but not kept.
inline constexpr int speechCodebookSize = 6561;
inline constexpr int speechVocabSize = 8194;
inline constexpr int flowTokens = 500;
inline constexpr int flowMelFrames = 1000;
inline constexpr int harmonicChannels = 9;
inline constexpr int maxNewTokens = 1000;

inline constexpr float defaultCfgWeight = 0.5f;
inline constexpr float defaultTemperature = 0.8f;
inline constexpr float defaultRepetitionPenalty = 2.0f;
inline constexpr float defaultMinP = 0.05f;
inline constexpr float defaultTopP = 1.0f;
inline constexpr std::string_view defaultLanguage = "en";
inline constexpr std::string_view defaultVoice = "default";

// The language codes the text front end accepts.
inline constexpr std::array<std::string_view, 18> supportedLanguages{
    "ar", "da", "de", "el", "en", "es", "fi", "fr", "hi",
    "it", "ms", "nl", "no", "pl", "pt", "sv", "sw", "tr"};
// Languages of the model whose text preprocessing the front end lacks; refused like any other
// code outside supportedLanguages.
inline constexpr std::array<std::string_view, 5> languagesNeedingPreprocessing{"zh", "ja", "he",
                                                                               "ko", "ru"};

constexpr bool isSupportedLanguage(std::string_view code) {
    for (const std::string_view supported : supportedLanguages) {
        if (supported == code)
            return true;
    }
    return false;
}

}  // namespace korvane::speech::ChatterboxConstants
