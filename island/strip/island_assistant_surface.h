#pragma once

// What the island's assistant strip and peek show and send, from the assistant glance: the
// symbol of the leading mode, the strip's symbol size, the peek's microphone capsule, its open
// button, its stop button and what a tap on the card does. The surfaces read the leading mode as
// they are drawn and redraw whenever the glance changes. Plain functions, main thread (they read
// the glance).

#include <optional>
#include <string>
#include <string_view>

#include "island/actions/island_page_actions.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

class IslandAssistantGlance;

// The symbol of a listening mode; with none, the assistant's own.
std::string_view islandAssistantModeSymbol(std::optional<AssistantMode> leading);

// The strip's mode symbol size for a strip `height` high: min(height - 15, 13).
double islandAssistantStripSymbolSize(double height);

struct IslandAssistantPeekControls {
    // The microphone capsule, which flips the leading mode's microphone.
    std::string microphoneTitle;
    std::string_view microphoneSymbol;
    // The round open button: the panel's window for live answers, else the meeting's notes.
    std::string_view openSymbol;
    IslandAssistantAction open;
    // Stop listening in the leading mode; none without one.
    std::optional<IslandAssistantAction> stop{};
    // A tap on the card while meeting notes lead shows the Meetings page on the recording.
    std::optional<IslandMeetingAction> cardTap{};

    bool operator==(const IslandAssistantPeekControls&) const = default;
};

IslandAssistantPeekControls islandAssistantPeekControls(const IslandAssistantGlance& glance);

}  // namespace korvane
