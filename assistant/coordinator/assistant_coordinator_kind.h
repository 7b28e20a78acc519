#pragma once

// AssistantCoordinatorKind: the surface an assistant coordinator serves: the floating panel (live
// answers), the chat (the ask bar and the island's chat page) or the meetings (the meetings
// workspace and the island's meeting controls).

namespace korvane {

enum class AssistantCoordinatorKind { panel, chat, meetings };

}  // namespace korvane
