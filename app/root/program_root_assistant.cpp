#include "app/root/program_root_assistant.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "assistant/coordinator/labelling/session_titling.h"
#include "assistant/diagrams/mermaid_diagram_cache.h"
#include "assistant/services/notes_format_classification.h"
#include "assistant/speech/assistant_transcriber.h"
#include "core/logger.h"
#include "dictation/capture/audio_capture_engine.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/capture/system_audio_tap_engine.h"
#include "dictation/polish/polish_engine_factory.h"
#include "dictation/transcription/speech_locale.h"
#include "meetings/calendar/calendar_store.h"
#include "platform/audio/audio_input_engine.h"
#include "platform/audio/audio_system.h"
#include "platform/files/defaults_store.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane::app {

namespace {

// What each assistant coordinator works with: the root's stores, calendar and jobs over the
// ports, and the shared engines, speech assets, microphone access and screen capture.
AssistantCoordinatorEnvironment assistantEnvironment(
    const platform::PlatformPorts& ports, AppSettings& settings, AssistantSessionStore& sessions,
    AssistantScreenshotStore& screenshots, const SessionJobsEnvironment& jobs,
    CalendarStore& calendar, const ScreenshotCaptureService& screenCapture,
    SpeechAssets& speechAssets, PolishEngineFactory& engines, AudioRecorder& recorder) {
    return AssistantCoordinatorEnvironment{
        .mainQueue = ports.mainQueue,
        .settings = settings,
        .sessions = sessions,
        .screenshots = screenshots,
        .makeMicrophone =
            [&ports] {
                return std::make_unique<AudioCaptureEngine>(ports.audio.makeInputEngine(),
                                                            ports.mainQueue);
            },
        .makeSystemTap =
            [&ports] {
                return std::make_unique<SystemAudioTapEngine>(ports.audio,
                                                              ports.defaults.standard());
            },
        .classifyNotesFormat =
            [&jobs](std::string excerpt, std::function<void(AssistantNotesFormat)> done) {
                classifyNotesFormat(jobs, std::move(excerpt), std::move(done));
            },
        .audioDevices = ports.audio.devices(),
        .requestMicrophoneAccess =
            [&recorder](std::function<void(bool)> done) {
                recorder.requestMicrophoneAccess(std::move(done));
            },
        .speechAssets = speechAssets,
        .makeTranscriber =
            [&speechAssets](const std::string& languageCode, const Logger& log) {
                return makeAssistantTranscriber(languageCode, log, speechAssets);
            },
        .engineName = [&service =
                           jobs.service](AssistantMode mode) { return service.engineName(mode); },
        .titleSession =
            [&jobs, &sessions](const SessionTitlingJob& job, std::function<void()> finished) {
                runSessionTitling(jobs, sessions, job, std::move(finished));
            },
        .makeEngine = [&engines](
                          std::string_view engineID,
                          Duration timeout) { return engines.makeEngine(engineID, timeout); },
        .calendar = calendar,
        .screenCapture = screenCapture,
    };
}

}  // namespace

ProgramRoot::Media::Media(const platform::PlatformPorts& ports, AppSettings& settings)
    : screenCapture(ports.pictureCodec, ports.screenGrabber, screenshotRendering, ports.mainQueue),
      diagrams(ports.mermaidDrawer, ports.mainQueue, MermaidRenderer::Limits{},
               MermaidRenderer::DiskStorage{
                   MermaidDiagramCache::inAppSupport(ports.paths),
                   [&settings] { return settings.assistantSessionHistoryEnabled.get(); },
                   ports.mainQueue.clock(), ports.pictureCodec}),
      speechAssets({ports.speechAnalyzer, ports.mainQueue, speechAssetInstaller,
                    [] { return currentLocaleIdentifier(); }}),
      speechLanguages(
          speechLanguagesOffMainThread(speechAssets, speechLanguageReader, ports.mainQueue)) {}

ProgramRoot::Assistant::Assistant(const platform::PlatformPorts& ports, AppSettings& settings,
                                  CalendarStore& calendar, Media& media,
                                  PolishEngineFactory& engines, AudioRecorder& recorder)
    : screenshots(ports.paths.dataHome() / "Korvane" / AssistantScreenshotStore::kFolderName,
                  ports.pictureCodec, screenshotDecoding, ports.mainQueue),
      sessions(ports.paths.dataHome() / "Korvane", ports.mainQueue,
               AssistantSessionStoreEnvironment{
                   .archiveQueue = &archiveWriting,
                   .settings = &settings,
                   // Retention never removes a session a coordinator still holds open.
                   .sessionIDsInUse =
                       [this] {
                           return AssistantCoordinator::sessionIDsInUse({&panel, &chat, &meetings});
                       },
                   .screenshots = &screenshots,
                   .continuousTimers = &ports.continuousTimers,
               }),
      service(settings, ports.mainQueue),
      jobs{
          .settings = settings,
          .service = service,
          .makeEngine = [&engines](
                            std::string_view engineID,
                            Duration timeout) { return engines.makeEngine(engineID, timeout); },
      },
      panel(AssistantCoordinatorKind::panel,
            assistantEnvironment(ports, settings, sessions, screenshots, jobs, calendar,
                                 media.screenCapture, media.speechAssets, engines, recorder)),
      chat(AssistantCoordinatorKind::chat,
           assistantEnvironment(ports, settings, sessions, screenshots, jobs, calendar,
                                media.screenCapture, media.speechAssets, engines, recorder)),
      meetings(AssistantCoordinatorKind::meetings,
               assistantEnvironment(ports, settings, sessions, screenshots, jobs, calendar,
                                    media.screenCapture, media.speechAssets, engines, recorder)) {}

}  // namespace korvane::app
