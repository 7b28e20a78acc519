// What the settings' fields take of a user's pastes and typing, each as much as its value keeps,
// saying at once what they refused: a series label the 32 characters a label keeps, in a new
// template and in the AI Assistant pane alike; the meeting's people a chip for each name a 40 MB
// paste's lines give, no name longer than a name holds and nothing of a broken name left in the
// field; and a remote engine's Port and Context Window digits only, a context window outside its
// rule refused with the rule. 40 MB copied in another program had left a 32,765-character series
// label stored, a 44-character template label saved, one chip of 1,119 characters with 258 more
// in the field, and prose in the Port and Context Window fields without a word; "0" in the
// Context Window had been saved as Detect Automatically.

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace {

// `line` over and over, 40 MB of it.
std::string fortyMegabytesOf(const std::string& line) {
    std::string text;
    text.reserve(40'000'000);
    while (text.size() + line.size() <= 40'000'000)
        text += line;
    return text;
}

// The text of the program's field that has the keyboard.
std::optional<std::string> focusedText() {
    return EditableText("Korvane").read();
}

// A field's text for a failure's message: a long one by its start and its length.
std::string shown(const std::optional<std::string>& text) {
    if (!text)
        return "(no field has the keyboard)";
    if (text->size() <= 120)
        return *text;
    return text->substr(0, 100) + "\u2026 (" + std::to_string(text->size()) + " bytes)";
}

class FieldBoundsJourney : public Journey {
protected:
    // Opens the settings window at the pane named `pane`.
    bool openSettingsAt(const std::string& pane) {
        return pickFromTray("Settings\u2026") &&
               waitFor([&] { return windowTitled("Korvane Settings").has_value(); },
                       "Settings\u2026 in the tray menu opens the settings window") &&
               clickNamed(pane);
    }

    // Waits until a tip of the program that begins with `words` shows over a field.
    bool tipSays(const std::string& words, const std::string& field) {
        return waitFor(
            [&] {
                const std::vector<ShownObject> tips = accessibleToolTips("Korvane");
                return std::any_of(tips.begin(), tips.end(), [&](const ShownObject& tip) {
                    return tip.name.starts_with(words);
                });
            },
            field + " says \"" + words + "\"");
    }

    // Turns the wheel over the settings window's pane, a notch at a time, until the object named
    // `name` shows; each notch is seen moving what the pane shows.
    bool wheelUntilShown(const std::string& name) {
        const auto settings = windowTitled("Korvane Settings");
        if (!settings)
            return false;
        const auto objects = [] { return accessibleObjectsNamed("Korvane", {""}); };
        const auto same = [](const std::vector<ShownObject>& a, const std::vector<ShownObject>& b) {
            return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                              [](const ShownObject& x, const ShownObject& y) {
                                  return x.name == y.name && x.frame.y == y.frame.y;
                              });
        };
        for (int notch = 0; notch < 40; ++notch) {
            if (accessibleFrame("Korvane", name))
                return true;
            const std::vector<ShownObject> before = objects();
            input().clickAt(settings->frame.x + settings->frame.width * 3 / 4,
                            settings->frame.y + settings->frame.height / 2, 5);
            if (!waitFor([&] { return !same(objects(), before); }, "the wheel scrolls the pane"))
                return false;
        }
        fail("\"" + name + "\" never showed in the pane");
        return false;
    }
};

TEST_F(FieldBoundsJourney, LabelsAndNamesHoldWhatTheyKeepWhateverIsPasted) {
    // Lines of three sentences: 146 characters each, more than a name holds.
    const std::string sentence = "The quick brown fox jumps over the lazy dog 0123";
    const std::string line = sentence + " " + sentence + " " + sentence + "\n";
    const std::string label = line.substr(0, 32);
    const std::string name = line.substr(0, 100);
    const auto copy = copyInAnotherProgram("UTF8_STRING", fortyMegabytesOf(line));
    ASSERT_TRUE(copy);
    ASSERT_TRUE(openSettingsAt("AI Assistant"));

    // A new template's series label holds a label, and so does the template it saves.
    ASSERT_TRUE(clickNamed("Add Template\u2026"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("New Template").has_value(); },
                        "Add Template\u2026 opens the template editor"));
    ASSERT_TRUE(clickNamed("Label"));
    input().chord({"Control_L", "v"});
    EXPECT_TRUE(tipSays("This field holds at most 32 characters.", "the template's Label"));
    EXPECT_EQ(shown(focusedText()), label);
    ASSERT_TRUE(clickNamed("Name"));
    input().type("Standup");
    ASSERT_TRUE(clickNamed("Save"));
    ASSERT_TRUE(waitFor([&] { return !windowTitled("New Template").has_value(); },
                        "Save closes the template editor"));
    ASSERT_TRUE(clickNamed("Edit"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("Edit Template").has_value(); },
                        "Edit opens the saved template"));
    ASSERT_TRUE(clickNamed("Label"));
    EXPECT_EQ(shown(focusedText()), label) << "the label the template saved";
    ASSERT_TRUE(clickNamed("Cancel"));

    // The series of new meetings holds a label too.
    ASSERT_TRUE(wheelUntilShown("Recurring Series"));
    ASSERT_TRUE(clickNamed("Recurring Series"));
    input().chord({"Control_L", "v"});
    EXPECT_TRUE(tipSays("This field holds at most 32 characters.", "Recurring Series"));
    EXPECT_EQ(shown(focusedText()), label);

    // The people of the meeting: the lines are names, one the same on every line, a chip within
    // a name's bound; the line the paste was cut in is left out, and the field stays empty.
    ASSERT_TRUE(wheelUntilShown("Add who's in the meeting"));
    ASSERT_TRUE(clickNamed("Add who's in the meeting"));
    input().chord({"Control_L", "v"});
    EXPECT_TRUE(tipSays("A name holds at most 100 characters.", "Who Else Is in the Meeting"));
    EXPECT_TRUE(waitForShownNamed("Remove " + name)) << "the paste's name is one chip";
    EXPECT_EQ(accessibleObjectsNamed("Korvane", {"Remove "}).size(), 1u);
    EXPECT_EQ(shown(focusedText()), "") << "nothing of a broken name stays in the field";
    finish();

    // What the program stored is what its fields held.
    std::ifstream file(home() / ".config/Korvane/app.korvane.Korvane.json");
    const nlohmann::json stored = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(stored.is_object()) << "the settings are not stored";
    EXPECT_EQ(shown(stored.value("assistantMeetingSeriesLabel", "")), label);
    EXPECT_EQ(shown(stored.value("assistantMeetingAttendees", "")), name);
}

TEST_F(FieldBoundsJourney, ARemoteEnginesNumbersTakeDigitsAndSayWhatTheyHold) {
    const auto copy = copyInAnotherProgram("UTF8_STRING", fortyMegabytesOf("Port 8080\n"));
    ASSERT_TRUE(copy);
    ASSERT_TRUE(openSettingsAt("Engine Models"));
    ASSERT_TRUE(clickNamed("Add Model"));
    ASSERT_TRUE(waitFor([&] { return windowTitled("Add Model").has_value(); },
                        "Add Model opens the editor"));
    // Each number field takes the digits of what is typed and says its rule at the letter; the
    // paste adds nothing, and a digit typed after it comes after what the field held.
    const struct {
        const char* field;
        const char* typed;
        const char* rule;
        const char* kept;
        const char* typedAfterPaste;
        const char* holds;
    } fields[] = {
        {"Port", "80a", "The port must be a whole number from 1 to 65535.", "80", "8", "808"},
        {"Context Window", "8k",
         "The context window must be a whole number of tokens from 1 to "
         "9,223,372,036,854,775,807.",
         "8", "192", "8192"},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.field);
        const std::string field = f.field;
        ASSERT_TRUE(clickNamed(field));
        input().chord({"Control_L", "a"});
        input().type(f.typed);
        EXPECT_TRUE(tipSays(f.rule, field));
        EXPECT_EQ(shown(focusedText()), f.kept) << field << " took a letter";
        input().chord({"Control_L", "v"});
        ASSERT_TRUE(alive("a paste of 40 MB into " + field));
        input().type(f.typedAfterPaste);
        EXPECT_TRUE(waitFor([&] { return focusedText() == f.holds; }, field + " holds " + f.holds))
            << field << " holds " << shown(focusedText());
    }
    // Digits outside the Context Window's rule are said under it, and Save waits for them to be
    // mended: "0" and 19 nines had been saved as Detect Automatically.
    const std::string contextRule = fields[1].rule;
    ASSERT_TRUE(clickNamed("Model Name"));
    input().type("llama3.1");
    for (const char* number : {"0", "9999999999999999999"}) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(clickNamed("Context Window"));
        input().chord({"Control_L", "a"});
        input().type(number);
        EXPECT_TRUE(waitFor([&] { return accessibleShows("Korvane", contextRule); },
                            "the Context Window says its rule under it"));
        EXPECT_TRUE(waitFor([&] { return accessibleEnabled("Korvane", "Save") == false; },
                            "Save waits for the Context Window"));
    }
    input().chord({"Control_L", "a"});
    input().type("32768");
    EXPECT_TRUE(waitFor([&] { return accessibleEnabled("Korvane", "Save") == true; },
                        "Save takes a context window within the rule"));
    EXPECT_TRUE(waitFor([&] { return !accessibleShows("Korvane", contextRule); },
                        "the rule goes once the number keeps it"));
    ASSERT_TRUE(clickNamed("Cancel"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
