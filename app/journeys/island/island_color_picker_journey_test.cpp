// The island's colour picker as a user meets it: the Color Picker tool folds the island and turns
// the pointer into a crosshair, a click on a window of a known colour picks that colour, which
// lands on the clipboard as hex (read back by another program), shows in the island's peek and,
// once the island opens, in the card under the colour picker's button, whose All Colors button
// shows it at the head of the Colours page's history; the right button ends a second pick
// without a colour.

#include <chrono>

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
using IslandColorPickerJourney = Journey;

TEST_F(IslandColorPickerJourney, AColourPickedFromTheScreenIsKeptAndCopiedAsHex) {
    // A window painted in one known colour: text and background alike.
    auto target = startApplication(
        {"xterm", "-bg", "#336699", "-fg", "#336699", "-geometry", "60x16+220+260"}, "XTerm");
    ASSERT_TRUE(target);
    const ScreenRect frame = target->window.frame;
    const int x = frame.x + frame.width / 2;
    const int y = frame.y + frame.height / 2;

    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Color Picker"));
    // The pick takes the pointer once the island has folded; the click then reaches the pick.
    ASSERT_TRUE(
        waitFor([&] { return view().pointerGrabbed(); }, "the colour pick takes the pointer"));
    input().clickAt(x, y);
    ASSERT_TRUE(waitFor([&] { return clipboardText() == "#336699"; },
                        "the picked colour is on the clipboard as hex"))
        << "the clipboard holds " << clipboardText().value_or("nothing");
    // The island peeks with the result for a few seconds.
    EXPECT_TRUE(waitForText("Copied as HEX"));
    ASSERT_TRUE(alive("the colour pick"));

    // Opened on another page, the island hangs the colour's card from the colour picker's
    // button; its All Colors opens the Colours page, which holds it: its tile (named by its hex
    // code) and the colour in hand.
    ASSERT_TRUE(hoverIslandOpen());
    EXPECT_TRUE(waitForShownNamed("Pick Again")) << "the open island shows no colour card";
    ASSERT_TRUE(clickNamed("All Colors"));
    EXPECT_TRUE(waitForShownNamed("#336699"));
    EXPECT_TRUE(waitForText("rgb(51 102 153)"));

    // A second pick ended with the right button keeps nothing new and leaves the clipboard as
    // it was.
    ASSERT_TRUE(clickNamed("Pick Color"));
    ASSERT_TRUE(
        waitFor([&] { return view().pointerGrabbed(); }, "the second pick takes the pointer"));
    input().clickAt(x, y, 3);
    ASSERT_TRUE(waitFor([&] { return !view().pointerGrabbed(); },
                        "the right button ends the pick and lets the pointer go"));
    EXPECT_EQ(clipboardText(), "#336699");
    ASSERT_TRUE(alive("the cancelled pick"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
