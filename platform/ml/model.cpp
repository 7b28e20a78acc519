#include "platform/ml/model.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "core/logger.h"
#include "platform/ml/compiled_model_folder.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model_error.h"

namespace korvane::platform::ml {

namespace {

const Logger& modelLogger() {
    static const Logger instance("com.korvane.platform", "MLModel");
    return instance;
}

std::mutex& runtimeMutex() {
    static std::mutex mutex;
    return mutex;
}

ModelBackendFactory& installedFactory() {
    static ModelBackendFactory factory;
    return factory;
}

Unexpected<Error> predictionFailed(std::string message) {
    return fail(modelError(ModelErrorKind::predictionFailed, std::move(message)));
}

// Copies `source` into `backing` element by element (a block move when both are dense).
void copyInto(const MultiArray& source, MultiArray& backing) {
    if (source.isDense() && backing.isDense()) {
        std::memcpy(backing.data(), source.data(),
                    static_cast<std::size_t>(source.count()) * source.elementSize());
        return;
    }
    for (std::int64_t i = 0; i < source.count(); ++i) {
        const auto from = source.offsetOfLinear(i);
        const auto to = backing.offsetOfLinear(i);
        if (from && to)
            backing.setValueAtOffset(*to, source.valueAtOffset(*from));
    }
}

}  // namespace

void setModelBackendFactory(ModelBackendFactory factory) {
    std::lock_guard lock(runtimeMutex());
    installedFactory() = std::move(factory);
}

ModelBackendFactory modelBackendFactory() {
    std::lock_guard lock(runtimeMutex());
    return installedFactory();
}

Error noModelRuntimeError(const std::filesystem::path& folder) {
    return modelError(ModelErrorKind::runtimeUnavailable,
                      fmt::format("The model at {} cannot run: no model runtime is available in "
                                  "this build.",
                                  folder.string()));
}

Model::Model(std::filesystem::path folder, ModelConfiguration configuration,
             ModelDescription description, std::shared_ptr<ModelBackend> backend)
    : folder_(std::move(folder)),
      configuration_(std::move(configuration)),
      description_(std::move(description)),
      backend_(std::move(backend)) {}

Result<std::shared_ptr<Model>> Model::load(const std::filesystem::path& folder,
                                           const ModelConfiguration& configuration) {
    auto opened = CompiledModelFolder::open(folder);
    if (!opened) {
        modelLogger().error("Cannot load the model at {}: {}", privateValue(folder.string()),
                            opened.error().message);
        return fail(opened.error());
    }
    const auto factory = modelBackendFactory();
    if (!factory)
        return fail(noModelRuntimeError(folder));
    auto made = factory(*opened, configuration);
    if (!made)
        return fail(made.error());
    std::shared_ptr<ModelBackend> backend = std::move(*made);
    // The program's own signature is authoritative; the folder adds its user metadata.
    ModelDescription description = backend->description();
    for (const auto& [key, value] : opened->description.userMetadata)
        description.userMetadata.emplace(key, value);
    modelLogger().info("Loaded model {} (compute units {} requested; running on the CPU)",
                       folder.filename().string(), computeUnitsName(configuration.computeUnits));
    return std::make_shared<Model>(folder, configuration, std::move(description),
                                   std::move(backend));
}

Model::PredictionResult Model::prediction(const FeatureProvider& input,
                                          const PredictionOptions& options) const {
    return run(input, nullptr, options);
}

Model::PredictionResult Model::prediction(const FeatureProvider& input, ModelState& state,
                                          const PredictionOptions& options) const {
    return run(input, &state, options);
}

Result<void> Model::predictInto(const FeatureProvider& input,
                                const PredictionOptions& options) const {
    return runInto(input, nullptr, options);
}

Result<void> Model::predictInto(const FeatureProvider& input, ModelState& state,
                                const PredictionOptions& options) const {
    return runInto(input, &state, options);
}

Result<std::shared_ptr<FeatureProvider>> Model::execute(const FeatureProvider& input,
                                                        ModelState* state,
                                                        const PredictionOptions& options) const {
    auto valid = validateInput(description_, input);
    if (!valid)
        return fail(valid.error());
    if (!description_.states.empty()) {
        // A stateful program reads its buffers; without the right state it would read nothing.
        const bool fits = state && state->withBuffers([&](const ModelState::Buffers& buffers) {
            for (const FeatureDescription& declared : description_.states) {
                const auto found = buffers.find(declared.name);
                if (found == buffers.end() || found->second->shape() != declared.shape)
                    return false;
            }
            return true;
        });
        if (!fits) {
            return fail(modelError(ModelErrorKind::invalidInput,
                                   "The model keeps state: pass a state made by its makeState()."));
        }
    }
    for (const auto& [name, backing] : options.outputBackings) {
        if (!description_.output(name) || !backing) {
            return fail(modelError(ModelErrorKind::invalidInput,
                                   fmt::format("The output backing \"{}\" names no output of the "
                                               "model.",
                                               name)));
        }
    }
    return backend_->predictInto(input, state, options);
}

Result<void> Model::runInto(const FeatureProvider& input, ModelState* state,
                            const PredictionOptions& options) const {
    for (const FeatureDescription& output : description_.outputs) {
        if (options.outputBackings.find(output.name) == options.outputBackings.end()) {
            return fail(modelError(ModelErrorKind::invalidInput,
                                   fmt::format("The output \"{}\" has no backing to be written "
                                               "into.",
                                               output.name)));
        }
    }
    auto outputs = execute(input, state, options);
    if (!outputs)
        return fail(outputs.error());
    if (!*outputs)
        return {};
    for (const auto& [name, backing] : options.outputBackings) {
        const auto value = (*outputs)->featureValue(name);
        if (!value)
            return predictionFailed(fmt::format("The model gave no output \"{}\".", name));
        const auto& produced = value->multiArrayValue();
        if (!produced || produced->shape() != backing->shape() ||
            produced->dataType() != backing->dataType()) {
            return predictionFailed(
                fmt::format("The output backing \"{}\" does not match the "
                            "output's shape or element type.",
                            name));
        }
        if (produced != backing)
            copyInto(*produced, *backing);
    }
    return {};
}

Model::PredictionResult Model::run(const FeatureProvider& input, ModelState* state,
                                   const PredictionOptions& options) const {
    auto outputs = execute(input, state, options);
    if (!outputs)
        return fail(outputs.error());
    if (!*outputs) {
        // Every output sits in its backing: serve the backings.
        DictionaryFeatureProvider::Features features;
        for (const auto& [name, backing] : options.outputBackings)
            features.emplace(name, FeatureValue::fromMultiArray(backing));
        return std::shared_ptr<FeatureProvider>(
            std::make_shared<DictionaryFeatureProvider>(std::move(features)));
    }
    // Outputs that are complete and already sit in their backings are served as they are, so a
    // caller that reuses its backings gets a result without a second dictionary.
    const auto inBacking = [&](const std::string& name,
                               const std::shared_ptr<MultiArray>& backing) {
        const auto value = (*outputs)->featureValue(name);
        return value && value->multiArrayValue() == backing;
    };
    const bool complete = std::all_of(description_.outputs.begin(), description_.outputs.end(),
                                      [&](const FeatureDescription& output) {
                                          return (*outputs)->featureValue(output.name).has_value();
                                      });
    if (complete &&
        std::all_of(options.outputBackings.begin(), options.outputBackings.end(),
                    [&](const auto& entry) { return inBacking(entry.first, entry.second); })) {
        return std::move(*outputs);
    }
    DictionaryFeatureProvider::Features features;
    for (const std::string& name : (*outputs)->featureNames())
        features.emplace(name, *(*outputs)->featureValue(name));
    for (const FeatureDescription& output : description_.outputs) {
        if (features.find(output.name) == features.end())
            return predictionFailed(fmt::format("The model gave no output \"{}\".", output.name));
    }
    for (const auto& [name, backing] : options.outputBackings) {
        auto& value = features.find(name)->second;
        const auto& produced = value.multiArrayValue();
        if (!produced || produced->shape() != backing->shape() ||
            produced->dataType() != backing->dataType()) {
            return predictionFailed(
                fmt::format("The output backing \"{}\" does not match the "
                            "output's shape or element type.",
                            name));
        }
        if (produced != backing)
            copyInto(*produced, *backing);
        value = FeatureValue::fromMultiArray(backing);
    }
    return std::shared_ptr<FeatureProvider>(
        std::make_shared<DictionaryFeatureProvider>(std::move(features)));
}

void Model::predictAsync(std::shared_ptr<const FeatureProvider> input, PredictionOptions options,
                         Executor& worker, Executor& replyTo, PredictionCallback callback,
                         CancellationToken cancellation, std::shared_ptr<ModelState> state) const {
    worker.post([self = shared_from_this(), input = std::move(input), options = std::move(options),
                 &replyTo, callback = std::move(callback), cancellation = std::move(cancellation),
                 state = std::move(state)]() mutable {
        PredictionResult result =
            cancellation.cancelled()
                ? PredictionResult(
                      fail(modelError(ModelErrorKind::cancelled, "The prediction was canceled.")))
                : self->run(*input, state.get(), options);
        replyTo.post([callback = std::move(callback), result = std::move(result)]() mutable {
            callback(std::move(result));
        });
    });
}

Result<std::shared_ptr<ModelState>> Model::makeState() const {
    return ModelState::make(description_);
}

}  // namespace korvane::platform::ml
