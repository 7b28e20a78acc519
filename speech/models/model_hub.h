#pragma once

// ModelHub: the on-disk cache of model repositories. One folder per repository under the models
// root (folderName(repo), which may be two levels deep); files inside at their repository path
// with the repository's sub-folder taken off the front; a revision marker ".tamberlune-revision"
// in folders pinned to a revision other than "main". These calls find missing or incomplete
// models, tie a folder to a revision, repair a folder path that a plain file blocks and remove
// damaged folders; downloads repositories and folders from the hub and loads models with one
// recovery rule for a damaged cache. The plain file operations take no lock; downloads and loads
// hold the repository's lock (lockRepository) so that two users of one folder never delete or
// overwrite each other's files.
//
// Hub paths are untrusted: destinationFor() refuses any that could leave the repository's
// folder, and repairs and removals only ever touch paths strictly below the models root the
// caller names.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/ml/model.h"
#include "speech/app_logger.h"
#include "speech/hub/download_config.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"
#include "speech/hub/hub_tree_lister.h"
#include "speech/hub/model_registry.h"
#include "speech/models/model_file_set.h"
#include "speech/models/repo.h"

namespace korvane::speech {

// Receives the progress of a download or load; may be called from any thread.
using DownloadProgressHandler = std::function<void(const DownloadProgress&)>;
// Model name -> loaded model.
using LoadedModels = std::map<std::string, std::shared_ptr<platform::ml::Model>, std::less<>>;

class ModelHub {
public:
    ModelHub() = delete;

    static constexpr std::string_view revisionMarkerName = ".tamberlune-revision";

    // The hub logger, category "DownloadUtils".
    static const AppLogger& logger();

    // The registry's revision override for the repository id, else the repository's default.
    static std::string revision(Repo repo, const ModelRegistry& registry = ModelRegistry::shared());

    // True when the folder's marker agrees with `revision` (no readable marker: only "main").
    static bool markerAgrees(const std::filesystem::path& repoFolder, std::string_view revision);

    // Makes the folder agree with `revision`: empties a disagreeing folder, creates it, and writes
    // the marker for revisions other than "main". File errors have the code "io".
    static Result<void> prepareRepoDirectory(const std::filesystem::path& repoFolder,
                                             std::string_view revision);

    // Creates `directory`, removing a plain file that stands where one of its folders must be
    // (with a warning). Only files strictly below `modelsRoot` are ever removed; a blocking file
    // elsewhere fails with "io".
    static Result<void> ensureDirectory(const std::filesystem::path& directory,
                                        const std::filesystem::path& modelsRoot);

    // A compiled bundle is a folder holding "coremldata.bin". Errors: "file-no-such-file" (absent),
    // "file-read-corrupt" (not a folder, or no coremldata.bin, which is also logged).
    static Result<void> validateCompiledModel(const std::filesystem::path& bundle,
                                              std::string_view name);

    // Names with nothing at their path, ascending.
    static std::vector<std::string> missingModels(const ModelFileSet& names,
                                                  const std::filesystem::path& repoFolder);
    // Names that are absent, or bundles that fail validation or hold a ".partial" file, ascending.
    static std::vector<std::string> incompleteModels(const ModelFileSet& names,
                                                     const std::filesystem::path& repoFolder);

    // Removes a damaged folder and logs the outcome; never fails. A folder that is not strictly
    // below `modelsRoot` is left alone (warning).
    static void removeCorruptedCache(const std::filesystem::path& repoFolder,
                                     const std::filesystem::path& modelsRoot);
    // Removes the repository's folder, silently.
    static void clearCache(Repo repo, const std::filesystem::path& modelsRoot);
    // Removes <applicationSupport>/Tamberlune/Models and <home>/.cache/tamberlune, then logs.
    static void clearAllCaches(const std::filesystem::path& applicationSupport,
                               const std::filesystem::path& home);

    // Where a file of the repository lies: the repository folder joined with `remotePath`, with
    // `subPath` + "/" taken off its front when present. Nothing when the path is not a safe
    // repository path (repo_path.h).
    static std::optional<std::filesystem::path> destinationFor(
        const std::filesystem::path& repoFolder, std::string_view remotePath,
        std::optional<std::string_view> subPath);

    // ---- Repository download (model_hub_download.cpp). All block; run them on a worker. ----

    // Fetches the files of the repository's required set (requiredModels(repo, variant)) plus
    // `additionalModels` into modelsRoot/folderName(repo), one after another, skipping files that
    // are already there, each with resume, stall watchdog and retries. Reports the first half of
    // the progress range. Fails with networkDisabled while offline, the listing's or a file's
    // error, or modelNotFound naming the first needed name still absent at the end. Every
    // destination stays inside the repository folder. Holds the repository's lock.
    static HubResult<void> downloadRepo(Repo repo, const std::filesystem::path& modelsRoot,
                                        std::optional<std::string_view> variant = std::nullopt,
                                        const ModelFileSet& additionalModels = {},
                                        const DownloadConfig& config = DownloadConfig::defaults(),
                                        const DownloadProgressHandler& progressHandler = {},
                                        const HubContext& context = {});

    // The listing predicate of downloadRepo: which folders to descend into and which files to
    // fetch, given the sub-folder and the inclusion patterns (sub-folder + "/" + name + "/").
    static bool shouldIncludeRepoEntry(std::string_view path, bool isDirectory,
                                       std::optional<std::string_view> subPath,
                                       const std::vector<std::string>& patterns);
    // The plain files (not ".mlmodelc"/".mlpackage") of `names` whose last path component is not
    // in `listed`.
    static ModelFileSet plainFilesMissingFromListing(const ModelFileSet& names,
                                                     const ModelFileSet& listed);

    // ---- Folder download, direct fetches, diagnosis (model_hub_folder.cpp, model_hub_fetch.cpp,
    // model_hub_diagnosis.cpp). ----

    // Fetches everything below `path` (a folder of the hub repository) into destination/path,
    // config.maxConcurrentFiles files at a time (at least one). Entries for which `skip` answers
    // true are not listed. The first failure cancels the other transfers and is returned after
    // they ended. Every destination stays inside destination/path.
    static HubResult<void> downloadFolder(
        Repo repo, std::string_view path, const std::filesystem::path& destination,
        const DownloadConfig& config = DownloadConfig::defaults(),
        const DownloadProgressHandler& progressHandler = {},
        const std::function<bool(std::string_view path)>& skip = {},
        const HubContext& context = {});

    // One authorised GET (token only to the registry's origin). The answer is returned whatever
    // its status; transport failures and networkDisabled (offline) are errors.
    static HubResult<HttpResponse> fetchWithAuth(const std::string& url,
                                                 const HubContext& context = {});

    // A small file fetched into memory with up to `maxAttempts` attempts (waits baseDelay x 1, 2,
    // 4 ... s); refuses error statuses, markup and empty bodies. networkDisabled while offline.
    static HubResult<std::string> fetchFile(const std::string& url, std::string_view name,
                                            int maxAttempts = 4, double baseDelay = 1.0,
                                            const HubContext& context = {});

    // After a second failed load: lists the repository's `modelNames` on the hub and logs (error)
    // whether local files are shorter than the published sizes or all match. Never fails; silent
    // while offline; a failed listing gives one warning.
    static void diagnoseLoadFailure(Repo repo, const std::filesystem::path& modelsRoot,
                                    const ModelFileSet& modelNames, const HubContext& context = {});
    // The diagnosis listing predicate: descends towards and into each of `paths`.
    static bool matchesRequiredPath(std::string_view path, bool isDirectory,
                                    const std::vector<std::string>& paths);
    // "<local name> (<local size>/<hub size> bytes)" for each listed file (size > 0) whose local
    // copy is shorter, ascending.
    static std::vector<std::string> truncatedFiles(const std::vector<RemoteFile>& files,
                                                   const std::filesystem::path& repoFolder,
                                                   std::optional<std::string_view> subPath);

    // ---- Loading with cache recovery (model_hub_loading.cpp). ----

    // Makes sure `modelNames` are complete in the cache (downloading the repository when not),
    // then runs `load`. When that load fails for a reason other than the offline switch,
    // cancellation, a transient network error or a runtime that cannot execute the models, the
    // repository folder is deleted, downloaded again and `load` runs a second time; a second
    // failure is diagnosed (diagnoseLoadFailure) and returned. A download failure is returned
    // as it is. The whole operation holds the repository's lock.
    template <class T>
    static HubResult<T> loadWithRecovery(Repo repo, const ModelFileSet& modelNames,
                                         const std::filesystem::path& modelsRoot,
                                         std::optional<std::string_view> variant,
                                         const DownloadConfig& config,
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
    static HubResult<LoadedModels> loadModels(
        Repo repo, const std::vector<std::string>& modelNames,
        const std::filesystem::path& modelsRoot, platform::ml::ComputeUnits computeUnits,
        std::optional<std::string_view> variant = std::nullopt,
        const DownloadConfig& config = DownloadConfig::defaults(),
        const DownloadProgressHandler& progressHandler = {}, const HubContext& context = {});

    // One attempt of loadModels, without recovery and without taking the repository's lock.
    static HubResult<LoadedModels> prepareAndLoadModels(
        Repo repo, const std::vector<std::string>& modelNames,
        const std::filesystem::path& modelsRoot, platform::ml::ComputeUnits computeUnits,
        std::optional<std::string_view> variant = std::nullopt,
        const DownloadConfig& config = DownloadConfig::defaults(),
        const DownloadProgressHandler& progressHandler = {}, const HubContext& context = {});

    // The in-process lock of one repository folder (keyed by its normalised path): held around
    // check, download, delete and load so that two users of one folder never remove or overwrite
    // each other's files. Not reentrant.
    static std::unique_lock<std::mutex> lockRepository(const std::filesystem::path& repoFolder);

private:
    // downloadRepo for a caller that already holds the repository's lock.
    static HubResult<void> downloadRepoLocked(Repo repo, const std::filesystem::path& modelsRoot,
                                              std::optional<std::string_view> variant,
                                              const ModelFileSet& additionalModels,
                                              const DownloadConfig& config,
                                              const DownloadProgressHandler& progressHandler,
                                              const HubContext& context);
    static HubResult<void> loadWithRecoveryErased(Repo repo, const ModelFileSet& modelNames,
                                                  const std::filesystem::path& modelsRoot,
                                                  std::optional<std::string_view> variant,
                                                  const DownloadConfig& config,
                                                  const DownloadProgressHandler& progressHandler,
                                                  const HubContext& context,
                                                  const std::function<Result<void>()>& load);
};

// True when `path` lies strictly below `root` (lexically, after normalisation).
bool isStrictlyBelow(const std::filesystem::path& path, const std::filesystem::path& root);

}  // namespace korvane::speech
