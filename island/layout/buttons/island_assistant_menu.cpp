#include "island/layout/buttons/island_assistant_menu.h"

#include <fmt/core.h>

#include "core/localized.h"

namespace korvane {
namespace {

std::string_view idleModeSymbol(AssistantMode mode) {
    switch (mode) {
        case AssistantMode::liveAnswers:
            return "wand.and.stars";
        case AssistantMode::meetingNotes:
            return "list.clipboard";
        case AssistantMode::chat:
            return "text.bubble";
    }
    return "wand.and.stars";
}

}  // namespace

std::vector<IslandAssistantModeButton> islandAssistantModeButtons(
    const std::set<AssistantMode>& listening) {
    using Kind = IslandAssistantAction::Kind;
    std::vector<IslandAssistantModeButton> buttons;
    for (AssistantMode mode : {AssistantMode::liveAnswers, AssistantMode::meetingNotes}) {
        const bool active = listening.contains(mode);
        buttons.push_back({
            .mode = mode,
            .active = active,
            .title = active ? fmt::format(fmt::runtime(localized("IslandAssistantMenu", "Stop {}")),
                                          title(mode))
                            : title(mode),
            .symbol = active ? std::string_view("stop.fill") : idleModeSymbol(mode),
            .request = {active ? Kind::stop : Kind::listen, mode},
        });
    }
    return buttons;
}

std::string_view islandAssistantButtonSymbol(bool listening) {
    return listening ? "bubble.left.and.text.bubble.right.fill"
                     : "bubble.left.and.text.bubble.right";
}

std::string islandAssistantButtonHelp(bool listening) {
    return listening
               ? localized("IslandAssistantButton", "AI Assistant is listening — hold to stop")
               : localized("IslandAssistantButton", "AI Assistant — hold to start listening");
}

std::string islandAssistantButtonValue(bool listening) {
    return listening ? localized("IslandAssistantButton", "Listening")
                     : localized("IslandAssistantButton", "Off");
}

}  // namespace korvane
