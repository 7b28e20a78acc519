#pragma once

// OnboardingDemo: the films of the first-run window's tour, one per feature it presents, with
// each film's title, symbol and tint and the timetable its player steps it by: how long each beat
// is held and which beat stands for the whole film when motion is reduced. Only the island film's
// timetable depends on the build's island features (one beat per stop of its tour). Plain values,
// any thread.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "island/island_features.h"
#include "ui/theme_colour_roles.h"

namespace korvane::app {

enum class OnboardingDemo {
    dictate,
    translate,
    correct,
    edit,
    translateSelection,
    ask,
    assist,
    notes,
    island,
};

inline constexpr std::array<OnboardingDemo, 9> kAllOnboardingDemos = {
    OnboardingDemo::dictate,
    OnboardingDemo::translate,
    OnboardingDemo::correct,
    OnboardingDemo::edit,
    OnboardingDemo::translateSelection,
    OnboardingDemo::ask,
    OnboardingDemo::assist,
    OnboardingDemo::notes,
    OnboardingDemo::island,
};

// The case name ("translateSelection").
std::string_view rawValue(OnboardingDemo demo);
// The demo of a case name; none for any other text.
std::optional<OnboardingDemo> onboardingDemoFromRawValue(std::string_view raw);

// The title on the demo's card, in the interface language.
std::string onboardingDemoTitle(OnboardingDemo demo);
std::string_view onboardingDemoSymbol(OnboardingDemo demo);
OnboardingColourRole::Tint onboardingDemoTint(OnboardingDemo demo);

// How long each beat of the demo's film is held, in seconds, in order.
std::vector<double> onboardingDemoBeats(OnboardingDemo demo, const IslandFeatures& features);
// The beat shown alone when motion is reduced: the last one, except for the island film, which
// rests on its island open (beat 2).
int onboardingDemoStillBeat(OnboardingDemo demo);

}  // namespace korvane::app
