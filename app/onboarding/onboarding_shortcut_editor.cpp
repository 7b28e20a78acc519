#include "app/onboarding/onboarding_shortcut_editor.h"

#include "app/settings_window/shortcuts/shortcut_row_maker.h"
#include "app/settings_window/shortcuts/shortcut_row_model.h"
#include "core/localized.h"
#include "settings/app_settings.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane::app {
namespace {

ShortcutOwner::Kind ownerOf(OnboardingExercise exercise) {
    switch (exercise) {
        case OnboardingExercise::translate:
            return ShortcutOwner::Kind::translate;
        case OnboardingExercise::correct:
            return ShortcutOwner::Kind::correctSelection;
        case OnboardingExercise::edit:
            return ShortcutOwner::Kind::editSelection;
        case OnboardingExercise::dictate:
            break;
    }
    return ShortcutOwner::Kind::recording;
}

const char* labelOf(OnboardingExercise exercise) {
    switch (exercise) {
        case OnboardingExercise::translate:
            return localizable("ShortcutSettings", "Translate Dictation");
        case OnboardingExercise::correct:
            return localizable("ShortcutSettings", "Correct Selection");
        case OnboardingExercise::edit:
            return localizable("ShortcutSettings", "Edit Selection");
        case OnboardingExercise::dictate:
            break;
    }
    return localizable("ShortcutSettings", "Start Recording");
}

}  // namespace

std::string onboardingShortcutEditorCaption(OnboardingExercise exercise, ShortcutMode mode) {
    const bool hold = mode == ShortcutMode::hold;
    switch (exercise) {
        case OnboardingExercise::dictate:
            return localized(
                "OnboardingShortcutEditor",
                mode == ShortcutMode::keyCombo
                    ? localizable("OnboardingShortcutEditor",
                                  "Press your key combination to start and stop recording.")
                : mode == ShortcutMode::doubleTap
                    ? localizable("OnboardingShortcutEditor",
                                  "Tap the modifier twice to start; twice again to stop.")
                    : localizable("OnboardingShortcutEditor",
                                  "Hold the modifier to record; release to insert the text."));
        case OnboardingExercise::translate:
            return localized(
                "OnboardingShortcutEditor",
                hold ? localizable("OnboardingShortcutEditor",
                                   "Hold to record a translation; release to insert it.")
                     : localizable("OnboardingShortcutEditor",
                                   "Press to record and translate into your target language."));
        case OnboardingExercise::correct:
            return localized("OnboardingShortcutEditor",
                             hold ? localizable("OnboardingShortcutEditor",
                                                "Press to correct the currently selected text. "
                                                "(Hold acts as a single press here.)")
                                  : localizable("OnboardingShortcutEditor",
                                                "Press to correct the currently selected text."));
        case OnboardingExercise::edit:
            return localized(
                "OnboardingShortcutEditor",
                hold ? localizable("OnboardingShortcutEditor",
                                   "Hold while speaking your instruction; release to apply it.")
                     : localizable("OnboardingShortcutEditor",
                                   "Press, speak your instruction, then press again to apply it."));
    }
    return {};
}

std::unique_ptr<ShortcutRowModel> makeOnboardingShortcutEditor(ShortcutRowMaker& make,
                                                               AppSettings& settings,
                                                               OnboardingExercise exercise) {
    const ShortcutOwner::Kind owner = ownerOf(exercise);
    // Only the translation shortcut can be unset; the others fall back as their settings do.
    const auto fallback = [exercise] {
        switch (exercise) {
            case OnboardingExercise::translate:
                return DefaultShortcuts::translate();
            case OnboardingExercise::correct:
                return DefaultShortcuts::correctSelection();
            case OnboardingExercise::edit:
                return DefaultShortcuts::editSelection();
            case OnboardingExercise::dictate:
                break;
        }
        return DefaultShortcuts::recording();
    };
    return make.plain(owner, {labelOf(exercise), nullptr}, fallback,
                      [&settings, owner, fallback, exercise] {
                          return onboardingShortcutEditorCaption(
                              exercise, settings.shortcutOf(owner).value_or(fallback()).mode);
                      });
}

}  // namespace korvane::app
