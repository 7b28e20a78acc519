// The clipboard history as a new user meets it: turned on from the island's Clipboard page, it
// keeps what other programs copy (text in mousepad, a link, a picture, two files and a colour
// copied with xclip), newest first and merged by content; a click on a clip pastes it back into
// mousepad, and the clips are there again after the program is restarted.

#include <filesystem>
#include <fstream>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/png_file.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
constexpr const char* kTyped = "Hello from the clipboard journey";
constexpr const char* kLink = "https://www.debian.org/";

class IslandClipboardJourney : public Journey {
protected:
    // The program logs each copy it keeps at the debug level.
    std::string logLevel() const override { return "debug"; }

    // Waits until the program has kept the copy made after `mark` as a clip of `kind` ("text",
    // "link", "image", "files", "color"). A copy is kept once it has stayed on the clipboard for
    // 0.75 s, and a busy machine takes longer to read and keep it: the next copy must not come
    // first, or the clips would be kept in another order or not at all.
    bool waitForTheCopyKept(const std::string& kind, std::size_t mark) {
        if (program().waitForLine("Copy of a " + kind + ",", korvane::testing::kEventDeadline,
                                  mark))
            return true;
        fail("the program kept no copy of a " + kind);
        return false;
    }
};

// The kinds of the cards, from the start of their names.
std::vector<std::string> kindsOf(const std::vector<std::string>& cards) {
    std::vector<std::string> kinds;
    for (const std::string& card : cards)
        kinds.push_back(card.substr(0, card.find(',')));
    return kinds;
}

std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(IslandClipboardJourney, CopiesInOtherProgramsBecomeClipsThatPasteBackAndStay) {
    ASSERT_TRUE(openTheClipboardPage("Keep a history of what you copy"));
    ASSERT_TRUE(clickNamed("Turn On Clipboard History"));
    ASSERT_TRUE(waitForText("Nothing copied yet"));
    ASSERT_TRUE(leaveIslandFolded());

    auto mousepad = startApplication({"mousepad"}, "Mousepad");
    ASSERT_TRUE(mousepad);
    EditableText document("mousepad");
    input().type(kTyped);
    ASSERT_TRUE(waitFor([&] { return document.read() == std::string(kTyped); },
                        "mousepad shows the typed text"));
    input().chord({"Control_L", "a"});
    auto mark = program().outputMark();
    input().chord({"Control_L", "c"});
    ASSERT_TRUE(waitForTheCopyKept("text", mark));

    mark = program().outputMark();
    auto link = copyInAnotherProgram("text/plain", kLink);
    ASSERT_TRUE(link);
    ASSERT_TRUE(waitForTheCopyKept("link", mark));
    ScreenImage square{64, 48, std::vector<std::uint32_t>(64 * 48, 0xff3478f6)};
    ASSERT_TRUE(writePng(square, home() / "square.png"));
    mark = program().outputMark();
    auto picture = copyInAnotherProgram("image/png", slurp(home() / "square.png"));
    ASSERT_TRUE(picture);
    ASSERT_TRUE(waitForTheCopyKept("image", mark));
    std::ofstream(home() / "first.txt") << "first";
    std::ofstream(home() / "second.txt") << "second";
    mark = program().outputMark();
    auto files = copyInAnotherProgram("text/uri-list",
                                      "file://" + (home() / "first.txt").string() + "\r\nfile://" +
                                          (home() / "second.txt").string() + "\r\n");
    ASSERT_TRUE(files);
    ASSERT_TRUE(waitForTheCopyKept("files", mark));
    // Red, green, blue and alpha as 16-bit words: #3478F6.
    const std::string color{"\x34\x34\x78\x78\xf6\xf6\xff\xff", 8};
    mark = program().outputMark();
    auto colour = copyInAnotherProgram("application/x-color", color);
    ASSERT_TRUE(colour);
    ASSERT_TRUE(waitForTheCopyKept("color", mark));
    // The same text copied again is the same clip, moved to the front.
    mark = program().outputMark();
    input().chord({"Control_L", "c"});
    ASSERT_TRUE(waitForTheCopyKept("text", mark));
    ASSERT_TRUE(alive("copying in other programs"));

    ASSERT_TRUE(openTheClipboardPage("Color, "));
    std::vector<std::string> cards;
    // Cards just listed to the screen reader may not stand in their places yet: their order is
    // read until it is the one expected.
    ASSERT_TRUE(waitFor(
        [&] {
            cards = clipCardsShown();
            return kindsOf(cards) ==
                   std::vector<std::string>{"Text", "Color", "Files", "Image", "Link"};
        },
        "the Clipboard page shows five clips, newest first"))
        << "cards: " << ::testing::PrintToString(cards);
    EXPECT_NE(cards[0].find(kTyped), std::string::npos) << cards[0];
    EXPECT_NE(cards[0].find("From Mousepad"), std::string::npos) << cards[0];
    EXPECT_NE(cards[1].find("#3478F6"), std::string::npos) << cards[1];
    EXPECT_NE(cards[2].find("second.txt"), std::string::npos) << cards[2];
    EXPECT_NE(cards[3].find("64 × 48"), std::string::npos) << cards[3];

    // A click on the link pastes it over mousepad's selected text, and the island folds.
    const auto linkCard = accessibleFrame("Korvane", cards[4]);
    ASSERT_TRUE(linkCard);
    input().clickAt(linkCard->centreX(), linkCard->centreY());
    EXPECT_TRUE(waitFor([&] { return document.read() == std::string(kLink); },
                        "the clicked link is pasted into mousepad"))
        << "mousepad holds \"" << printable(document.read().value_or("")) << "\"";
    EXPECT_TRUE(waitFor([&] { return !islandOpen(); }, "the island folds after the paste"));

    // The clips are kept on disk: after a restart they show again, the pasted link first.
    ASSERT_TRUE(restartProgram());
    ASSERT_TRUE(openTheClipboardPage("Color, "));
    EXPECT_TRUE(waitFor(
        [&] {
            cards = clipCardsShown();
            return kindsOf(cards) ==
                   std::vector<std::string>{"Link", "Text", "Color", "Files", "Image"};
        },
        "the Clipboard page shows the five clips again, the pasted link first"))
        << "cards: " << ::testing::PrintToString(cards);

    // A screen reader's user, the island opened by its shortcut and the pointer away, pins the
    // link and opens its menu through the card's actions.
    ASSERT_TRUE(leaveIslandFolded());
    ASSERT_TRUE(toggleIslandByShortcut());
    ASSERT_TRUE(waitFor([&] { return islandOpen(); }, "the island opens by its shortcut"));
    movePointerAway();
    ASSERT_TRUE(pressThroughTheBus("Clipboard"));
    // The card's name ends in its age, which moves on.
    const auto linkCardName = [&] {
        for (const std::string& card : clipCardsShown())
            if (card.starts_with("Link, "))
                return card;
        return std::string();
    };
    ASSERT_TRUE(waitFor([&] { return !linkCardName().empty(); }, "the link's card shows"));
    ASSERT_TRUE(pressNamedAction(linkCardName(), "Pin"));
    EXPECT_TRUE(waitFor(
        [&] { return accessibleOffers("Korvane", linkCardName(), {"Unpin", "More"}); },
        "the pinned link offers Unpin"));
    ASSERT_TRUE(pressNamedAction(linkCardName(), "More"));
    EXPECT_TRUE(waitForShownNamed("Delete")) << "More opened no menu";
    ASSERT_TRUE(pressNamedAction(linkCardName(), "More"));
    EXPECT_TRUE(waitForShownNamed("Delete", false)) << "More again did not close the menu";
    ASSERT_TRUE(alive("a screen reader's actions on a clip"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
