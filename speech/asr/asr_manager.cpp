// The batch recogniser's lifecycle: creation with its background pool prewarm, taking over a model
// bundle, release, availability, the per-version traits the chunker reads, and token-id-to-text.

#include "speech/asr/asr_manager.h"

#include <limits>
#include <unordered_map>

#include "core/serial_queue.h"
#include "speech/asr/asr_constants.h"
#include "speech/asr/asr_error.h"

namespace korvane::speech {
namespace {

using platform::ml::MultiArrayDataType;

// Ids of the vocabulary's sentence-ending pieces.
std::set<std::int64_t> punctuationIdsOf(const TokenVocabulary& vocabulary) {
    std::unordered_map<int, std::string> narrowed;
    for (const auto& [id, piece] : vocabulary) {
        if (id >= std::numeric_limits<int>::min() && id <= std::numeric_limits<int>::max())
            narrowed.emplace(static_cast<int>(id), piece);
    }
    const std::set<int> ids = ASRConstants::strippedPieces(narrowed);
    return {ids.begin(), ids.end()};
}

std::set<std::int64_t> defaultPunctuationTokenIds() {
    return {ASRConstants::defaultPunctuationTokenIds.begin(),
            ASRConstants::defaultPunctuationTokenIds.end()};
}

}  // namespace

AsrManager::AsrManager(ASRConfig config, std::optional<AsrModels> models,
                       AsrManagerEnvironment environment)
    : config_(std::move(config)),
      audioConverter_(AudioFormat::floatMono(16000.0)),
      environment_(std::move(environment)) {
    auto initial = std::make_shared<Loaded>();
    initial->vocabulary = std::make_shared<const TokenVocabulary>();
    initial->punctuationTokenIds = defaultPunctuationTokenIds();
    loaded_ = std::move(initial);
    if (models)
        takeOver(*models);

    // Fill the pool with the arrays a window decode borrows (the 15 s window, its length and a
    // two-layer recurrent state), so the first transcription does not allocate them; the caller
    // does not wait for it.
    MLArrayCache* cache = &arrayCache();
    background().post([cache] {
        cache->prewarm({{1, 240000}}, MultiArrayDataType::Float32);
        cache->prewarm({{1}}, MultiArrayDataType::Int32);
        cache->prewarm({{2, 1, 640}}, MultiArrayDataType::Float32);
    });
    background().post([emitter = progressEmitter_] { (void)emitter->makeStream(); });
}

AsrManager::~AsrManager() = default;

MLArrayCache& AsrManager::arrayCache() const {
    return environment_.arrayCache ? *environment_.arrayCache : MLArrayCache::shared();
}

Executor& AsrManager::background() const {
    if (environment_.background)
        return *environment_.background;
    // One queue for every recogniser's housekeeping, kept for the life of the process.
    static SerialQueue* const queue = new SerialQueue("com.korvane.speech.asr.background");
    return *queue;
}

const Clock& AsrManager::clock() const {
    return environment_.clock ? *environment_.clock : systemClock();
}

std::shared_ptr<const AsrManager::Loaded> AsrManager::snapshot() const {
    std::lock_guard lock(mutex_);
    return loaded_;
}

void AsrManager::takeOver(const AsrModels& models) {
    auto loaded = std::make_shared<Loaded>();
    loaded->models = models;
    loaded->preprocessor = models.preprocessor;
    loaded->encoder = models.usesSplitFrontend() ? models.encoder : nullptr;
    loaded->decoder = models.decoder;
    loaded->joint = models.joint;
    loaded->vocabulary = std::make_shared<const TokenVocabulary>(models.vocabulary);
    loaded->punctuationTokenIds = punctuationIdsOf(models.vocabulary);
    std::lock_guard lock(mutex_);
    loaded_ = std::move(loaded);
}

void AsrManager::loadModels(const AsrModels& models) {
    logger_.info("Loading AsrManager with provided models");
    takeOver(models);
    logger_.info("AsrManager loaded successfully with provided models");
}

void AsrManager::cleanup() {
    {
        std::lock_guard lock(mutex_);
        auto released = std::make_shared<Loaded>();
        released->vocabulary = loaded_->vocabulary;
        released->punctuationTokenIds = loaded_->punctuationTokenIds;
        loaded_ = std::move(released);
    }
    outputBackings_.clear();
    workingArrays_.clear();
    background().post([cache = &arrayCache()] { cache->clear(); });
    logger_.info("AsrManager resources cleaned up");
}

void AsrManager::resetState() {
    background().post([cache = &arrayCache()] { cache->clear(); });
}

bool AsrManager::isAvailable(const Loaded& loaded) {
    if (!loaded.decoder || !loaded.joint)
        return false;
    if (loaded.models && loaded.models->usesSplitFrontend())
        return loaded.preprocessor && loaded.encoder;
    return loaded.preprocessor != nullptr;
}

bool AsrManager::isAvailable() const {
    return isAvailable(*snapshot());
}

std::optional<AsrModelVersion> AsrManager::modelVersion() const {
    const auto loaded = snapshot();
    if (!loaded->models)
        return std::nullopt;
    return loaded->models->version;
}

std::optional<AsrModels> AsrManager::asrModels() const {
    return snapshot()->models;
}

std::set<std::int64_t> AsrManager::punctuationTokenIds() const {
    return snapshot()->punctuationTokenIds;
}

std::shared_ptr<FractionStream> AsrManager::progress() {
    return progressEmitter_->makeStream();
}

int AsrManager::decoderLayerCount() const {
    const auto version = modelVersion();
    return version ? decoderLayers(*version) : 2;
}

bool AsrManager::usesMelChunkContext() const {
    if (config_.melChunkContextOverride())
        return *config_.melChunkContextOverride();
    const auto version = modelVersion();
    return !(version && isV3Family(*version));
}

ChunkModelTraits AsrManager::modelTraits() const {
    const auto version = modelVersion();
    if (!version)
        return {};
    return {true, isV3Family(*version), isV3Family(*version) || *version == AsrModelVersion::tdtJa};
}

const TokenVocabulary& AsrManager::vocabulary() const {
    return *snapshot()->vocabulary;
}

std::unique_ptr<ChunkRecognizer> AsrManager::makeWorker() const {
    auto models = asrModels();
    if (!models)
        return nullptr;
    return std::make_unique<AsrManager>(config_, std::move(models), environment_);
}

std::string AsrManager::replacingWordBoundaries(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        if (text.starts_with(ASRConstants::wordBoundary)) {
            out.push_back(' ');
            text.remove_prefix(ASRConstants::wordBoundary.size());
        } else {
            out.push_back(text.front());
            text.remove_prefix(1);
        }
    }
    return out;
}

std::string AsrManager::tokensToText(const std::vector<std::int64_t>& tokenIds) const {
    if (tokenIds.empty())
        return {};
    const auto loaded = snapshot();
    // One buffer: the pieces joined, each word-start marker replaced by a space in place (the
    // text only shrinks), then trimmed.
    std::size_t size = 0;
    for (const std::int64_t id : tokenIds) {
        const auto found = loaded->vocabulary->find(id);
        if (found != loaded->vocabulary->end())
            size += found->second.size();
    }
    std::string text;
    text.reserve(size);
    for (const std::int64_t id : tokenIds) {
        const auto found = loaded->vocabulary->find(id);
        if (found != loaded->vocabulary->end())
            text += found->second;
    }
    const std::string_view marker = ASRConstants::wordBoundary;
    std::size_t out = 0;
    for (std::size_t in = 0; in < text.size();) {
        if (std::string_view(text).substr(in).starts_with(marker)) {
            text[out++] = ' ';
            in += marker.size();
        } else {
            text[out++] = text[in++];
        }
    }
    text.resize(out);
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    text.resize(last + 1);
    text.erase(0, first);
    return text;
}

}  // namespace korvane::speech
