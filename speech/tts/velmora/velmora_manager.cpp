#include "speech/tts/velmora/velmora_manager.h"

#include <set>
#include <string>

#include "speech/tts/frontend/lexicon_asset_cache.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/frontend/text_chunking.h"
#include "speech/tts/g2p/g2p_model.h"
#include "speech/tts/styletts2/styletts2_phonemizer.h"
#include "speech/tts/styletts2/styletts2_resource_downloader.h"
#include "speech/tts/velmora/velmora_error.h"
#include "speech/tts/velmora/velmora_model_store.h"
#include "speech/tts/velmora/velmora_symbols.h"
#include "speech/tts/velmora/velmora_synthesizer.h"

namespace korvane::speech {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;

namespace {

Error velmoraNotInitialized() {
    return VelmoraError::notInitialized().toError();
}

// One single-scalar text per alphabet symbol.
std::set<std::string, std::less<>> velmoraAllowedSymbols() {
    std::set<std::string, std::less<>> symbols;
    for (const char32_t symbol : velmoraSymbols()) {
        symbols.insert(synthesis_text::utf8(symbol));
    }
    return symbols;
}

}  // namespace

VelmoraManager::VelmoraManager(VelmoraVariant variant, std::optional<fs::path> directory,
                               ComputeUnits computeUnits, float noiseScale, float speed,
                               HubContext context, G2PModel* g2p)
    : variant_(variant),
      directory_(std::move(directory)),
      computeUnits_(computeUnits),
      noiseScale_(noiseScale),
      speed_(speed),
      context_(std::move(context)),
      g2p_(g2p ? g2p : &G2PModel::shared()) {}

VelmoraManager::~VelmoraManager() = default;

Result<std::unique_ptr<VelmoraManager>> VelmoraManager::load(VelmoraVariant variant,
                                                             std::optional<fs::path> directory,
                                                             ComputeUnits computeUnits,
                                                             HubContext context, G2PModel* g2p) {
    auto manager = std::make_unique<VelmoraManager>(
        variant, std::move(directory), computeUnits, VelmoraConstants::defaultNoiseScale,
        VelmoraConstants::defaultSpeed, std::move(context), g2p);
    if (auto initialized = manager->initialize(); !initialized)
        return fail(initialized.error());
    return manager;
}

bool VelmoraManager::isInitialized() const {
    std::lock_guard executor(executor_);
    return synthesizer_ != nullptr;
}

Result<void> VelmoraManager::initialize() {
    std::lock_guard executor(executor_);
    if (synthesizer_)
        return {};
    auto store = std::make_shared<VelmoraModelStore>(variant_, directory_, computeUnits_, context_);
    if (auto loaded = store->loadEncoder(); !loaded)
        return fail(loaded.error());
    store_ = store;
    synthesizer_ = std::make_unique<VelmoraSynthesizer>(store_, variant_);
    prepareFrontEnd();
    return {};
}

void VelmoraManager::prepareFrontEnd() {
    LexiconAssetCache cache;
    auto prepared = [&]() -> Result<void> {
        if (auto assets =
                StyleTTS2ResourceDownloader::ensureKokoroG2PAssets(directory_, {}, context_);
            !assets)
            return assets;
        // The shared G2P model reads its assets from the synthesis models folder whatever folder
        // this manager was given, so they are ensured there too.
        if (directory_) {
            if (auto shared =
                    StyleTTS2ResourceDownloader::ensureKokoroG2PAssets(std::nullopt, {}, context_);
                !shared)
                return shared;
        }
        auto lexiconFolder = StyleTTS2ResourceDownloader::ensureLexiconCache(context_);
        if (!lexiconFolder)
            return fail(lexiconFolder.error());
        if (auto loaded = g2p_->ensureLoaded(); !loaded)
            return loaded;
        return cache.load(*lexiconFolder, velmoraAllowedSymbols());
    }();
    if (!prepared) {
        logger_.warning(
            "English frontend load failed ({}); text synthesis unavailable, use synthesize(ipa:). "
            "Detail: {}",
            prepared.error().code, prepared.error().message);
        phonemizer_ =
            std::make_unique<StyleTTS2Phonemizer>(PhonemeLexicon{}, PhonemeLexicon{}, *g2p_);
        return;
    }
    Lexicons lexicons = cache.lexicons();
    const std::size_t entries = lexicons.wordToPhonemes.size();
    phonemizer_ = std::make_unique<StyleTTS2Phonemizer>(
        std::move(lexicons.wordToPhonemes), std::move(lexicons.caseSensitiveWordToPhonemes), *g2p_);
    logger_.info("Velmora {} ready \u2014 lexicon {} entries, compute {}", rawValue(variant_),
                 entries, platform::ml::computeUnitsName(computeUnits_));
}

int VelmoraManager::pauseSamples(std::string_view chunk) {
    const std::string trimmed = synthesis_text::trimmedBlanks(chunk);
    if (trimmed.empty())
        return 1920;
    switch (trimmed.back()) {
        case '?':
            return 6720;
        case '!':
            return 5760;
        case '.':
            return 5280;
        case ';':
            return 3840;
        case ':':
            return 3120;
        case ',':
            return 2160;
        default:
            return 1920;
    }
}

Result<std::vector<float>> VelmoraManager::synthesize(std::string_view text, std::uint64_t seed) {
    std::lock_guard executor(executor_);
    if (!phonemizer_)
        return fail(velmoraNotInitialized());
    auto phonemes = phonemizer_->phonemize(text);
    if (!phonemes)
        return fail(VelmoraError::phonemizationFailed(phonemes.error().message).toError());
    return synthesizeLocked(*phonemes, seed);
}

Result<std::vector<float>> VelmoraManager::synthesizeIPA(std::string_view ipa, std::uint64_t seed) {
    std::lock_guard executor(executor_);
    return synthesizeLocked(ipa, seed);
}

Result<std::vector<float>> VelmoraManager::synthesizeLocked(std::string_view ipa,
                                                            std::uint64_t seed) {
    if (!synthesizer_)
        return fail(velmoraNotInitialized());
    const std::vector<std::string> chunks =
        chunkTextForSynthesis(ipa, VelmoraConstants::maxChunkCharacters);
    if (chunks.empty()) {
        return fail(
            VelmoraError::inputProcessingFailed("no speakable phonemes in input").toError());
    }
    std::vector<float> output;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const std::vector<std::int32_t> tokens =
            velmoraIntersperseBlank(velmoraTokenIds(chunks[i]));
        if (tokens.size() < 2)
            continue;
        if (i > 0)
            output.insert(output.end(), static_cast<std::size_t>(pauseSamples(chunks[i - 1])),
                          0.0f);
        // Unsigned addition wraps, so the last seed is followed by 0.
        auto samples = synthesizer_->synthesize(tokens, seed + i, noiseScale_, speed_);
        if (!samples)
            return fail(samples.error());
        output.insert(output.end(), samples->begin(), samples->end());
    }
    if (output.empty())
        return fail(VelmoraError::inputProcessingFailed("synthesis produced no audio").toError());
    return output;
}

void VelmoraManager::cleanup() {
    std::lock_guard executor(executor_);
    if (store_)
        store_->unload();
    store_.reset();
    synthesizer_.reset();
    phonemizer_.reset();
}

}  // namespace korvane::speech
