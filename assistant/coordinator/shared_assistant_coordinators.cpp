// The program's three coordinators, as the program's composition root built them.

#include "assistant/coordinator/assistant_coordinator.h"
#include "core/program_instance.h"

namespace korvane {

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
