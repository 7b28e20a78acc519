#pragma once

// The assistant's views in the view registry, built over the view services: the ask bar's chat
// page.

#include "app/view_registry.h"

namespace korvane::app {

// Adds "AskBar" (an empty question), "AskBarFourPictures" (a question with four pictures and the
// limit's notice) and "AskBarBusy" (a question refused while the chat still answers).
void registerAssistantViews(ViewRegistry& registry);

}  // namespace korvane::app
