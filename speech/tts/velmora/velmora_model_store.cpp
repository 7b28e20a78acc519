#include "speech/tts/velmora/velmora_model_store.h"

#include <system_error>

#include "platform/ml/model.h"
#include "speech/models/model_names_tts.h"
#include "speech/tts/velmora/velmora_error.h"
#include "speech/tts/velmora/velmora_resource_downloader.h"

namespace korvane::speech {

namespace fs = std::filesystem;

VelmoraModelStore::VelmoraModelStore(VelmoraVariant variant, std::optional<fs::path> directory,
                                     platform::ml::ComputeUnits computeUnits, HubContext context)
    : variant_(variant),
      directory_(std::move(directory)),
      computeUnits_(computeUnits),
      context_(std::move(context)) {}

VelmoraModelStore::~VelmoraModelStore() = default;

Result<VelmoraModelStore::ModelPointer> VelmoraModelStore::loadModel(std::string_view name,
                                                                     const fs::path& folder) const {
    const fs::path path = folder / name;
    std::error_code ignored;
    if (!fs::exists(path, ignored))
        return fail(VelmoraError::modelFileNotFound(name).toError());
    platform::ml::ModelConfiguration configuration;
    configuration.computeUnits = computeUnits_;
    auto loaded = platform::ml::Model::load(path, configuration);
    if (!loaded)
        return fail(VelmoraError::corruptedModel(name, loaded.error().message).toError());
    return std::move(*loaded);
}

Result<void> VelmoraModelStore::loadEncoder() {
    std::lock_guard executor(executor_);
    if (encoderModel_)
        return {};
    auto folder = VelmoraResourceDownloader::ensureModels(variant_, directory_, {}, context_);
    if (!folder)
        return fail(folder.error());
    repoDirectory_ = *folder;
    auto loaded = loadModel(ModelNames::Velmora::encoderFile, *folder);
    if (!loaded)
        return fail(loaded.error());
    encoderModel_ = std::move(*loaded);
    logger_.info("Velmora {} encoder loaded from {}", rawValue(variant_),
                 privateValue(folder->string()));
    return {};
}

Result<VelmoraModelStore::ModelPointer> VelmoraModelStore::encoder() const {
    std::lock_guard executor(executor_);
    if (!encoderModel_)
        return fail(VelmoraError::notInitialized().toError());
    return encoderModel_;
}

Result<int> VelmoraModelStore::bucket(std::int64_t frames) {
    for (const int size : VelmoraConstants::bucketSizes) {
        if (frames <= size)
            return size;
    }
    return fail(VelmoraError::durationOverflow(frames, VelmoraConstants::largestBucket).toError());
}

Result<VelmoraModelStore::BucketModel> VelmoraModelStore::synthesizerModel(std::int64_t frames) {
    auto size = bucket(frames);
    if (!size)
        return fail(size.error());
    std::lock_guard executor(executor_);
    if (const auto found = bucketModels_.find(*size); found != bucketModels_.end())
        return BucketModel{found->second, *size};
    if (!repoDirectory_)
        return fail(VelmoraError::notInitialized().toError());
    auto loaded = loadModel(ModelNames::Velmora::synthesizerFile(*size), *repoDirectory_);
    if (!loaded)
        return fail(loaded.error());
    bucketModels_[*size] = *loaded;
    logger_.info("Velmora {} synthesizer bucket f{} loaded", rawValue(variant_), *size);
    return BucketModel{std::move(*loaded), *size};
}

void VelmoraModelStore::unload() {
    std::lock_guard executor(executor_);
    encoderModel_.reset();
    bucketModels_.clear();
}

}  // namespace korvane::speech
