#pragma once

// OnboardingExercise: the four things the practice step lets the user try on a real editor in the
// first-run window, with their sample texts, messages and the instruction worded for the mode of
// the user's own shortcut. Pure functions.

#include <string>
#include <string_view>
#include <vector>

#include "settings/shortcuts/shortcut.h"
#include "ui/theme_colour_roles.h"

namespace korvane {
class AppSettings;
}

namespace korvane::app {

enum class OnboardingExercise { dictate, translate, correct, edit };

// "dictate", ...; and the exercise of such a name.
std::string_view onboardingExerciseName(OnboardingExercise exercise);
std::optional<OnboardingExercise> onboardingExerciseNamed(std::string_view name);

struct OnboardingExerciseLook {
    const char* symbol;
    OnboardingColourRole::Tint tint;
    // In the interface language.
    std::string title;
};
OnboardingExerciseLook onboardingExerciseLook(OnboardingExercise exercise);

// The sentence the editor starts with (empty for the dictation exercises), the message once done,
// and the instruction for a shortcut of `mode`; in the interface language.
std::string onboardingExerciseSample(OnboardingExercise exercise);
std::string onboardingExerciseDoneMessage(OnboardingExercise exercise);
std::string onboardingExerciseInstruction(OnboardingExercise exercise, ShortcutMode mode);
// The exercises other than dictation need a language model.
bool onboardingExerciseNeedsAI(OnboardingExercise exercise);

// The exercises offered: dictation, then translation while its shortcut is set, correction and
// rewriting while each is switched on.
std::vector<OnboardingExercise> onboardingExercises(const AppSettings& settings);
// The user's shortcut for an exercise; for translation with none stored, the built-in one (a
// double tap of the right Ctrl).
Shortcut onboardingExerciseShortcut(const AppSettings& settings, OnboardingExercise exercise);

// Whether the editor's `text` shows the exercise done: never while it is blank; with no sample,
// any text; with one, any change of it (a space appended counts).
bool onboardingExerciseDone(OnboardingExercise exercise, std::string_view text);

}  // namespace korvane::app
