// The assistant step's films: asking from the island (ask), help during a call (assist) and
// meeting notes in the open island (notes).

#include <algorithm>

#include "app/onboarding/films/frames/onboarding_films.h"
#include "app/onboarding/films/frames/onboarding_island_band.h"

namespace korvane::app {

OnboardingFilmFrame onboardingAskFilm(int beat, const Shortcut& keys,
                                      const IslandFeatures& features) {
    OnboardingFilmFrame frame;
    frame.beat = std::clamp(beat, 0, 3);
    frame.keyTint = OnboardingColourRole::Mint;
    // One tap opens the ask bar, whatever the shortcut's mode.
    frame.keys = onboardingKeysData(
        keys, frame.beat == 1 ? OnboardingKeyPress::tapped : OnboardingKeyPress::up, 1);
    if (frame.beat > 0) {
        frame.open = true;
        frame.islandWidth = 400;
        frame.islandHeight = 176;
        frame.answer = frame.beat == 2   ? OnboardingFilmPhase::Thinking
                       : frame.beat == 3 ? OnboardingFilmPhase::Answered
                                         : OnboardingFilmPhase::NoAnswer;
        const OnboardingIslandBand band = onboardingIslandBand(IslandTab::chat, features);
        frame.bandLeft = band.left;
        frame.bandRight = band.right;
    }
    return frame;
}

OnboardingFilmFrame onboardingAssistFilm(int beat, const Shortcut& keys) {
    OnboardingFilmFrame frame;
    frame.beat = beat;
    frame.keyTint = OnboardingColourRole::Cyan;
    frame.keys = onboardingKeysData(
        keys, beat == 1 ? OnboardingKeyPress::tapped : OnboardingKeyPress::up, 1);
    if (beat >= 1) {
        frame.open = true;
        frame.islandWidth = 150;
        frame.panel = true;
        frame.suggestion = beat >= 2;
    }
    return frame;
}

OnboardingFilmFrame onboardingNotesFilm(int beat, const IslandFeatures& features) {
    OnboardingFilmFrame frame;
    frame.beat = beat;
    frame.open = true;
    frame.islandWidth = 440;
    frame.islandHeight = 196;
    frame.recording = beat == 0;
    const OnboardingIslandBand band = onboardingIslandBand(IslandTab::meetings, features);
    frame.bandLeft = band.left;
    frame.bandRight = band.right;
    return frame;
}

}  // namespace korvane::app
