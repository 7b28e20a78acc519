#include "dictation/speech_models/model_manager.h"

#include <fmt/core.h>

#include "core/format/byte_count_format.h"
#include "core/files/disk_usage.h"
#include "core/scheduling/executor.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "settings/app_settings.h"

namespace korvane {

namespace fs = std::filesystem;

namespace {

bool isThere(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool allExist(const fs::path& folder, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (!isThere(folder / name))
            return false;
    }
    return true;
}

void removeQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

// The folder of each downloadable engine under the models folder.
std::optional<fs::path> engineFolder(ModelEngine engine) {
    switch (engine) {
        case ModelEngine::parakeetUltra:
            return fs::path("parakeet-ultra");
        case ModelEngine::senseVoiceInt8:
            return fs::path("sensevoice-small");
        case ModelEngine::nemotronMultilingual:
            return fs::path("nemotron-multilingual");
        case ModelEngine::pocketSphinx:
            return std::nullopt;
    }
    return std::nullopt;
}

// The files of a downloadable engine are all in place; the system analyser's are not files.
bool modelFilesPresent(const fs::path& root, ModelEngine engine) {
    switch (engine) {
        case ModelEngine::parakeetUltra:
            return allExist(root / "parakeet-ultra",
                            {"Preprocessor.mlmodelc", "Encoder.mlmodelc", "Decoder.mlmodelc",
                             "JointDecisionv3.mlmodelc", "parakeet_vocab.json"});
        case ModelEngine::senseVoiceInt8:
            return allExist(
                root / "sensevoice-small",
                {"SenseVoicePreprocessor.mlmodelc", "SenseVoiceSmall_int8.mlmodelc", "vocab.json"});
        case ModelEngine::nemotronMultilingual:
            return isThere(root / "nemotron-multilingual" / "multilingual" / "2240ms" /
                           "metadata.json");
        case ModelEngine::pocketSphinx:
            return false;
    }
    return false;
}

// Retired models' folders that hold any bytes, in the retired list's order.
std::vector<StrayInstall> measureRetiredInstalls(const fs::path& root) {
    std::vector<StrayInstall> found;
    for (const RetiredASRModel& retired : RetiredASRModel::all()) {
        const fs::path folder = root / retired.cacheDirectoryName;
        if (!isThere(folder))
            continue;
        if (const std::int64_t bytes = directorySize(folder); bytes > 0)
            found.push_back({retired.id, bytes});
    }
    return found;
}

}  // namespace

ModelManager::ModelManager(ModelManagerEnvironment environment)
    : environment_(std::move(environment)) {
    std::map<std::string, ModelDownloadState> initial;
    for (const ASRModel& model : ASRModel::all())
        initial[model.id] = ModelDownloadState::notDownloaded();
    states.set(std::move(initial));
    refreshStates();
}

ModelManager::~ModelManager() {
    stopDownloadsForShutdown();
}

void ModelManager::stopDownloadsForShutdown() {
    for (auto& [id, task] : tasks_)
        task.cancellation.cancel();
}

fs::path ModelManager::multilingualModelDirectory() const {
    return environment_.modelsRoot / "nemotron-multilingual" / "multilingual" / "2240ms";
}

ModelDownloadState ModelManager::state(const ASRModel& model) const {
    const auto& all = states.get();
    auto found = all.find(model.id);
    return found == all.end() ? ModelDownloadState::notDownloaded() : found->second;
}

bool ModelManager::isActive(const ASRModel& model) const {
    return ASRModel::model(environment_.settings.selectedModelID.get()).id == model.id &&
           state(model).kind == ModelDownloadState::Kind::downloaded;
}

bool ModelManager::isInstalled(ModelEngine engine) const {
    if (engine == ModelEngine::pocketSphinx)
        return environment_.systemSpeechInstalled && environment_.systemSpeechInstalled();
    return modelFilesPresent(environment_.modelsRoot, engine);
}

void ModelManager::setState(const std::string& id, ModelDownloadState state) {
    auto all = states.get();
    all[id] = std::move(state);
    states.set(std::move(all));
}

void ModelManager::setReinstallError(const std::string& id, std::optional<std::string> text) {
    auto all = reinstallErrors.get();
    if (text)
        all[id] = std::move(*text);
    else
        all.erase(id);
    reinstallErrors.set(std::move(all));
}

bool ModelManager::isCurrent(const std::string& id, std::uint64_t generation) const {
    auto found = tasks_.find(id);
    return found != tasks_.end() && found->second.generation == generation;
}

std::uint64_t ModelManager::startTask(const std::string& id) {
    const std::uint64_t generation = ++nextGeneration_;
    if (auto older = tasks_.find(id); older != tasks_.end())
        older->second.cancellation.cancel();
    tasks_[id] = DownloadTask{generation, CancellationSource()};
    return generation;
}

void ModelManager::refreshStates(std::function<void()> done) {
    // The system analyser is asked here, on the main thread: a worker could still be asking it
    // while the program shuts the platform down.
    const bool systemInstalled = isInstalled(ModelEngine::pocketSphinx);
    std::weak_ptr<bool> alive = alive_;
    Scheduler& mainQueue = environment_.mainQueue;
    environment_.fileQueue.post([this, alive, &mainQueue, root = environment_.modelsRoot,
                                 systemInstalled, done = std::move(done)]() mutable {
        std::map<std::string, bool> installed;
        for (const ASRModel& model : ASRModel::all()) {
            installed[model.id] = model.engine == ModelEngine::pocketSphinx
                                      ? systemInstalled
                                      : modelFilesPresent(root, model.engine);
        }
        mainQueue.post([this, alive, installed, done = std::move(done)]() mutable {
            if (alive.expired())
                return;
            auto all = states.get();
            for (const auto& [id, present] : installed) {
                if (all[id].kind == ModelDownloadState::Kind::downloading)
                    continue;
                all[id] = present ? ModelDownloadState::downloaded()
                                  : ModelDownloadState::notDownloaded();
            }
            states.set(std::move(all));
            scanRetiredInstalls(std::move(done));
        });
    });
}

void ModelManager::download(const ASRModel& model, bool selectWhenDone) {
    if (state(model).kind == ModelDownloadState::Kind::downloading)
        return;
    setReinstallError(model.id, std::nullopt);
    setState(model.id, ModelDownloadState::downloading(0));
    const std::uint64_t generation = startTask(model.id);
    const CancellationToken token = tasks_[model.id].cancellation.token();

    std::weak_ptr<bool> alive = alive_;
    Scheduler& mainQueue = environment_.mainQueue;
    auto progress = [this, alive, &mainQueue, id = model.id, generation](double fraction) {
        mainQueue.post([this, alive, id, generation, fraction] {
            // A report that arrives after the download ended or was cancelled changes nothing.
            if (alive.expired() || !isCurrent(id, generation) ||
                state(*ASRModel::find(id)).kind != ModelDownloadState::Kind::downloading)
                return;
            setState(id, ModelDownloadState::downloading(fraction));
        });
    };
    environment_.downloadQueue(model.engine)
        .post([this, alive, &mainQueue, model, generation, selectWhenDone, token,
               progress = std::move(progress), downloadFiles = environment_.downloadFiles] {
            Result<void> outcome = downloadFiles(model.engine, progress, token);
            if (outcome && token.cancelled())
                outcome = fail("cancelled", "The download was canceled.");
            mainQueue.post([this, alive, model, generation, selectWhenDone,
                            outcome = std::move(outcome)]() mutable {
                if (!alive.expired())
                    finishDownload(model, generation, selectWhenDone, std::move(outcome));
            });
        });
}

void ModelManager::finishDownload(const ASRModel& model, std::uint64_t generation,
                                  bool selectWhenDone, Result<void> outcome) {
    // A cancelled task was taken off the list (and its state set) when it was cancelled; a
    // newer task of the model owns the state now.
    if (!isCurrent(model.id, generation))
        return;
    const bool cancelled = tasks_[model.id].cancellation.cancelled();
    tasks_.erase(model.id);
    if (cancelled) {
        setState(model.id, ModelDownloadState::notDownloaded());
        return;
    }
    if (!outcome) {
        // The text may carry an address or a path.
        log_.error("Download failed: {}", privateValue(outcome.error().message));
        setState(model.id, ModelDownloadState::failed(outcome.error().message));
        return;
    }
    setState(model.id, ModelDownloadState::downloaded());
    if (selectWhenDone)
        environment_.settings.selectedModelID.set(model.id);
    log_.info("Installed model {}", model.id);
}

void ModelManager::cancelDownload(const ASRModel& model) {
    if (auto task = tasks_.find(model.id); task != tasks_.end()) {
        task->second.cancellation.cancel();
        tasks_.erase(task);
    }
    setState(model.id, ModelDownloadState::notDownloaded());
}

void ModelManager::deleteFiles(ModelEngine engine) const {
    if (auto folder = engineFolder(engine))
        removeQuietly(environment_.modelsRoot / *folder);
}

void ModelManager::deleteModel(const ASRModel& model) {
    // A download still writing would bring the files back behind the user's back.
    if (auto task = tasks_.find(model.id); task != tasks_.end()) {
        task->second.cancellation.cancel();
        tasks_.erase(task);
    }
    deleteFiles(model.engine);
    setState(model.id, ModelDownloadState::notDownloaded());
    setReinstallError(model.id, std::nullopt);
    AppSettings& settings = environment_.settings;
    if (ASRModel::model(settings.selectedModelID.get()).id == model.id)
        settings.selectedModelID.set("");
    if (environment_.dropLoadedTranscriber)
        environment_.dropLoadedTranscriber([] {});
    log_.info("Deleted model {}", model.id);
}

void ModelManager::reinstall(const ASRModel& model) {
    if (!model.canDelete || state(model).kind == ModelDownloadState::Kind::downloading)
        return;
    setReinstallError(model.id, std::nullopt);
    if (environment_.dictationIdle && !environment_.dictationIdle()) {
        setReinstallError(model.id, localized("ModelManager",
                                              "Finish the current dictation before reinstalling "
                                              "this model."));
        return;
    }
    const std::optional<std::int64_t> free =
        environment_.availableDiskCapacity ? environment_.availableDiskCapacity() : std::nullopt;
    if (free && model.sizeBytes >= 1 && *free < model.sizeBytes) {
        setReinstallError(
            model.id,
            fmt::format(fmt::runtime(localized(
                            "ModelManager", "Not enough disk space. Needs {} free; {} available.")),
                        formatFileSize(model.sizeBytes), formatFileSize(*free)));
        return;
    }
    const bool wasEffective =
        ASRModel::model(environment_.settings.selectedModelID.get()).id == model.id;
    setState(model.id, ModelDownloadState::downloading(0));
    const std::uint64_t generation = startTask(model.id);

    std::weak_ptr<bool> alive = alive_;
    Scheduler& mainQueue = environment_.mainQueue;
    environment_.downloadQueue(model.engine)
        .post([this, alive, &mainQueue, model, generation, wasEffective,
               reachable = environment_.modelServerReachable] {
            const bool answered = reachable && reachable();
            mainQueue.post([this, alive, &mainQueue, model, generation, wasEffective, answered] {
                if (alive.expired())
                    return;
                // Cancelled before anything was removed: the files are still there.
                if (!isCurrent(model.id, generation)) {
                    if (!tasks_.count(model.id))
                        setState(model.id, ModelDownloadState::downloaded());
                    return;
                }
                if (!answered) {
                    tasks_.erase(model.id);
                    setState(model.id, ModelDownloadState::downloaded());
                    setReinstallError(model.id,
                                      localized("ModelManager",
                                                "Korvane can't reach the model server right now. "
                                                "Nothing was removed."));
                    return;
                }
                if (!environment_.dropLoadedTranscriber) {
                    continueReinstall(model, generation, wasEffective);
                    return;
                }
                environment_.dropLoadedTranscriber(
                    [this, alive, &mainQueue, model, generation, wasEffective] {
                        mainQueue.post([this, alive, model, generation, wasEffective] {
                            if (!alive.expired())
                                continueReinstall(model, generation, wasEffective);
                        });
                    });
            });
        });
}

void ModelManager::continueReinstall(const ASRModel& model, std::uint64_t generation,
                                     bool wasEffective) {
    if (!isCurrent(model.id, generation)) {
        if (!tasks_.count(model.id))
            setState(model.id, ModelDownloadState::downloaded());
        return;
    }
    deleteFiles(model.engine);
    log_.info("Reinstalling model {}", model.id);
    tasks_.erase(model.id);
    setState(model.id, ModelDownloadState::notDownloaded());
    download(model, wasEffective);
}

void ModelManager::scanRetiredInstalls(std::function<void()> done) {
    std::weak_ptr<bool> alive = alive_;
    Scheduler& mainQueue = environment_.mainQueue;
    environment_.fileQueue.post([this, alive, &mainQueue, root = environment_.modelsRoot,
                                 done = std::move(done)]() mutable {
        auto found = measureRetiredInstalls(root);
        mainQueue.post([this, alive, found = std::move(found), done = std::move(done)]() mutable {
            if (alive.expired())
                return;
            retiredInstalls.set(std::move(found));
            if (done)
                done();
        });
    });
}

void ModelManager::removeRetiredModel(std::string_view id, std::function<void()> done) {
    const auto retired = RetiredASRModel::find(id);
    if (!retired) {
        if (done)
            done();
        return;
    }
    const fs::path folder = environment_.modelsRoot / retired->cacheDirectoryName;
    std::weak_ptr<bool> alive = alive_;
    Scheduler& mainQueue = environment_.mainQueue;
    environment_.fileQueue.post([this, alive, &mainQueue, folder, retiredID = retired->id,
                                 done = std::move(done)]() mutable {
        removeQuietly(folder);
        mainQueue.post([this, alive, retiredID, done = std::move(done)]() mutable {
            if (alive.expired())
                return;
            log_.info("Removed retired ASR model {} at the user's request", retiredID);
            scanRetiredInstalls(std::move(done));
        });
    });
}

}  // namespace korvane
