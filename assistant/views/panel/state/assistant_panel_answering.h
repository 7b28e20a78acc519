#pragma once

// When the assistant panel may ask its coordinator for an answer or a follow-up, and which of the
// Stop and Answer buttons it shows. The answers pane, its header twin and the panel's shortcuts
// use these same rules, and every action checks them again before it calls the coordinator.
// Main thread, like the coordinator.

#include <string_view>

namespace korvane {

class AssistantCoordinator;

// False while the current mode answers; else true while it listens, else exactly when the
// conversation on show has a line.
bool canAnswer(const AssistantCoordinator& coordinator);

// False while the current mode answers; else exactly when the follow-up text holds more than
// white space and line breaks.
bool canSendFollowUp(const AssistantCoordinator& coordinator, std::string_view followUpText);

// Stop instead of Answer: while the current mode answers and its answer task runs.
bool showsStopButton(const AssistantCoordinator& coordinator);

// Answers the last question of the conversation on show when `canAnswer` holds; else nothing.
void answerIfPossible(AssistantCoordinator& coordinator);

}  // namespace korvane
