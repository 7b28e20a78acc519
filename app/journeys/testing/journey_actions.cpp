#include "app/journeys/testing/journey_actions.h"

#include <thread>

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {

namespace {

using namespace std::chrono_literals;

int between(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

double fraction(std::mt19937& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

// Rests the pointer on the resting island and gives the island a moment to open.
void restOnIsland(Journey& journey) {
    if (const auto island = journey.restingIslandShape())
        journey.input().glideTo(island->centreX(), island->centreY());
    for (int i = 0; i < 40 && !journey.islandOpen(); ++i)
        std::this_thread::sleep_for(50ms);
}

void wait(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

}  // namespace

const std::vector<JourneyAction>& randomJourneyActions() {
    static const std::vector<JourneyAction> actions = {
        {"hover the island and leave",
         [](Journey& journey, std::mt19937& random) {
             restOnIsland(journey);
             wait(std::chrono::milliseconds(between(random, 0, 800)));
             const auto screen = journey.view().screen();
             journey.input().glideTo(between(random, 0, screen.width / 6),
                                     between(random, screen.height * 3 / 4, screen.height - 40));
             wait(300ms);
             return journey.alive("hovering the island and leaving");
         }},
        {"click inside the island",
         [](Journey& journey, std::mt19937& random) {
             restOnIsland(journey);
             journey.clickInsideIsland(fraction(random, 0.05, 0.95), fraction(random, 0.01, 0.6));
             wait(std::chrono::milliseconds(between(random, 100, 700)));
             return journey.alive("a click inside the island");
         }},
        {"wander with the pointer",
         [](Journey& journey, std::mt19937& random) {
             const auto screen = journey.view().screen();
             journey.input().glideTo(between(random, 0, screen.width - 1),
                                     between(random, 0, screen.height - 1), between(random, 4, 30));
             return journey.alive("moving the pointer");
         }},
        {"the island's shortcut",
         [](Journey& journey, std::mt19937&) { return journey.toggleIslandByShortcut(); }},
        {"the quick controls' shortcut",
         [](Journey& journey, std::mt19937&) { return journey.toggleQuickControlsByShortcut(); }},
        {"the assistant panel's shortcut",
         [](Journey& journey, std::mt19937& random) {
             journey.input().chord({"Control_L", "Alt_L", "h"});
             wait(std::chrono::milliseconds(between(random, 300, 1500)));
             return journey.alive("the assistant panel's shortcut");
         }},
        {"open the ask bar, type, close it",
         [](Journey& journey, std::mt19937& random) {
             journey.input().tap("Shift_R");
             wait(120ms);
             journey.input().tap("Shift_R");
             wait(std::chrono::milliseconds(between(random, 300, 1200)));
             if (between(random, 0, 1) == 1)
                 journey.input().type("what time is it");
             journey.input().tap("Escape");
             wait(300ms);
             return journey.alive("opening and closing the ask bar");
         }},
        {"tap the dictation key",
         [](Journey& journey, std::mt19937& random) {
             return journey.tapDictationKey(std::chrono::milliseconds(between(random, 80, 900)));
         }},
        {"Escape",
         [](Journey& journey, std::mt19937&) {
             journey.input().tap("Escape");
             wait(200ms);
             return journey.alive("Escape");
         }},
    };
    return actions;
}

}  // namespace korvane::journeys
