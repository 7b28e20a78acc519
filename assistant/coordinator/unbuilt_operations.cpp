// Operations whose work is not built yet. Each logs that it did nothing, so a caller that reaches
// one is visible in the log; each moves to its own source file when it is built.

#include "assistant/coordinator/assistant_coordinator.h"

namespace korvane {

void AssistantCoordinator::startAutomaticAnswer(const AssistantWorkspace&, std::string) {
    log_.error("Answering is not available yet");
}

void AssistantCoordinator::startAnswer(std::optional<std::string>) {
    log_.error("Answering is not available yet");
}

}  // namespace korvane
