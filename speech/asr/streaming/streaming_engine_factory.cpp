#include "speech/asr/streaming/streaming_engine_factory.h"

#include "speech/asr/eou/streaming_eou_asr_manager.h"
#include "speech/asr/nemotron_streaming/streaming_nemotron_asr_manager.h"
#include "speech/asr/unified/streaming_unified_asr_manager.h"
#include "speech/asr/unified/unified_asr_manager.h"

namespace korvane::speech {

namespace {

constexpr std::int64_t kFactoryEouDebounceMs = 1280;

}  // namespace

std::unique_ptr<StreamingAsrManager> createStreamingManager(
    StreamingModelVariant variant, std::optional<platform::ml::ModelConfiguration> configuration,
    StreamingEngineEnvironment environment) {
    const platform::ml::ModelConfiguration chosen =
        configuration.value_or(platform::ml::ModelConfiguration{});
    if (const auto chunk = eouChunkSize(variant)) {
        return std::make_unique<StreamingEouAsrManager>(chosen, *chunk, kFactoryEouDebounceMs,
                                                        false, std::move(environment));
    }
    if (const auto chunk = nemotronChunkSize(variant))
        return std::make_unique<StreamingNemotronAsrManager>(chosen, *chunk,
                                                             std::move(environment));
    if (const auto unified = unifiedConfig(variant)) {
        return std::make_unique<StreamingUnifiedAsrManager>(*unified, UnifiedEncoderPrecision::int8,
                                                            chosen, std::move(environment));
    }
    return std::make_unique<UnifiedAsrManager>(UnifiedConfig::parakeet(13, 13),
                                               UnifiedEncoderPrecision::int8, chosen,
                                               std::move(environment));
}

}  // namespace korvane::speech
