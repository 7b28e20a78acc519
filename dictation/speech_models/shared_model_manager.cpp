// The program's speech-model manager: built over the installed platform ports, the speech
// package's hub downloads and the shared coordinator and transcription service.

#include <array>
#include <cstdlib>

#include "core/disk_usage.h"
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

Executor& downloadQueue(ModelEngine engine) {
    static std::array<SerialQueue, 4> queues{
        SerialQueue("app.korvane.model-download.parakeet"),
        SerialQueue("app.korvane.model-download.sensevoice"),
        SerialQueue("app.korvane.model-download.nemotron"),
        SerialQueue("app.korvane.model-download.system"),
    };
    return queues[static_cast<std::size_t>(engine)];
}

}  // namespace

ModelManager& ModelManager::shared() {
    static ModelManager* const manager = [] {
        const platform::PlatformPorts& ports = platform::platformPorts();
        downloadQueue(ModelEngine::appleSpeech);  // made before the exit handler below
        static SerialQueue files("app.korvane.model-files");
        const std::filesystem::path root = speech::defaultModelsRootDirectory(ports.paths);
        const std::filesystem::path dataHome = ports.paths.dataHome();
        platform::SpeechAnalyzer& analyzer = ports.speechAnalyzer;
        ModelManagerEnvironment environment{
            .mainQueue = ports.mainQueue,
            .settings = AppSettings::shared(),
            .fileQueue = files,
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
                [](std::function<void()> done) {
                    TranscriptionService::shared().reset(std::move(done));
                },
        };
        auto* made = new ModelManager(std::move(environment));
        // The download queues join their worker when the process exits; a download still running
        // then is stopped first (handlers registered later run earlier), so quitting never waits
        // for one to finish.
        std::atexit([] { ModelManager::shared().stopDownloadsForShutdown(); });
        return made;
    }();
    return *manager;
}

}  // namespace korvane
