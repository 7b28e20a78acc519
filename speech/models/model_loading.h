#pragma once

// Loading with cache recovery, in the ModelHub namespace: models are made complete in the cache
// (downloading the repository when not) and loaded; a load that fails for a reason a fresh
// download could mend deletes the folder, downloads it again and loads once more. The whole
// operation holds the repository's lock. Every call blocks; run it on a worker.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/ml/model.h"
#include "speech/hub/download_config.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"
#include "speech/models/model_file_set.h"
#include "speech/models/repo.h"

namespace korvane::speech {

// Model name -> loaded model.
using LoadedModels = std::map<std::string, std::shared_ptr<platform::ml::Model>, std::less<>>;

namespace ModelHub {

// loadWithRecovery with the loaded value kept by the caller's `load`.
HubResult<void> loadWithRecoveryErased(Repo repo, const ModelFileSet& modelNames,
                                       const std::filesystem::path& modelsRoot,
                                       std::optional<std::string_view> variant,
                                       const DownloadConfig& config,
                                       const DownloadProgressHandler& progressHandler,
                                       const HubContext& context,
                                       const std::function<Result<void>()>& load);

// Makes sure `modelNames` are complete in the cache (downloading the repository when not),
// then runs `load`. When that load fails for a reason other than the offline switch,
// cancellation, a transient network error or a runtime that cannot execute the models, the
// repository folder is deleted, downloaded again and `load` runs a second time; a second
// failure is diagnosed (diagnoseLoadFailure) and returned. A download failure is returned
// as it is. The whole operation holds the repository's lock.
template <class T>
HubResult<T> loadWithRecovery(Repo repo, const ModelFileSet& modelNames,
                              const std::filesystem::path& modelsRoot,
                              std::optional<std::string_view> variant, const DownloadConfig& config,
                              const DownloadProgressHandler& progressHandler,
                              const std::function<Result<T>()>& load,
                              const HubContext& context = {}) {
    std::optional<T> loaded;
    auto done = loadWithRecoveryErased(repo, modelNames, modelsRoot, variant, config,
                                       progressHandler, context, [&]() -> Result<void> {
                                           auto value = load();
                                           if (!value)
                                               return fail(value.error());
                                           loaded.emplace(std::move(value).value());
                                           return {};
                                       });
    if (!done)
        return fail(done.error());
    return std::move(*loaded);
}

// Loads `modelNames` (compiled bundles, in order) from the repository folder with the given
// compute units, downloading the repository's required set plus the names first when any is
// missing. Reports 0.5...1 of the progress range while compiling. Recovery as above, where
// the check, download, validation and every load all belong to one attempt.
HubResult<LoadedModels> loadModels(Repo repo, const std::vector<std::string>& modelNames,
                                   const std::filesystem::path& modelsRoot,
                                   platform::ml::ComputeUnits computeUnits,
                                   std::optional<std::string_view> variant = std::nullopt,
                                   const DownloadConfig& config = DownloadConfig::defaults(),
                                   const DownloadProgressHandler& progressHandler = {},
                                   const HubContext& context = {});

// One attempt of loadModels, without recovery and without taking the repository's lock.
HubResult<LoadedModels> prepareAndLoadModels(
    Repo repo, const std::vector<std::string>& modelNames, const std::filesystem::path& modelsRoot,
    platform::ml::ComputeUnits computeUnits, std::optional<std::string_view> variant = std::nullopt,
    const DownloadConfig& config = DownloadConfig::defaults(),
    const DownloadProgressHandler& progressHandler = {}, const HubContext& context = {});

}  // namespace ModelHub
}  // namespace korvane::speech
