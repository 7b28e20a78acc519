#pragma once

// The model cache of the ModelHub namespace: one folder per repository under the models root
// (folderName(repo), which may be two levels deep); files inside at their repository path with the
// repository's sub-folder taken off the front; a revision marker ".tamberlune-revision" in folders
// pinned to a revision other than "main". These calls find missing or incomplete models, tie a
// folder to a revision, repair a folder path that a plain file blocks, remove damaged folders and
// lock a repository's folder for the downloads and loads that change it. Synchronous file work,
// no lock of their own; any thread.
//
// Hub paths are untrusted: destinationFor() refuses any that could leave the repository's
// folder, and repairs and removals only ever touch paths strictly below the models root the
// caller names.

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/hub/model_registry.h"
#include "speech/models/model_file_set.h"
#include "speech/models/repo.h"

namespace korvane::speech {

namespace ModelHub {

inline constexpr std::string_view revisionMarkerName = ".tamberlune-revision";

// The hub logger, category "DownloadUtils".
const AppLogger& logger();

// The registry's revision override for the repository id, else the repository's default.
std::string revision(Repo repo, const ModelRegistry& registry = ModelRegistry::shared());

// True when the folder's marker agrees with `revision` (no readable marker: only "main").
bool markerAgrees(const std::filesystem::path& repoFolder, std::string_view revision);

// Makes the folder agree with `revision`: empties a disagreeing folder, creates it, and writes
// the marker for revisions other than "main". File errors have the code "io".
Result<void> prepareRepoDirectory(const std::filesystem::path& repoFolder,
                                  std::string_view revision);

// Creates `directory`, removing a plain file that stands where one of its folders must be
// (with a warning). Only files strictly below `modelsRoot` are ever removed; a blocking file
// elsewhere fails with "io".
Result<void> ensureDirectory(const std::filesystem::path& directory,
                             const std::filesystem::path& modelsRoot);

// A compiled bundle is a folder holding "coremldata.bin". Errors: "file-no-such-file" (absent),
// "file-read-corrupt" (not a folder, or no coremldata.bin, which is also logged).
Result<void> validateCompiledModel(const std::filesystem::path& bundle, std::string_view name);

// Names with nothing at their path, ascending.
std::vector<std::string> missingModels(const ModelFileSet& names,
                                       const std::filesystem::path& repoFolder);
// Names that are absent, or bundles that fail validation or hold a ".partial" file, ascending.
std::vector<std::string> incompleteModels(const ModelFileSet& names,
                                          const std::filesystem::path& repoFolder);

// Removes a damaged folder and logs the outcome; never fails. A folder that is not strictly
// below `modelsRoot` is left alone (warning).
void removeCorruptedCache(const std::filesystem::path& repoFolder,
                          const std::filesystem::path& modelsRoot);
// Removes the repository's folder, silently.
void clearCache(Repo repo, const std::filesystem::path& modelsRoot);
// Removes <applicationSupport>/Tamberlune/Models and the synthesis cache folder
// <caches>/tamberlune (the one TtsCacheDirectory keeps its models in), then logs. `caches` is
// the user's caches folder ($XDG_CACHE_HOME, else ~/.cache); an empty path is skipped.
void clearAllCaches(const std::filesystem::path& applicationSupport,
                    const std::filesystem::path& caches);
// The same over the installed SpeechEnvironment's Paths (data and caches folders); without
// installed Paths it only logs.
void clearAllCaches();

// Where a file of the repository lies: the repository folder joined with `remotePath`, with
// `subPath` + "/" taken off its front when present. Nothing when the path is not a safe
// repository path (repo_path.h).
std::optional<std::filesystem::path> destinationFor(const std::filesystem::path& repoFolder,
                                                    std::string_view remotePath,
                                                    std::optional<std::string_view> subPath);

// The in-process lock of one repository folder (keyed by its normalised path): held around
// check, download, delete and load so that two users of one folder never remove or overwrite
// each other's files. Not reentrant.
std::unique_lock<std::mutex> lockRepository(const std::filesystem::path& repoFolder);
}  // namespace ModelHub

// True when `path` lies strictly below `root` (lexically, after normalisation).
bool isStrictlyBelow(const std::filesystem::path& path, const std::filesystem::path& root);

}  // namespace korvane::speech
