// The island's Calculator as a user meets it while writing in mousepad: the Calculator tab takes
// the keys typed on the desktop's keyboard while it shows, so "2+3*4=" lands on its tape as 14
// and nothing of it in the document; Ctrl+Return then types the result into mousepad, which
// kept the focus all along. 40 MB of digits copied in another program and pasted into it is a
// number too long to take, which the island says.

#include <chrono>
#include <string>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
using IslandCalculatorJourney = Journey;

TEST_F(IslandCalculatorJourney, TheCalculatorTabTakesTypedKeysAndTypesItsResultIntoTheEditor) {
    auto editor = startApplication({"mousepad"}, "Mousepad");
    ASSERT_TRUE(editor);
    EditableText document("mousepad");
    ASSERT_TRUE(document.read()) << "mousepad's document cannot be read over the accessibility bus";

    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Calculator"));
    ASSERT_TRUE(waitForText("Typing")) << "the Calculator page did not take the keyboard";

    input().typeOnTheDesktopKeyboard("2+3*4=");
    EXPECT_TRUE(waitFor([] { return accessibleShows("Korvane", "2 + 3 \u00d7 4 = 14"); },
                        "the tape shows 2 + 3 \u00d7 4 = 14"));
    EXPECT_EQ(document.read().value_or("?"), "") << "typed keys reached mousepad";
    ASSERT_TRUE(alive("typing into the calculator"));

    // Ctrl+Return gives the keyboard back and types the answer where the user works.
    input().typeOnTheDesktopKeyboard("\n", {"Control_L"});
    EXPECT_TRUE(waitFor([&] { return document.read().value_or("") == "14"; }, "mousepad holds 14"))
        << "mousepad holds \"" << printable(document.read().value_or("")) << "\"";
    ASSERT_TRUE(alive("inserting the result"));
    finish();
}

// It had said "No number on the clipboard".
TEST_F(IslandCalculatorJourney, APasteOfFortyMegabytesOfDigitsIsTooLong) {
    const auto copy = copyInAnotherProgram("UTF8_STRING", std::string(40'000'000, '7'));
    ASSERT_TRUE(copy);
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Calculator"));
    ASSERT_TRUE(waitForText("Typing")) << "the Calculator page did not take the keyboard";
    input().typeOnTheDesktopKeyboard("v", {"Control_L"});
    EXPECT_TRUE(waitForText("The number on the clipboard is too long"));
    ASSERT_TRUE(alive("the paste"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
