// The film dispatcher: the film of each demo, drawn with the user's shortcut for its feature or,
// without one, the feature's built-in shortcut.

#include "app/onboarding/films/frames/onboarding_films.h"
#include "core/format/clock_time_text.h"
#include "core/format/format_locale.h"
#include "core/time/iso8601.h"
#include "settings/shortcuts/shortcut_table.h"
#include "ui/text/qt_string.h"

namespace korvane::app {

namespace {

Shortcut builtInShortcut(ShortcutOwner::Kind owner) {
    return shortcutEntry(owner).builtIn.value_or(Shortcut::doubleTapCommand());
}

}  // namespace

Shortcut onboardingFilmDefaultShortcut(OnboardingDemo demo) {
    using Kind = ShortcutOwner::Kind;
    switch (demo) {
        case OnboardingDemo::dictate:
            return builtInShortcut(Kind::recording);
        case OnboardingDemo::translate:
            return builtInShortcut(Kind::translate);
        case OnboardingDemo::correct:
            return builtInShortcut(Kind::correctSelection);
        case OnboardingDemo::edit:
            return builtInShortcut(Kind::editSelection);
        case OnboardingDemo::translateSelection:
            return builtInShortcut(Kind::translateSelection);
        case OnboardingDemo::ask:
            return builtInShortcut(Kind::askBar);
        case OnboardingDemo::assist:
        case OnboardingDemo::notes:
        case OnboardingDemo::island:
            break;
    }
    // Ctrl+Alt+H, the assistant's own combination.
    return Shortcut{.mode = ShortcutMode::keyCombo,
                    .keyCode = 4,
                    .modifiers = {HotKeyModifier::command, HotKeyModifier::option},
                    .keyDisplay = "H",
                    .doubleTapModifier = HotKeyModifier::command,
                    .doubleTapSide = ModifierSide::either};
}

std::string onboardingPanelClock() {
    // Written in UTC, so the clock reads the same in every time zone.
    return shortTimeText(parseIso8601("2026-06-11T09:30:00Z").value_or(WallTime{}),
                         userFormatLocale(), "UTC");
}

namespace {

OnboardingFilmFrame filmOf(OnboardingDemo demo, int beat, const Shortcut& shown,
                           const IslandFeatures& features) {
    switch (demo) {
        case OnboardingDemo::dictate:
        case OnboardingDemo::translate:
            return onboardingDictationFilm(demo == OnboardingDemo::translate, beat, shown);
        case OnboardingDemo::correct:
            return onboardingSelectionFilm(OnboardingSelectionKind::correct, beat, shown);
        case OnboardingDemo::edit:
            return onboardingSelectionFilm(OnboardingSelectionKind::edit, beat, shown);
        case OnboardingDemo::translateSelection:
            return onboardingSelectionFilm(OnboardingSelectionKind::translate, beat, shown);
        case OnboardingDemo::ask:
            return onboardingAskFilm(beat, shown, features);
        case OnboardingDemo::assist:
            return onboardingAssistFilm(beat, shown);
        case OnboardingDemo::notes:
            return onboardingNotesFilm(beat, features);
        case OnboardingDemo::island:
            break;
    }
    return onboardingIslandFilm(beat, features);
}

}  // namespace

OnboardingFilmFrame onboardingFilmFrame(OnboardingDemo demo, int beat,
                                        const std::optional<Shortcut>& keys,
                                        const IslandFeatures& features) {
    OnboardingFilmFrame frame =
        filmOf(demo, beat, keys.value_or(onboardingFilmDefaultShortcut(demo)), features);
    frame.clock = ui::qtString(onboardingPanelClock());
    return frame;
}

}  // namespace korvane::app
