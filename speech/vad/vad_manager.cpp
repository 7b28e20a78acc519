#include "speech/vad/vad_manager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/files/paths.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "speech/hub/download_config.h"
#include "speech/hub/hub_http.h"
#include "speech/models/model_loading.h"
#include "speech/models/model_names.h"
#include "speech/models/models_directory.h"
#include "speech/speech_environment.h"
#include "speech/vad/vad_error.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

constexpr std::size_t kChunk = static_cast<std::size_t>(kVadChunkSamples);
constexpr std::size_t kContext = static_cast<std::size_t>(kVadContextSamples);
constexpr std::size_t kStateSize = static_cast<std::size_t>(kVadStateSize);

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The first `size` values of an output, read through its strides whatever its element type;
// zeros past its end.
template <std::size_t N>
std::array<float, N> firstValues(const ml::MultiArray& array) {
    std::array<float, N> values{};
    const std::int64_t count = std::min<std::int64_t>(array.count(), static_cast<std::int64_t>(N));
    for (std::int64_t i = 0; i < count; ++i) {
        auto value = array.value(i);
        values[static_cast<std::size_t>(i)] = value ? static_cast<float>(*value) : 0.0f;
    }
    return values;
}

Error vadProcessingError(std::string message) {
    return VadError::modelProcessingFailed(std::move(message)).toError();
}

}  // namespace

std::shared_ptr<ml::MultiArray> firstVadMultiArray(const ml::FeatureProvider& outputs,
                                                   std::span<const std::string_view> candidates) {
    for (const std::string_view candidate : candidates) {
        const auto value = outputs.featureValue(candidate);
        if (value && value->multiArrayValue())
            return value->multiArrayValue();
    }
    const std::set<std::string> names = outputs.featureNames();
    for (const std::string_view candidate : candidates) {
        const std::string wanted = lowerAscii(candidate);
        const auto containing =
            std::find_if(names.begin(), names.end(), [&](const std::string& name) {
                return lowerAscii(name).find(wanted) != std::string::npos;
            });
        if (containing == names.end())
            continue;
        const auto value = outputs.featureValue(*containing);
        if (value && value->multiArrayValue())
            return value->multiArrayValue();
    }
    return nullptr;
}

VadManager::VadManager(VadConfig config) : config_(config) {}

VadManager::VadManager(VadConfig config, std::shared_ptr<ml::Model> model)
    : config_(config), vadModel_(std::move(model)) {
    logger_.info("VAD initialized with provided model");
}

VadManager::~VadManager() = default;

Result<std::unique_ptr<VadManager>> VadManager::make(VadConfig config,
                                                     const std::optional<fs::path>& baseFolder,
                                                     const DownloadProgressHandler& progressHandler,
                                                     const HubContext* hub) {
    std::unique_ptr<VadManager> manager(new VadManager(config));
    const auto started = std::chrono::steady_clock::now();
    if (auto loaded = manager->loadModel(baseFolder, progressHandler, hub); !loaded)
        return fail(loaded.error());
    manager->logger_.info("VAD system initialized in {:.2f}s", secondsSince(started));
    return manager;
}

Result<fs::path> VadManager::defaultBaseDirectory() {
    auto paths = speechPaths();
    if (!paths)
        return fail(paths.error());
    // The models root is <base>/Models; where the platform names no Application Support folder
    // it lies in the private temporary folder, and the base with it.
    const fs::path root = defaultModelsRootDirectory(**paths);
    if (root.empty())
        return fail(Error{"vad.no-base-folder", "No folder to keep the VAD model in"});
    return root.parent_path();
}

Result<void> VadManager::loadModel(const std::optional<fs::path>& baseFolder,
                                   const DownloadProgressHandler& progressHandler,
                                   const HubContext* hub) {
    fs::path base;
    if (baseFolder) {
        base = *baseFolder;
    } else {
        auto defaulted = defaultBaseDirectory();
        if (!defaulted)
            return fail(defaulted.error());
        base = *defaulted;
    }
    const ModelFileSet& required = ModelNames::VAD::requiredModels();
    const std::vector<std::string> names(required.begin(), required.end());
    auto loaded = ModelHub::loadModels(Repo::vad, names, base / "Models", config_.computeUnits,
                                       std::nullopt, DownloadConfig::defaults(), progressHandler,
                                       hub ? *hub : HubContext{});
    if (!loaded)
        return fail(loaded.error().toError());
    const auto model = loaded->find(ModelNames::VAD::modelFile);
    if (model == loaded->end() || !model->second) {
        logger_.error("Failed to load VAD model from downloaded models");
        return fail(VadError::modelLoadingFailed().toError());
    }
    vadModel_ = model->second;
    logger_.info("VAD model loaded successfully");
    return {};
}

bool VadManager::isAvailable() const {
    std::lock_guard lock(mutex_);
    return vadModel_ != nullptr;
}

Result<VadResult> VadManager::processChunk(std::span<const float> chunk,
                                           const std::optional<VadState>& inputState) {
    std::lock_guard lock(mutex_);
    return processChunkLocked(chunk, inputState.value_or(VadState::initial()));
}

Result<VadResult> VadManager::processChunkLocked(std::span<const float> chunk,
                                                 const VadState& state) {
    if (!vadModel_)
        return fail(VadError::notInitialized().toError());
    const auto started = std::chrono::steady_clock::now();
    // Exactly one chunk: cut, or extended with its last sample (zeros for none).
    std::vector<float> prepared(kChunk, chunk.empty() ? 0.0f : chunk.back());
    std::copy_n(chunk.begin(), std::min(chunk.size(), kChunk), prepared.begin());
    if (!std::all_of(prepared.begin(), prepared.end(), [](float v) { return std::isfinite(v); }))
        return fail(vadProcessingError("Audio holds a sample that is not a finite number"));
    auto ran = runModel(prepared, state);
    if (!ran) {
        logger_.error("Model processing failed: {}", ran.error().message);
        // The model's own missing-output errors are already the detector's.
        if (VadError::matches(ran.error(), VadError::Kind::modelProcessingFailed))
            return fail(ran.error());
        return fail(vadProcessingError(ran.error().message));
    }
    VadResult result;
    result.probability = ran->first;
    result.isVoiceActive = result.probability >= config_.defaultThreshold;
    result.outputState = ran->second;
    std::copy(prepared.end() - static_cast<std::ptrdiff_t>(kContext), prepared.end(),
              result.outputState.context.begin());
    result.processingTime = secondsSince(started);
    return result;
}

Result<std::pair<float, VadState>> VadManager::runModel(std::span<const float> chunk,
                                                        const VadState& state) {
    using T = ml::MultiArrayDataType;
    auto audio =
        memoryOptimizer_.getPooledBuffer("vad_audio_input", {1, kVadModelInputSamples}, T::Float32);
    if (!audio)
        return fail(audio.error());
    auto hidden =
        memoryOptimizer_.getPooledBuffer("vad_hidden_state", {1, kVadStateSize}, T::Float32);
    if (!hidden)
        return fail(hidden.error());
    auto cell = memoryOptimizer_.getPooledBuffer("vad_cell_state", {1, kVadStateSize}, T::Float32);
    if (!cell)
        return fail(cell.error());
    for (const auto& array : {*audio, *hidden, *cell}) {
        if (float* values = array->dataAs<float>())
            std::fill_n(values, array->storageElementCount(), 0.0f);
    }
    memoryOptimizer_.optimizedCopy(state.context, **audio, 0);
    memoryOptimizer_.optimizedCopy(chunk.first(std::min(chunk.size(), kChunk)), **audio,
                                   kVadContextSamples);
    memoryOptimizer_.optimizedCopy(state.hiddenState, **hidden, 0);
    memoryOptimizer_.optimizedCopy(state.cellState, **cell, 0);

    const ml::DictionaryFeatureProvider input({
        {"audio_input", ml::FeatureValue::fromMultiArray(*audio)},
        {"hidden_state", ml::FeatureValue::fromMultiArray(*hidden)},
        {"cell_state", ml::FeatureValue::fromMultiArray(*cell)},
    });
    auto outputs = vadModel_->prediction(input);
    if (!outputs)
        return fail(outputs.error());
    static constexpr std::string_view kProbability[] = {"vad_output"};
    static constexpr std::string_view kHidden[] = {"new_hidden_state"};
    static constexpr std::string_view kCell[] = {"new_cell_state"};
    const auto probability = firstVadMultiArray(**outputs, kProbability);
    if (!probability || probability->count() < 1) {
        logger_.error("No vad output found");
        return fail(vadProcessingError("No VAD output"));
    }
    const auto nextHidden = firstVadMultiArray(**outputs, kHidden);
    if (!nextHidden) {
        logger_.error("No new hidden state output found");
        return fail(vadProcessingError("No new hidden state output"));
    }
    const auto nextCell = firstVadMultiArray(**outputs, kCell);
    if (!nextCell) {
        logger_.error("No new cell state output found");
        return fail(vadProcessingError("No new cell state output"));
    }
    auto first = probability->value(0);
    if (!first)
        return fail(first.error());
    VadState next;
    next.hiddenState = firstValues<kStateSize>(*nextHidden);
    next.cellState = firstValues<kStateSize>(*nextCell);
    return std::pair<float, VadState>{static_cast<float>(*first), next};
}

Result<std::vector<VadResult>> VadManager::processSamples(std::span<const float> samples) {
    std::lock_guard lock(mutex_);
    return processSamplesLocked(samples);
}

Result<std::vector<VadResult>> VadManager::processSamplesLocked(std::span<const float> samples) {
    std::vector<VadResult> results;
    results.reserve((samples.size() + kChunk - 1) / kChunk);
    VadState state = VadState::initial();
    for (std::size_t start = 0; start < samples.size(); start += kChunk) {
        auto result = processChunkLocked(
            samples.subspan(start, std::min(kChunk, samples.size() - start)), state);
        if (!result)
            return fail(result.error());
        state = result->outputState;
        results.push_back(std::move(*result));
    }
    return results;
}

Result<std::vector<VadResult>> VadManager::processBuffer(const PcmBuffer& buffer) {
    std::vector<float> samples;
    if (audioConverter_.matchesTargetFormat(buffer.format())) {
        samples = AudioConverter::floatSamples(buffer);
    } else {
        auto converted = audioConverter_.convert(buffer, audioConverter_.targetFormat());
        if (!converted)
            return fail(converted.error().toError());
        samples = std::move(*converted);
    }
    return processSamples(samples);
}

Result<std::vector<VadResult>> VadManager::processFile(const fs::path& file) {
    auto samples = audioConverter_.resampleAudioFile(file);
    if (!samples)
        return fail(samples.error().toError());
    return processSamples(*samples);
}

}  // namespace korvane::speech
