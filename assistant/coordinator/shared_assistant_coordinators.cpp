// The program's three coordinators and the speech assets they share, as the program's composition
// root built them.

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/speech/shared_speech_assets.h"
#include "core/program_instance.h"

namespace korvane {

SpeechAssets& sharedSpeechAssets() {
    return ProgramInstance<SpeechAssets>::get("sharedSpeechAssets()");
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
