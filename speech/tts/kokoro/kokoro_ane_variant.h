#pragma once

// The Kokoro engine's fixed vocabulary: its five language variants (English, Mandarin, Japanese,
// Spanish, French) with each one's model repository, default voice and voices; the seven stages
// with their model bundles; and the engine's constants (24 kHz audio, 510 phonemes a call, 2000
// acoustic frames, asset file names). English, Spanish and French share the "ANE" repository
// folder and so its models and voices; Mandarin and Japanese have their own. The voice lists are
// built once on first use. Pure values; any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "speech/models/repo.h"

namespace korvane::speech {

enum class KokoroAneVariant : std::uint8_t { english, mandarin, japanese, spanish, french };

inline constexpr std::array<KokoroAneVariant, 5> allKokoroAneVariants{
    KokoroAneVariant::english, KokoroAneVariant::mandarin, KokoroAneVariant::japanese,
    KokoroAneVariant::spanish, KokoroAneVariant::french};

// "english" ... "french".
std::string_view rawValue(KokoroAneVariant variant);
// Exact, case-sensitive match.
std::optional<KokoroAneVariant> kokoroAneVariantFromRawValue(std::string_view text);
// kokoroAne for English, Spanish and French; kokoroAneZh; kokoroAneJa.
Repo repository(KokoroAneVariant variant);
std::string_view defaultVoice(KokoroAneVariant variant);
std::span<const std::string_view> availableVoices(KokoroAneVariant variant);
// True for Mandarin and Japanese, whose models and voices are their own.
bool hasDedicatedRepository(KokoroAneVariant variant);

enum class KokoroAneStage : std::uint8_t {
    albert,
    postAlbert,
    alignment,
    prosody,
    noise,
    vocoder,
    tail
};

inline constexpr std::array<KokoroAneStage, 7> allKokoroAneStages{
    KokoroAneStage::albert,  KokoroAneStage::postAlbert, KokoroAneStage::alignment,
    KokoroAneStage::prosody, KokoroAneStage::noise,      KokoroAneStage::vocoder,
    KokoroAneStage::tail};

// "albert" ... "tail": the names error texts use.
std::string_view rawValue(KokoroAneStage stage);
std::optional<KokoroAneStage> kokoroAneStageFromRawValue(std::string_view text);
// "KokoroAlbert.mlmodelc" ... "KokoroTail_v2.mlmodelc".
std::string_view modelFileName(KokoroAneStage stage);

namespace KokoroAneConstants {
inline constexpr int sampleRate = 24000;
inline constexpr std::int32_t bosTokenId = 0;
inline constexpr std::int32_t eosTokenId = 0;
inline constexpr int maxInputTokens = 512;
inline constexpr int maxPhonemeLength = 510;
inline constexpr int voicePackRows = 510;
inline constexpr int styleRowLength = 256;
inline constexpr int maxAcousticFrames = 2000;
inline constexpr float defaultSpeed = 1.0f;
inline constexpr std::string_view repositoryId = "Tamberforge/kokoro-82m-coreml";
inline constexpr std::string_view g2pCacheFolder = "g2p";
inline constexpr std::string_view mandarinAssetsSubpath = "ANE-zh/assets";
inline constexpr std::string_view pinyinSingleFile = "pinyin_single.bin";
inline constexpr std::string_view pinyinPhrasesFile = "pinyin_phrases.bin";
inline constexpr std::string_view jiebaHmmStartFile = "jieba_hmm_start.bin";
inline constexpr std::string_view jiebaHmmTransFile = "jieba_hmm_trans.bin";
inline constexpr std::string_view jiebaHmmEmitFile = "jieba_hmm_emit.bin";
inline constexpr std::string_view g2pwFolder = "g2pw";
inline constexpr std::string_view g2pwVocabFile = "vocab.txt";
inline constexpr std::string_view g2pwPolyphonicCharsFile = "POLYPHONIC_CHARS.txt";
inline constexpr std::string_view g2pwRemoteSubpath = "ANE-zh/g2pw";
inline constexpr std::string_view g2pwModelBundle = "g2pw.mlmodelc";
inline constexpr std::string_view japaneseAssetsSubpath = "ANE-ja/assets";
inline constexpr std::string_view japaneseWordsFile = "ja_words.txt";
inline constexpr std::string_view mecabSystemDictionaryFile = "sys.dic";
inline constexpr std::string_view mecabUnknownDictionaryFile = "unk.dic";
inline constexpr std::string_view mecabCharDefinitionFile = "char.bin";
inline constexpr std::string_view mecabMatrixFile = "matrix.bin";
inline constexpr std::array<std::string_view, 5> japaneseDictionaryFiles{
    mecabSystemDictionaryFile, mecabUnknownDictionaryFile, mecabCharDefinitionFile, mecabMatrixFile,
    japaneseWordsFile};
inline constexpr std::string_view englishDefaultVoice = "af_heart";
inline constexpr std::string_view mandarinDefaultVoice = "zf_001";
inline constexpr std::string_view japaneseDefaultVoice = "jf_alpha";
inline constexpr std::string_view spanishDefaultVoice = "ef_dora";
inline constexpr std::string_view frenchDefaultVoice = "ff_siwis";
inline constexpr std::string_view frenchLexiconCacheFile = "fr_lexicon_cache.json";
inline constexpr std::string_view spanishLexiconCacheFile = "es_lexicon_cache.json";

std::span<const std::string_view> englishVoices();
std::span<const std::string_view> mandarinVoices();
std::span<const std::string_view> japaneseVoices();
std::span<const std::string_view> spanishVoices();
std::span<const std::string_view> frenchVoices();
}  // namespace KokoroAneConstants

}  // namespace korvane::speech
