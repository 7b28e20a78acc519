#pragma once

// The assistant's views in the view registry, built over the view services: the ask bar's chat
// page, and the label picker and filter row over sample sessions in a folder of their own.

#include "app/view_registry.h"

namespace korvane::app {

// Adds "AskBar" (an empty question), "AskBarFourPictures" (a question with four pictures and the
// limit's notice) and "AskBarBusy" (a question refused while the chat still answers); the label
// picker of a session at the series cap ("AssistantLabelPickerAtCap") and while a new series is
// typed ("AssistantLabelPickerCreate"), and the label filter row collapsed
// ("AssistantLabelFilterRow") and expanded ("AssistantLabelFilterRowExpanded").
void registerAssistantViews(ViewRegistry& registry);

}  // namespace korvane::app
