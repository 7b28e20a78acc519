#include "speech/asr/streaming/encoder_cache_manager.h"

namespace korvane::speech::EncoderCacheManager {

namespace ml = platform::ml;

Result<std::shared_ptr<ml::MultiArray>> zeroArray(const std::vector<std::int64_t>& shape,
                                                  ml::MultiArrayDataType dataType) {
    return ml::MultiArray::create(shape, dataType, std::nullopt, ml::InitialContents::Zeroed);
}

Result<CacheState> initialCacheState(const std::vector<std::int64_t>& channelShape,
                                     const std::vector<std::int64_t>& timeShape,
                                     const std::vector<std::int64_t>& lengthShape) {
    auto channel = zeroArray(channelShape, ml::MultiArrayDataType::Float32);
    if (!channel)
        return fail(channel.error());
    auto time = zeroArray(timeShape, ml::MultiArrayDataType::Float32);
    if (!time)
        return fail(time.error());
    auto length = zeroArray(lengthShape, ml::MultiArrayDataType::Int32);
    if (!length)
        return fail(length.error());
    return CacheState{std::move(*channel), std::move(*time), std::move(*length)};
}

CacheState readCacheOutputs(const ml::FeatureProvider& outputs, std::string_view channelName,
                            std::string_view timeName, std::string_view lengthName) {
    const auto arrayNamed = [&](std::string_view name) -> std::shared_ptr<ml::MultiArray> {
        const auto value = outputs.featureValue(name);
        return value ? value->multiArrayValue() : nullptr;
    };
    return CacheState{arrayNamed(channelName), arrayNamed(timeName), arrayNamed(lengthName)};
}

}  // namespace korvane::speech::EncoderCacheManager
