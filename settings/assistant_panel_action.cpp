#include "settings/assistant_panel_action.h"

#include <array>
#include <vector>

namespace korvane {
namespace {

struct ActionFacts {
    std::string_view title;
    std::int64_t keyCode;
    std::string_view keyDisplay;
    bool withShift;
    bool withOption;
};

// In declaration order of the actions. Every default holds Command first, then Shift or Option.
constexpr std::array<ActionFacts, 15> kFacts{{
    {"Answer", 36, "\u21A9", false, false},
    {"Start or stop listening", 37, "L", false, false},
    {"Capture screen", 40, "K", true, false},
    {"New conversation", 45, "N", true, false},
    {"Label session", 37, "L", true, false},
    {"Copy answer", 8, "C", true, false},
    {"Previous answer", 33, "[", false, false},
    {"Next answer", 30, "]", false, false},
    {"Compact mode", 3, "F", true, false},
    {"Show or hide sessions", 1, "S", false, true},
    {"Show or hide the conversation", 17, "T", false, true},
    {"Close panel", 13, "W", false, false},
    {"Bigger answer text", 24, "=", false, false},
    {"Smaller answer text", 27, "-", false, false},
    {"Reset answer text size", 29, "0", false, false},
}};

const ActionFacts& factsOf(AssistantPanelAction action) {
    return kFacts[static_cast<std::size_t>(action)];
}

}  // namespace

std::string_view title(AssistantPanelAction action) {
    return factsOf(action).title;
}

Shortcut defaultShortcut(AssistantPanelAction action) {
    const auto& facts = factsOf(action);
    std::vector<HotKeyModifier> modifiers{HotKeyModifier::command};
    if (facts.withShift)
        modifiers.push_back(HotKeyModifier::shift);
    if (facts.withOption)
        modifiers.push_back(HotKeyModifier::option);
    return Shortcut{ShortcutMode::keyCombo,        facts.keyCode,           std::move(modifiers),
                    std::string(facts.keyDisplay), HotKeyModifier::command, ModifierSide::either};
}

}  // namespace korvane
