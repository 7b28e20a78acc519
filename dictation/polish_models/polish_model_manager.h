#pragma once

// PolishModelManager: owns the on-device polish models, the GGUF files of the polish-model
// catalogue that the local polish engine runs. It publishes each model's state (absent,
// downloading with a fraction, failed with a message, downloaded); downloads a model with resume,
// a free-space test and a size and SHA-256 check, then moves it into place in one rename (a file
// the engine has mapped stays whole); updates an installed model while its working file stays in
// use until the new one is verified; cancels; deletes (stopping its download); moves the selection
// and the local engine to a newly installed or remaining model; and tells whether the network is
// expensive. A generation counter per model voids every late effect of a cancelled download.
//
// File layout and housekeeping:
//
//   <Application Support>/Korvane/PolishModels/<model id>/<file name>           installed file
//   <Application Support>/Korvane/PolishModels/<model id>/<file>.<revision>.part partial download
//
// Install records (installed_model_record.h) are kept in step with what is really on disk: a file
// found without a record is "adopted" and later identified by its digest, a record whose file is
// gone is dropped. Stale partial downloads, files an install superseded and folders of no
// catalogue model (strays) are cleared or offered for removal. File-system errors of housekeeping
// are swallowed: an unlistable folder counts as empty, a failed deletion is ignored.
//
// A catalogue entry without a pinned digest is accepted when its size matches; the digest of what
// was downloaded is recorded and expected of every later download of that revision.
//
// Main thread: every operation runs there, and the published values belong to it. Transfers,
// verification and hashing run on workers of the manager's own and report back there.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/scheduling/cancellation.h"
#include "core/logger.h"
#include "core/observable.h"
#include "core/result.h"
#include "dictation/model_download_state.h"
#include "dictation/polish_models/installed_model_record.h"
#include "dictation/polish_models/polish_model.h"
#include "dictation/polish_models/polish_model_manager_environment.h"
#include "dictation/stray_install.h"

namespace korvane {

class HttpClient;
class SerialQueue;

class PolishModelManager {
public:
    // The program's manager, as its composition root built it (and had it refresh once the event
    // loop runs); read before that, the program stops with a line naming this accessor.
    static PolishModelManager& shared();

    // Watches the network path; call refresh() to read the disk.
    explicit PolishModelManager(PolishModelManagerEnvironment environment);
    // Stops running downloads and identification; their late reports do nothing.
    ~PolishModelManager();
    PolishModelManager(const PolishModelManager&) = delete;
    PolishModelManager& operator=(const PolishModelManager&) = delete;

    // Reconciles records and disk, sets every state that is not downloading from the disk,
    // recomputes updates and strays, and identifies adopted files (or warms the engine up).
    void refresh();

    // ---- downloads ----------------------------------------------------------------------------
    ModelDownloadState state(const PolishModel& model) const;
    // The selected model is downloaded, or being updated over a working file.
    bool isSelectedModelReady() const;
    // The catalogue entry "polishModelID" names in the store (the default for any other id).
    const PolishModel& selectedModel() const;
    // Starts a download unless one runs; `isUpdate` when the user updates an installed model.
    void download(const PolishModel& model, bool isUpdate = false);
    // Stops the model's download; its partial file stays for resuming.
    void cancelDownload(const PolishModel& model);
    // As the program quits: stops every download, its check and the digests of adopted files, so
    // that their workers end at once. Their reports find nothing to change: the program ends.
    void stopWorkForShutdown();
    // Stops the model's download, removes its folder and record, and moves the selection on.
    void deleteModel(const PolishModel& model);
    // Loads the local engine when the selected model is ready and is to be kept ready.
    void warmUpIfWanted();
    // hubBaseURL + repoId + "/resolve/" + revision + "/" + fileName + "?download=true".
    std::string downloadURL(const PolishModel& model) const;
    // Checks a finished partial file: its size, then its digest against `expectedDigest` (when
    // known). The file's digest, or sizeMismatch, unreadable or checksumMismatch
    // (PolishDownloadError). Blocks: run on a worker. A cancelled `cancel` ends the digest early,
    // as unreadable.
    static Result<std::string> verifyDownload(const std::filesystem::path& file,
                                              const PolishModel& model,
                                              const std::optional<std::string>& expectedDigest,
                                              const CancellationToken& cancel = {});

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
    void identifyAdoptedModel(const PolishModel& model, const std::optional<std::string>& digest,
                              const std::filesystem::path& file);
    // The digest a download of the model must have: the catalogue's, else the one recorded when
    // the current revision was first installed; none when neither is known.
    std::optional<std::string> expectedDigest(const PolishModel& model) const;

    // Blocks until every transfer, check and digest queued so far on the manager's workers has
    // finished (their reports are then queued on the main queue).
    void waitForWorkersForTest();

    // ---- published values (main thread; the manager sets them) ---------------------------------
    // Per model id; a model without an entry is notDownloaded.
    Observable<std::map<std::string, ModelDownloadState>> states;
    // Installed models whose real recorded revision differs from the catalogue's.
    Observable<std::set<std::string>> updatesAvailable;
    // Folders of no catalogue model, largest first.
    Observable<std::vector<StrayInstall>> strayInstalls;
    // The message of the last failed download of a model whose file stayed installed.
    Observable<std::map<std::string, std::string>> updateErrors;
    // Models being updated; their installed file stays usable meanwhile.
    Observable<std::set<std::string>> updatingIDs;
    Observable<bool> isNetworkExpensive{false};

private:
    struct Download;
    struct Outcome;

    void setState(const std::string& id, ModelDownloadState state);
    void setUpdateError(const std::string& id, std::optional<std::string> message);
    void setUpdating(const std::string& id, bool updating);
    std::uint64_t nextGeneration(const std::string& id);
    bool isCurrent(const std::string& id, std::uint64_t generation) const;
    void stopDownload(const std::string& id);

    void performDownload(const PolishModel& model, bool isUpdate, std::uint64_t generation);
    void transferFinished(const PolishModel& model, bool isUpdate, std::uint64_t generation,
                          Outcome outcome);
    void install(const PolishModel& model, bool isUpdate, std::uint64_t generation,
                 const std::string& digest);
    // Calls `then` once no dictation runs, looking once a second, and after `seconds` looks
    // whether or not one still runs. The pending look lives in `wait`: dropping it (a cancelled
    // download) ends the wait without calling `then`.
    void waitForDictationIdle(int seconds, Subscription& wait, std::function<void()> then);
    // Moves a verified partial file into place, records it and adopts the model.
    void moveIntoPlace(const PolishModel& model, bool isUpdate, std::uint64_t generation,
                       const std::string& digest);
    void downloadFailed(const PolishModel& model, std::uint64_t generation, const Error& error);
    void downloadCancelled(const PolishModel& model, std::uint64_t generation);
    void finishDownload(const std::string& id, std::uint64_t generation);
    void adoptInstalledModel(const PolishModel& model, bool isUpdate, std::function<void()> done);
    void reportProgress(const std::string& id, std::uint64_t generation, double fraction);
    bool identifyAdoptedModelsIfNeeded();
    void identifyNext(std::vector<PolishModel> candidates);

    PolishModelManagerEnvironment environment_;
    std::filesystem::path modelsDirectory_;
    Logger log_{"app.korvane", "PolishModel"};

    SerialQueue& workerFor(const std::string& id);

    std::map<std::string, std::shared_ptr<Download>> downloadTasks_;
    std::map<std::string, std::uint64_t> downloadGeneration_;
    bool identifying_ = false;
    CancellationSource identifyCancel_;
    Subscription pathWatch_;
    // Transfers of different models run side by side, each model's one after another on its own
    // worker; digests of adopted files on one more. Declared after the client they use, so they
    // are joined before it goes.
    std::unique_ptr<HttpClient> downloadClient_;
    std::map<std::string, std::unique_ptr<SerialQueue>> workers_;
    std::unique_ptr<SerialQueue> digestWorker_;
    // Reset first on destruction, so that reports still queued for the main thread do nothing.
    std::shared_ptr<PolishModelManager*> alive_;
};

}  // namespace korvane
