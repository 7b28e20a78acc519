#include "speech/ml/ml_model_configuration_utils.h"

#include "speech/models/models_directory.h"

namespace korvane::speech::MLModelConfigurationUtils {

platform::ml::ModelConfiguration defaultConfiguration(platform::ml::ComputeUnits computeUnits) {
    platform::ml::ModelConfiguration configuration;
    configuration.allowLowPrecisionAccumulationOnGPU = true;
    configuration.computeUnits = computeUnits;
    return configuration;
}

std::filesystem::path defaultModelsDirectory(const std::filesystem::path& applicationSupport,
                                             std::optional<Repo> repo) {
    return speech::defaultModelsDirectory(applicationSupport, repo);
}

void prediction(const platform::ml::Model& model,
                std::shared_ptr<const platform::ml::FeatureProvider> input,
                platform::ml::PredictionOptions options, Executor& worker, Executor& replyTo,
                platform::ml::Model::PredictionCallback callback) {
    model.predictAsync(std::move(input), std::move(options), worker, replyTo, std::move(callback));
}

}  // namespace korvane::speech::MLModelConfigurationUtils
