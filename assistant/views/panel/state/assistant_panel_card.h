#pragma once

// AssistantPanelCard: the header cards of the assistant panel, one open at a time.

namespace korvane {

enum class AssistantPanelCard { more, setup, model, language };

}  // namespace korvane
