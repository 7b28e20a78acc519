#include "settings/assistant/assistant_session_setup.h"

#include "core/text/unicode_text.h"
#include "settings/assistant/assistant_template.h"
#include "settings/engines/polish_engine_choice.h"

namespace korvane {

AssistantSessionSetup AssistantSessionSetup::from(
    const std::optional<AssistantTemplate>& assistantTemplate) {
    AssistantSessionSetup setup;
    if (assistantTemplate) {
        setup.scenario = assistantTemplate->scenario;
        setup.role = assistantTemplate->role;
        setup.attendees = assistantTemplate->attendees;
        setup.context = assistantTemplate->context;
    }
    return setup;
}

bool AssistantSessionSetup::isBlank() const {
    if (scenario != AssistantScenario::general)
        return false;
    for (const std::string* text : {&role, &attendees, &context}) {
        if (!trimmedWhitespace(*text).empty())
            return false;
    }
    return true;
}

AssistantSessionSetup AssistantSessionSetup::forPrompt(std::string_view engineID,
                                                       bool calendarSendNamesToRemote) const {
    if (!attendeesFromCalendar || calendarSendNamesToRemote ||
        PolishEngineChoice::fromID(engineID).isBuiltin())
        return *this;
    AssistantSessionSetup withoutNames = *this;
    withoutNames.attendees.clear();
    withoutNames.attendeesArePartial = false;
    withoutNames.attendeesFromCalendar = false;
    return withoutNames;
}

}  // namespace korvane
