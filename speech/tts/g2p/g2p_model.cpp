#include "speech/tts/g2p/g2p_model.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/files/atomic_file.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/models/model_names_tts.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/frontend/tts_cache_directory.h"
#include "speech/tts/g2p/g2p_logits.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

std::string_view g2pErrorCode(G2PModel::G2PModelError::Kind kind) {
    using Kind = G2PModel::G2PModelError::Kind;
    switch (kind) {
        case Kind::vocabLoadFailed:
            return "g2p.vocab-load-failed";
        case Kind::modelLoadFailed:
            return "g2p.model-load-failed";
        case Kind::encoderPredictionFailed:
            return "g2p.encoder-prediction-failed";
        case Kind::decoderPredictionFailed:
            return "g2p.decoder-prediction-failed";
    }
    return "g2p";
}

Error g2pError(G2PModel::G2PModelError::Kind kind, std::string detail = {}) {
    return G2PModel::G2PModelError{kind, std::move(detail)}.toError();
}

Result<std::shared_ptr<ml::MultiArray>> g2pInt32Row(const std::vector<std::int32_t>& values) {
    auto array = ml::MultiArray::create({1, static_cast<std::int64_t>(values.size())},
                                        ml::MultiArrayDataType::Int32);
    if (!array)
        return array;
    std::copy(values.begin(), values.end(), (*array)->dataAs<std::int32_t>());
    return array;
}

}  // namespace

std::string G2PModel::G2PModelError::description() const {
    switch (kind) {
        case Kind::vocabLoadFailed:
            return "Failed to load G2P g2p_vocab.json: " + detail;
        case Kind::modelLoadFailed:
            return "Failed to load G2P model: " + detail;
        case Kind::encoderPredictionFailed:
            return "G2P encoder prediction failed.";
        case Kind::decoderPredictionFailed:
            return "G2P decoder prediction failed.";
    }
    return detail;
}

Error G2PModel::G2PModelError::toError() const {
    return Error{std::string(g2pErrorCode(kind)), description()};
}

bool G2PModel::G2PModelError::matches(const Error& error, Kind kind) {
    return error.code == g2pErrorCode(kind);
}

G2PModel::G2PModel(Environment environment) : environment_(std::move(environment)) {}

G2PModel::~G2PModel() = default;

G2PModel& G2PModel::shared() {
    static G2PModel* const instance = new G2PModel();
    return *instance;
}

Result<fs::path> G2PModel::assetFolder() {
    auto base = TtsCacheDirectory::baseDirectory();
    if (!base)
        return base;
    return *base / "Models" / "kokoro";
}

bool G2PModel::isLoadedForTest() const {
    std::lock_guard executor(executor_);
    return graphemeToId_ && encoder_ && decoder_;
}

Result<void> G2PModel::ensureLoaded() {
    std::lock_guard executor(executor_);
    return ensureLoadedLocked();
}

Result<void> G2PModel::ensureLoadedLocked() {
    if (graphemeToId_ && encoder_ && decoder_)
        return {};
    auto folder = assetFolder();
    if (!folder)
        return fail(folder.error());
    const fs::path vocabularyPath = *folder / ModelNames::G2P::vocabulary;
    std::error_code ignored;
    if (!fs::exists(vocabularyPath, ignored)) {
        return fail(
            g2pError(G2PModelError::Kind::vocabLoadFailed,
                     fmt::format("g2p_vocab.json not found at {}", vocabularyPath.string())));
    }
    auto bytes = readFile(vocabularyPath, kMaximumVocabularyBytes);
    if (!bytes)
        return fail(bytes.error());
    nlohmann::json vocabulary = nlohmann::json::parse(*bytes, nullptr, false);
    if (vocabulary.is_discarded())
        return fail(Error{"json", "g2p_vocab.json is not valid JSON"});
    const auto invalid = [] {
        return fail(g2pError(G2PModelError::Kind::vocabLoadFailed, "invalid JSON structure"));
    };
    if (!vocabulary.is_object())
        return invalid();
    const auto graphemes = vocabulary.find("grapheme_to_id");
    const auto phonemes = vocabulary.find("id_to_phoneme");
    if (graphemes == vocabulary.end() || !graphemes->is_object() || phonemes == vocabulary.end() ||
        !phonemes->is_object())
        return invalid();
    std::unordered_map<std::string, std::int32_t> graphemeToId;
    for (const auto& [grapheme, id] : graphemes->items()) {
        if (!id.is_number_integer())
            return invalid();
        // Only one-character keys can ever match a character of a word.
        if (synthesis_text::characters(grapheme).size() != 1)
            continue;
        const auto value = id.get<std::int64_t>();
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            continue;
        graphemeToId[grapheme] = static_cast<std::int32_t>(value);
    }
    std::unordered_map<std::int64_t, std::string> idToPhoneme;
    for (const auto& [key, phoneme] : phonemes->items()) {
        if (!phoneme.is_string())
            return invalid();
        if (const auto id = synthesis_text::parseInt64(key))
            idToPhoneme[*id] = phoneme.get<std::string>();
    }
    const auto readId = [&vocabulary](const char* name, std::int64_t& into) {
        const auto found = vocabulary.find(name);
        if (found != vocabulary.end() && found->is_number_integer())
            into = found->get<std::int64_t>();
    };
    readId("bos_token_id", bosTokenId_);
    readId("eos_token_id", eosTokenId_);
    readId("unk_token_id", unkTokenId_);
    logger_.info("Loaded G2P vocab ({} graphemes, {} phonemes)", graphemeToId.size(),
                 idToPhoneme.size());
    graphemeToId_ = std::move(graphemeToId);
    idToPhoneme_ = std::move(idToPhoneme);

    for (const std::string_view name :
         {ModelNames::G2P::encoderFile, ModelNames::G2P::decoderFile}) {
        if (!fs::exists(*folder / name, ignored)) {
            return fail(
                g2pError(G2PModelError::Kind::modelLoadFailed,
                         fmt::format("{} not found at {}", name, (*folder / name).string())));
        }
    }
    ml::ModelConfiguration configuration;
    configuration.computeUnits = ml::ComputeUnits::cpuOnly;
    auto encoder = ml::Model::load(*folder / ModelNames::G2P::encoderFile, configuration);
    if (!encoder)
        return fail(encoder.error());
    encoder_ = std::move(*encoder);
    auto decoder = ml::Model::load(*folder / ModelNames::G2P::decoderFile, configuration);
    if (!decoder)
        return fail(decoder.error());
    decoder_ = std::move(*decoder);
    logger_.info("Loaded G2P models");
    return {};
}

Result<std::optional<std::vector<std::string>>> G2PModel::phonemize(std::string_view word) {
    std::lock_guard executor(executor_);
    if (auto loaded = ensureLoadedLocked(); !loaded) {
        if (environment_ && environment_("CI")) {
            logger_.warning("G2P unavailable in CI, returning nil for word: {}",
                            privateValue(word));
            return std::optional<std::vector<std::string>>();
        }
        return fail(loaded.error());
    }
    return decode(word);
}

Result<std::optional<std::vector<std::string>>> G2PModel::decode(std::string_view word) {
    using Phonemes = std::optional<std::vector<std::string>>;
    if (!graphemeToId_ || !idToPhoneme_ || !encoder_ || !decoder_)
        return Phonemes();
    std::vector<std::int32_t> inputIds{static_cast<std::int32_t>(bosTokenId_)};
    std::string key;
    for (const std::string_view character : synthesis_text::characters(word)) {
        key.assign(character);
        const auto found = graphemeToId_->find(key);
        inputIds.push_back(found != graphemeToId_->end() ? found->second
                                                         : static_cast<std::int32_t>(unkTokenId_));
    }
    inputIds.push_back(static_cast<std::int32_t>(eosTokenId_));
    auto inputArray = g2pInt32Row(inputIds);
    if (!inputArray)
        return fail(inputArray.error());
    auto encoded = encoder_->prediction(ml::DictionaryFeatureProvider(
        {{"input_ids", ml::FeatureValue::fromMultiArray(*inputArray)}}));
    if (!encoded)
        return fail(g2pError(G2PModelError::Kind::encoderPredictionFailed));
    const auto hidden = (*encoded)->featureValue("encoder_hidden_states");
    if (!hidden || !hidden->multiArrayValue())
        return fail(g2pError(G2PModelError::Kind::encoderPredictionFailed));

    std::vector<std::int32_t> tokens{static_cast<std::int32_t>(bosTokenId_)};
    for (int step = 0; step < kMaximumSteps; ++step) {
        const auto n = static_cast<std::int64_t>(tokens.size());
        std::vector<std::int32_t> positions(tokens.size());
        for (std::size_t i = 0; i < positions.size(); ++i)
            positions[i] = static_cast<std::int32_t>(i + 2);
        auto ids = g2pInt32Row(tokens);
        auto positionIds = g2pInt32Row(positions);
        auto mask = ml::MultiArray::create({1, n, n}, ml::MultiArrayDataType::Float32);
        if (!ids || !positionIds || !mask)
            return fail(!ids ? ids.error() : !positionIds ? positionIds.error() : mask.error());
        float* maskValues = (*mask)->dataAs<float>();
        for (std::int64_t i = 0; i < n; ++i) {
            for (std::int64_t k = 0; k < n; ++k)
                maskValues[i * n + k] = k <= i ? 0.0f : -10000.0f;
        }
        auto decoded = decoder_->prediction(ml::DictionaryFeatureProvider(
            {{"decoder_input_ids", ml::FeatureValue::fromMultiArray(*ids)},
             {"encoder_hidden_states", *hidden},
             {"position_ids", ml::FeatureValue::fromMultiArray(*positionIds)},
             {"causal_mask", ml::FeatureValue::fromMultiArray(*mask)}}));
        if (!decoded)
            return fail(g2pError(G2PModelError::Kind::decoderPredictionFailed));
        const auto best = g2pGreedyToken(**decoded, n);
        if (!best)
            return fail(g2pError(G2PModelError::Kind::decoderPredictionFailed));
        if (*best == eosTokenId_)
            break;
        tokens.push_back(static_cast<std::int32_t>(*best));
    }

    std::vector<std::string> symbols;
    for (const std::int32_t id : tokens) {
        if (id == 0 || id == bosTokenId_ || id == eosTokenId_ || id == unkTokenId_)
            continue;
        if (const auto found = idToPhoneme_->find(id); found != idToPhoneme_->end())
            symbols.push_back(found->second);
    }
    if (symbols.empty())
        return Phonemes();
    return Phonemes(std::move(symbols));
}

}  // namespace korvane::speech
