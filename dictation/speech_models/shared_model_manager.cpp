// The program's speech-model manager's environment: the platform ports, the speech package's hub
// downloads, the settings, the transcription service and the shared coordinator.

#include <array>
#include <chrono>

#include "core/disk_usage.h"
#include "core/logger.h"
#include "core/program_instance.h"
#include "core/serial_queue.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/speech_models/model_manager.h"
#include "dictation/speech_models/speech_model_files.h"
#include "dictation/transcription/speech_locale.h"
#include "dictation/transcription/transcription_service.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "speech/models/models_directory.h"

namespace korvane {

namespace {

std::array<SerialQueue, 4>& downloadQueues() {
    static std::array<SerialQueue, 4> queues{
        SerialQueue("app.korvane.model-download.parakeet"),
        SerialQueue("app.korvane.model-download.sensevoice"),
        SerialQueue("app.korvane.model-download.nemotron"),
        SerialQueue("app.korvane.model-download.system"),
    };
    return queues;
}

Executor& downloadQueue(ModelEngine engine) {
    return downloadQueues()[static_cast<std::size_t>(engine)];
}

SerialQueue& fileQueue() {
    static SerialQueue files("app.korvane.model-files");
    return files;
}

}  // namespace

ModelManager& ModelManager::shared() {
    return ProgramInstance<ModelManager>::get("ModelManager::shared()");
}

ModelManagerEnvironment ModelManager::programEnvironment(const platform::PlatformPorts& ports,
                                                         AppSettings& settings,
                                                         TranscriptionService& transcription) {
    const std::filesystem::path root = speech::defaultModelsRootDirectory(ports.paths);
    const std::filesystem::path dataHome = ports.paths.dataHome();
    platform::SpeechAnalyzer& analyzer = ports.speechAnalyzer;
    ModelManagerEnvironment environment{
        .mainQueue = ports.mainQueue,
        .settings = settings,
        .fileQueue = fileQueue(),
        .downloadQueue = downloadQueue,
        .modelsRoot = root,
        .downloadFiles =
            [root, &analyzer](ModelEngine engine, const std::function<void(double)>& progress,
                              const CancellationToken& cancellation) {
                SpeechModelFileSources sources;
                sources.modelsRoot = root;
                sources.context.cancellation = cancellation;
                sources.analyzer = &analyzer;
                sources.currentLocale = currentLocaleIdentifier();
                return downloadSpeechModelFiles(engine, sources, progress);
            },
        .systemSpeechInstalled =
            [&analyzer] {
                return isSpeechLocaleInstalled(
                    analyzer, defaultSpeechLocale(analyzer, currentLocaleIdentifier()));
            },
        .availableDiskCapacity = [dataHome] { return availableDiskCapacity(dataHome); },
        .modelServerReachable = [] { return isModelServerReachable(); },
        .dictationIdle =
            [] {
                return RecordingCoordinator::shared().state.get() ==
                       RecordingCoordinator::State::idle;
            },
        .dropLoadedTranscriber =
            [&transcription](std::function<void()> done) { transcription.reset(std::move(done)); },
    };
    return environment;
}

void ModelManager::finishSharedWork() {
    if (!ProgramInstance<ModelManager>::registered())
        return;
    // A download still running is stopped first, so quitting never waits for one to finish.
    shared().stopDownloadsForShutdown();
    constexpr std::chrono::seconds limit{5};
    bool finished = fileQueue().waitForQueuedTasks(limit);
    for (SerialQueue& queue : downloadQueues())
        finished = queue.waitForQueuedTasks(limit) && finished;
    if (!finished)
        Logger("app.korvane", "ModelManager").warning("Speech-model work still running at exit");
}

}  // namespace korvane
