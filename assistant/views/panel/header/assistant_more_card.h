#pragma once

// The assistant panel's more card as rules, apart from its view: the entries in order (menu rows,
// dividers and the text-size row), each row's title, symbol, key hint and whether it is enabled,
// and the text-size stepper's value and buttons. The card changes nothing itself: every row and
// stepper button hands its action to the host, which performs it. Pure over the settings and the
// facts of the coordinator it is given; main thread, like the settings.

#include <optional>
#include <string>
#include <vector>

namespace korvane {

class AppSettings;

// What the more card asks its host to do, in the card's order.
enum class AssistantMoreCardAction {
    newConversation,
    compactMode,
    toggleTranscript,
    biggerText,
    smallerText,
    resetTextSize,
    resetLayout,
    copyTranscript,
    sessionDetails,
    manageModels,
    assistantSettings,
};

// Whether a more action leaves the card open: only the three text-size steps do.
bool keepsAssistantMoreCardOpen(AssistantMoreCardAction action);

// What the card reads of the panel's coordinator.
struct AssistantMoreCardFacts {
    bool hasConversationContent = false;  // any utterance or answer
    bool hasActiveSession = false;        // a saved session is on show
    bool hasUtterances = false;
};

struct AssistantMoreCardEntry {
    enum class Kind { row, divider, textSize };
    Kind kind = Kind::row;
    // Rows only.
    std::optional<AssistantMoreCardAction> action;
    std::string title;
    std::string symbol;
    // The key-combination label of the row's panel action; empty without one.
    std::string keyHint;
    bool enabled = true;
};

// The entries from top to bottom: new conversation, divider, compact mode, the conversation,
// text size, panel layout reset, divider, copy transcript, divider, session details, manage models,
// assistant settings.
std::vector<AssistantMoreCardEntry> assistantMoreCardEntries(const AppSettings& settings,
                                                             const AssistantMoreCardFacts& facts);

// The text-size row's stepper over the stored answer text size S.
struct AssistantTextSizeStepper {
    struct Button {
        AssistantMoreCardAction action;
        std::string symbol;
        bool enabled = true;
        std::string help;   // the label, two spaces and the key hint when there is one
        std::string label;  // the accessibility label, always the plain text
    };
    // S as a whole number of points (clamped into 11 to 22, rounded toward zero; a non-finite S
    // counts as 13).
    int value = 13;
    Button minus;  // enabled while S > 11
    Button plus;   // enabled while S < 22
    Button reset;  // enabled while S != 13
};

AssistantTextSizeStepper assistantTextSizeStepper(const AppSettings& settings);

}  // namespace korvane
