#pragma once

// The tour's films beat by beat: each function gives the complete picture of one beat of its film
// (OnboardingFilmFrame), drawn from its arguments alone. A beat number outside a film's beats
// draws the film at rest (the ask film: its nearest beat). onboardingFilmFrame() is the
// dispatcher the tour's players use: it picks the film of a demo and, when the user has no
// shortcut for the demo's feature, draws the feature's built-in one. Main thread (texts in the
// interface language).

#include <optional>
#include <string>
#include <string_view>

#include "app/onboarding/films/frames/onboarding_film_frame.h"
#include "app/onboarding/films/player/onboarding_demo.h"
#include "island/island_features.h"
#include "settings/shortcuts/shortcut.h"

namespace korvane::app {

enum class OnboardingSelectionKind { correct, edit, translate };

OnboardingFilmFrame onboardingDictationFilm(bool translates, int beat, const Shortcut& keys);
OnboardingFilmFrame onboardingSelectionFilm(OnboardingSelectionKind kind, int beat,
                                            const Shortcut& keys);
OnboardingFilmFrame onboardingAskFilm(int beat, const Shortcut& keys,
                                      const IslandFeatures& features);
OnboardingFilmFrame onboardingAssistFilm(int beat, const Shortcut& keys);
OnboardingFilmFrame onboardingNotesFilm(int beat, const IslandFeatures& features);
OnboardingFilmFrame onboardingIslandFilm(int beat, const IslandFeatures& features);

// The mock top panel's clock: half past nine in the morning, in the program's time format
// ("9:30 AM" in en_US, "09:30" in de_DE), as the desktop's own clock would write it.
std::string onboardingPanelClock();

// The shortcut a demo's film draws when the user has none: the built-in one of its feature (the
// assistant's Ctrl+Alt+H for the assist film); the notes and island films draw no keys.
Shortcut onboardingFilmDefaultShortcut(OnboardingDemo demo);
OnboardingFilmFrame onboardingFilmFrame(OnboardingDemo demo, int beat,
                                        const std::optional<Shortcut>& keys,
                                        const IslandFeatures& features);

// Whether the interface is English: the translation films then turn English into Spanish, and
// otherwise the interface language into English.
bool onboardingInterfaceIsEnglish();
// The translation strip's badge for the first preferred language of the interface ("en",
// "de-DE", "zh-Hans"; empty counts as "en"): its first two letters upper-cased and the target,
// "EN → ES" or "DE → EN".
std::string onboardingTranslationBadge(std::string_view language, bool interfaceIsEnglish);

}  // namespace korvane::app
