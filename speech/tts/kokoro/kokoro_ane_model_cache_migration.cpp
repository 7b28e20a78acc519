#include "speech/tts/kokoro/kokoro_ane_model_cache_migration.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "speech/models/repo_download.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"
#include "speech/tts/kokoro/kokoro_ane_variant.h"

namespace korvane::speech {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> kokoroMigrationNames() {
    std::vector<std::string> names;
    for (const KokoroAneStage stage : allKokoroAneStages)
        names.emplace_back(modelFileName(stage));
    std::sort(names.begin(), names.end());
    return names;
}

fs::path kokoroBackup(const fs::path& folder, std::string_view name) {
    return folder /
           (std::string(name) + std::string(KokoroAneModelCacheMigrationCoordinator::backupSuffix));
}

bool kokoroMigrationExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored)) || fs::exists(path, ignored);
}

Error kokoroFileError(std::string_view what, const fs::path& path, const std::error_code& error) {
    return Error{"io", std::string(what) + " " + path.string() + ": " + error.message()};
}

}  // namespace

KokoroAneModelCacheMigrationCoordinator& KokoroAneModelCacheMigrationCoordinator::shared() {
    static KokoroAneModelCacheMigrationCoordinator coordinator;
    return coordinator;
}

bool KokoroAneModelCacheMigrationCoordinator::hasFlexibleShapes(const fs::path& bundle) {
    // Searched in blocks, keeping the marker's length less one byte between them, so that a
    // program of any size is read once and never held whole.
    std::ifstream program(bundle / "model.mil", std::ios::binary);
    if (!program)
        return false;
    std::string window;
    std::vector<char> block(1 << 16);
    while (program) {
        program.read(block.data(), static_cast<std::streamsize>(block.size()));
        window.append(block.data(), static_cast<std::size_t>(program.gcount()));
        if (window.find(flexibleShapeMarker) != std::string::npos)
            return true;
        if (window.size() >= flexibleShapeMarker.size())
            window.erase(0, window.size() - (flexibleShapeMarker.size() - 1));
    }
    return false;
}

bool KokoroAneModelCacheMigrationCoordinator::isLegacyBundle(std::string_view name,
                                                             const fs::path& folder) {
    return kokoroMigrationExists(folder / name) && !hasFlexibleShapes(folder / name);
}

std::vector<std::string> KokoroAneModelCacheMigrationCoordinator::legacyBundles(
    const fs::path& folder) {
    std::vector<std::string> legacy;
    for (const std::string& name : kokoroMigrationNames()) {
        if (isLegacyBundle(name, folder))
            legacy.push_back(name);
    }
    return legacy;
}

Result<void> KokoroAneModelCacheMigrationCoordinator::recoverInterruptedMigration(
    const fs::path& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const fs::path backup = kokoroBackup(folder, name);
        if (!kokoroMigrationExists(backup))
            continue;
        std::error_code error;
        if (hasFlexibleShapes(folder / name)) {
            fs::remove_all(backup, error);
            if (error) {
                logger_.warning("Could not remove stale Kokoro migration backup at {}: {}",
                                privateValue(backup.string()), error.message());
            }
            continue;
        }
        if (kokoroMigrationExists(folder / name)) {
            fs::remove_all(folder / name, error);
            if (error)
                return fail(kokoroFileError("Could not remove", folder / name, error));
        }
        fs::rename(backup, folder / name, error);
        if (error)
            return fail(kokoroFileError("Could not restore", backup, error));
        logger_.info("Recovered interrupted Kokoro cache migration for {}", name);
    }
    return {};
}

void KokoroAneModelCacheMigrationCoordinator::rollBack(const std::vector<std::string>& moved,
                                                       const fs::path& folder) {
    for (auto name = moved.rbegin(); name != moved.rend(); ++name) {
        std::error_code error;
        if (kokoroMigrationExists(folder / *name)) {
            fs::remove_all(folder / *name, error);
            if (error) {
                logger_.error("Failed to roll back Kokoro cache migration for {}: {}", *name,
                              error.message());
                continue;
            }
        }
        const fs::path backup = kokoroBackup(folder, *name);
        if (kokoroMigrationExists(backup)) {
            fs::rename(backup, folder / *name, error);
            if (error) {
                logger_.error("Failed to roll back Kokoro cache migration for {}: {}", *name,
                              error.message());
            }
        }
    }
}

Result<void> KokoroAneModelCacheMigrationCoordinator::migrateIfNeeded(
    Repo repo, const fs::path& modelsRoot, const fs::path& repoDirectory,
    const DownloadProgressHandler& progressHandler, const HubContext& context) {
    std::lock_guard executor(executor_);
    const std::vector<std::string> names = kokoroMigrationNames();
    if (auto recovered = recoverInterruptedMigration(repoDirectory, names); !recovered)
        return recovered;
    const std::vector<std::string> legacy = legacyBundles(repoDirectory);
    if (legacy.empty())
        return {};
    std::string listed;
    for (const std::string& name : legacy)
        listed += (listed.empty() ? "" : ", ") + name;
    logger_.warning("Replacing legacy Kokoro bundles without flexible-shape metadata: {}", listed);

    std::vector<std::string> moved;
    for (const std::string& name : legacy) {
        std::error_code error;
        fs::rename(repoDirectory / name, kokoroBackup(repoDirectory, name), error);
        if (error) {
            rollBack(moved, repoDirectory);
            return fail(kokoroFileError("Could not move aside", repoDirectory / name, error));
        }
        moved.push_back(name);
    }
    auto downloaded = ModelHub::downloadRepo(repo, modelsRoot, std::nullopt, {},
                                             DownloadConfig::defaults(), progressHandler, context);
    if (!downloaded) {
        rollBack(moved, repoDirectory);
        return fail(downloaded.error().toError());
    }
    std::string stillLegacy;
    for (const std::string& name : moved) {
        if (!hasFlexibleShapes(repoDirectory / name))
            stillLegacy += (stillLegacy.empty() ? "" : ", ") + name;
    }
    if (!stillLegacy.empty()) {
        rollBack(moved, repoDirectory);
        return fail(KokoroAneError::downloadFailed(
                        "Replacement bundles still lack FlexibleShapeInformation: " + stillLegacy)
                        .toError());
    }
    for (const std::string& name : moved) {
        const fs::path backup = kokoroBackup(repoDirectory, name);
        std::error_code error;
        fs::remove_all(backup, error);
        if (error) {
            logger_.warning("Could not remove Kokoro migration backup at {}: {}",
                            privateValue(backup.string()), error.message());
        }
    }
    logger_.info("Kokoro flexible-shape cache migration completed");
    return {};
}

}  // namespace korvane::speech
