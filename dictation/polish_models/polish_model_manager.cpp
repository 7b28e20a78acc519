// The download side of PolishModelManager: states, downloads, cancellation, deletion, the
// hand-off to the local engine, identification of adopted files and the network watch.

#include "dictation/polish_models/polish_model_manager.h"

#include <fmt/core.h>

#include <future>

#include "core/files/disk_usage.h"
#include "core/http/http_client.h"
#include "core/localized.h"
#include "core/program_instance.h"
#include "core/scheduling/scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "core/sha256.h"
#include "dictation/polish/polish_engine_factory.h"
#include "dictation/polish_models/download_progress_throttle.h"
#include "dictation/polish_models/gguf_downloader.h"
#include "dictation/polish_models/polish_download_error.h"
#include "platform/files/defaults_store.h"
#include "platform/system/network_path.h"
#include "settings/engines/engine_settings.h"

namespace korvane {

namespace {

namespace fs = std::filesystem;

// Room kept free beyond the bytes still to come.
constexpr std::int64_t kFreeSpaceMargin = 1073741824;
// One-second waits for a dictation to end before an update replaces the selected model.
constexpr int kDictationWaits = 60;

}  // namespace

struct PolishModelManager::Download {
    CancellationSource cancel;
    // The wait for a dictation to end before an update is moved into place.
    Subscription dictationWait;
};

struct PolishModelManager::Outcome {
    Result<void> transfer;
    // The file's digest or why it was refused; none when the transfer failed or was canceled.
    std::optional<Result<std::string>> verification;
};

PolishModelManager& PolishModelManager::shared() {
    return ProgramInstance<PolishModelManager>::get("PolishModelManager::shared()");
}

PolishModelManager::PolishModelManager(PolishModelManagerEnvironment environment)
    : environment_(std::move(environment)),
      modelsDirectory_(environment_.applicationSupport / "Korvane" / "PolishModels"),
      downloadClient_(std::make_unique<HttpClient>("app.korvane.polish-model-http")),
      digestWorker_(std::make_unique<SerialQueue>("app.korvane.polish-model-digest")),
      alive_(std::make_shared<PolishModelManager*>(this)) {
    std::map<std::string, ModelDownloadState> initial;
    for (const auto& model : catalogue())
        initial[model.id] = ModelDownloadState::notDownloaded();
    states.set(std::move(initial));
    if (environment_.networkPath) {
        std::weak_ptr<PolishModelManager*> alive = alive_;
        pathWatch_ = environment_.networkPath->watch([this, alive](platform::NetworkPath path) {
            environment_.mainQueue.post([alive, path] {
                if (auto self = alive.lock())
                    (*self)->isNetworkExpensive.set(path.expensive || path.constrained);
            });
        });
    }
}

PolishModelManager::~PolishModelManager() {
    alive_.reset();
    pathWatch_.reset();
    stopWorkForShutdown();
    // The workers are joined as members go; their reports find the manager gone.
}

void PolishModelManager::stopWorkForShutdown() {
    identifyCancel_.cancel();
    for (auto& [id, download] : downloadTasks_)
        download->cancel.cancel();
}

SerialQueue& PolishModelManager::workerFor(const std::string& id) {
    auto& worker = workers_[id];
    if (!worker)
        worker = std::make_unique<SerialQueue>("app.korvane.polish-model-download." + id);
    return *worker;
}

void PolishModelManager::waitForWorkersForTest() {
    std::vector<SerialQueue*> queues{digestWorker_.get()};
    for (auto& [id, worker] : workers_)
        queues.push_back(worker.get());
    for (auto* queue : queues) {
        std::promise<void> reached;
        queue->post([&reached] { reached.set_value(); });
        reached.get_future().wait();
    }
}

// ---- published values ----------------------------------------------------------------------

void PolishModelManager::setState(const std::string& id, ModelDownloadState state) {
    auto all = states.get();
    all[id] = std::move(state);
    states.set(std::move(all));
}

void PolishModelManager::setUpdateError(const std::string& id, std::optional<std::string> message) {
    auto errors = updateErrors.get();
    if (message)
        errors[id] = std::move(*message);
    else
        errors.erase(id);
    updateErrors.set(std::move(errors));
}

void PolishModelManager::setUpdating(const std::string& id, bool updating) {
    auto ids = updatingIDs.get();
    if (updating)
        ids.insert(id);
    else
        ids.erase(id);
    updatingIDs.set(std::move(ids));
}

ModelDownloadState PolishModelManager::state(const PolishModel& model) const {
    const auto& all = states.get();
    const auto found = all.find(model.id);
    return found == all.end() ? ModelDownloadState::notDownloaded() : found->second;
}

const PolishModel& PolishModelManager::selectedModel() const {
    return model(environment_.defaults.textFor("polishModelID"));
}

bool PolishModelManager::isSelectedModelReady() const {
    const auto& selected = selectedModel();
    return state(selected).kind == ModelDownloadState::Kind::downloaded ||
           updatingIDs.get().count(selected.id) > 0;
}

// ---- start-up ------------------------------------------------------------------------------

void PolishModelManager::refresh() {
    reconcileInstalledRecords();
    for (const auto& model : catalogue()) {
        if (state(model).kind == ModelDownloadState::Kind::downloading)
            continue;
        setState(model.id, isInstalled(model) ? ModelDownloadState::downloaded()
                                              : ModelDownloadState::notDownloaded());
    }
    refreshUpdatesAvailable();
    scanStrayInstalls();
    if (!identifyAdoptedModelsIfNeeded())
        warmUpIfWanted();
}

bool PolishModelManager::identifyAdoptedModelsIfNeeded() {
    if (identifying_)
        return true;
    std::vector<PolishModel> candidates;
    for (const auto& model : catalogue()) {
        if (needsIdentification(model))
            candidates.push_back(model);
    }
    if (candidates.empty())
        return false;
    identifying_ = true;
    identifyNext(std::move(candidates));
    return true;
}

void PolishModelManager::identifyNext(std::vector<PolishModel> candidates) {
    if (candidates.empty() || identifyCancel_.cancelled()) {
        identifying_ = false;
        warmUpIfWanted();
        return;
    }
    const PolishModel model = candidates.front();
    candidates.erase(candidates.begin());
    const auto file = installedFileURL(model);
    if (!file) {
        identifyNext(std::move(candidates));
        return;
    }
    std::weak_ptr<PolishModelManager*> alive = alive_;
    digestWorker_->post([alive, &mainQueue = environment_.mainQueue,
                         token = identifyCancel_.token(), model, file = *file,
                         candidates = std::move(candidates)]() mutable {
        auto digest = sha256Hex(file, token);
        mainQueue.post([alive, token, model = std::move(model), file = std::move(file),
                        digest = std::move(digest), candidates = std::move(candidates)]() mutable {
            const auto self = alive.lock();
            if (!self)
                return;
            if (!token.cancelled())
                (*self)->identifyAdoptedModel(model, digest, file);
            (*self)->identifyNext(std::move(candidates));
        });
    });
}

void PolishModelManager::warmUpIfWanted() {
    if (isSelectedModelReady() && environment_.settings.keepPolishModelReady.get() &&
        environment_.loadEngine) {
        environment_.loadEngine();
    }
}

// ---- downloads -----------------------------------------------------------------------------

std::string PolishModelManager::downloadURL(const PolishModel& model) const {
    return environment_.hubBaseURL + model.repoId + "/resolve/" + model.revision + "/" +
           model.fileName + "?download=true";
}

std::uint64_t PolishModelManager::nextGeneration(const std::string& id) {
    return ++downloadGeneration_[id];
}

bool PolishModelManager::isCurrent(const std::string& id, std::uint64_t generation) const {
    const auto found = downloadGeneration_.find(id);
    return (found == downloadGeneration_.end() ? 0 : found->second) == generation;
}

void PolishModelManager::stopDownload(const std::string& id) {
    const auto found = downloadTasks_.find(id);
    if (found == downloadTasks_.end())
        return;
    found->second->cancel.cancel();
    downloadTasks_.erase(found);
}

void PolishModelManager::download(const PolishModel& model, bool isUpdate) {
    if (state(model).kind == ModelDownloadState::Kind::downloading)
        return;
    const auto generation = nextGeneration(model.id);
    setUpdateError(model.id, std::nullopt);
    if (isUpdate)
        setUpdating(model.id, true);
    setState(model.id, ModelDownloadState::downloading(0));
    downloadTasks_[model.id] = std::make_shared<Download>();
    std::weak_ptr<PolishModelManager*> alive = alive_;
    environment_.mainQueue.post([alive, model, isUpdate, generation] {
        if (auto self = alive.lock())
            (*self)->performDownload(model, isUpdate, generation);
    });
}

void PolishModelManager::performDownload(const PolishModel& model, bool isUpdate,
                                         std::uint64_t generation) {
    const auto task = downloadTasks_.find(model.id);
    if (!isCurrent(model.id, generation) || task == downloadTasks_.end())
        return;
    const auto partial = partialFileURL(model);
    std::error_code error;
    fs::create_directories(modelDirectory(model), error);
    if (error) {
        downloadFailed(
            model, generation,
            Error{"io",
                  fmt::format(fmt::runtime(localized("PolishModelManager",
                                                     "The model folder could not be made ({}).")),
                              error.message())});
        return;
    }
    const std::int64_t onDisk = fileSize(partial).value_or(0);
    const std::int64_t needed =
        std::max<std::int64_t>(model.sizeBytes - onDisk, 0) + kFreeSpaceMargin;
    const auto available = environment_.availableDiskCapacity
                               ? environment_.availableDiskCapacity()
                               : availableDiskCapacity(environment_.applicationSupport);
    if (available && *available < needed) {
        downloadFailed(model, generation,
                       PolishDownloadError::insufficientSpace(needed, *available).toError());
        return;
    }

    const auto token = task->second->cancel.token();
    std::weak_ptr<PolishModelManager*> alive = alive_;
    auto& mainQueue = environment_.mainQueue;
    const auto progress = [alive, id = model.id, generation](double fraction) {
        if (auto self = alive.lock())
            (*self)->reportProgress(id, generation, fraction);
    };
    workerFor(model.id).post([alive, &mainQueue, &client = *downloadClient_,
                              idle = environment_.downloadIdleTimeout, url = downloadURL(model),
                              partial, model, isUpdate, generation, token, progress,
                              expected = expectedDigest(model)] {
        Outcome outcome;
        {
            // Gone before the outcome is posted: its last report arrives first.
            ThrottledProgress throttled(mainQueue, progress);
            outcome.transfer =
                GGUFDownloader(client, idle)
                    .download(
                        url, partial, model.sizeBytes,
                        [&throttled](double fraction) { throttled.report(fraction); }, token);
        }
        if (outcome.transfer.ok() && !token.cancelled())
            outcome.verification = verifyDownload(partial, model, expected, token);
        mainQueue.post([alive, model, isUpdate, generation, outcome = std::move(outcome)] {
            if (auto self = alive.lock())
                (*self)->transferFinished(model, isUpdate, generation, outcome);
        });
    });
}

Result<std::string> PolishModelManager::verifyDownload(const fs::path& file,
                                                       const PolishModel& model,
                                                       const std::optional<std::string>& expected,
                                                       const CancellationToken& cancel) {
    const std::int64_t size = fileSize(file).value_or(0);
    if (size != model.sizeBytes)
        return fail(PolishDownloadError::sizeMismatch(model.sizeBytes, size).toError());
    // A read error is told apart from other content: a damaged disk is not a bad download.
    auto digest = sha256Hex(file, cancel);
    if (!digest)
        return fail(PolishDownloadError::unreadable().toError());
    if (expected && *digest != *expected)
        return fail(PolishDownloadError::checksumMismatch().toError());
    return std::move(*digest);
}

void PolishModelManager::transferFinished(const PolishModel& model, bool isUpdate,
                                          std::uint64_t generation, Outcome outcome) {
    const auto task = downloadTasks_.find(model.id);
    const bool cancelled = !isCurrent(model.id, generation) || task == downloadTasks_.end() ||
                           task->second->cancel.cancelled() ||
                           (!outcome.transfer.ok() && outcome.transfer.error().code == "cancelled");
    if (cancelled) {
        downloadCancelled(model, generation);
        return;
    }
    if (!outcome.transfer.ok()) {
        downloadFailed(model, generation, outcome.transfer.error());
        return;
    }
    if (!outcome.verification) {
        downloadCancelled(model, generation);
        return;
    }
    if (!outcome.verification->ok()) {
        downloadFailed(model, generation, outcome.verification->error());
        return;
    }
    install(model, isUpdate, generation, outcome.verification->value());
}

void PolishModelManager::install(const PolishModel& model, bool isUpdate, std::uint64_t generation,
                                 const std::string& digest) {
    const auto task = downloadTasks_.find(model.id);
    if (!isCurrent(model.id, generation) || task == downloadTasks_.end() ||
        task->second->cancel.cancelled()) {
        downloadCancelled(model, generation);
        return;
    }
    if (!isUpdate || model.id != selectedModel().id) {
        moveIntoPlace(model, isUpdate, generation, digest);
        return;
    }
    // An update of the model in use waits (up to a minute) for a dictation to finish with it.
    std::weak_ptr<PolishModelManager*> alive = alive_;
    waitForDictationIdle(kDictationWaits, task->second->dictationWait,
                         [alive, model, isUpdate, generation, digest] {
                             if (auto self = alive.lock())
                                 (*self)->moveIntoPlace(model, isUpdate, generation, digest);
                         });
}

void PolishModelManager::waitForDictationIdle(int seconds, Subscription& wait,
                                              std::function<void()> then) {
    if (seconds <= 0 || !environment_.dictationIdle || environment_.dictationIdle()) {
        then();
        return;
    }
    std::weak_ptr<PolishModelManager*> alive = alive_;
    wait = environment_.mainQueue.after(
        std::chrono::seconds(1), [alive, seconds, &wait, then = std::move(then)]() mutable {
            if (auto self = alive.lock())
                (*self)->waitForDictationIdle(seconds - 1, wait, std::move(then));
        });
}

void PolishModelManager::moveIntoPlace(const PolishModel& model, bool isUpdate,
                                       std::uint64_t generation, const std::string& digest) {
    const auto task = downloadTasks_.find(model.id);
    if (!isCurrent(model.id, generation) || task == downloadTasks_.end() ||
        task->second->cancel.cancelled()) {
        downloadCancelled(model, generation);
        return;
    }
    const auto partial = partialFileURL(model);
    const auto finalFile = modelDirectory(model) / model.fileName;
    // One rename: a reader that has the old file open or mapped keeps it whole, and anyone
    // opening the name afterwards gets the new file.
    std::error_code error;
    fs::rename(partial, finalFile, error);
    if (error) {
        downloadFailed(
            model, generation,
            Error{"io", fmt::format(fmt::runtime(
                                        localized("PolishModelManager",
                                                  "The model could not be moved into place ({}).")),
                                    error.message())});
        return;
    }
    removeSupersededFiles(model, finalFile);
    recordInstall(model, finalFile, digest);
    setState(model.id, ModelDownloadState::downloaded());
    setUpdateError(model.id, std::nullopt);
    refreshUpdatesAvailable();
    log_.info("Installed {} at {}", model.id, model.revision);
    std::weak_ptr<PolishModelManager*> alive = alive_;
    adoptInstalledModel(model, isUpdate, [alive, id = model.id, generation] {
        if (auto self = alive.lock())
            (*self)->finishDownload(id, generation);
    });
}

void PolishModelManager::downloadFailed(const PolishModel& model, std::uint64_t generation,
                                        const Error& error) {
    log_.error("Polish model download failed: {}", error.message);
    if (!isCurrent(model.id, generation)) {
        // A newer download of the model may be writing the partial file by now.
        return;
    }
    std::error_code ignored;
    fs::remove(partialFileURL(model), ignored);
    if (isInstalled(model)) {
        setState(model.id, ModelDownloadState::downloaded());
        setUpdateError(model.id,
                       fmt::format(fmt::runtime(localized(
                                       "PolishModelManager",
                                       "Couldn't update: {} Your current model is untouched.")),
                                   error.message));
    } else {
        setState(model.id, ModelDownloadState::failed(error.message));
    }
    finishDownload(model.id, generation);
}

void PolishModelManager::downloadCancelled(const PolishModel& model, std::uint64_t generation) {
    if (isCurrent(model.id, generation)) {
        setState(model.id, isInstalled(model) ? ModelDownloadState::downloaded()
                                              : ModelDownloadState::notDownloaded());
    }
    finishDownload(model.id, generation);
}

void PolishModelManager::finishDownload(const std::string& id, std::uint64_t generation) {
    if (!isCurrent(id, generation))
        return;
    setUpdating(id, false);
    downloadTasks_.erase(id);
}

void PolishModelManager::reportProgress(const std::string& id, std::uint64_t generation,
                                        double fraction) {
    if (!isCurrent(id, generation))
        return;
    const auto& all = states.get();
    const auto found = all.find(id);
    if (found == all.end() || found->second.kind != ModelDownloadState::Kind::downloading)
        return;
    setState(id, ModelDownloadState::downloading(fraction));
}

void PolishModelManager::adoptInstalledModel(const PolishModel& model, bool isUpdate,
                                             std::function<void()> done) {
    auto& settings = environment_.settings;
    if (isUpdate) {
        if (model.id != selectedModel().id) {
            done();
            return;
        }
        // The engine holds the old file: it loads the new one on its next use, or now when kept
        // ready.
        std::weak_ptr<PolishModelManager*> alive = alive_;
        auto reload = [alive, done = std::move(done)] {
            if (auto self = alive.lock()) {
                if ((*self)->environment_.settings.keepPolishModelReady.get() &&
                    (*self)->environment_.loadEngine) {
                    (*self)->environment_.loadEngine();
                }
            }
            done();
        };
        if (!environment_.dropLoadedModel) {
            reload();
            return;
        }
        environment_.dropLoadedModel(
            [&mainQueue = environment_.mainQueue, reload = std::move(reload)]() mutable {
                mainQueue.post(std::move(reload));
            });
        return;
    }
    const bool alreadySelected = settings.polishModelID.get() == model.id;
    // A new id reaches the engine through the setting's own change handler.
    settings.polishModelID.set(model.id);
    if (alreadySelected && settings.keepPolishModelReady.get() && environment_.loadEngine)
        environment_.loadEngine();
    done();
}

void PolishModelManager::cancelDownload(const PolishModel& model) {
    stopDownload(model.id);
    nextGeneration(model.id);
    setUpdating(model.id, false);
    setState(model.id, isInstalled(model) ? ModelDownloadState::downloaded()
                                          : ModelDownloadState::notDownloaded());
}

void PolishModelManager::deleteModel(const PolishModel& model) {
    // A running download would otherwise go on writing into the folder and install afterwards.
    stopDownload(model.id);
    nextGeneration(model.id);
    setUpdating(model.id, false);

    std::error_code ignored;
    fs::remove_all(modelDirectory(model), ignored);
    setState(model.id, ModelDownloadState::notDownloaded());
    setUpdateError(model.id, std::nullopt);
    auto records = installedModelRecords();
    records.erase(model.id);
    saveInstalledModelRecords(records);
    refreshUpdatesAvailable();

    auto& settings = environment_.settings;
    if (selectedModel().id == model.id) {
        const PolishModel* replacement = &catalogue().front();
        for (const auto& candidate : catalogue()) {
            if (candidate.id != model.id && isInstalled(candidate)) {
                replacement = &candidate;
                break;
            }
        }
        settings.polishModelID.set(replacement->id);
        if (selectedModel().id == model.id && environment_.dropLoadedModel) {
            // The default model itself went and no other is installed: the engine lets go of it.
            std::weak_ptr<PolishModelManager*> alive = alive_;
            environment_.mainQueue.post([alive] {
                if (auto self = alive.lock())
                    (*self)->environment_.dropLoadedModel([] {});
            });
        }
    }
    if (!hasAnyInstalledModel() && !usesRemoteEngine(settings.cleanupEngineID.get()))
        settings.cleanupEnabled.set(false);
    log_.info("Deleted polish model {}", model.id);
}

}  // namespace korvane
