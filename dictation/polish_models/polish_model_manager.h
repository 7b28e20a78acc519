#pragma once

// PolishModelManager: owns the on-device polish models, the GGUF files of the polish-model
// catalogue that the local polish engine runs. Its file layout and housekeeping:
//
//   <Application Support>/Korvane/PolishModels/<model id>/<file name>           installed file
//   <Application Support>/Korvane/PolishModels/<model id>/<file>.<revision>.part partial download
//
// Install records (installed_model_record.h) are kept in step with what is really on disk: a file
// found without a record is "adopted" and later identified by its digest, a record whose file is
// gone is dropped. Stale partial downloads, files an install superseded and folders of no
// catalogue model (strays) are cleared or offered for removal. File-system errors are swallowed
// throughout: an unlistable folder counts as empty, a failed deletion is ignored.
//
// Main thread: every operation runs there, and the published values belong to it.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/logger.h"
#include "core/observable.h"
#include "dictation/polish_models/installed_model_record.h"
#include "dictation/polish_models/polish_model.h"
#include "dictation/stray_install.h"

namespace korvane {

class Scheduler;

namespace platform {
class DefaultsDomain;
}  // namespace platform

struct PolishModelManagerEnvironment {
    Scheduler& mainQueue;
    // The settings store: install records, and the selected model under "polishModelID".
    platform::DefaultsDomain& defaults;
    // The user's Application Support folder.
    std::filesystem::path applicationSupport;
    // The models offered, the first the default (tests pass small stand-ins).
    std::vector<PolishModel> catalogue = PolishModel::all();
};

class PolishModelManager {
public:
    explicit PolishModelManager(PolishModelManagerEnvironment environment);
    PolishModelManager(const PolishModelManager&) = delete;
    PolishModelManager& operator=(const PolishModelManager&) = delete;

    const std::vector<PolishModel>& catalogue() const { return environment_.catalogue; }
    // The catalogue entry with exactly this id, else the first (default) one.
    const PolishModel& model(std::optional<std::string_view> id) const;

    // ---- layout -------------------------------------------------------------------------------
    const std::filesystem::path& modelsDirectory() const { return modelsDirectory_; }
    std::filesystem::path modelDirectory(const PolishModel& model) const;
    // <file name>.<revision>.part in the model's folder.
    std::filesystem::path partialFileURL(const PolishModel& model) const;
    // The recorded (else catalogue) file name when it exists; else a listed entry of that name;
    // else the first ".gguf" file by name; else none. Partial files never count.
    std::optional<std::filesystem::path> installedFileURL(const PolishModel& model) const;
    bool isInstalled(const PolishModel& model) const;
    bool hasAnyInstalledModel() const;

    // ---- install records ----------------------------------------------------------------------
    InstalledModelRecords installedModelRecords() const;
    void saveInstalledModelRecords(const InstalledModelRecords& records);
    std::optional<InstalledModelRecord> installedRecord(std::string_view id) const;
    // Records a verified install of `file` at the catalogue revision with `sha256`, its digest.
    void recordInstall(const PolishModel& model, const std::filesystem::path& file,
                       std::string sha256);
    // The first 7 characters of the recorded revision; none without a record or for a marker.
    std::optional<std::string> revisionLabel(const PolishModel& model) const;

    // ---- housekeeping -------------------------------------------------------------------------
    // Adds "adopted" records for unrecorded files, drops records whose file is gone, follows a
    // renamed file; saves once when something changed; then removeStaleDownloads().
    void reconcileInstalledRecords();
    // Deletes partial files of another name or revision at once, and the current one when it is
    // older than 7 days.
    void removeStaleDownloads();
    void refreshUpdatesAvailable();
    void scanStrayInstalls();
    // Deletes the stray folder of this name (a plain folder name of no catalogue model; anything
    // else is refused), then rescans.
    void removeStrayInstall(std::string_view name);
    // Deletes the model's other ".gguf" and ".part" files after `keeping` was moved into place.
    void removeSupersededFiles(const PolishModel& model, const std::filesystem::path& keeping);

    // ---- identification of adopted files -------------------------------------------------------
    bool needsIdentification(const PolishModel& model) const;
    // Rewrites an adopted record from the file's digest (none: unreadable): the catalogue
    // revision when the digest is the one expected of it, else "unknown".
    void identify(const PolishModel& model, const std::optional<std::string>& digest,
                  const std::filesystem::path& file);
    // The digest a download of the model must have: the catalogue's, else the one recorded when
    // the current revision was first installed; none when neither is known.
    std::optional<std::string> expectedDigest(const PolishModel& model) const;

    // ---- published values ---------------------------------------------------------------------
    // Installed models whose real recorded revision differs from the catalogue's.
    const Observable<std::set<std::string>>& updatesAvailable() const { return updatesAvailable_; }
    // Folders of no catalogue model, largest first.
    const Observable<std::vector<StrayInstall>>& strayInstalls() const { return strayInstalls_; }

private:
    PolishModelManagerEnvironment environment_;
    std::filesystem::path modelsDirectory_;
    Logger log_{"app.korvane", "PolishModel"};
    Observable<std::set<std::string>> updatesAvailable_;
    Observable<std::vector<StrayInstall>> strayInstalls_;
};

}  // namespace korvane
