#include "speech/tts/kokoro/kokoro_ane_manager.h"

#include <unicode/uchar.h>

#include <set>

#include "core/text/unicode_text.h"
#include "speech/audio/audio_wav.h"
#include "speech/tts/frontend/english_text_normalizer.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/g2p/g2p_model.h"
#include "speech/tts/japanese/japanese_cutlet.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"
#include "speech/tts/kokoro/kokoro_ane_model_store.h"
#include "speech/tts/kokoro/kokoro_ane_resource_downloader.h"
#include "speech/tts/mandarin/mandarin_g2p.h"
#include "speech/tts/mandarin/mandarin_number_normalizer.h"
#include "speech/tts/spanish/spanish_g2p.h"

namespace korvane::speech {

namespace fs = std::filesystem;

namespace {

// Symbols that are neither letters, numbers nor white space: the punctuation the English front
// end may keep.
KokoroAneEnglishPhonemizer::Punctuation kokoroManagerPunctuationOf(const KokoroAneVocab& vocab) {
    KokoroAneEnglishPhonemizer::Punctuation marks;
    for (const auto& [symbol, id] : vocab.map()) {
        if (!synthesis_text::isLetter(symbol) && !synthesis_text::isNumber(symbol) &&
            !isWhitespaceOrNewline(synthesis_text::firstScalar(symbol)))
            marks.insert(symbol);
    }
    return marks;
}

// A letter in the Unicode sense (category L: IPA and modifier letters too).
bool kokoroManagerHasLetter(std::string_view phonemes) {
    for (const char32_t scalar : synthesis_text::scalars(phonemes)) {
        if (U_GET_GC_MASK(static_cast<UChar32>(scalar)) & U_GC_L_MASK)
            return true;
    }
    return false;
}

// Text made only of the phoneme alphabet (ASCII letters and punctuation, Latin and IPA letters,
// combining marks, Greek, phonetic extensions, dashes and quotes) is spoken as it stands; digits
// and line breaks are not in it.
bool kokoroManagerIsPhonemeText(std::string_view text) {
    if (text.empty())
        return false;
    for (const char32_t s : synthesis_text::scalars(text)) {
        const bool inAlphabet =
            (s >= 0x20 && s <= 0x2F) || (s >= 0x3A && s <= 0x40) || (s >= 0x5B && s <= 0x60) ||
            (s >= 0x7B && s <= 0x7E) || (s >= U'A' && s <= U'Z') || (s >= U'a' && s <= U'z') ||
            s == 0xAB || s == 0xBB || (s >= 0xC0 && s <= 0x3FF) || (s >= 0x1D00 && s <= 0x1DBF) ||
            (s >= 0x2010 && s <= 0x2027) || (s >= 0x2039 && s <= 0x203A);
        if (!inAlphabet)
            return false;
    }
    return true;
}

}  // namespace

KokoroAneManager::KokoroAneManager(KokoroAneVariant variant, std::optional<std::string> voice,
                                   std::optional<fs::path> directory,
                                   KokoroAneComputeUnits computeUnits,
                                   std::shared_ptr<KokoroAneModelStore> store, HubContext context,
                                   G2PModel* g2p, MultilingualG2PModel* multilingual)
    : variant_(variant),
      context_(context),
      g2p_(g2p ? g2p : &G2PModel::shared()),
      store_(store ? std::move(store)
                   : std::make_shared<KokoroAneModelStore>(std::move(directory), computeUnits,
                                                           variant, std::move(context),
                                                           multilingual)),
      defaultVoice_(voice ? std::move(*voice) : std::string(speech::defaultVoice(variant))) {}

KokoroAneManager::~KokoroAneManager() = default;

Result<void> KokoroAneManager::initialize(const std::vector<std::string>& preloadVoices) {
    if (auto loaded = store_->loadIfNeeded(); !loaded)
        return loaded;
    switch (variant_) {
        case KokoroAneVariant::english: {
            if (auto assets =
                    KokoroAneResourceDownloader::ensureSharedG2PAssets(std::nullopt, {}, context_);
                !assets)
                return assets;
            if (auto ready = g2p_->ensureLoaded(); !ready)
                return ready;
            (void)KokoroAneResourceDownloader::ensureEnglishLexiconCache(std::nullopt, context_);
            break;
        }
        case KokoroAneVariant::spanish:
            (void)store_->loadSpanishLexicon();
            break;
        case KokoroAneVariant::french: {
            if (auto french = store_->loadFrenchG2P(); !french)
                return fail(french.error());
            if (auto assets =
                    KokoroAneResourceDownloader::ensureMultilingualG2P(std::nullopt, {}, context_);
                !assets)
                return assets;
            break;
        }
        case KokoroAneVariant::mandarin:
            if (auto mandarin = store_->loadMandarinG2P(); !mandarin)
                return fail(mandarin.error());
            break;
        case KokoroAneVariant::japanese:
            break;
    }
    for (const std::string& voice : preloadVoices) {
        if (auto pack = store_->voicePack(voice); !pack)
            return fail(pack.error());
    }
    return {};
}

bool KokoroAneManager::isInitialized() const {
    return store_->isLoaded();
}

void KokoroAneManager::setDefaultVoice(std::string voice) {
    std::lock_guard guard(fields_);
    defaultVoice_ = std::move(voice);
}

std::string KokoroAneManager::defaultVoice() const {
    std::lock_guard guard(fields_);
    return defaultVoice_;
}

void KokoroAneManager::setMandarinCustomLexicon(MandarinCustomLexicon lexicon) {
    store_->setMandarinCustomLexicon(std::move(lexicon));
}

void KokoroAneManager::setEnglishCustomLexicon(KokoroAneEnglishPhonemizer::CustomLexicon lexicon) {
    std::lock_guard guard(fields_);
    englishCustomLexicon_ = std::move(lexicon);
    englishPhonemizer_.reset();
}

void KokoroAneManager::unload() {
    store_->unload();
    std::lock_guard guard(fields_);
    englishPhonemizer_.reset();
}

std::shared_ptr<const KokoroAneEnglishPhonemizer> KokoroAneManager::loadEnglishPhonemizer() {
    KokoroAneEnglishPhonemizer::CustomLexicon custom;
    {
        std::lock_guard guard(fields_);
        if (englishPhonemizer_)
            return englishPhonemizer_;
        custom = englishCustomLexicon_;
    }
    const auto fallback = [&](const Error& error, KokoroAneEnglishPhonemizer::Punctuation marks) {
        logger_.warning("English lexicon unavailable ({}); using BART G2P only", error.message);
        return std::make_shared<const KokoroAneEnglishPhonemizer>(
            PhonemeLexicon{}, PhonemeLexicon{}, custom, std::move(marks), g2p_);
    };
    if (auto loaded = store_->loadIfNeeded(); !loaded)
        return fallback(loaded.error(), {});
    auto vocab = store_->vocabulary();
    if (!vocab)
        return fallback(vocab.error(), {});
    KokoroAneEnglishPhonemizer::Punctuation marks = kokoroManagerPunctuationOf(**vocab);
    const auto folder =
        KokoroAneResourceDownloader::ensureEnglishLexiconCache(std::nullopt, context_);
    if (!folder) {
        return std::make_shared<const KokoroAneEnglishPhonemizer>(
            PhonemeLexicon{}, PhonemeLexicon{}, custom, std::move(marks), g2p_);
    }
    std::set<std::string, std::less<>> symbols;
    for (const auto& [symbol, id] : (*vocab)->map())
        symbols.insert(symbol);
    if (auto loaded = englishLexiconCache_.load(*folder, symbols); !loaded)
        return fallback(loaded.error(), std::move(marks));
    Lexicons lexicons = englishLexiconCache_.lexicons();
    auto phonemizer = std::make_shared<const KokoroAneEnglishPhonemizer>(
        std::move(lexicons.wordToPhonemes), std::move(lexicons.caseSensitiveWordToPhonemes), custom,
        std::move(marks), g2p_);
    std::lock_guard guard(fields_);
    englishPhonemizer_ = phonemizer;
    return phonemizer;
}

Result<KokoroAneManager::Prepared> KokoroAneManager::prepare(std::string_view text) {
    switch (variant_) {
        case KokoroAneVariant::english: {
            std::string normalized = EnglishTextNormalizer::normalize(text);
            const auto phonemizer = loadEnglishPhonemizer();
            auto phonemes = phonemizer->phonemize(normalized);
            if (!phonemes)
                return fail(phonemes.error());
            return Prepared{std::move(normalized), std::move(*phonemes)};
        }
        case KokoroAneVariant::mandarin: {
            // The front end's tables come with the models.
            if (auto loaded = store_->loadIfNeeded(); !loaded)
                return fail(loaded.error());
            // Text without an ideograph is asked again with its numbers read as Chinese
            // numerals; still without one it is taken as phoneme text.
            if (!MandarinG2P::containsHan(text) &&
                !MandarinG2P::containsHan(MandarinNumberNormalizer::normalize(text)))
                return Prepared{std::nullopt, std::string(text)};
            auto g2p = store_->loadMandarinG2P();
            if (!g2p)
                return fail(g2p.error());
            auto phonemes = (*g2p)->phonemize(text);
            if (!phonemes)
                return fail(phonemes.error());
            return Prepared{std::nullopt, std::move(*phonemes)};
        }
        case KokoroAneVariant::spanish: {
            std::string normalized = SpanishG2P::expandNumbers(text, false);
            const KokoroAneLexicon lexicon = store_->loadSpanishLexicon();
            std::string phonemes = SpanishG2P::phonemize(
                normalized, [&](std::string_view word) { return lexicon.lookup(word); });
            if (!kokoroManagerHasLetter(phonemes)) {
                return fail(KokoroAneError::inputProcessingFailed("G2P produced no phonemes for '" +
                                                                  std::string(text) + "'.")
                                .toError());
            }
            return Prepared{std::move(normalized), std::move(phonemes)};
        }
        case KokoroAneVariant::japanese: {
            if (kokoroManagerIsPhonemeText(text))
                return Prepared{std::nullopt, std::string(text)};
            std::string normalized = JapaneseCutlet::normalizeHalfWidthKatakana(text);
            auto g2p = store_->loadJapaneseG2P();
            if (!g2p)
                return fail(g2p.error());
            auto phonemes = (*g2p)->phonemize(normalized);
            if (!phonemes)
                return fail(phonemes.error());
            return Prepared{std::move(normalized), std::move(*phonemes)};
        }
        case KokoroAneVariant::french: {
            std::string normalized = SpanishG2P::expandNumbers(text, true);
            auto g2p = store_->loadFrenchG2P();
            if (!g2p)
                return fail(g2p.error());
            auto phonemes = (*g2p)->phonemize(normalized);
            if (!phonemes)
                return fail(phonemes.error());
            if (!kokoroManagerHasLetter(*phonemes)) {
                return fail(KokoroAneError::inputProcessingFailed("G2P produced no phonemes for '" +
                                                                  std::string(text) + "'.")
                                .toError());
            }
            return Prepared{std::move(normalized), std::move(*phonemes)};
        }
    }
    return fail(KokoroAneError::inputProcessingFailed("unknown variant").toError());
}

Result<std::string> KokoroAneManager::phonemize(std::string_view text) {
    auto prepared = prepare(text);
    if (!prepared)
        return fail(prepared.error());
    return std::move(prepared->phonemes);
}

Result<KokoroAneSynthesisResult> KokoroAneManager::synthesize(
    std::string_view phonemes, std::optional<std::string> normalizedText, Voice voice,
    float speed) {
    if (auto loaded = store_->loadIfNeeded(); !loaded)
        return fail(loaded.error());
    auto vocab = store_->vocabulary();
    if (!vocab)
        return fail(KokoroAneError::modelNotLoaded("vocab.json").toError());
    const std::string voiceId = voice ? std::string(*voice) : defaultVoice();
    auto pack = store_->voicePack(voiceId);
    if (!pack)
        return fail(pack.error());
    auto ids = (*vocab)->encode(phonemes);
    if (!ids)
        return fail(ids.error());
    // Every scalar counts for the row, also those the vocabulary leaves out of the ids.
    const auto count = static_cast<long long>(synthesis_text::scalars(phonemes).size());
    const KokoroAneVoicePack::StyleVectors style = (*pack)->styleVectors(count);
    auto result = KokoroAneSynthesizer::synthesize(*ids, style.prosody, style.timbre, speed,
                                                   *store_, context_.cancellation);
    if (!result)
        return fail(result.error());
    result->normalizedText = std::move(normalizedText);
    result->phonemes = std::string(phonemes);
    return result;
}

Result<KokoroAneSynthesisResult> KokoroAneManager::synthesizeDetailed(std::string_view text,
                                                                      Voice voice, float speed) {
    auto prepared = prepare(text);
    if (!prepared)
        return fail(prepared.error());
    return synthesize(prepared->phonemes, std::move(prepared->normalizedText), voice, speed);
}

Result<KokoroAneSynthesisResult> KokoroAneManager::synthesizeDetailedPhonemes(
    std::string_view phonemes, Voice voice, float speed) {
    return synthesize(phonemes, std::nullopt, voice, speed);
}

Result<std::vector<std::uint8_t>> KokoroAneManager::wav(
    const KokoroAneSynthesisResult& result) const {
    auto bytes = AudioWAV::data(result.samples, KokoroAneConstants::sampleRate, false);
    if (!bytes)
        return fail(KokoroAneError::audioConversionFailed(bytes.error().message).toError());
    return bytes;
}

Result<std::vector<std::uint8_t>> KokoroAneManager::synthesize(std::string_view text, Voice voice,
                                                               float speed) {
    auto result = synthesizeDetailed(text, voice, speed);
    if (!result)
        return fail(result.error());
    return wav(*result);
}

Result<std::vector<std::uint8_t>> KokoroAneManager::synthesizePhonemes(std::string_view phonemes,
                                                                       Voice voice, float speed) {
    auto result = synthesizeDetailedPhonemes(phonemes, voice, speed);
    if (!result)
        return fail(result.error());
    return wav(*result);
}

}  // namespace korvane::speech
