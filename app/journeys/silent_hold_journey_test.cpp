// The dictation key held while nobody speaks: nothing is typed, the program says that it heard
// no speech, and it lives on. Three times, with an application focused as when a user hesitates.

#include <fstream>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

using UserJourney = Journey;

TEST_F(UserJourney, DictationKeyHeldInSilenceTypesNothingAndSaysSoThreeTimes) {
    auto target = startApplication({"mousepad"}, "Mousepad");
    ASSERT_TRUE(target);
    EditableText document("mousepad");
    ASSERT_TRUE(document.read());
    for (int hold = 1; hold <= 3; ++hold) {
        SCOPED_TRACE("hold " + std::to_string(hold));
        ASSERT_TRUE(holdInSilence(1500ms));
        EXPECT_EQ(document.read().value_or("?"), "") << "text was typed though nobody spoke";
        note("hold " + std::to_string(hold) + " in silence: no speech, nothing typed");
    }
    finish();
}

}  // namespace
}  // namespace korvane::journeys
