#include "settings/assistant/assistant_mode.h"

#include "core/localized.h"

namespace korvane {

std::string title(AssistantMode mode) {
    switch (mode) {
        case AssistantMode::liveAnswers:
            return localized("AssistantMode", "Assist");
        case AssistantMode::meetingNotes:
            return localized("AssistantMode", "Meeting Notes");
        case AssistantMode::chat:
            return localized("AssistantMode", "Chat");
    }
    return {};
}

std::string seriesHint(AssistantMode mode) {
    switch (mode) {
        case AssistantMode::liveAnswers:
            return localized("AssistantMode",
                             "Name a call you have often — customer interviews, candidate "
                             "screens — and every one becomes findable as a series.");
        case AssistantMode::meetingNotes:
            return localized("AssistantMode",
                             "Name a recurring meeting — a daily, a refinement, a town hall — and "
                             "every one becomes findable as a series.");
        case AssistantMode::chat:
            return localized("AssistantMode",
                             "Name a kind of chat you keep coming back to — bug triage, release "
                             "planning — and every one becomes findable as a series.");
    }
    return {};
}

std::string seriesPlaceholder(AssistantMode mode) {
    switch (mode) {
        case AssistantMode::liveAnswers:
            return localized("AssistantMode", "e.g. Customer interviews");
        case AssistantMode::meetingNotes:
            return localized("AssistantMode", "e.g. Daily standup");
        case AssistantMode::chat:
            return localized("AssistantMode", "e.g. Bug triage");
    }
    return {};
}

}  // namespace korvane
