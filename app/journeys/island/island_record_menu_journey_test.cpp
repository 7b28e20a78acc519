// The island's record menu: held open from the open island's Screen Recording tool, it shows its
// settings link and options, and a click beside the menu closes it.

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {
namespace {

using IslandRecordMenuJourney = Journey;

TEST_F(IslandRecordMenuJourney, HoldingTheRecordToolOpensItsMenuAndAClickBesideItClosesIt) {
    ASSERT_TRUE(openAndCloseTheIslandRecordMenu());
    finish();
}

}  // namespace
}  // namespace korvane::journeys
