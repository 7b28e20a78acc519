#pragma once

// The assistant's views in the view registry, built over the view services: the ask bar's chat
// page, the label picker and filter row over sample sessions in a folder of their own, and the
// panel's header and cards over a panel coordinator of their own with a sample conversation.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds the label picker of a session at the series cap ("AssistantLabelPickerAtCap") and while a
// new series is typed ("AssistantLabelPickerCreate"), and the label filter row collapsed
// ("AssistantLabelFilterRow") and expanded ("AssistantLabelFilterRowExpanded"); the panel header
// at the widths that give each fit ("AssistantPanelHeaderWords", "AssistantPanelHeaderGlyphs",
// "AssistantPanelHeaderTwoRows", the last with the microphone muted), the compact header row
// ("AssistantCompactHeaderRow"), and the header with each of its cards open ("AssistantMoreCard",
// "AssistantSetupCard", "AssistantModelCard", "AssistantLanguageCard").
void registerAssistantViews(ViewRegistry& registry);

}  // namespace korvane::app
