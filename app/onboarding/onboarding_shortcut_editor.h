#pragma once

// The practice step's shortcut editor: one shortcut row per exercise, named as the feature is,
// recording into the exercise's own shortcut setting (the translation one reads the built-in
// double tap while none is stored), its caption worded for the mode of the shortcut it holds, so
// that it changes as soon as a shortcut of another mode is recorded. Main thread; the maker and
// the settings outlive the row.

#include <memory>
#include <string>

#include "app/onboarding/onboarding_exercise.h"

namespace korvane {
class AppSettings;
class ShortcutRowMaker;
class ShortcutRowModel;
}  // namespace korvane

namespace korvane::app {

// The caption of an exercise's editor for a shortcut of `mode`, in the interface language.
std::string onboardingShortcutEditorCaption(OnboardingExercise exercise, ShortcutMode mode);

std::unique_ptr<ShortcutRowModel> makeOnboardingShortcutEditor(ShortcutRowMaker& make,
                                                               AppSettings& settings,
                                                               OnboardingExercise exercise);

}  // namespace korvane::app
