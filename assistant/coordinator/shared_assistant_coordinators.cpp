// The program's three coordinators, as the program's composition root built them, and the speech
// assets they share.

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/speech/shared_speech_assets.h"
#include "assistant/speech/speech_assets.h"
#include "core/program_instance.h"
#include "core/serial_queue.h"
#include "dictation/transcription/speech_locale.h"
#include "platform/platform_ports.h"

namespace korvane {

SpeechAssets& sharedSpeechAssets() {
    const platform::PlatformPorts& ports = platform::platformPorts();
    static SerialQueue installer("app.korvane.assistant.speech-assets");
    static SpeechAssets assets({ports.speechAnalyzer, ports.mainQueue, installer,
                                [] { return currentLocaleIdentifier(); }});
    return assets;
}

AssistantCoordinator& AssistantCoordinator::panel() {
    return ProgramInstance<AssistantCoordinator, Kind::panel>::get("AssistantCoordinator::panel()");
}

AssistantCoordinator& AssistantCoordinator::chat() {
    return ProgramInstance<AssistantCoordinator, Kind::chat>::get("AssistantCoordinator::chat()");
}

AssistantCoordinator& AssistantCoordinator::meetings() {
    return ProgramInstance<AssistantCoordinator, Kind::meetings>::get(
        "AssistantCoordinator::meetings()");
}

}  // namespace korvane
