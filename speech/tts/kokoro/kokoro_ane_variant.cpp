#include "speech/tts/kokoro/kokoro_ane_variant.h"

#include <string>
#include <vector>

namespace korvane::speech {

namespace {

constexpr std::array<std::string_view, 5> kKokoroAneVariantNames{"english", "mandarin", "japanese",
                                                                 "spanish", "french"};

constexpr std::array<std::string_view, 7> kKokoroAneStageNames{
    "albert", "postAlbert", "alignment", "prosody", "noise", "vocoder", "tail"};

constexpr std::array<std::string_view, 7> kKokoroAneStageBundles{
    "KokoroAlbert.mlmodelc",  "KokoroPostAlbert.mlmodelc", "KokoroAlignment.mlmodelc",
    "KokoroProsody.mlmodelc", "KokoroNoise_v2.mlmodelc",   "KokoroVocoder.mlmodelc",
    "KokoroTail_v2.mlmodelc"};

constexpr std::array<std::string_view, 54> kKokoroAneEnglishVoices{
    "af_alloy",    "af_aoede",  "af_bella",   "af_heart",      "af_jessica",  "af_kore",
    "af_nicole",   "af_nova",   "af_river",   "af_sarah",      "af_sky",      "am_adam",
    "am_echo",     "am_eric",   "am_fenrir",  "am_liam",       "am_michael",  "am_onyx",
    "am_puck",     "am_santa",  "bf_alice",   "bf_emma",       "bf_isabella", "bf_lily",
    "bm_daniel",   "bm_fable",  "bm_george",  "bm_lewis",      "ef_dora",     "em_alex",
    "em_santa",    "ff_siwis",  "hf_alpha",   "hf_beta",       "hm_omega",    "hm_psi",
    "if_sara",     "im_nicola", "jf_alpha",   "jf_gongitsune", "jf_nezumi",   "jf_tebukuro",
    "jm_kumo",     "pf_dora",   "pm_alex",    "pm_santa",      "zf_xiaobei",  "zf_xiaoni",
    "zf_xiaoxiao", "zf_xiaoyi", "zm_yunjian", "zm_yunxi",      "zm_yunxia",   "zm_yunyang"};

constexpr std::array<std::string_view, 5> kKokoroAneJapaneseVoices{
    "jf_alpha", "jf_gongitsune", "jf_nezumi", "jf_tebukuro", "jm_kumo"};
constexpr std::array<std::string_view, 3> kKokoroAneSpanishVoices{"ef_dora", "em_alex", "em_santa"};
constexpr std::array<std::string_view, 1> kKokoroAneFrenchVoices{"ff_siwis"};

constexpr std::array<int, 55> kKokoroAneMandarinFemaleNumbers{
    1,  2,  3,  4,  5,  6,  7,  8,  17, 18, 19, 21, 22, 23, 24, 26, 27, 28, 32,
    36, 38, 39, 40, 42, 43, 44, 46, 47, 48, 49, 51, 59, 60, 67, 70, 71, 72, 73,
    74, 75, 76, 77, 78, 79, 83, 84, 85, 86, 87, 88, 90, 92, 93, 94, 99};
constexpr std::array<int, 45> kKokoroAneMandarinMaleNumbers{
    9,  10, 11, 12, 13, 14, 15, 16, 20, 25, 29, 30, 31, 33, 34, 35, 37, 41, 45, 50, 52, 53, 54,
    55, 56, 57, 58, 61, 62, 63, 64, 65, 66, 68, 69, 80, 81, 82, 89, 91, 95, 96, 97, 98, 100};

}  // namespace

std::string_view rawValue(KokoroAneVariant variant) {
    return kKokoroAneVariantNames[static_cast<std::size_t>(variant)];
}

std::optional<KokoroAneVariant> kokoroAneVariantFromRawValue(std::string_view text) {
    for (const KokoroAneVariant variant : allKokoroAneVariants) {
        if (rawValue(variant) == text)
            return variant;
    }
    return std::nullopt;
}

Repo repository(KokoroAneVariant variant) {
    switch (variant) {
        case KokoroAneVariant::mandarin:
            return Repo::kokoroAneZh;
        case KokoroAneVariant::japanese:
            return Repo::kokoroAneJa;
        default:
            return Repo::kokoroAne;
    }
}

std::string_view defaultVoice(KokoroAneVariant variant) {
    namespace constants = KokoroAneConstants;
    constexpr std::array<std::string_view, 5> voices{
        constants::englishDefaultVoice, constants::mandarinDefaultVoice,
        constants::japaneseDefaultVoice, constants::spanishDefaultVoice,
        constants::frenchDefaultVoice};
    return voices[static_cast<std::size_t>(variant)];
}

std::span<const std::string_view> availableVoices(KokoroAneVariant variant) {
    switch (variant) {
        case KokoroAneVariant::english:
            return KokoroAneConstants::englishVoices();
        case KokoroAneVariant::mandarin:
            return KokoroAneConstants::mandarinVoices();
        case KokoroAneVariant::japanese:
            return KokoroAneConstants::japaneseVoices();
        case KokoroAneVariant::spanish:
            return KokoroAneConstants::spanishVoices();
        case KokoroAneVariant::french:
            return KokoroAneConstants::frenchVoices();
    }
    return {};
}

bool hasDedicatedRepository(KokoroAneVariant variant) {
    return variant == KokoroAneVariant::mandarin || variant == KokoroAneVariant::japanese;
}

std::string_view rawValue(KokoroAneStage stage) {
    return kKokoroAneStageNames[static_cast<std::size_t>(stage)];
}

std::optional<KokoroAneStage> kokoroAneStageFromRawValue(std::string_view text) {
    for (const KokoroAneStage stage : allKokoroAneStages) {
        if (rawValue(stage) == text)
            return stage;
    }
    return std::nullopt;
}

std::string_view modelFileName(KokoroAneStage stage) {
    return kKokoroAneStageBundles[static_cast<std::size_t>(stage)];
}

namespace KokoroAneConstants {

std::span<const std::string_view> englishVoices() {
    return kKokoroAneEnglishVoices;
}

std::span<const std::string_view> mandarinVoices() {
    // Built once: the texts live as long as the process, so views into them stay valid.
    static const auto names = [] {
        std::vector<std::string> texts{"af_maple", "af_sol", "bf_vale"};
        for (const int number : kKokoroAneMandarinFemaleNumbers)
            texts.push_back("zf_" +
                            std::string(number < 10    ? "00"
                                        : number < 100 ? "0"
                                                       : "") +
                            std::to_string(number));
        for (const int number : kKokoroAneMandarinMaleNumbers)
            texts.push_back("zm_" +
                            std::string(number < 10    ? "00"
                                        : number < 100 ? "0"
                                                       : "") +
                            std::to_string(number));
        return texts;
    }();
    static const auto views = [] {
        std::vector<std::string_view> list;
        for (const std::string& name : names)
            list.emplace_back(name);
        return list;
    }();
    return views;
}

std::span<const std::string_view> japaneseVoices() {
    return kKokoroAneJapaneseVoices;
}

std::span<const std::string_view> spanishVoices() {
    return kKokoroAneSpanishVoices;
}

std::span<const std::string_view> frenchVoices() {
    return kKokoroAneFrenchVoices;
}

}  // namespace KokoroAneConstants

}  // namespace korvane::speech
