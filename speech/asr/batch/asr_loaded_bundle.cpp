#include "speech/asr/batch/asr_loaded_bundle.h"

#include <limits>
#include <string>
#include <unordered_map>

#include "speech/asr/asr_constants.h"

namespace korvane::speech {
namespace {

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

}  // namespace

std::shared_ptr<const AsrLoadedBundle> AsrLoadedBundle::empty() {
    auto bundle = std::make_shared<AsrLoadedBundle>();
    bundle->vocabulary = std::make_shared<const TokenVocabulary>();
    bundle->punctuationTokenIds = {ASRConstants::defaultPunctuationTokenIds.begin(),
                                   ASRConstants::defaultPunctuationTokenIds.end()};
    return bundle;
}

std::shared_ptr<const AsrLoadedBundle> AsrLoadedBundle::fromModels(const AsrModels& models) {
    auto bundle = std::make_shared<AsrLoadedBundle>();
    bundle->models = models;
    bundle->preprocessor = models.preprocessor;
    bundle->encoder = models.usesSplitFrontend() ? models.encoder : nullptr;
    bundle->decoder = models.decoder;
    bundle->joint = models.joint;
    bundle->vocabulary = std::make_shared<const TokenVocabulary>(models.vocabulary);
    bundle->punctuationTokenIds = punctuationIdsOf(models.vocabulary);
    return bundle;
}

std::shared_ptr<const AsrLoadedBundle> AsrLoadedBundle::released() const {
    auto bundle = std::make_shared<AsrLoadedBundle>();
    bundle->vocabulary = vocabulary;
    bundle->punctuationTokenIds = punctuationTokenIds;
    return bundle;
}

bool AsrLoadedBundle::isAvailable() const {
    if (!decoder || !joint)
        return false;
    if (models && models->usesSplitFrontend())
        return preprocessor && encoder;
    return preprocessor != nullptr;
}

}  // namespace korvane::speech
