#include "assistant/templates/assistant_template_editing.h"

#include "core/localized.h"
#include "core/text/unicode_text.h"

namespace korvane {

bool canSaveAssistantTemplate(const AssistantTemplate& draft) {
    return !trimmedWhitespace(draft.name).empty();
}

AssistantTemplate assistantTemplateToSave(AssistantTemplate draft) {
    draft.name = trimmedWhitespace(draft.name);
    return draft;
}

std::string assistantTemplateEditorHeading(bool isNew) {
    return isNew ? localized("AssistantTemplateEditorView", "New Template")
                 : localized("AssistantTemplateEditorView", "Edit Template");
}

}  // namespace korvane
