#pragma once

// MLModelConfigurationUtils: the speech package's defaults for loading models: the configuration
// (requested compute units, low-precision GPU accumulation allowed), the folder downloaded models
// live in, and the asynchronous prediction the recognisers call. Pure functions, safe from any
// thread.

#include <filesystem>
#include <memory>
#include <optional>

#include "core/scheduling/executor.h"
#include "platform/ml/model.h"
#include "platform/ml/model_configuration.h"
#include "speech/models/repo.h"

namespace korvane::speech::MLModelConfigurationUtils {

// A new configuration with allowLowPrecisionAccumulationOnGPU on and the given compute units.
platform::ml::ModelConfiguration defaultConfiguration(platform::ml::ComputeUnits computeUnits);

// applicationSupport/Tamberlune/Models, then the repository's folder when one is given (see
// speech/models_directory.h). Creates nothing.
std::filesystem::path defaultModelsDirectory(const std::filesystem::path& applicationSupport,
                                             std::optional<Repo> repo = std::nullopt);

// Hands the input and options unchanged to the model's asynchronous prediction and reports its
// result unchanged.
void prediction(const platform::ml::Model& model,
                std::shared_ptr<const platform::ml::FeatureProvider> input,
                platform::ml::PredictionOptions options, Executor& worker, Executor& replyTo,
                platform::ml::Model::PredictionCallback callback);

}  // namespace korvane::speech::MLModelConfigurationUtils
