#include "speech/tts/luxtts/luxtts_model_store.h"

#include <system_error>

#include "core/time/clock.h"
#include "platform/ml/model.h"
#include "speech/models/model_names_tts.h"
#include "speech/tts/luxtts/luxtts_error.h"
#include "speech/tts/luxtts/luxtts_resource_downloader.h"

namespace korvane::speech {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;

LuxTtsModelStore::LuxTtsModelStore(std::optional<fs::path> directory, std::string variant,
                                   std::optional<ComputeUnits> computeUnitsOverride,
                                   HubContext context)
    : directory_(std::move(directory)),
      variant_(std::move(variant)),
      computeUnitsOverride_(computeUnitsOverride),
      context_(std::move(context)) {}

LuxTtsModelStore::~LuxTtsModelStore() = default;

ComputeUnits LuxTtsModelStore::modelUnits(std::string_view variant,
                                          std::optional<ComputeUnits> override) {
    if (override)
        return *override;
    return variant == ModelNames::LuxTts::aneVariant ? ComputeUnits::cpuAndNeuralEngine
                                                     : ComputeUnits::cpuAndGPU;
}

ComputeUnits LuxTtsModelStore::vocoderUnits(std::optional<ComputeUnits> override) {
    return override.value_or(ComputeUnits::cpuAndGPU);
}

Result<LuxTtsModelStore::ModelPointer> LuxTtsModelStore::loadModel(const fs::path& folder,
                                                                   const std::string& relativePath,
                                                                   ComputeUnits units) const {
    const fs::path path = folder / relativePath;
    std::error_code ignored;
    if (!fs::exists(path, ignored))
        return fail(LuxTtsError::modelFileNotFound(relativePath).toError());
    platform::ml::ModelConfiguration configuration;
    configuration.computeUnits = units;
    auto loaded = platform::ml::Model::load(path, configuration);
    if (!loaded)
        return fail(LuxTtsError::corruptedModel(relativePath, loaded.error().message).toError());
    logger_.info("Loaded {} ({})", relativePath, platform::ml::computeUnitsName(units));
    return std::move(*loaded);
}

Result<void> LuxTtsModelStore::loadIfNeeded(const DownloadProgressHandler& progressHandler) {
    std::lock_guard executor(executor_);
    if (textEncoder_)
        return {};
    // The variant names a folder of the repository: one plain name, never a path that leads
    // elsewhere ("", "..", "/models" or "a/../..").
    if (variant_.empty() || variant_ == "." || variant_ == ".." ||
        variant_.find('/') != std::string::npos || variant_.find('\0') != std::string::npos)
        return fail(LuxTtsError::modelFileNotFound(variant_ + "/TextEncoder.mlmodelc").toError());
    auto folder =
        LuxTtsResourceDownloader::ensureAssets(directory_, variant_, progressHandler, context_);
    if (!folder)
        return fail(folder.error());
    repoDirectory_ = *folder;
    logger_.info("Loading LuxTTS models ({}/) from {}\u2026", variant_,
                 privateValue(folder->string()));
    const MonotonicTime start = systemClock().monotonicNow();
    const ComputeUnits units = modelUnits(variant_, computeUnitsOverride_);
    auto encoder = loadModel(*folder, variant_ + "/TextEncoder.mlmodelc", units);
    if (!encoder)
        return fail(encoder.error());
    auto decoder = loadModel(*folder, variant_ + "/FmDecoder.mlmodelc", units);
    if (!decoder)
        return fail(decoder.error());
    auto tokenizer = LuxTtsTokenizer::load(*folder / ModelNames::LuxTts::tokens);
    if (!tokenizer)
        return fail(tokenizer.error());
    textEncoder_ = std::move(*encoder);
    fmDecoder_ = std::move(*decoder);
    tokenizer_ = std::move(*tokenizer);
    const double seconds =
        std::chrono::duration<double>(systemClock().monotonicNow() - start).count();
    logger_.info("LuxTTS models loaded in {:.2f}s", seconds);
    return {};
}

Result<LuxTtsModelStore::ModelPointer> LuxTtsModelStore::textEncoder() const {
    std::lock_guard executor(executor_);
    if (!textEncoder_)
        return fail(LuxTtsError::notInitialized().toError());
    return textEncoder_;
}

Result<LuxTtsModelStore::ModelPointer> LuxTtsModelStore::fmDecoder() const {
    std::lock_guard executor(executor_);
    if (!fmDecoder_)
        return fail(LuxTtsError::notInitialized().toError());
    return fmDecoder_;
}

Result<LuxTtsTokenizer> LuxTtsModelStore::tokenizer() const {
    std::lock_guard executor(executor_);
    if (!tokenizer_)
        return fail(LuxTtsError::notInitialized().toError());
    return *tokenizer_;
}

Result<LuxTtsModelStore::ModelPointer> LuxTtsModelStore::vocoder(int bucket) {
    std::lock_guard executor(executor_);
    if (const auto found = vocoders_.find(bucket); found != vocoders_.end())
        return found->second;
    if (!repoDirectory_)
        return fail(LuxTtsError::notInitialized().toError());
    const std::string path(bucket == 282 ? ModelNames::LuxTts::vocoder282File
                                         : ModelNames::LuxTts::vocoder555File);
    auto loaded = loadModel(*repoDirectory_, path, vocoderUnits(computeUnitsOverride_));
    if (!loaded)
        return fail(loaded.error());
    vocoders_[bucket] = *loaded;
    return std::move(*loaded);
}

void LuxTtsModelStore::unload() {
    std::lock_guard executor(executor_);
    textEncoder_.reset();
    fmDecoder_.reset();
    tokenizer_.reset();
    vocoders_.clear();
}

std::optional<fs::path> LuxTtsModelStore::repoDirectory() const {
    std::lock_guard executor(executor_);
    return repoDirectory_;
}

}  // namespace korvane::speech
