#include "speech/models/repo_download.h"

#include <fmt/core.h>

#include <algorithm>
#include <system_error>

#include "speech/hub/hub_file_download.h"
#include "speech/hub/hub_tree_lister.h"
#include "speech/models/model_cache.h"
#include "speech/models/model_names.h"

namespace korvane::speech {

namespace fs = std::filesystem;

namespace {

bool isBundleLike(std::string_view path) {
    return path.ends_with(".mlmodelc") || path.ends_with(".mlpackage") ||
           path.find(".mlmodelc/") != std::string_view::npos ||
           path.find(".mlpackage/") != std::string_view::npos;
}

bool beginsWithAny(std::string_view text, const std::vector<std::string>& prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const std::string& prefix) { return text.starts_with(prefix); });
}

// True when one of the patterns begins with `path` + "/": the listing has to descend to reach it.
bool leadsToAPattern(std::string_view path, const std::vector<std::string>& patterns) {
    const std::string folder = std::string(path) + "/";
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::string& pattern) { return pattern.starts_with(folder); });
}

std::string_view lastComponent(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::int64_t countedSize(std::int64_t size) {
    return std::max<std::int64_t>(size, 0);
}

}  // namespace

bool ModelHub::shouldIncludeRepoEntry(std::string_view path, bool isDirectory,
                                      std::optional<std::string_view> subPath,
                                      const std::vector<std::string>& patterns) {
    const bool hasSubPath = subPath && !subPath->empty();
    const std::string subPrefix = hasSubPath ? std::string(*subPath) + "/" : std::string();
    if (isDirectory) {
        if (!hasSubPath) {
            return patterns.empty() || beginsWithAny(path, patterns) ||
                   leadsToAPattern(path, patterns);
        }
        if (isBundleLike(path) && !patterns.empty()) {
            return beginsWithAny(std::string(path) + "/", patterns) ||
                   leadsToAPattern(path, patterns);
        }
        return path == *subPath || path.starts_with(subPrefix) || beginsWithAny(path, patterns) ||
               leadsToAPattern(path, patterns);
    }
    if (!hasSubPath) {
        const std::string asFolder = std::string(path) + "/";
        return patterns.empty() || beginsWithAny(path, patterns) ||
               std::find(patterns.begin(), patterns.end(), asFolder) != patterns.end() ||
               path.ends_with(".json") || path.ends_with(".txt");
    }
    if (!path.starts_with(subPrefix))
        return false;
    if (isBundleLike(path))
        return patterns.empty() || beginsWithAny(path, patterns);
    return patterns.empty() || beginsWithAny(path, patterns) || path.ends_with(".json") ||
           path.ends_with(".model") || path.ends_with(".bin");
}

ModelFileSet ModelHub::plainFilesMissingFromListing(const ModelFileSet& names,
                                                    const ModelFileSet& listed) {
    ModelFileSet missing;
    for (const auto& name : names) {
        if (name.ends_with(".mlmodelc") || name.ends_with(".mlpackage"))
            continue;
        if (!listed.contains(lastComponent(name)))
            missing.insert(name);
    }
    return missing;
}

HubResult<void> ModelHub::downloadRepo(Repo repo, const fs::path& modelsRoot,
                                       std::optional<std::string_view> variant,
                                       const ModelFileSet& additionalModels,
                                       const DownloadConfig& config,
                                       const DownloadProgressHandler& progressHandler,
                                       const HubContext& context) {
    auto lock = lockRepository(modelsRoot / folderName(repo));
    return downloadRepoLocked(repo, modelsRoot, variant, additionalModels, config, progressHandler,
                              context);
}

HubResult<void> ModelHub::downloadRepoLocked(Repo repo, const fs::path& modelsRoot,
                                             std::optional<std::string_view> variant,
                                             const ModelFileSet& additionalModels,
                                             const DownloadConfig& config,
                                             const DownloadProgressHandler& progressHandler,
                                             const HubContext& context) {
    const std::string folder = folderName(repo);
    if (hubOfflineMode())
        return fail(HubError(DownloadError::networkDisabled("download(" + folder + ")")));
    logger().info("Downloading {} from HuggingFace...", folder);

    const fs::path repoFolder = modelsRoot / folder;
    const std::string repoRevision = revision(repo, context.hubRegistry());
    const std::string repoID = repositoryId(repo);
    const auto sub = subPath(repo);
    const bool hasSubPath = sub && !sub->empty();

    ModelFileSet downloadSet = ModelNames::requiredModels(
        repo, variant, context.environment ? context.environment : processEnvironment());
    downloadSet.insert(additionalModels.begin(), additionalModels.end());
    std::vector<std::string> patterns;
    for (const auto& name : downloadSet)
        patterns.push_back((hasSubPath ? std::string(*sub) + "/" : std::string()) + name + "/");

    if (progressHandler)
        progressHandler({0.0, DownloadPhase::listing()});

    auto listed = listTree(repoID, repoRevision, hasSubPath ? *sub : std::string_view(), context,
                           [&](std::string_view path, bool isDirectory) {
                               return shouldIncludeRepoEntry(path, isDirectory, sub, patterns);
                           });
    if (!listed)
        return fail(listed.error());
    std::vector<RemoteFile> files = std::move(listed).value();

    if (hasSubPath) {
        // Shared files (a vocabulary, a configuration) may sit at the root of a repository whose
        // models lie in sub-folders.
        ModelFileSet names;
        for (const auto& file : files)
            names.emplace(lastComponent(file.path));
        const ModelFileSet missing = plainFilesMissingFromListing(downloadSet, names);
        if (!missing.empty()) {
            ModelFileSet wanted;
            for (const auto& name : missing)
                wanted.emplace(lastComponent(name));
            auto rootFiles = listTree(
                repoID, repoRevision, "", context, [&](std::string_view path, bool isDirectory) {
                    return !isDirectory && wanted.contains(lastComponent(path));
                });
            if (!rootFiles)
                return fail(rootFiles.error());
            files.insert(files.end(), rootFiles->begin(), rootFiles->end());
        }
    }

    if (auto prepared = prepareRepoDirectory(repoFolder, repoRevision); !prepared)
        return fail(HubError(prepared.error()));

    const int fileCount = static_cast<int>(files.size());
    logger().info("Found {} files to download", fileCount);
    std::int64_t total = 0;
    for (const auto& file : files)
        total += countedSize(file.size);

    std::int64_t bytesDone = 0;
    for (int i = 0; i < fileCount; ++i) {
        const RemoteFile& file = files[static_cast<std::size_t>(i)];
        // Listing paths are untrusted: a destination must stay inside the repository folder.
        const auto destination = destinationFor(repoFolder, file.path, sub);
        if (!destination || !isStrictlyBelow(*destination, repoFolder)) {
            return fail(HubError(DownloadError::invalidArtifact(
                file.path, "unsafe path in the repository listing")));
        }

        HubFileRequest request;
        request.path = file.path;
        request.size = file.size;
        request.repoID = repoID;
        request.revision = repoRevision;
        request.destination = *destination;
        request.config = config;
        request.repairBelow = repoFolder;
        if (progressHandler) {
            const ProgressReporter reporter{progressHandler, 0.5};
            request.progress = [reporter, bytesDone, total, i, fileCount](std::int64_t written,
                                                                          std::int64_t) {
                reportSequentialDownloadProgress(written, bytesDone, total, i, fileCount, reporter);
            };
        }
        auto outcome = downloadHubFile(request, context);
        if (!outcome)
            return fail(outcome.error());
        if (*outcome == FileDownloadOutcome::alreadyPresent) {
            bytesDone += countedSize(file.size);
            continue;
        }
        if (*outcome == FileDownloadOutcome::createdEmpty)
            continue;

        bytesDone += countedSize(file.size);
        const int finished = i + 1;
        if (finished % 10 == 0 || finished == fileCount)
            logger().info("Downloaded {}/{} files", finished, fileCount);
        if (progressHandler) {
            const double fraction =
                total >= 1 ? static_cast<double>(bytesDone) / static_cast<double>(total)
                           : static_cast<double>(finished) / fileCount;
            progressHandler(
                {0.5 * std::min(fraction, 1.0), DownloadPhase::downloading(finished, fileCount)});
        }
    }

    const auto stillMissing = missingModels(downloadSet, repoFolder);
    if (!stillMissing.empty())
        return fail(HubError(DownloadError::modelNotFound(stillMissing.front())));
    logger().info("Downloaded all required models for {}", folder);
    return {};
}

}  // namespace korvane::speech
