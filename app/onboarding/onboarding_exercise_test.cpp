#include "app/onboarding/onboarding_exercise.h"

#include <gtest/gtest.h>

#include "settings/shortcuts/default_shortcuts.h"
#include "settings/testing/settings_fixture.h"

namespace korvane::app {
namespace {

TEST(OnboardingExerciseTest, AnExerciseIsDoneByNonBlankTextOrAChangedSample) {
    const std::string correction = onboardingExerciseSample(OnboardingExercise::correct);
    ASSERT_FALSE(correction.empty());
    struct Case {
        const char* name;
        OnboardingExercise exercise;
        std::string text;
        bool done;
    };
    const Case cases[] = {
        {"blank dictation", OnboardingExercise::dictate, " \n\t ", false},
        {"one dictated word", OnboardingExercise::translate, "Hallo", true},
        {"the sample untouched", OnboardingExercise::correct, correction, false},
        {"a space appended", OnboardingExercise::correct, correction + " ", true},
        {"corrected", OnboardingExercise::correct, "I went to the meeting yesterday.", true},
        {"the sample emptied", OnboardingExercise::edit, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(onboardingExerciseDone(c.exercise, c.text), c.done) << c.name;
}

TEST(OnboardingExerciseTest, ExercisesAndShortcutsFollowTheSettings) {
    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    settings.translateShortcut.set(std::nullopt);
    settings.correctSelectionEnabled.set(false);
    settings.editSelectionEnabled.set(true);
    EXPECT_EQ(onboardingExercises(settings),
              (std::vector{OnboardingExercise::dictate, OnboardingExercise::edit}));
    EXPECT_EQ(onboardingExerciseShortcut(settings, OnboardingExercise::edit),
              settings.editSelectionShortcut.get());
    // Without a translation shortcut the built-in one stands in: a double tap of the right Ctrl,
    // not the dictation shortcut.
    const Shortcut translate = onboardingExerciseShortcut(settings, OnboardingExercise::translate);
    EXPECT_EQ(translate, DefaultShortcuts::translate());
    EXPECT_EQ(translate.mode, ShortcutMode::doubleTap);
    EXPECT_NE(translate, settings.shortcut.get());

    // The instruction is worded for the shortcut's mode; a hold of the correction acts as a press.
    EXPECT_EQ(onboardingExerciseInstruction(OnboardingExercise::dictate, ShortcutMode::hold),
              "Hold the key, say a sentence, then let go.");
    EXPECT_EQ(onboardingExerciseInstruction(OnboardingExercise::correct, ShortcutMode::hold),
              "With the text selected, press the key.");
    EXPECT_NE(onboardingExerciseInstruction(OnboardingExercise::edit, ShortcutMode::keyCombo),
              onboardingExerciseInstruction(OnboardingExercise::edit, ShortcutMode::doubleTap));
    for (const auto exercise : {OnboardingExercise::dictate, OnboardingExercise::translate,
                                OnboardingExercise::correct, OnboardingExercise::edit})
        EXPECT_EQ(onboardingExerciseNamed(onboardingExerciseName(exercise)), exercise);
    EXPECT_FALSE(onboardingExerciseNamed("Dictate"));
}

}  // namespace
}  // namespace korvane::app
