#pragma once

// The actions of the random journey: each is something a user may do at any moment (hover the
// island, click inside it, press a shortcut, open and close the ask bar, tap the dictation key).
// An action only has to leave the program alive; what each one should make happen is checked by
// the journeys that take it step by step. A new action of the program joins here. Test code only.

#include <functional>
#include <random>
#include <vector>

namespace korvane::journeys {

class Journey;

struct JourneyAction {
    const char* name;
    // Does the action; false once the program is gone (the failure is added).
    std::function<bool(Journey&, std::mt19937&)> run;
};

const std::vector<JourneyAction>& randomJourneyActions();

}  // namespace korvane::journeys
