#pragma once

// KokoroAneModelCacheMigrationCoordinator: replaces Kokoro stage bundles cached from an older
// release, whose "model.mil" lacks the flexible-shape attribute ("[FlexibleShapeInformation ="),
// before the downloader tests the cache. Legacy bundles are moved aside to "<bundle>.pre-flexible-
// shape-migration", the repository is downloaded again, the new bundles are checked and the
// backups deleted; any failure puts the backups back. A migration cut short is finished (a backup
// beside a good bundle is deleted) or undone (a backup beside a missing or legacy bundle is moved
// back) the next time. A cache without legacy bundles costs seven small reads and no request.
//
// A serial executor with one shared instance: migrations run one at a time (a lock), from any
// thread; they block on the download. Failures: the file system's and the download's errors
// unchanged, and KokoroAneError::downloadFailed when replacements still lack the attribute.
// Logs under "KokoroAneModelCacheMigration".

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/hub/download_progress.h"
#include "speech/hub/hub_http.h"
#include "speech/models/repo.h"

namespace korvane::speech {

class KokoroAneModelCacheMigrationCoordinator {
public:
    static constexpr std::string_view flexibleShapeMarker = "[FlexibleShapeInformation =";
    static constexpr std::string_view backupSuffix = ".pre-flexible-shape-migration";

    static KokoroAneModelCacheMigrationCoordinator& shared();

    // `repoDirectory` is `modelsRoot` followed by the repository's folder name.
    Result<void> migrateIfNeeded(Repo repo, const std::filesystem::path& modelsRoot,
                                 const std::filesystem::path& repoDirectory,
                                 const DownloadProgressHandler& progressHandler = {},
                                 const HubContext& context = {});

    // Present, and its "model.mil" is missing, unreadable or without the marker.
    static bool isLegacyBundle(std::string_view name, const std::filesystem::path& folder);
    static bool hasFlexibleShapes(const std::filesystem::path& bundle);
    // The legacy names among the seven stage bundles, in ascending order.
    static std::vector<std::string> legacyBundles(const std::filesystem::path& folder);

private:
    Result<void> recoverInterruptedMigration(const std::filesystem::path& folder,
                                             const std::vector<std::string>& names);
    void rollBack(const std::vector<std::string>& moved, const std::filesystem::path& folder);

    const AppLogger logger_{"KokoroAneModelCacheMigration"};
    std::mutex executor_;
};

}  // namespace korvane::speech
