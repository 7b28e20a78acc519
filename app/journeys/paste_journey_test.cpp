// Every paste of the program as a user meets it, over each clipboard another program may leave
// that holds no plain text or far too much of it (platform/testing/pasted_clipboards.h: nothing
// copied, a picture only, a file list only, 40 MB of text, text of a kind no reader knows):
// Ctrl+V and Paste a Number on the Calculator, Ctrl+V on the Emoji and Apps searches, in a new
// reminder's field, in the ask bar and on the island's Chat page. Each answers and the program
// lives on: the Calculator's paste of a clipboard without text had killed it every time. A
// reminder's title pasted with control characters and an open override is taken, and shown,
// without the controls and with the override closed.

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"
#include "platform/testing/pasted_clipboards.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
namespace pt = platform::testing;

constexpr const char* kProgram = "Korvane";
// What a field says when a paste was cut to the most a field holds.
constexpr const char* kCutSays = "This field holds at most 32,767 characters.";

// The text of the program's field that has the keyboard.
std::optional<std::string> focusedText() {
    return EditableText(kProgram).read();
}

// The code points of UTF-8 `text`: a text area reads its line breaks as U+2029 on the bus, three
// bytes each.
std::size_t characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

class PasteJourney : public Journey {
protected:
    // Puts `clipboard` (its first representation) on the clipboard from another program: the
    // last copy ends first, which leaves the clipboard empty, as the first case wants.
    bool copy(const pt::PastedClipboardCase& clipboard) { return copy(clipboard.representations); }
    bool copy(const std::vector<std::pair<std::string, std::string>>& representations) {
        copied_.reset();
        if (representations.empty())
            return true;
        const auto& [type, bytes] = representations.front();
        copied_ = copyInAnotherProgram(type, bytes);
        return copied_ != nullptr;
    }

    // What a field holds after Ctrl+V: nothing from a clipboard without text, the file's address
    // from a file list, and from 40 MB as much as it holds, which it says.
    void expectPastedInto(const std::string& field, const pt::PastedClipboardCase& clipboard) {
        const std::string step = "Ctrl+V into " + field + " with " + clipboard.name;
        switch (clipboard.kind) {
            case pt::PastedClipboard::empty:
            case pt::PastedClipboard::pictureOnly:
            case pt::PastedClipboard::unknownType:
                // Typed after the paste, a marker shows that the paste was taken and added nothing.
                input().typeOnTheDesktopKeyboard("x");
                EXPECT_TRUE(waitFor([] { return focusedText() == "x"; }, step + " adds nothing"))
                    << field << " holds " << focusedText().value_or("(no field)").substr(0, 80);
                break;
            case pt::PastedClipboard::fileListOnly:
                EXPECT_TRUE(waitFor(
                    [] {
                        return focusedText() == "file:///tmp/korvane-pasted/notes.txt";
                    },
                    step + " pastes the file's address"))
                    << field << " holds " << focusedText().value_or("(no field)").substr(0, 80);
                break;
            case pt::PastedClipboard::fortyMegabytesOfText:
                EXPECT_TRUE(waitFor(
                    [] {
                        const auto tips = accessibleToolTips(kProgram);
                        return std::any_of(tips.begin(), tips.end(), [](const ShownObject& tip) {
                            return tip.name == kCutSays;
                        });
                    },
                    step + " says it was cut"));
                std::optional<std::string> held;
                EXPECT_TRUE(waitFor(
                    [&] {
                        held = focusedText();
                        return held && held->starts_with("12345 Ann Lee") &&
                               characters(*held) <= 32'767;
                    },
                    step + " holds what fits"))
                    << field << " holds " << held.value_or("(no field)").substr(0, 40) << "... ("
                    << characters(held.value_or("")) << " characters)";
                break;
        }
        ASSERT_TRUE(alive(step));
    }

    // Clicks the field named `field` and pastes into it with Ctrl+V, once it has the keyboard.
    bool pasteInto(const std::string& field) {
        if (!clickNamed(field) ||
            !waitFor(
                [&] {
                    const auto focused = accessibleFocus(kProgram);
                    return focused && focused->name == field;
                },
                field + " takes the keyboard"))
            return false;
        input().chordOnTheDesktopKeyboard({"Control_L", "v"});
        return true;
    }

    // Empties the focused field.
    void emptyTheField() {
        input().chordOnTheDesktopKeyboard({"Control_L", "a"});
        input().chordOnTheDesktopKeyboard({"BackSpace"});
        EXPECT_TRUE(waitFor([] { return focusedText() == ""; }, "the field empties"));
    }

private:
    std::unique_ptr<ObservedProcess> copied_;
};

TEST_F(PasteJourney, EveryPasteAnswersWhateverTheClipboardHolds) {
    const std::vector<pt::PastedClipboardCase> clipboards = pt::pastedClipboards();

    // The Calculator's Ctrl+V and its Paste a Number button find no number on any of them.
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Calculator"));
    ASSERT_TRUE(waitForText("Typing")) << "the Calculator page did not take the keyboard";
    for (const pt::PastedClipboardCase& clipboard : clipboards) {
        SCOPED_TRACE(clipboard.name);
        ASSERT_TRUE(copy(clipboard));
        input().typeOnTheDesktopKeyboard("v", {"Control_L"});
        EXPECT_TRUE(waitForShownNamed("No number on the clipboard"));
        ASSERT_TRUE(alive(std::string("Ctrl+V on the Calculator with ") + clipboard.name));
        ASSERT_TRUE(waitForShownNamed("No number on the clipboard", false));
        ASSERT_TRUE(clickNamed("Paste a Number (Ctrl+V)"));
        EXPECT_TRUE(waitForShownNamed("No number on the clipboard"));
        ASSERT_TRUE(alive(std::string("Paste a Number with ") + clipboard.name));
        ASSERT_TRUE(waitForShownNamed("No number on the clipboard", false));
    }

    // The Emoji and Apps searches hand Ctrl+V on to the application the user works in and give
    // the keyboard back.
    const struct {
        const char* tab;
        const char* opens;
        const char* search;
    } searches[] = {
        {.tab = "Emoji", .opens = nullptr, .search = "Search Emoji"},
        {.tab = "Apps", .opens = "Add Apps", .search = "Search Apps"},
    };
    for (const auto& page : searches) {
        SCOPED_TRACE(page.tab);
        ASSERT_TRUE(clickNamed(page.tab));
        if (page.opens)
            ASSERT_TRUE(clickNamed(page.opens));
        ASSERT_TRUE(waitForText("Type to Search")) << "the search did not take the keyboard";
        for (const pt::PastedClipboardCase& clipboard : clipboards) {
            SCOPED_TRACE(clipboard.name);
            ASSERT_TRUE(copy(clipboard));
            input().typeOnTheDesktopKeyboard("v", {"Control_L"});
            EXPECT_TRUE(waitForText("Click to Search")) << "Ctrl+V kept the keyboard";
            ASSERT_TRUE(alive(std::string("Ctrl+V on ") + page.search + " with " + clipboard.name));
            EXPECT_EQ(accessibleTextOf(kProgram, page.search).value_or("?"), "");
            ASSERT_TRUE(clickNamed(page.search));
            ASSERT_TRUE(waitForText("Type to Search"));
        }
        if (page.opens)
            ASSERT_TRUE(clickNamed("Done"));
    }

    // A new reminder's field.
    ASSERT_TRUE(clickNamed("Reminders"));
    ASSERT_TRUE(clickNamed("Connect to Reminders"));
    ASSERT_TRUE(waitForShownNamed("New Reminder"));
    for (const pt::PastedClipboardCase& clipboard : clipboards) {
        SCOPED_TRACE(clipboard.name);
        ASSERT_TRUE(copy(clipboard));
        ASSERT_TRUE(pasteInto("New Reminder"));
        expectPastedInto("New Reminder", clipboard);
        emptyTheField();
    }
    // A title pasted with BEL, ESC and NUL and an override it leaves open: the field takes the
    // line without the controls and with the override closed, and the reminder shows as much.
    const std::string title("Ann\aLee\x1b[31m\0Bob\u202eRay", 22);
    const std::string taken = "AnnLee[31mBob\u202eRay\u202c";
    ASSERT_TRUE(copy({{"UTF8_STRING", title}}));
    ASSERT_TRUE(pasteInto("New Reminder"));
    EXPECT_TRUE(waitFor([&] { return focusedText() == taken; },
                        "the field holds the title without its control characters"))
        << "it holds \"" << printable(focusedText().value_or("(no field)")) << "\"";
    input().typeOnTheDesktopKeyboard("\n");
    EXPECT_TRUE(waitForShownNamed(taken)) << "the reminder is shown as it was taken";

    // Escape in the empty field closes the page's window and folds the island.
    input().chordOnTheDesktopKeyboard({"Escape"});
    ASSERT_TRUE(waitFor([&] { return !islandOpen(); }, "Escape folds the island"));

    // The island's Chat page.
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickBandTab("Chat"));
    for (const pt::PastedClipboardCase& clipboard : clipboards) {
        SCOPED_TRACE(clipboard.name);
        ASSERT_TRUE(copy(clipboard));
        ASSERT_TRUE(pasteInto("Ask Korvane"));
        expectPastedInto("the Chat page's field", clipboard);
        emptyTheField();
    }
    input().chordOnTheDesktopKeyboard({"Escape"});
    ASSERT_TRUE(waitFor([&] { return !islandOpen(); }, "Escape folds the island"));

    // The ask bar, whose Ctrl+V also looks for a picture.
    for (const pt::PastedClipboardCase& clipboard : clipboards) {
        SCOPED_TRACE(clipboard.name);
        ASSERT_TRUE(copy(clipboard));
        const std::optional<ShownWindow> bar = openAskBar();
        ASSERT_TRUE(bar);
        ASSERT_TRUE(waitFor(
            [] {
                const auto focused = accessibleFocus(kProgram);
                return focused && focused->name == "Ask Korvane";
            },
            "the ask bar's field has the keyboard"));
        input().chordOnTheDesktopKeyboard({"Control_L", "v"});
        expectPastedInto("the ask bar", clipboard);
        // The bar keeps its question for the next time it opens.
        emptyTheField();
        ASSERT_TRUE(closeAskBar(*bar));
    }
    finish();
}

}  // namespace
}  // namespace korvane::journeys
