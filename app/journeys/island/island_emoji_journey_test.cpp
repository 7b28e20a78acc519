// The island's Emoji page as a user meets it while writing in mousepad: the Emoji tab takes the
// keys typed on the desktop's keyboard while it shows, so "red heart" becomes its search and
// nothing of it reaches the document, while the search field reads it to a screen reader; Return
// then types the first match into mousepad, which kept the focus all along. The arrows move the
// grid's selection, which a screen reader hears as the focus, selected.

#include <chrono>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/keyboard_walk.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
using IslandEmojiJourney = Journey;

TEST_F(IslandEmojiJourney, TheEmojiTabSearchesTypedWordsAndTypesTheEmojiIntoTheEditor) {
    auto editor = startApplication({"mousepad"}, "Mousepad");
    ASSERT_TRUE(editor);
    EditableText document("mousepad");
    ASSERT_TRUE(document.read()) << "mousepad's document cannot be read over the accessibility bus";

    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Emoji"));
    ASSERT_TRUE(waitForText("Type to Search")) << "the Emoji page did not take the keyboard";
    EXPECT_TRUE(waitForText("Smileys & People")) << "the catalogue did not load";

    input().typeOnTheDesktopKeyboard("red heart");
    EXPECT_TRUE(waitFor([] { return accessibleShows("Korvane", "Red heart"); },
                        "the footer names the first match, the red heart"));
    EXPECT_EQ(document.read().value_or("?"), "") << "typed keys reached mousepad";
    // The search field holds its query for a screen reader too, as an entry holds its text.
    EXPECT_TRUE(waitFor(
        [] { return accessibleTextOf("Korvane", "Search Emoji").value_or("") == "red heart"; },
        "the search field reads \"red heart\" on the bus"))
        << "it reads \"" << accessibleTextOf("Korvane", "Search Emoji").value_or("(no text)")
        << "\"";
    ASSERT_TRUE(alive("searching for an emoji"));

    // Return gives the keyboard back and types the emoji where the user works.
    input().typeOnTheDesktopKeyboard("\n");
    EXPECT_TRUE(waitFor([&] { return document.read().value_or("") == "\u2764\uFE0F"; },
                        "mousepad holds the red heart"))
        << "mousepad holds \"" << printable(document.read().value_or("")) << "\"";
    ASSERT_TRUE(alive("inserting the emoji"));
    finish();
}

TEST_F(IslandEmojiJourney, TheArrowsMoveTheFocusAScreenReaderHearsAlongTheGrid) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Emoji"));
    ASSERT_TRUE(waitForText("Type to Search")) << "the Emoji page did not take the keyboard";
    ASSERT_TRUE(waitForText("Smileys & People")) << "the catalogue did not load";
    KeyboardWalk keys(*this);
    const auto first = keys.pressOn({"Right"});
    ASSERT_TRUE(first) << "Right selects an emoji";
    EXPECT_TRUE(first->selected) << described(first);
    const auto second = keys.pressOn({"Right"});
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->selected) << described(second);
    EXPECT_NE(second->name, first->name);
    ASSERT_TRUE(keys.pressOn({"Down"})) << "Down moves to the row below";
    ASSERT_TRUE(keys.pressOn({"Up"}));
    ASSERT_TRUE(keys.press({"Left"}, {.role = first->role, .name = first->name, .selected = true}));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
