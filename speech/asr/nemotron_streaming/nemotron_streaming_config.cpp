#include "speech/asr/nemotron_streaming/nemotron_streaming_config.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/streaming/metadata_fields.h"

namespace korvane::speech {

namespace {

constexpr std::size_t kEnglishMetadataSizeLimit = 16 * 1024 * 1024;
// No single array of the engine may hold more elements than this (4 GiB of Float32).
constexpr std::int64_t kEnglishMaxArrayElements = std::int64_t{1} << 30;

bool englishShapeUsable(const std::vector<std::int64_t>& shape) {
    if (shape.empty())
        return false;
    std::int64_t count = 1;
    for (const std::int64_t dimension : shape) {
        if (dimension < 1 || dimension > kEnglishMaxArrayElements / count)
            return false;
        count *= dimension;
    }
    return true;
}

}  // namespace

Result<NemotronStreamingConfig> NemotronStreamingConfig::fromMetadata(
    const std::filesystem::path& metadataURL) {
    auto text = readFile(metadataURL, kEnglishMetadataSizeLimit);
    if (!text)
        return fail(text.error());
    auto parsed = parseJson(*text);
    if (!parsed)
        return fail(parsed.error());
    const nlohmann::json& root = *parsed;
    if (!root.is_object())
        return fail(ASRError::processingFailed("Invalid metadata.json format").toError());
    using MetadataFields::integer;
    NemotronStreamingConfig config;
    config.sampleRate = integer(root, "sample_rate").value_or(16000);
    config.melFeatures = integer(root, "mel_features").value_or(128);
    config.chunkMelFrames = integer(root, "chunk_mel_frames").value_or(112);
    config.chunkMs = integer(root, "chunk_ms").value_or(1120);
    config.preEncodeCache = integer(root, "pre_encode_cache").value_or(9);
    config.totalMelFrames = integer(root, "total_mel_frames").value_or(121);
    config.vocabSize = integer(root, "vocab_size").value_or(1024);
    config.blankIdx = integer(root, "blank_idx").value_or(1024);
    config.encoderDim = integer(root, "encoder_dim").value_or(1024);
    config.decoderHidden = integer(root, "decoder_hidden").value_or(640);
    config.decoderLayers = integer(root, "decoder_layers").value_or(2);
    config.cacheChannelShape = MetadataFields::integers(root, "cache_channel_shape")
                                   .value_or(std::vector<std::int64_t>{1, 24, 70, 1024});
    config.cacheTimeShape = MetadataFields::integers(root, "cache_time_shape")
                                .value_or(std::vector<std::int64_t>{1, 24, 1024, 8});
    return config;
}

Result<void> NemotronStreamingConfig::checkUsable() const {
    const auto unusable = [](const std::string& what) {
        return fail(ASRError::processingFailed("Invalid metadata.json: " + what).toError());
    };
    if (blankIdx < 0 || blankIdx > std::numeric_limits<std::int32_t>::max())
        return unusable(fmt::format("blank_idx {} is not a token id", blankIdx));
    struct Size {
        const char* name;
        std::int64_t value;
    };
    for (const Size& size :
         {Size{"mel_features", melFeatures}, Size{"chunk_mel_frames", chunkMelFrames},
          Size{"total_mel_frames", totalMelFrames}, Size{"decoder_hidden", decoderHidden},
          Size{"decoder_layers", decoderLayers}}) {
        if (size.value < 1 || size.value > kEnglishMaxArrayElements / 160)
            return unusable(fmt::format("{} {} is out of range", size.name, size.value));
    }
    if (preEncodeCache < 0 || preEncodeCache >= totalMelFrames) {
        return unusable(fmt::format("pre_encode_cache {} does not fit {} mel frames",
                                    preEncodeCache, totalMelFrames));
    }
    if (!englishShapeUsable({1, melFeatures, totalMelFrames}) ||
        !englishShapeUsable({decoderLayers, 1, decoderHidden}))
        return unusable("the mel input or the recurrent state is too large");
    if (!englishShapeUsable(cacheChannelShape))
        return unusable("cache_channel_shape has no usable size");
    if (!englishShapeUsable(cacheTimeShape))
        return unusable("cache_time_shape has no usable size");
    return {};
}

}  // namespace korvane::speech
