#include "island/strip/island_assistant_surface.h"

#include <algorithm>

#include "assistant/coordinator/island_assistant_glance.h"
#include "core/localized.h"

namespace korvane {

std::string_view islandAssistantModeSymbol(std::optional<AssistantMode> leading) {
    if (!leading)
        return "bubble.left.and.text.bubble.right.fill";
    switch (*leading) {
        case AssistantMode::liveAnswers:
            return "wand.and.stars";
        case AssistantMode::meetingNotes:
            return "list.clipboard";
        case AssistantMode::chat:
            return "text.bubble";
    }
    return "bubble.left.and.text.bubble.right.fill";
}

double islandAssistantStripSymbolSize(double height) {
    return std::min(height - 15, 13.0);
}

IslandAssistantPeekControls islandAssistantPeekControls(const IslandAssistantGlance& glance) {
    using Kind = IslandAssistantAction::Kind;
    const std::optional<AssistantMode> leading = glance.leadingMode();
    const bool muted = glance.isMicMuted.get();
    IslandAssistantPeekControls controls{
        .microphoneTitle = muted ? localized("IslandAssistantPeek", "Mic Off")
                                 : localized("IslandAssistantPeek", "Mic On"),
        .microphoneSymbol = muted ? "mic.slash.fill" : "mic.fill",
        .openSymbol = leading == AssistantMode::liveAnswers ? "macwindow" : "list.clipboard",
        .open = {Kind::open, leading.value_or(AssistantMode::meetingNotes)},
    };
    if (leading)
        controls.stop = IslandAssistantAction{Kind::stop, *leading};
    if (leading == AssistantMode::meetingNotes) {
        IslandMeetingAction show;
        show.kind = IslandMeetingAction::Kind::showPage;
        show.focus = IslandMeetingFocus{IslandMeetingFocus::Recording{}};
        controls.cardTap = std::move(show);
    }
    return controls;
}

}  // namespace korvane
