// The island's Home page as a user arranges it: Edit Widgets opens the editor, a click on a shelf
// tile puts Chat on Home, a drag moves it before Now Playing, and Done shows the grid in that
// order; Chat's button puts the ask bar up; the Stopwatch widget's button starts the stopwatch;
// after a restart Home keeps the order.
// The Calculator widget, put on Home, shows the sum typed on the Calculator page, and its Copy
// Result button puts that result on the clipboard, from where it is pasted into mousepad.

#include <chrono>
#include <optional>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
using IslandHomeJourney = Journey;

// The tile named `name` whose height lies within [low, high]: Home and editor tiles are 128
// points high, shelf tiles 44, while the band's tabs and tools of the same names are smaller.
std::optional<ScreenRect> tileNamed(const std::string& name, int low, int high) {
    for (const ShownObject& object : accessibleObjectsNamed("Korvane", {name})) {
        if (object.name == name && object.frame.height >= low && object.frame.height <= high)
            return object.frame;
    }
    return std::nullopt;
}

std::optional<ScreenRect> homeTile(const std::string& name) {
    return tileNamed(name, 100, 160);
}

// The Chat widget's round button (30 points across), apart from its invitation of the same words.
std::optional<ScreenRect> chatAskButton() {
    for (const ShownObject& object : accessibleObjectsNamed("Korvane", {"Ask Korvane"})) {
        if (object.name == "Ask Korvane" && object.frame.width <= 40 && object.frame.height <= 40)
            return object.frame;
    }
    return std::nullopt;
}

bool chatStandsBeforeNowPlaying() {
    const auto chat = homeTile("Chat");
    const auto nowPlaying = homeTile("Now Playing");
    return chat && nowPlaying && chat->y == nowPlaying->y && chat->x < nowPlaying->x;
}

TEST_F(IslandHomeJourney, WidgetsAreAddedReorderedUsedAndKeptAcrossARestart) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(waitForShownNamed("Edit Widgets"));
    ASSERT_TRUE(clickTheEditWidgetsTile());
    ASSERT_TRUE(waitForShownNamed("Done")) << "the editor did not open";

    // A click on Chat's shelf tile puts it on Home, after the last widget.
    ASSERT_TRUE(
        waitFor([] { return tileNamed("Chat", 30, 60).has_value(); }, "Chat stands on the shelf"));
    const auto shelfChat = tileNamed("Chat", 30, 60);
    input().clickAt(shelfChat->centreX(), shelfChat->centreY());
    ASSERT_TRUE(waitFor([] { return homeTile("Chat").has_value(); }, "Chat is on Home"));
    ASSERT_FALSE(chatStandsBeforeNowPlaying());

    // Dragged over Now Playing's first half, Chat takes the first place.
    const auto chat = homeTile("Chat");
    const auto nowPlaying = homeTile("Now Playing");
    ASSERT_TRUE(chat && nowPlaying);
    input().dragFrom(chat->centreX(), chat->centreY(), nowPlaying->x + 40, nowPlaying->centreY());
    ASSERT_TRUE(waitFor(chatStandsBeforeNowPlaying, "Chat stands before Now Playing"));
    ASSERT_TRUE(alive("the drag"));

    ASSERT_TRUE(clickNamed("Done"));
    ASSERT_TRUE(waitForShownNamed("Edit Widgets"));
    EXPECT_TRUE(waitFor(chatStandsBeforeNowPlaying, "the grid keeps the editor's order"));

    // The Chat widget's round button asks: the ask bar comes up over the Chat page.
    ASSERT_TRUE(
        waitFor([] { return chatAskButton().has_value(); }, "the Chat widget offers Ask Korvane"));
    const auto ask = chatAskButton();
    const std::optional<ShownWindow> bar =
        waitForAskBarAfter([&] { input().clickAt(ask->centreX(), ask->centreY()); },
                           "the Chat widget's button puts the ask bar up");
    ASSERT_TRUE(bar.has_value());
    ASSERT_TRUE(alive("asking from the Chat widget"));
    ASSERT_TRUE(closeAskBar(*bar));
    // The pointer leaves the island, which it last clicked, and comes back to open it on Home.
    ASSERT_TRUE(leaveIslandFolded());
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Home"));
    ASSERT_TRUE(waitForShownNamed("Edit Widgets"));

    // The Stopwatch widget's button starts the stopwatch.
    ASSERT_TRUE(clickNamed("Start"));
    EXPECT_TRUE(waitForShownNamed("Pause")) << "the stopwatch did not start";
    ASSERT_TRUE(alive("starting the stopwatch"));

    ASSERT_TRUE(restartProgram());
    ASSERT_TRUE(hoverIslandOpen());
    EXPECT_TRUE(waitFor(chatStandsBeforeNowPlaying, "Home keeps its order after a restart"));
    finish();
}

TEST_F(IslandHomeJourney, TheCalculatorWidgetShowsTheLastSumAndCopiesItsResult) {
    auto editor = startApplication({"mousepad"}, "Mousepad");
    ASSERT_TRUE(editor);
    EditableText document("mousepad");
    ASSERT_TRUE(document.read()) << "mousepad's document cannot be read over the accessibility bus";

    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Calculator"));
    ASSERT_TRUE(waitForText("Typing")) << "the Calculator page did not take the keyboard";
    input().typeOnTheDesktopKeyboard("6*7=");
    ASSERT_TRUE(waitFor([] { return accessibleShows("Korvane", "6 \u00d7 7 = 42"); },
                        "the tape shows 6 \u00d7 7 = 42"));

    // Home, with the Calculator widget taken from the editor's shelf.
    ASSERT_TRUE(clickNamed("Home"));
    ASSERT_TRUE(waitForShownNamed("Edit Widgets"));
    ASSERT_TRUE(clickTheEditWidgetsTile());
    ASSERT_TRUE(waitForShownNamed("Done")) << "the editor did not open";
    ASSERT_TRUE(waitFor([] { return tileNamed("Calculator", 30, 60).has_value(); },
                        "Calculator stands on the shelf"));
    // The shelf's first row shows under the page; the wheel brings Calculator's row into it.
    const auto firstRow = tileNamed("Chat", 30, 60);
    const auto done = tileNamed("Done", 10, 40);
    ASSERT_TRUE(firstRow && done);
    const auto inView = [&] {
        const auto tile = tileNamed("Calculator", 30, 60);
        return tile && tile->y > done->y + done->height &&
               tile->y + tile->height <= firstRow->y + firstRow->height + 2;
    };
    for (int notch = 0; notch < 12 && !inView(); ++notch) {
        input().clickAt(firstRow->centreX(), firstRow->centreY(), 5);
        std::this_thread::sleep_for(300ms);
    }
    ASSERT_TRUE(inView()) << "the wheel did not bring Calculator into view";
    const auto shelfCalculator = tileNamed("Calculator", 30, 60);
    input().clickAt(shelfCalculator->centreX(), shelfCalculator->centreY());
    ASSERT_TRUE(
        waitFor([] { return homeTile("Calculator").has_value(); }, "Calculator is on Home"));
    ASSERT_TRUE(clickNamed("Done"));
    ASSERT_TRUE(waitForShownNamed("Edit Widgets"));

    // The widget shows the result of the last sum, and copies it.
    EXPECT_TRUE(waitForShownNamed("42")) << "the widget does not show the result";
    ASSERT_TRUE(clickNamed("Copy Result"));
    ASSERT_TRUE(alive("copying the result"));
    // Pasted once the copy has landed: a paste that comes first finds nothing to paste.
    ASSERT_TRUE(waitFor([&] { return clipboardText() == "42"; }, "the clipboard holds 42"))
        << "the clipboard holds " << clipboardText().value_or("nothing");
    input().typeOnTheDesktopKeyboard("v", {"Control_L"});
    EXPECT_TRUE(waitFor([&] { return document.read().value_or("") == "42"; }, "mousepad holds 42"))
        << "mousepad holds \"" << printable(document.read().value_or("")) << "\"";
    finish();
}

}  // namespace
}  // namespace korvane::journeys
