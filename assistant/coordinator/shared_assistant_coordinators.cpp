// The program's three coordinators, built over the installed environment or, when none is
// installed, over the platform ports and the shared services.

#include "assistant/assistant_screenshot_store.h"
#include "assistant/assistant_session_store.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/labelling/session_titling.h"
#include "assistant/services/assistant_service.h"
#include "assistant/services/notes_format_classification.h"
#include "assistant/services/session_jobs_environment.h"
#include "assistant/speech/assistant_transcriber.h"
#include "assistant/speech/shared_speech_assets.h"
#include "assistant/speech/speech_assets.h"
#include "capture/screenshots/screenshot_capture_service.h"
#include "core/serial_queue.h"
#include "dictation/capture/audio_capture_engine.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/capture/system_audio_tap_engine.h"
#include "dictation/polish/polish_engine_factory.h"
#include "dictation/transcription/speech_locale.h"
#include "meetings/calendar_store.h"
#include "platform/audio_input_engine.h"
#include "platform/audio_system.h"
#include "platform/defaults_store.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane {

namespace {

std::function<AssistantCoordinatorEnvironment()>& installedEnvironment() {
    static std::function<AssistantCoordinatorEnvironment()> make;
    return make;
}

AssistantCoordinatorEnvironment platformEnvironment() {
    const platform::PlatformPorts& ports = platform::platformPorts();
    return AssistantCoordinatorEnvironment{
        .mainQueue = ports.mainQueue,
        .settings = AppSettings::shared(),
        .sessions = AssistantSessionStore::shared(),
        .screenshots = AssistantScreenshotStore::shared(),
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
            [](std::string excerpt, std::function<void(AssistantNotesFormat)> done) {
                classifyNotesFormat(SessionJobsEnvironment::shared(), std::move(excerpt),
                                    std::move(done));
            },
        .audioDevices = ports.audio.devices(),
        .requestMicrophoneAccess =
            [](std::function<void(bool)> done) {
                AudioRecorder::shared().requestMicrophoneAccess(std::move(done));
            },
        .speechAssets = sharedSpeechAssets(),
        .makeTranscriber =
            [](const std::string& languageCode, const Logger& log) {
                return makeAssistantTranscriber(languageCode, log, sharedSpeechAssets());
            },
        .engineName =
            [&ports](AssistantMode mode) {
                return AssistantService(AppSettings::shared(), ports.mainQueue).engineName(mode);
            },
        .titleSession =
            [](const SessionTitlingJob& job, std::function<void()> finished) {
                runSessionTitling(SessionJobsEnvironment::shared(), AssistantSessionStore::shared(),
                                  job, std::move(finished));
            },
        .makeEngine =
            [](std::string_view engineID, Duration timeout) {
                return PolishEngineFactory::shared().makeEngine(engineID, timeout);
            },
        .calendar = sharedCalendarStore(),
        .screenCapture = ScreenshotCaptureService::shared(),
    };
}

AssistantCoordinator* makeShared(AssistantCoordinatorKind kind) {
    const auto& make = installedEnvironment();
    return new AssistantCoordinator(kind, make ? make() : platformEnvironment());
}

}  // namespace

SpeechAssets& sharedSpeechAssets() {
    const platform::PlatformPorts& ports = platform::platformPorts();
    static SerialQueue installer("app.korvane.assistant.speech-assets");
    static SpeechAssets assets({ports.speechAnalyzer, ports.mainQueue, installer,
                                [] { return currentLocaleIdentifier(); }});
    return assets;
}

void AssistantCoordinator::installSharedEnvironment(
    std::function<AssistantCoordinatorEnvironment()> make) {
    installedEnvironment() = std::move(make);
}

AssistantCoordinator& AssistantCoordinator::panel() {
    static AssistantCoordinator* const coordinator = makeShared(Kind::panel);
    return *coordinator;
}

AssistantCoordinator& AssistantCoordinator::chat() {
    static AssistantCoordinator* const coordinator = makeShared(Kind::chat);
    return *coordinator;
}

AssistantCoordinator& AssistantCoordinator::meetings() {
    static AssistantCoordinator* const coordinator = makeShared(Kind::meetings);
    return *coordinator;
}

}  // namespace korvane
