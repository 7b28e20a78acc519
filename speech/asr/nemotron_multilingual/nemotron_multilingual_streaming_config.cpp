#include "speech/asr/nemotron_multilingual/nemotron_multilingual_streaming_config.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "core/text/unicode_text.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/streaming/metadata_fields.h"

namespace korvane::speech {

namespace {

// A metadata file is a few kilobytes; anything this large is not one.
constexpr std::size_t kMetadataSizeLimit = 16 * 1024 * 1024;
// No single array of the model may hold more elements than this (4 GiB of Float32).
constexpr std::int64_t kMaxArrayElements = std::int64_t{1} << 30;

bool configFitsInt32(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

Unexpected<Error> unusable(const std::string& what) {
    return fail(
        ASRError::processingFailed("Invalid multilingual metadata.json: " + what).toError());
}

// The element count of a shape, or none when a dimension is not positive or the count passes
// the array limit.
std::optional<std::int64_t> elementCount(const std::vector<std::int64_t>& shape) {
    if (shape.empty())
        return std::nullopt;
    std::int64_t count = 1;
    for (const std::int64_t dimension : shape) {
        if (dimension < 1 || dimension > kMaxArrayElements / count)
            return std::nullopt;
        count *= dimension;
    }
    return count;
}

}  // namespace

Result<NemotronMultilingualStreamingConfig> NemotronMultilingualStreamingConfig::fromMetadata(
    const std::filesystem::path& metadataURL) {
    auto text = readFile(metadataURL, kMetadataSizeLimit);
    if (!text)
        return fail(text.error());
    auto parsed = parseJson(*text);
    if (!parsed)
        return fail(parsed.error());
    const nlohmann::json& root = *parsed;
    if (!root.is_object()) {
        return fail(
            ASRError::processingFailed("Invalid multilingual metadata.json format").toError());
    }
    NemotronMultilingualStreamingConfig config;
    config.sampleRate = MetadataFields::integer(root, "sample_rate").value_or(16000);
    config.melFeatures = MetadataFields::integer(root, "mel_features").value_or(128);
    config.chunkMelFrames = MetadataFields::integer(root, "chunk_mel_frames").value_or(112);
    config.chunkMs = MetadataFields::integer(root, "chunk_ms").value_or(config.chunkMelFrames * 10);
    config.preEncodeCache = MetadataFields::integer(root, "pre_encode_cache").value_or(9);
    config.totalMelFrames = MetadataFields::integer(root, "total_mel_frames").value_or(config.chunkMelFrames + 9);
    const auto vocabSize = MetadataFields::integer(root, "vocab_size");
    config.vocabSize = vocabSize.value_or(13087);
    config.blankIdx = MetadataFields::integer(root, "blank_idx").value_or(vocabSize.value_or(13087));
    config.encoderDim = MetadataFields::integer(root, "encoder_dim").value_or(1024);
    config.decoderHidden = MetadataFields::integer(root, "decoder_hidden").value_or(640);
    config.decoderLayers = MetadataFields::integer(root, "decoder_layers").value_or(2);
    if (auto shape = MetadataFields::integers(root, "cache_channel_shape"))
        config.cacheChannelShape = std::move(*shape);
    if (auto shape = MetadataFields::integers(root, "cache_time_shape"))
        config.cacheTimeShape = std::move(*shape);
    config.numPrompts = MetadataFields::integer(root, "num_prompts").value_or(128);
    config.defaultPromptId = MetadataFields::integer(root, "default_prompt_id").value_or(101);
    if (auto dictionary = MetadataFields::integerMap(root, "prompt_dictionary"))
        config.promptDictionary = std::move(*dictionary);
    if (auto tags = MetadataFields::integers(root, "lang_tag_token_ids"))
        config.langTagTokenIds = std::set<std::int64_t>(tags->begin(), tags->end());
    return config;
}

std::int64_t NemotronMultilingualStreamingConfig::promptId(
    std::optional<std::string_view> languageCode) const {
    if (!languageCode || languageCode->empty() || promptDictionary.empty())
        return defaultPromptId;
    const std::string code(*languageCode);
    const auto lookup = [this](std::string_view key) -> std::optional<std::int64_t> {
        const auto found = promptDictionary.find(key);
        if (found == promptDictionary.end())
            return std::nullopt;
        return found->second;
    };
    if (auto id = lookup(code))
        return *id;
    std::string dashed = code;
    for (char& c : dashed) {
        if (c == '_')
            c = '-';
    }
    if (auto id = lookup(dashed))
        return *id;
    // Split at the first "-" only: "zh-hant-tw" is "zh" and "hant-tw".
    std::vector<std::string> parts;
    const std::size_t dash = dashed.find('-');
    const std::string head = dashed.substr(0, dash);
    const std::string tail = dash == std::string::npos ? std::string() : dashed.substr(dash + 1);
    for (const std::string& part : {head, tail}) {
        if (!part.empty())
            parts.push_back(part);
    }
    if (parts.size() == 2) {
        if (auto id = lookup(lowerCased(parts[0]) + "-" + upperCased(parts[1])))
            return *id;
    }
    if (!parts.empty()) {
        if (auto id = lookup(lowerCased(parts[0])))
            return *id;
    }
    return defaultPromptId;
}

Result<void> NemotronMultilingualStreamingConfig::checkUsable() const {
    if (!configFitsInt32(blankIdx) || blankIdx < 0)
        return unusable(fmt::format("blank_idx {} is not a token id", blankIdx));
    if (!configFitsInt32(defaultPromptId))
        return unusable(fmt::format("default_prompt_id {} does not fit 32 bits", defaultPromptId));
    for (const auto& [code, id] : promptDictionary) {
        if (!configFitsInt32(id))
            return unusable(fmt::format("the prompt id of \"{}\" does not fit 32 bits", code));
    }
    for (const std::int64_t id : langTagTokenIds) {
        if (!configFitsInt32(id) || id < 0)
            return unusable(fmt::format("language tag {} is not a token id", id));
    }
    if (vocabSize < 1 || !configFitsInt32(vocabSize))
        return unusable(fmt::format("vocab_size {} is out of range", vocabSize));
    struct Size {
        const char* name;
        std::int64_t value;
    };
    for (const Size& size :
         {Size{"mel_features", melFeatures}, Size{"chunk_mel_frames", chunkMelFrames},
          Size{"total_mel_frames", totalMelFrames}, Size{"encoder_dim", encoderDim},
          Size{"decoder_hidden", decoderHidden}, Size{"decoder_layers", decoderLayers}}) {
        if (size.value < 1 || size.value > kMaxArrayElements)
            return unusable(fmt::format("{} {} is out of range", size.name, size.value));
    }
    if (preEncodeCache < 0 || preEncodeCache >= totalMelFrames) {
        return unusable(fmt::format("pre_encode_cache {} does not fit {} mel frames",
                                    preEncodeCache, totalMelFrames));
    }
    if (!elementCount({1, melFeatures, totalMelFrames}) ||
        !elementCount({decoderLayers, 1, decoderHidden}) ||
        chunkMelFrames > kMaxArrayElements / 160) {
        return unusable("the mel input or the recurrent state is too large");
    }
    if (!elementCount(cacheChannelShape))
        return unusable("cache_channel_shape has no usable size");
    if (!elementCount(cacheTimeShape))
        return unusable("cache_time_shape has no usable size");
    return {};
}

}  // namespace korvane::speech
