#include "speech/models/load_failure_diagnosis.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <system_error>

#include "speech/hub/download_config.h"
#include "speech/models/model_cache.h"

namespace korvane::speech {

namespace fs = std::filesystem;

bool ModelHub::matchesRequiredPath(std::string_view path, bool isDirectory,
                                   const std::vector<std::string>& paths) {
    for (const auto& wanted : paths) {
        if (path == wanted)
            return true;
        if (path.size() > wanted.size() && path.starts_with(wanted) && path[wanted.size()] == '/')
            return true;
        if (isDirectory && wanted.size() > path.size() && wanted.starts_with(path) &&
            wanted[path.size()] == '/') {
            return true;
        }
    }
    return false;
}

std::vector<std::string> ModelHub::truncatedFiles(const std::vector<RemoteFile>& files,
                                                  const fs::path& repoFolder,
                                                  std::optional<std::string_view> subPath) {
    std::vector<std::string> entries;
    for (const auto& file : files) {
        if (file.size <= 0)
            continue;
        std::string_view local = file.path;
        if (subPath && !subPath->empty() && local.size() > subPath->size() &&
            local.starts_with(*subPath) && local[subPath->size()] == '/') {
            local.remove_prefix(subPath->size() + 1);
        }
        std::int64_t localSize = 0;
        // A listed path that is not a safe repository path is never looked up on disk.
        if (auto path = destinationFor(repoFolder, local, std::nullopt)) {
            std::error_code error;
            const auto size = fs::file_size(*path, error);
            if (!error)
                localSize = static_cast<std::int64_t>(size);
        }
        if (localSize < file.size)
            entries.push_back(fmt::format("{} ({}/{} bytes)", local, localSize, file.size));
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

void ModelHub::diagnoseLoadFailure(Repo repo, const fs::path& modelsRoot,
                                   const ModelFileSet& modelNames, const HubContext& context) {
    if (hubOfflineMode())
        return;
    const std::string folder = folderName(repo);
    const fs::path repoFolder = modelsRoot / folder;
    const std::string repoRevision = revision(repo, context.hubRegistry());
    const auto sub = subPath(repo);
    const bool hasSubPath = sub && !sub->empty();
    std::vector<std::string> paths;
    for (const auto& name : modelNames)
        paths.push_back(hasSubPath ? std::string(*sub) + "/" + name : name);

    auto listed = listTree(repositoryId(repo), repoRevision, hasSubPath ? *sub : std::string_view(),
                           context, [&](std::string_view path, bool isDirectory) {
                               return matchesRequiredPath(path, isDirectory, paths);
                           });
    if (!listed) {
        logger().warning("Load-failure size diagnosis unavailable: {}",
                         privateValue(listed.error().description()));
        return;
    }
    const auto truncated = truncatedFiles(*listed, repoFolder, sub);
    if (!truncated.empty()) {
        logger().error(
            "Load still failing and {} {} file(s) are smaller than their published HuggingFace "
            "size — the cache is truncated; clear it (ModelHub.clearCache) and re-download: {}",
            truncated.size(), folder, fmt::join(truncated, ", "));
        return;
    }
    logger().error(
        "Load still failing but all {} required {} files match their published HuggingFace sizes "
        "— the download is intact and re-downloading cannot fix this. The model likely cannot "
        "run on this hardware/OS; try a different precision or variant.",
        listed->size(), folder);
}

}  // namespace korvane::speech
