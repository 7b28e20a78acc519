#include "speech/tts/chatterbox/internal/chatterbox_repository.h"

#include <system_error>

#include "platform/ml/model.h"
#include "speech/hub/asset_downloader.h"
#include "speech/hub/download_config.h"
#include "speech/hub/retry_policy.h"

namespace korvane::speech::chatterbox_repository {

namespace fs = std::filesystem;

bool allPresent(const fs::path& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        std::error_code ignored;
        if (!fs::exists(folder / name, ignored))
            return false;
    }
    return true;
}

Result<void> fetchAuxFiles(const fs::path& folder, std::string_view repoId,
                           std::string_view descriptionPrefix,
                           std::span<const std::string_view> paths, const HubContext& context,
                           const AppLogger& logger) {
    for (const std::string_view path : paths) {
        const fs::path destination = folder / path;
        std::error_code error;
        if (fs::exists(destination, error))
            continue;
        fs::create_directories(destination.parent_path(), error);
        if (error) {
            return fail(Error{"io", "Could not create the folder " +
                                        destination.parent_path().string() + ": " +
                                        error.message()});
        }
        // resolveURL applies the registry's repository overrides.
        auto url = context.hubRegistry().resolveURL(repoId, path, "main");
        if (!url)
            return fail(Error{"model-registry.invalid-url", url.error().description()});
        const std::string description = std::string(descriptionPrefix) + " " + std::string(path);
        logger.debug("Fetching {} from {}", description, privateValue(*url));
        AssetDownloader::Descriptor descriptor{
            .description = description,
            .remoteURL = *url,
            .destinationURL = destination,
            .skipIfExists = true,
            .transferMode = AssetDownloader::TransferMode::data(),
        };
        auto fetched = AssetDownloader::download(descriptor, context.hubSession(), logger,
                                                 context.cancellation);
        if (!fetched)
            return fail(fetched.error());
    }
    return {};
}

void removeFiles(const fs::path& folder, std::span<const std::string_view> paths) {
    for (const std::string_view path : paths) {
        std::error_code ignored;
        fs::remove(folder / path, ignored);
    }
}

Result<std::shared_ptr<platform::ml::Model>> loadModel(const fs::path& file) {
    platform::ml::ModelConfiguration configuration;
    configuration.computeUnits = platform::ml::ComputeUnits::cpuAndGPU;
    auto model = platform::ml::Model::load(file, configuration);
    if (!model)
        return fail(model.error());
    return std::move(*model);
}

Result<void> loadModels(const fs::path& folder, std::initializer_list<ModelSlot> slots) {
    for (const ModelSlot slot : slots) {
        auto model = loadModel(folder / slot.file);
        if (!model)
            return fail(model.error());
        *slot.model = std::move(*model);
    }
    return {};
}

Result<void> refetchAuxFiles(const Error& error, const fs::path& folder,
                             std::span<const std::string_view> paths,
                             const std::function<Result<void>()>& fetch, const AppLogger& logger) {
    if (hubOfflineMode()) {
        logger.warning("Offline mode: aux assets failed to load and re-fetch blocked. {}",
                       privateValue(error.message));
        return fail(error);
    }
    if (isCancellation(error))
        return fail(error);
    logger.warning("Aux assets failed to load ({}); re-fetching", privateValue(error.message));
    removeFiles(folder, paths);
    return fetch();
}

bool isCancellation(const Error& error) {
    return RetryPolicy::isCancellation(HubError(error));
}

}  // namespace korvane::speech::chatterbox_repository
