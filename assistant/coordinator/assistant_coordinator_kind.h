#pragma once

// AssistantCoordinatorKind: the surface an assistant coordinator serves: the floating panel (live
// answers), the chat (the ask bar and the island's chat page) or the meetings (the meetings
// workspace and the island's meeting controls).

#include "settings/assistant/assistant_mode.h"

namespace korvane {

enum class AssistantCoordinatorKind { panel, chat, meetings };

// The mode whose sessions the kind owns, and that it starts in: the panel live answers, the chat
// chat, the meetings meeting notes.
constexpr AssistantMode ownedMode(AssistantCoordinatorKind kind) {
    switch (kind) {
        case AssistantCoordinatorKind::panel:
            return AssistantMode::liveAnswers;
        case AssistantCoordinatorKind::chat:
            return AssistantMode::chat;
        case AssistantCoordinatorKind::meetings:
            return AssistantMode::meetingNotes;
    }
    return AssistantMode::liveAnswers;
}

}  // namespace korvane
