#pragma once

// What the template editor decides about a draft template: whether it can be saved (its name,
// trimmed of white space and line breaks, is not empty), the template Save hands back (the name
// trimmed, every other field exactly as typed, the id as it came), and the editor's heading.
// Plain functions, any thread.

#include <string>

#include "settings/assistant/assistant_template.h"

namespace korvane {

bool canSaveAssistantTemplate(const AssistantTemplate& draft);

AssistantTemplate assistantTemplateToSave(AssistantTemplate draft);

// "New Template" for a template that is not stored yet, else "Edit Template".
std::string assistantTemplateEditorHeading(bool isNew);

}  // namespace korvane
