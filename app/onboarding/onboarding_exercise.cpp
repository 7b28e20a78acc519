#include "app/onboarding/onboarding_exercise.h"

#include <optional>

#include "core/localized.h"
#include "settings/app_settings.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane::app {

namespace {

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

}  // namespace

std::string_view onboardingExerciseName(OnboardingExercise exercise) {
    switch (exercise) {
        case OnboardingExercise::dictate:
            return "dictate";
        case OnboardingExercise::translate:
            return "translate";
        case OnboardingExercise::correct:
            return "correct";
        case OnboardingExercise::edit:
            return "edit";
    }
    return "dictate";
}

std::optional<OnboardingExercise> onboardingExerciseNamed(std::string_view name) {
    for (const auto exercise : {OnboardingExercise::dictate, OnboardingExercise::translate,
                                OnboardingExercise::correct, OnboardingExercise::edit})
        if (onboardingExerciseName(exercise) == name)
            return exercise;
    return std::nullopt;
}

OnboardingExerciseLook onboardingExerciseLook(OnboardingExercise exercise) {
    switch (exercise) {
        case OnboardingExercise::dictate:
            return {"mic.fill", OnboardingColourRole::Blue,
                    localized("OnboardingExercise", "Dictate")};
        case OnboardingExercise::translate:
            return {"globe", OnboardingColourRole::Purple,
                    localized("OnboardingExercise", "Translate Dictation")};
        case OnboardingExercise::correct:
            return {"checkmark.circle.fill", OnboardingColourRole::Teal,
                    localized("OnboardingExercise", "Correct Selection")};
        case OnboardingExercise::edit:
            return {"pencil.line", OnboardingColourRole::Orange,
                    localized("OnboardingExercise", "Edit Selection")};
    }
    return {"", OnboardingColourRole::Blue, ""};
}

std::string onboardingExerciseSample(OnboardingExercise exercise) {
    switch (exercise) {
        case OnboardingExercise::correct:
            return localized("OnboardingExercise",
                             "i has went to the meeting yesterday and forgot my notes");
        case OnboardingExercise::edit:
            return localized("OnboardingExercise",
                             "I just wanted to quickly let you know that I unfortunately won't be "
                             "able to make it to the meeting tomorrow afternoon.");
        case OnboardingExercise::dictate:
        case OnboardingExercise::translate:
            return {};
    }
    return {};
}

std::string onboardingExerciseDoneMessage(OnboardingExercise exercise) {
    switch (exercise) {
        case OnboardingExercise::correct:
            return localized("OnboardingExercise", "Nice — your selection was corrected.");
        case OnboardingExercise::edit:
            return localized("OnboardingExercise", "Nice — your selection was rewritten.");
        case OnboardingExercise::dictate:
        case OnboardingExercise::translate:
            return localized("OnboardingExercise",
                             "Nice — it works! Your words appear right here.");
    }
    return {};
}

std::string onboardingExerciseInstruction(OnboardingExercise exercise, ShortcutMode mode) {
    const auto pick = [mode](const char* combo, const char* tap, const char* hold) {
        return localized("OnboardingExercise", mode == ShortcutMode::keyCombo    ? combo
                                               : mode == ShortcutMode::doubleTap ? tap
                                                                                 : hold);
    };
    switch (exercise) {
        case OnboardingExercise::dictate:
            return pick(
                localizable("OnboardingExercise",
                            "Press the keys, say a sentence, then press them again."),
                localizable("OnboardingExercise",
                            "Double-tap the key, say a sentence, then double-tap again."),
                localizable("OnboardingExercise", "Hold the key, say a sentence, then let go."));
        case OnboardingExercise::translate:
            return pick(localizable("OnboardingExercise",
                                    "Press the keys, speak, then press them again — the "
                                    "translation is typed for you."),
                        localizable("OnboardingExercise",
                                    "Double-tap the key, speak, then double-tap again — the "
                                    "translation is typed for you."),
                        localizable("OnboardingExercise",
                                    "Hold the key, speak, then let go — the translation is typed "
                                    "for you."));
        case OnboardingExercise::correct:
            // A hold of the correction shortcut acts as one press.
            return pick(
                localizable("OnboardingExercise", "With the text selected, press the keys."),
                localizable("OnboardingExercise", "With the text selected, double-tap the key."),
                localizable("OnboardingExercise", "With the text selected, press the key."));
        case OnboardingExercise::edit:
            return pick(localizable("OnboardingExercise",
                                    "With the text selected, press the keys, say “make it "
                                    "shorter”, then press them again."),
                        localizable("OnboardingExercise",
                                    "With the text selected, double-tap the key, say “make it "
                                    "shorter”, then double-tap again."),
                        localizable("OnboardingExercise",
                                    "With the text selected, hold the key, say “make it "
                                    "shorter”, then let go."));
    }
    return {};
}

bool onboardingExerciseNeedsAI(OnboardingExercise exercise) {
    return exercise != OnboardingExercise::dictate;
}

std::vector<OnboardingExercise> onboardingExercises(const AppSettings& settings) {
    std::vector<OnboardingExercise> exercises{OnboardingExercise::dictate};
    if (settings.translateShortcut.get())
        exercises.push_back(OnboardingExercise::translate);
    if (settings.correctSelectionEnabled.get())
        exercises.push_back(OnboardingExercise::correct);
    if (settings.editSelectionEnabled.get())
        exercises.push_back(OnboardingExercise::edit);
    return exercises;
}

Shortcut onboardingExerciseShortcut(const AppSettings& settings, OnboardingExercise exercise) {
    switch (exercise) {
        case OnboardingExercise::translate:
            // With none stored the built-in translation shortcut stands in, as it does wherever
            // the translation shortcut is read.
            return settings.translateShortcut.get().value_or(DefaultShortcuts::translate());
        case OnboardingExercise::correct:
            return settings.correctSelectionShortcut.get();
        case OnboardingExercise::edit:
            return settings.editSelectionShortcut.get();
        case OnboardingExercise::dictate:
            break;
    }
    return settings.shortcut.get();
}

bool onboardingExerciseDone(OnboardingExercise exercise, std::string_view text) {
    if (isBlank(text))
        return false;
    const std::string sample = onboardingExerciseSample(exercise);
    return sample.empty() || text != sample;
}

}  // namespace korvane::app
