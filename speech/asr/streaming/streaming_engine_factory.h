#pragma once

// The streaming engine factory: the one place that knows which engine serves which variant. Each
// call makes a new engine that has not loaded its models yet (the caller calls loadModels()
// next): the end-of-utterance engine with a 1,280 ms end debounce, the English Nemotron engine,
// the Unified streaming engine of the variant's geometry or the Unified offline engine, the
// Unified ones with the int8 encoder.

#include <memory>
#include <optional>

#include "platform/ml/model_configuration.h"
#include "speech/asr/streaming/streaming_asr_manager.h"
#include "speech/asr/streaming/streaming_engine_environment.h"
#include "speech/asr/streaming/streaming_model_variant.h"

namespace korvane::speech {

// No configuration: a default model configuration.
std::unique_ptr<StreamingAsrManager> createStreamingManager(
    StreamingModelVariant variant,
    std::optional<platform::ml::ModelConfiguration> configuration = std::nullopt,
    StreamingEngineEnvironment environment = {});

}  // namespace korvane::speech
