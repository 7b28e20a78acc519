// The program's speech-model manager's environment: the platform ports, the speech package's hub
// downloads, the settings, the transcription service and the queues and dictation state the
// program's composition root hands it.

#include "core/files/disk_usage.h"
#include "core/program_instance.h"
#include "dictation/speech_models/model_manager.h"
#include "dictation/speech_models/speech_model_files.h"
#include "dictation/speech_models/speech_model_queues.h"
#include "dictation/transcription/speech_locale.h"
#include "dictation/transcription/transcription_service.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "speech/models/models_directory.h"

namespace korvane {

ModelManager& ModelManager::shared() {
    return ProgramInstance<ModelManager>::get("ModelManager::shared()");
}

ModelManagerEnvironment ModelManager::programEnvironment(const platform::PlatformPorts& ports,
                                                         AppSettings& settings,
                                                         TranscriptionService& transcription,
                                                         SpeechModelQueues& queues,
                                                         std::function<bool()> dictationIdle) {
    const std::filesystem::path root = speech::defaultModelsRootDirectory(ports.paths);
    const std::filesystem::path dataHome = ports.paths.dataHome();
    platform::SpeechAnalyzer& analyzer = ports.speechAnalyzer;
    ModelManagerEnvironment environment{
        .mainQueue = ports.mainQueue,
        .settings = settings,
        .fileQueue = queues.files,
        .downloadQueue = [&queues](ModelEngine engine) -> Executor& {
            return queues.download(engine);
        },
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
        .dictationIdle = std::move(dictationIdle),
        .dropLoadedTranscriber =
            [&transcription](std::function<void()> done) { transcription.reset(std::move(done)); },
    };
    return environment;
}

}  // namespace korvane
