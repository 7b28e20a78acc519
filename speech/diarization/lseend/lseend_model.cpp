#include "speech/diarization/lseend/lseend_model.h"

#include <fmt/core.h>

#include <system_error>

#include "platform/files/paths.h"
#include "platform/ml/model.h"
#include "speech/app_logger.h"
#include "speech/diarization/lseend/lseend_error.h"
#include "speech/models/folder_download.h"
#include "speech/models/models_directory.h"
#include "speech/models/repo.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

const AppLogger& lseendModelLogger() {
    static const AppLogger* logger = new AppLogger("LS-EEND Model");
    return *logger;
}

Unexpected<Error> lseendInitializationFailure(std::string message) {
    return fail(LSEENDError::make(LSEENDError::Kind::initializationFailed, std::move(message)).toError());
}

}  // namespace

LSEENDModel::LSEENDModel(LSEENDMetadata metadata, std::shared_ptr<const ml::Model> model)
    : metadata_(std::move(metadata)), model_(std::move(model)) {}

HubResult<std::shared_ptr<LSEENDModel>> LSEENDModel::load(ModelNames::LSEEND::Variant variant,
                                                          ModelNames::LSEEND::StepSize stepSize,
                                                          const std::optional<fs::path>& directory,
                                                          ml::ComputeUnits computeUnits,
                                                          const HubContext* context) {
    fs::path root;
    if (directory) {
        root = *directory;
    } else {
        auto paths = speechPaths();
        if (!paths)
            return fail(HubError(paths.error()));
        root = defaultModelsRootDirectory(**paths);
    }
    std::error_code code;
    fs::create_directories(root, code);
    if (code)
        return fail(HubError(Error{"io", "Could not create " + root.string() + ": " + code.message()}));
    const Repo repo = ModelNames::LSEEND::repo(variant);
    const fs::path localFolder = root / folderName(repo);
    const std::string fileName = ModelNames::LSEEND::modelFile(variant, stepSize);
    const std::string relative = remotePath(repo, fileName);
    // Files keep their paths relative to the repository root, sub-folder included.
    const fs::path location = localFolder / relative;
    if (!fs::exists(location, code)) {
        lseendModelLogger().info("Models not found in cache at {}; downloading {}…",
                                 privateValue(location.string()), relative);
        auto downloaded = ModelHub::downloadSubfolder(repo, relative, localFolder, {}, {},
                                                      context ? *context : HubContext{});
        if (!downloaded)
            return fail(downloaded.error());
    }
    if (!fs::exists(location, code)) {
        return fail(HubError(LSEENDError::make(LSEENDError::Kind::initializationFailed,
                                               fmt::format("HF download completed but mlmodelc missing "
                                                           "at {}. Expected HF path: {}",
                                                           location.string(), fileName))
                                 .toError()));
    }
    auto made = make(location, computeUnits);
    if (!made)
        return fail(HubError(made.error()));
    return std::move(made).value();
}

Result<std::shared_ptr<LSEENDModel>> LSEENDModel::make(const fs::path& modelFolder,
                                                        ml::ComputeUnits computeUnits) {
    ml::ModelConfiguration configuration;
    configuration.computeUnits = computeUnits;
    auto model = ml::Model::load(modelFolder, configuration);
    if (!model)
        return fail(model.error());
    const auto& metadata = (*model)->modelDescription().userMetadata;
    const auto config = metadata.find("config");
    if (config == metadata.end())
        return lseendInitializationFailure("No `config` found in model metadata");
    auto decoded = LSEENDMetadata::decode(config->second);
    if (!decoded)
        return fail(decoded.error());
    return std::make_shared<LSEENDModel>(std::move(decoded).value(), std::move(model).value());
}

Result<std::vector<float>> LSEENDModel::predict(LSEENDInput& input) const {
    std::lock_guard guard(mutex_);
    if (auto ran = model_->predictInto(input, input.predictionOptions()); !ran)
        return fail(ran.error());
    const std::int64_t valid = metadata_.chunkSize - input.warmupFrames;
    const std::int64_t speakers = metadata_.maxSpeakers;
    if (valid < 1 || speakers < 1)
        return std::vector<float>();
    const auto& probs = input.outputProbs();
    const auto& strides = probs.strides();
    if (strides.empty() || strides.back() != 1) {
        std::string list;
        for (std::size_t i = 0; i < strides.size(); ++i)
            list += (i ? ", " : "") + std::to_string(strides[i]);
        return fail(LSEENDError::make(LSEENDError::Kind::inferenceFailed,
                                      "Probs innermost stride must be 1. The model produced "
                                      "strides: [" + list + "].")
                        .toError());
    }
    const std::int64_t rowStride = strides.size() >= 2 ? strides[strides.size() - 2] : speakers;
    const float* data = probs.dataAs<float>();
    std::vector<float> out(static_cast<std::size_t>(valid * speakers));
    for (std::int64_t r = 0; r < valid; ++r) {
        for (std::int64_t s = 0; s < speakers; ++s)
            out[static_cast<std::size_t>(r * speakers + s)] = data[(input.warmupFrames + r) * rowStride + s];
    }
    return out;
}

}  // namespace korvane::speech
