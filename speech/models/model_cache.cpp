#include "speech/models/model_cache.h"

#include <fmt/core.h>

#include <algorithm>
#include <system_error>
#include <unordered_map>

#include "core/files/atomic_file.h"
#include "core/text/ascii_text.h"
#include "core/text/utf8_sequence.h"
#include "platform/files/paths.h"
#include "speech/hub/repo_path.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace fs = std::filesystem;

namespace {

Error ioError(std::string_view what, const fs::path& path, const std::error_code& error) {
    return {"io", fmt::format("{} {}: {}", what, path.string(), error.message())};
}

fs::path resolved(const fs::path& path) {
    std::error_code error;
    auto canonical = fs::weakly_canonical(path, error);
    return (error ? path : canonical).lexically_normal();
}

}  // namespace

bool isStrictlyBelow(const fs::path& path, const fs::path& root) {
    const auto child = resolved(path);
    const auto parent = resolved(root);
    const auto relative = child.lexically_relative(parent);
    if (relative.empty() || relative == ".")
        return false;
    return *relative.begin() != "..";
}

const AppLogger& ModelHub::logger() {
    static const AppLogger* hubLogger = new AppLogger("DownloadUtils");
    return *hubLogger;
}

std::string ModelHub::revision(Repo repo, const ModelRegistry& registry) {
    return registry.resolveRevision(repositoryId(repo), speech::revision(repo));
}

bool ModelHub::markerAgrees(const fs::path& repoFolder, std::string_view revision) {
    auto marker = readFile(repoFolder / revisionMarkerName);
    if (!marker)
        return revision == "main";
    return isValidUtf8(*marker) && trimmedAscii(*marker) == revision;
}

Result<void> ModelHub::prepareRepoDirectory(const fs::path& repoFolder, std::string_view revision) {
    std::error_code error;
    if (!markerAgrees(repoFolder, revision)) {
        if (fs::exists(repoFolder, error)) {
            fs::remove_all(repoFolder, error);
            if (error)
                return fail(ioError("Could not empty", repoFolder, error));
        }
    }
    fs::create_directories(repoFolder, error);
    if (error)
        return fail(ioError("Could not create", repoFolder, error));
    if (revision != "main" && !markerAgrees(repoFolder, revision)) {
        if (auto written =
                writeFileAtomically(repoFolder / revisionMarkerName, std::string(revision) + "\n");
            !written) {
            return written;
        }
    }
    return {};
}

Result<void> ModelHub::ensureDirectory(const fs::path& directory, const fs::path& modelsRoot) {
    std::error_code error;
    if (fs::is_directory(directory, error))
        return {};
    fs::path partial = directory.is_absolute() ? directory.root_path() : fs::path();
    for (const auto& component : directory.relative_path()) {
        partial /= component;
        const auto status = fs::symlink_status(partial, error);
        if (!fs::exists(status)) {
            fs::create_directories(directory, error);
            if (error)
                return fail(ioError("Could not create", directory, error));
            return {};
        }
        if (fs::is_directory(fs::status(partial, error)))
            continue;
        // Only a file inside the models folder may be cleared out of the way; anything else
        // belongs to someone else.
        if (!isStrictlyBelow(partial, modelsRoot)) {
            return fail(Error{"io", fmt::format("A file outside the models folder blocks {}",
                                                directory.string())});
        }
        logger().warning("Removing file blocking directory creation: {}",
                         privateValue(partial.string()));
        fs::remove(partial, error);
        if (error)
            return fail(ioError("Could not remove", partial, error));
        fs::create_directory(partial, error);
        if (error)
            return fail(ioError("Could not create", partial, error));
    }
    return {};
}

Result<void> ModelHub::validateCompiledModel(const fs::path& bundle, std::string_view name) {
    std::error_code error;
    if (!fs::exists(bundle, error))
        return fail(Error{"file-no-such-file", fmt::format("Model file not found: {}", name)});
    if (!fs::is_directory(bundle, error)) {
        return fail(
            Error{"file-read-corrupt", fmt::format("Model path is not a directory: {}", name)});
    }
    if (!fs::exists(bundle / "coremldata.bin", error)) {
        logger().error("Missing coremldata.bin in {}", name);
        return fail(
            Error{"file-read-corrupt", fmt::format("Missing coremldata.bin in model: {}", name)});
    }
    return {};
}

std::vector<std::string> ModelHub::missingModels(const ModelFileSet& names,
                                                 const fs::path& repoFolder) {
    std::vector<std::string> missing;
    std::error_code error;
    for (const auto& name : names) {
        if (!fs::exists(repoFolder / name, error))
            missing.push_back(name);
    }
    std::sort(missing.begin(), missing.end());
    return missing;
}

std::vector<std::string> ModelHub::incompleteModels(const ModelFileSet& names,
                                                    const fs::path& repoFolder) {
    std::vector<std::string> incomplete;
    for (const auto& name : names) {
        const auto path = repoFolder / name;
        std::error_code error;
        if (!name.ends_with(".mlmodelc")) {
            if (!fs::exists(path, error))
                incomplete.push_back(name);
            continue;
        }
        if (!validateCompiledModel(path, name)) {
            incomplete.push_back(name);
            continue;
        }
        fs::recursive_directory_iterator walk(path, error);
        if (error)
            continue;  // cannot look inside: counts as complete
        for (auto end = fs::recursive_directory_iterator(); walk != end; walk.increment(error)) {
            if (error)
                break;
            if (walk->path().extension() == ".partial") {
                incomplete.push_back(name);
                break;
            }
        }
    }
    std::sort(incomplete.begin(), incomplete.end());
    return incomplete;
}

void ModelHub::removeCorruptedCache(const fs::path& repoFolder, const fs::path& modelsRoot) {
    if (!isStrictlyBelow(repoFolder, modelsRoot)) {
        logger().warning("Refusing to delete a cache outside the models folder: {}",
                         privateValue(repoFolder.string()));
        return;
    }
    std::error_code error;
    if (!fs::exists(fs::symlink_status(repoFolder, error)))
        return;  // already gone: nothing to say
    fs::remove_all(repoFolder, error);
    if (!error) {
        logger().info("Successfully deleted corrupted cache at {}",
                      privateValue(repoFolder.string()));
        return;
    }
    logger().warning("Failed to delete cache: {}", error.message());
    logger().info("Will attempt to overwrite during re-download");
}

void ModelHub::clearCache(Repo repo, const fs::path& modelsRoot) {
    std::error_code ignored;
    fs::remove_all(modelsRoot / folderName(repo), ignored);
}

void ModelHub::clearAllCaches(const fs::path& applicationSupport, const fs::path& caches) {
    std::error_code ignored;
    if (!applicationSupport.empty())
        fs::remove_all(applicationSupport / "Tamberlune" / "Models", ignored);
    if (!caches.empty())
        fs::remove_all(caches / "tamberlune", ignored);
    logger().info("All model caches cleared");
}

void ModelHub::clearAllCaches() {
    auto paths = speechPaths();
    if (!paths) {
        clearAllCaches({}, {});
        return;
    }
    clearAllCaches((*paths)->dataHome(), (*paths)->cacheHome());
}

std::optional<fs::path> ModelHub::destinationFor(const fs::path& repoFolder,
                                                 std::string_view remotePath,
                                                 std::optional<std::string_view> subPath) {
    std::string_view local = remotePath;
    if (subPath && !subPath->empty() && local.size() > subPath->size() + 1 &&
        local.starts_with(*subPath) && local[subPath->size()] == '/') {
        local.remove_prefix(subPath->size() + 1);
    }
    if (!isSafeRepoPath(local))
        return std::nullopt;
    return repoFolder / fs::path(std::string(local));
}

std::unique_lock<std::mutex> ModelHub::lockRepository(const std::filesystem::path& repoFolder) {
    // One mutex per folder for the life of the process: the set of repositories is small, and a
    // mutex that could be erased while another thread waits on it would be unsafe.
    static std::mutex tableMutex;
    static auto* table = new std::unordered_map<std::string, std::unique_ptr<std::mutex>>();
    std::error_code error;
    auto key = std::filesystem::weakly_canonical(repoFolder, error);
    if (error)
        key = repoFolder;
    std::mutex* folderMutex = nullptr;
    {
        std::lock_guard guard(tableMutex);
        auto& slot = (*table)[key.lexically_normal().string()];
        if (!slot)
            slot = std::make_unique<std::mutex>();
        folderMutex = slot.get();
    }
    return std::unique_lock<std::mutex>(*folderMutex);
}

}  // namespace korvane::speech
