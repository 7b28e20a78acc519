#pragma once

// ModelManager: knows, for every entry of the speech-model catalogue, whether its files are on
// this computer, and downloads, cancels, deletes and reinstalls them; it also finds the folders
// retired models left behind and removes them on request. Nothing of its own is kept on disk:
// the states are rebuilt from the model files at every start (refreshStates()).
//
// The files are fetched and laid out by the speech package (and, for the system analyser, by
// the platform's speech-asset installer) behind `downloadFiles`; the manager decides when, and
// publishes what the settings page and the quick controls show.
//
// Threads: the manager and its published values belong to the main thread (`mainQueue`). File
// tests, measurements and downloads run on the environment's executors and touch nothing of the
// manager there; their results come back to the main queue and are dropped when the manager is
// gone. Progress may be reported from any thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scheduling/cancellation.h"
#include "core/logger.h"
#include "core/observable.h"
#include "core/result.h"
#include "dictation/model_download_state.h"
#include "dictation/speech_models/asr_model.h"
#include "dictation/stray_install.h"

namespace korvane {

class AppSettings;
class Executor;
class Scheduler;
class TranscriptionService;
struct SpeechModelQueues;

namespace platform {
struct PlatformPorts;
}

struct ModelManagerEnvironment {
    Scheduler& mainQueue;
    AppSettings& settings;
    // File tests, measurements and removals of retired folders, in order.
    Executor& fileQueue;
    // Where each engine's download runs (one executor per engine, so models download side by
    // side); blocking work is fine there.
    std::function<Executor&(ModelEngine)> downloadQueue;
    // The speech package's models folder: <data home>/Tamberlune/Models.
    std::filesystem::path modelsRoot;
    // Fetches an engine's files (blocking), reporting the fraction done (0...1, any thread) and
    // stopping with an error once `cancellation` is cancelled.
    std::function<Result<void>(ModelEngine engine, const std::function<void(double)>& progress,
                               const CancellationToken& cancellation)>
        downloadFiles;
    // Whether the system analyser's recogniser for the default speech locale is installed.
    std::function<bool()> systemSpeechInstalled;
    // Free bytes for the model folder's volume; none when unreadable (blocking).
    std::function<std::optional<std::int64_t>()> availableDiskCapacity;
    // Whether the model hub answers a HEAD request with 200...399 within 10 s (blocking).
    std::function<bool()> modelServerReachable;
    // Whether the dictation coordinator is idle (main thread).
    std::function<bool()> dictationIdle;
    // Makes the transcription service drop its loaded transcriber, then calls `done` (any thread).
    std::function<void(std::function<void()> done)> dropLoadedTranscriber;
};

class ModelManager {
public:
    // The program's instance, as its composition root built it over programEnvironment(); read
    // before that, the program stops with a line naming this accessor.
    static ModelManager& shared();
    // The program's environment over `ports`, `settings` and `transcription` (which drops its
    // loaded transcriber when a model goes), its work on `queues`, which outlive the manager;
    // `dictationIdle` tells whether the dictation coordinator is idle.
    static ModelManagerEnvironment programEnvironment(const platform::PlatformPorts& ports,
                                                      AppSettings& settings,
                                                      TranscriptionService& transcription,
                                                      SpeechModelQueues& queues,
                                                      std::function<bool()> dictationIdle);

    // Starts with every model notDownloaded and a refresh from the disk under way.
    explicit ModelManager(ModelManagerEnvironment environment);
    ~ModelManager();
    ModelManager(const ModelManager&) = delete;
    ModelManager& operator=(const ModelManager&) = delete;

    // Catalogue id -> state; one entry per catalogue model.
    Observable<std::map<std::string, ModelDownloadState>> states;
    // Leftover folders of retired models that hold any bytes, in retired-catalogue order.
    Observable<std::vector<StrayInstall>> retiredInstalls;
    // Catalogue id -> the text of a refused or failed reinstall.
    Observable<std::map<std::string, std::string>> reinstallErrors;

    // notDownloaded for a model without an entry.
    ModelDownloadState state(const ASRModel& model) const;
    // The effective model of the settings' selection is this model, and it is downloaded.
    bool isActive(const ASRModel& model) const;
    // Whether the engine's files are present (blocking file test), or for the system analyser
    // whether its recogniser is installed. Main thread.
    bool isInstalled(ModelEngine engine) const;

    // Starts a download unless one runs; with `selectWhenDone` the model becomes the selection
    // when it finishes.
    void download(const ASRModel& model, bool selectWhenDone);
    // Stops the model's download; files already written stay. State notDownloaded.
    void cancelDownload(const ASRModel& model);
    // Removes the model's files (a running download of it is cancelled first); an effective
    // model leaves the selection empty, and the loaded transcriber is dropped.
    void deleteModel(const ASRModel& model);
    // Removes the files and downloads them again, unless a dictation runs, the disk is short of
    // the model's size or the model hub cannot be reached (then reinstallErrors says why and
    // nothing is removed).
    void reinstall(const ASRModel& model);
    // Recomputes every state that is not downloading from the disk and rescans retired folders;
    // `done` runs on the main queue once published.
    void refreshStates(std::function<void()> done = {});
    // Removes a retired model's folder (a catalogue id does nothing) and rescans.
    void removeRetiredModel(std::string_view id, std::function<void()> done = {});

    // Asks every running download to stop, so that a program that is quitting does not wait for
    // one; the states are left as they are.
    void stopDownloadsForShutdown();

    const std::filesystem::path& modelsRootDirectory() const { return environment_.modelsRoot; }
    // <models>/nemotron-multilingual/multilingual/2240ms.
    std::filesystem::path multilingualModelDirectory() const;

    bool hasDownloadTaskForTest(std::string_view id) const { return tasks_.count(std::string(id)); }

private:
    struct DownloadTask {
        std::uint64_t generation = 0;
        CancellationSource cancellation;
    };

    void setState(const std::string& id, ModelDownloadState state);
    void setReinstallError(const std::string& id, std::optional<std::string> text);
    bool isCurrent(const std::string& id, std::uint64_t generation) const;
    std::uint64_t startTask(const std::string& id);
    void finishDownload(const ASRModel& model, std::uint64_t generation, bool selectWhenDone,
                        Result<void> outcome);
    void continueReinstall(const ASRModel& model, std::uint64_t generation, bool wasEffective);
    void deleteFiles(ModelEngine engine) const;
    void scanRetiredInstalls(std::function<void()> done);

    ModelManagerEnvironment environment_;
    const Logger log_{"app.korvane", "ModelManager"};
    // At most one download or reinstall per model (main thread).
    std::map<std::string, DownloadTask> tasks_;
    std::uint64_t nextGeneration_ = 0;
    // Expires with the manager, so late results are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
