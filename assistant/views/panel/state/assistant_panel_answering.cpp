#include "assistant/views/panel/state/assistant_panel_answering.h"

#include "assistant/coordinator/assistant_coordinator.h"
#include "core/text/text_characters.h"

namespace korvane {
namespace {

bool isAnswering(const AssistantCoordinator& coordinator) {
    return coordinator.answering.get().contains(coordinator.mode.get());
}

}  // namespace

bool canAnswer(const AssistantCoordinator& coordinator) {
    if (isAnswering(coordinator))
        return false;
    return coordinator.isCapturing() || !coordinator.utterances.get().empty();
}

bool canSendFollowUp(const AssistantCoordinator& coordinator, std::string_view followUpText) {
    return !isAnswering(coordinator) && !trimmed(followUpText, CharacterClass::WhiteSpace).empty();
}

bool showsStopButton(const AssistantCoordinator& coordinator) {
    return isAnswering(coordinator) && coordinator.isGenerating();
}

void answerIfPossible(AssistantCoordinator& coordinator) {
    if (canAnswer(coordinator))
        coordinator.answer();
}

}  // namespace korvane
