#pragma once

// The load-failure diagnosis of the ModelHub namespace: after a model failed to load twice, the
// local files are compared with the sizes the hub publishes, and the log says whether the cache is
// truncated or the download intact. Blocks on one hub listing; run it on a worker.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "speech/hub/hub_http.h"
#include "speech/hub/hub_tree_lister.h"
#include "speech/models/model_file_set.h"
#include "speech/models/repo.h"

namespace korvane::speech::ModelHub {

// After a second failed load: lists the repository's `modelNames` on the hub and logs (error)
// whether local files are shorter than the published sizes or all match. Never fails; silent
// while offline; a failed listing gives one warning.
void diagnoseLoadFailure(Repo repo, const std::filesystem::path& modelsRoot,
                         const ModelFileSet& modelNames, const HubContext& context = {});
// The diagnosis listing predicate: descends towards and into each of `paths`.
bool matchesRequiredPath(std::string_view path, bool isDirectory,
                         const std::vector<std::string>& paths);
// "<local name> (<local size>/<hub size> bytes)" for each listed file (size > 0) whose local
// copy is shorter, ascending.
std::vector<std::string> truncatedFiles(const std::vector<RemoteFile>& files,
                                        const std::filesystem::path& repoFolder,
                                        std::optional<std::string_view> subPath);

}  // namespace korvane::speech::ModelHub
