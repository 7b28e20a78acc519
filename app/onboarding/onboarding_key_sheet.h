#pragma once

// OnboardingKeySheet: the user's shortcuts as the ready step sums them up, grouped by key: every
// double tap and hold joins the row of its modifier key and side (so a hold and a double tap of
// Right Ctrl share one row), and the key combinations stand in a list of their own. Keys keep the
// order in which they were first used. Plain values.

#include <string>
#include <vector>

#include "settings/shortcuts/shortcut.h"

namespace korvane {
class AppSettings;
}

namespace korvane::app {

struct OnboardingKeySheet {
    struct Action {
        // In the interface language.
        std::string title;
        Shortcut shortcut;

        bool operator==(const Action&) const = default;
    };

    struct Key {
        HotKeyModifier modifier = HotKeyModifier::command;
        ModifierSide side = ModifierSide::either;
        std::vector<Action> actions;

        bool operator==(const Key&) const = default;
    };

    explicit OnboardingKeySheet(const std::vector<Action>& actions);

    std::vector<Key> keys;
    std::vector<Action> combos;
};

// The actions the sheet shows, from the settings: Dictate; Translate Dictation while its shortcut
// is set; Correct, Translate and Edit Selection while each is on; Ask Korvane, Island, AI
// Assistant and Quick Controls.
std::vector<OnboardingKeySheet::Action> onboardingKeySheetActions(const AppSettings& settings);

}  // namespace korvane::app
