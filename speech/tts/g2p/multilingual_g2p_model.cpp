#include "speech/tts/g2p/multilingual_g2p_model.h"

#include <fmt/core.h>
#include <unicode/uchar.h>

#include <limits>
#include <system_error>

#include "core/text/utf8_sequence.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/models/model_names_tts.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/g2p/g2p_logits.h"
#include "speech/tts/g2p/g2p_model.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

std::string_view multilingualErrorCode(MultilingualG2PError::Kind kind) {
    switch (kind) {
        case MultilingualG2PError::Kind::modelLoadFailed:
            return "multilingual-g2p.model-load-failed";
        case MultilingualG2PError::Kind::encoderPredictionFailed:
            return "multilingual-g2p.encoder-prediction-failed";
        case MultilingualG2PError::Kind::decoderPredictionFailed:
            return "multilingual-g2p.decoder-prediction-failed";
    }
    return "multilingual-g2p";
}

Error multilingualError(MultilingualG2PError::Kind kind, std::string detail = {}) {
    return MultilingualG2PError{kind, std::move(detail)}.toError();
}

Result<std::shared_ptr<ml::MultiArray>> multilingualRow(const std::vector<std::int32_t>& values) {
    auto array = ml::MultiArray::create({1, static_cast<std::int64_t>(values.size())},
                                        ml::MultiArrayDataType::Int32);
    if (!array)
        return array;
    std::copy(values.begin(), values.end(), (*array)->dataAs<std::int32_t>());
    return array;
}

bool isMultilingualBlank(char32_t scalar) {
    return scalar == U'\t' || u_charType(static_cast<UChar32>(scalar)) == U_SPACE_SEPARATOR;
}

}  // namespace

std::string MultilingualG2PError::description() const {
    switch (kind) {
        case Kind::modelLoadFailed:
            return "Failed to load multilingual G2P model: " + detail;
        case Kind::encoderPredictionFailed:
            return "Multilingual G2P encoder prediction failed.";
        case Kind::decoderPredictionFailed:
            return "Multilingual G2P decoder prediction failed.";
    }
    return detail;
}

Error MultilingualG2PError::toError() const {
    return Error{std::string(multilingualErrorCode(kind)), description()};
}

bool MultilingualG2PError::matches(const Error& error, Kind kind) {
    return error.code == multilingualErrorCode(kind);
}

MultilingualG2PModel::MultilingualG2PModel(Environment environment)
    : environment_(std::move(environment)) {}

MultilingualG2PModel::~MultilingualG2PModel() = default;

MultilingualG2PModel& MultilingualG2PModel::shared() {
    static MultilingualG2PModel* const instance = new MultilingualG2PModel();
    return *instance;
}

Result<void> MultilingualG2PModel::ensureLoaded() {
    std::lock_guard executor(executor_);
    return loadLocked();
}

Result<void> MultilingualG2PModel::loadLocked() {
    if (encoder_ && decoder_)
        return {};
    auto folder = G2PModel::assetFolder();
    if (!folder)
        return fail(folder.error());
    for (const std::string_view name :
         {ModelNames::MultilingualG2P::encoderFile, ModelNames::MultilingualG2P::decoderFile}) {
        std::error_code ignored;
        if (!fs::exists(*folder / name, ignored))
            return fail(multilingualError(
                MultilingualG2PError::Kind::modelLoadFailed,
                fmt::format("{} not found at {}", name, (*folder / name).string())));
    }
    ml::ModelConfiguration configuration;
    configuration.computeUnits = ml::ComputeUnits::cpuOnly;
    auto encoder =
        ml::Model::load(*folder / ModelNames::MultilingualG2P::encoderFile, configuration);
    if (!encoder)
        return fail(encoder.error());
    encoder_ = std::move(*encoder);
    auto decoder =
        ml::Model::load(*folder / ModelNames::MultilingualG2P::decoderFile, configuration);
    if (!decoder)
        return fail(decoder.error());
    decoder_ = std::move(*decoder);
    logger_.info("Loaded multilingual G2P models from {}", privateValue(folder->string()));
    return {};
}

Result<std::optional<std::vector<std::string>>> MultilingualG2PModel::phonemize(
    std::string_view word, MultilingualG2PLanguage language) {
    std::lock_guard executor(executor_);
    if (auto loaded = loadLocked(); !loaded) {
        if (environment_ && environment_("CI")) {
            logger_.warning("Multilingual G2P unavailable in CI, returning nil for word: {}",
                            privateValue(word));
            return std::optional<std::vector<std::string>>();
        }
        return fail(loaded.error());
    }
    return decode(word, language);
}

Result<std::optional<std::vector<std::string>>> MultilingualG2PModel::decode(
    std::string_view word, MultilingualG2PLanguage language) {
    using Phonemes = std::optional<std::vector<std::string>>;
    if (!encoder_ || !decoder_)
        return Phonemes();
    const std::string prompt = "<" + std::string(rawValue(language)) + ">: " + std::string(word);
    std::vector<std::int32_t> inputIds;
    inputIds.reserve(prompt.size());
    for (const char byte : prompt)
        inputIds.push_back(static_cast<unsigned char>(byte) + kByteOffset);
    auto ids = multilingualRow(inputIds);
    auto mask = multilingualRow(std::vector<std::int32_t>(inputIds.size(), 1));
    if (!ids || !mask)
        return fail(!ids ? ids.error() : mask.error());
    auto encoded = encoder_->prediction(ml::DictionaryFeatureProvider(
        {{"input_ids", ml::FeatureValue::fromMultiArray(*ids)},
         {"attention_mask", ml::FeatureValue::fromMultiArray(*mask)}}));
    if (!encoded)
        return fail(multilingualError(MultilingualG2PError::Kind::encoderPredictionFailed));
    const auto hidden = (*encoded)->featureValue("last_hidden_state");
    if (!hidden || !hidden->multiArrayValue())
        return fail(multilingualError(MultilingualG2PError::Kind::encoderPredictionFailed));

    std::vector<std::int32_t> decoded;
    while (static_cast<int>(decoded.size()) < kMaximumDecodeSteps) {
        std::vector<std::int32_t> prefix{kPadTokenId};
        prefix.insert(prefix.end(), decoded.begin(), decoded.end());
        const auto m = static_cast<std::int64_t>(prefix.size());
        auto decoderIds = multilingualRow(prefix);
        if (!decoderIds)
            return fail(decoderIds.error());
        auto step = decoder_->prediction(ml::DictionaryFeatureProvider(
            {{"decoder_input_ids", ml::FeatureValue::fromMultiArray(*decoderIds)},
             {"encoder_hidden_states", *hidden},
             {"encoder_attention_mask", ml::FeatureValue::fromMultiArray(*mask)}}));
        if (!step)
            return fail(multilingualError(MultilingualG2PError::Kind::decoderPredictionFailed));
        const auto best = g2pGreedyToken(**step, m);
        if (!best)
            return fail(multilingualError(MultilingualG2PError::Kind::decoderPredictionFailed));
        if (*best == kEosTokenId)
            break;
        decoded.push_back(static_cast<std::int32_t>(*best));
    }

    std::string bytes;
    for (const std::int32_t id : decoded) {
        const std::int32_t byte = id - kByteOffset;
        if (byte >= 0 && byte <= 255)
            bytes += static_cast<char>(byte);
    }
    for (std::size_t i = 0; i < bytes.size();) {
        const auto [length, valid] = utf8SequenceAt(bytes, i);
        if (!valid)
            return Phonemes();
        i += length;
    }
    if (bytes.empty())
        return Phonemes();
    std::vector<std::string> characters;
    for (const std::string_view character : synthesis_text::characters(bytes)) {
        bool blank = true;
        for (const char32_t scalar : synthesis_text::scalars(character))
            blank = blank && isMultilingualBlank(scalar);
        if (!blank)
            characters.emplace_back(character);
    }
    return Phonemes(std::move(characters));
}

}  // namespace korvane::speech
