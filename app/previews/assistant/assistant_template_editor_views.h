#pragma once

// The session template editor in the view registry: a new template with no name yet, Save
// disabled ("AssistantTemplateEditor"), an existing template with every field filled in
// ("AssistantTemplateEditorFilled"), and the same after a Save the settings refused, the reason
// above the buttons ("AssistantTemplateEditorRefused").

#include "app/view_registry/view_registry.h"

namespace korvane::app {

void registerAssistantTemplateEditorViews(ViewRegistry& registry);

}  // namespace korvane::app
