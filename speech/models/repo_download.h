#pragma once

// Repository downloads of the ModelHub namespace: the files a repository needs, fetched from the
// hub into its cache folder one after another, each with resume, stall watchdog and retries. Every
// call blocks; run it on a worker.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "speech/hub/download_config.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"
#include "speech/models/model_file_set.h"
#include "speech/models/repo.h"

namespace korvane::speech::ModelHub {

// Fetches the files of the repository's required set (requiredModels(repo, variant)) plus
// `additionalModels` into modelsRoot/folderName(repo), one after another, skipping files that
// are already there, each with resume, stall watchdog and retries. Reports the first half of
// the progress range. Fails with networkDisabled while offline, the listing's or a file's
// error, or modelNotFound naming the first needed name still absent at the end. Every
// destination stays inside the repository folder. Holds the repository's lock.
HubResult<void> downloadRepo(Repo repo, const std::filesystem::path& modelsRoot,
                             std::optional<std::string_view> variant = std::nullopt,
                             const ModelFileSet& additionalModels = {},
                             const DownloadConfig& config = DownloadConfig::defaults(),
                             const DownloadProgressHandler& progressHandler = {},
                             const HubContext& context = {});

// The listing predicate of downloadRepo: which folders to descend into and which files to
// fetch, given the sub-folder and the inclusion patterns (sub-folder + "/" + name + "/").
bool shouldIncludeRepoEntry(std::string_view path, bool isDirectory,
                            std::optional<std::string_view> subPath,
                            const std::vector<std::string>& patterns);
// The plain files (not ".mlmodelc"/".mlpackage") of `names` whose last path component is not
// in `listed`.
ModelFileSet plainFilesMissingFromListing(const ModelFileSet& names, const ModelFileSet& listed);

// downloadRepo for a caller that already holds the repository's lock (lockRepository).
HubResult<void> downloadRepoLocked(Repo repo, const std::filesystem::path& modelsRoot,
                                   std::optional<std::string_view> variant,
                                   const ModelFileSet& additionalModels,
                                   const DownloadConfig& config,
                                   const DownloadProgressHandler& progressHandler,
                                   const HubContext& context);

}  // namespace korvane::speech::ModelHub
