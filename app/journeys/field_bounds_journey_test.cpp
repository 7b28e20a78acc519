// What the settings' fields take of a user's pastes and typing, each as much as its value keeps,
// saying at once what they refused: a series label the 32 characters a label keeps, in a new
// template and in the AI Assistant pane alike; the meeting's people a chip for each name a paste
// gives ("a, b; c\nd" four), no name longer than a name holds and nothing of a broken name left in
// the field, while a template's other participants stay free text as typed; a refusal's tip
// that goes with its sheet and after a few seconds; and a remote engine's Port and Context Window
// digits only, a context window outside its rule refused with the rule. 40 MB copied in another
// program had left a 32,765-character series label stored, a 44-character template label saved,
// one chip of 1,119 characters with 258 more in the field, and prose in the Port and Context
// Window fields without a word; "0" in the Context Window had been saved as Detect Automatically.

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

// The bytes of base64 `text` (the standard alphabet; padding and anything else skipped).
std::string fromBase64(const std::string& text) {
    static const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned bits = 0;
    int held = 0;
    for (const char c : text) {
        const auto value = alphabet.find(c);
        if (value == std::string::npos)
            continue;
        bits = (bits << 6) | static_cast<unsigned>(value);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<char>((bits >> held) & 0xFF));
        }
    }
    return bytes;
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

    // Clicks the field named `name`: the last object of that name, inside any of the same name
    // (a field of people and its input), after a heading that names it.
    bool clickField(const std::string& name) {
        std::optional<ScreenRect> field;
        const auto last = [&]() -> std::optional<ScreenRect> {
            std::optional<ScreenRect> found;
            for (const ShownObject& object : accessibleObjectsNamed("Korvane", {name}))
                if (object.name == name)
                    found = object.frame;
            return found;
        };
        if (!(field = stillFrameOf(last, "the field \"" + name + "\"")))
            return false;
        input().clickAt(field->centreX(), field->centreY());
        return alive("a click into " + name);
    }

    // Whether the program's object that has the keyboard is named `name`.
    static bool focusIsOn(const std::string& name) {
        const auto focused = accessibleFocus("Korvane");
        return focused && focused->name == name;
    }

    // The names of the chips shown, from their remove buttons.
    static std::vector<std::string> chipsShown() {
        std::vector<std::string> names;
        for (const ShownObject& object : accessibleObjectsNamed("Korvane", {"Remove "}))
            names.push_back(object.name.substr(7));
        return names;
    }

    // Pastes a list of four names, whose separators a field of people takes all alike: a chip for
    // each, the last one too, and nothing left typed.
    void expectAPasteOfFourNamesMakesFourChips(const std::string& field) {
        copy_ = copyInAnotherProgram("UTF8_STRING", "a, b; c\nd");
        ASSERT_TRUE(copy_);
        ASSERT_TRUE(clickField(field));
        input().chord({"Control_L", "v"});
        for (const char* name : {"a", "b", "c", "d"})
            EXPECT_TRUE(waitForShownNamed(std::string("Remove ") + name))
                << field << ": \"" << name << "\" is no chip";
        EXPECT_EQ(shown(focusedText()), "") << field << ": a name stays typed";
    }

    std::unique_ptr<ObservedProcess> copy_;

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
    // `name` shows whole inside the window; each notch is seen moving what the pane shows, and the
    // pane is seen to have come to rest before it is read again, so that a click goes where the
    // object stands.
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
        const auto whole = [&] {
            const auto frame = accessibleFrame("Korvane", name);
            return frame && frame->y >= settings->frame.y &&
                   frame->y + frame->height <= settings->frame.y + settings->frame.height;
        };
        for (int notch = 0; notch < 40; ++notch) {
            if (whole())
                return true;
            const std::vector<ShownObject> before = objects();
            input().clickAt(settings->frame.x + settings->frame.width * 3 / 4,
                            settings->frame.y + settings->frame.height / 2, 5);
            if (!waitFor([&] { return !same(objects(), before); }, "the wheel scrolls the pane"))
                return false;
            std::vector<ShownObject> last = objects();
            if (!waitFor(
                    [&] {
                        std::vector<ShownObject> now = objects();
                        const bool still = same(now, last);
                        last = std::move(now);
                        return still;
                    },
                    "the pane comes to rest"))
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
    const std::string fortyMegabytes = fortyMegabytesOf(line);
    copy_ = copyInAnotherProgram("UTF8_STRING", fortyMegabytes);
    ASSERT_TRUE(copy_);
    ASSERT_TRUE(openSettingsAt("AI Assistant"));
    const auto openNewTemplate = [&] {
        return clickNamed("Add Template\u2026") &&
               waitFor([&] { return windowTitled("New Template").has_value(); },
                       "Add Template\u2026 opens the template editor");
    };

    // A refusal's tip goes with its sheet: closed with the tip up, the editor had left it over
    // the next sheet and on the bus.
    ASSERT_TRUE(openNewTemplate());
    ASSERT_TRUE(clickNamed("Label"));
    input().chord({"Control_L", "v"});
    EXPECT_TRUE(tipSays("This field holds at most 32 characters.", "the template's Label"));
    ASSERT_TRUE(clickNamed("Cancel"));
    EXPECT_TRUE(waitFor(
        [] {
            const std::vector<ShownObject> tips = accessibleToolTips("Korvane");
            return std::none_of(tips.begin(), tips.end(), [](const ShownObject& tip) {
                return tip.name.starts_with("This field holds");
            });
        },
        "the Label's tip goes with the template editor"));

    // A new template's series label holds a label, and so does the template it saves.
    ASSERT_TRUE(openNewTemplate());
    ASSERT_TRUE(clickNamed("Label"));
    input().chord({"Control_L", "v"});
    EXPECT_TRUE(tipSays("This field holds at most 32 characters.", "the template's Label"));
    EXPECT_EQ(shown(focusedText()), label);
    ASSERT_TRUE(clickNamed("Name"));
    input().type("Standup");
    // Its other participants are free text, kept as typed: names with their roles, no chips.
    ASSERT_TRUE(clickField("Other Participants"));
    input().type("Sam (PM), Alex (backend)");
    EXPECT_EQ(shown(focusedText()), "Sam (PM), Alex (backend)");
    EXPECT_TRUE(chipsShown().empty()) << "a template's participants make no chips";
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
    copy_ = copyInAnotherProgram("UTF8_STRING", fortyMegabytes);
    ASSERT_TRUE(copy_);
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
    expectAPasteOfFourNamesMakesFourChips("Add who's in the meeting");
    finish();

    // What the program stored is what its fields held.
    std::ifstream file(home() / ".config/Korvane/app.korvane.Korvane.json");
    const nlohmann::json stored = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(stored.is_object()) << "the settings are not stored";
    EXPECT_EQ(shown(stored.value("assistantMeetingSeriesLabel", "")), label);
    EXPECT_EQ(shown(stored.value("assistantMeetingAttendees", "")), name + ", a, b, c, d");
    // Kept as the bytes of their JSON, which the settings file writes in base64.
    const nlohmann::json kept = stored.value("assistantTemplates", nlohmann::json::object());
    const nlohmann::json templates =
        nlohmann::json::parse(fromBase64(kept.value("$data", "")), nullptr, false);
    ASSERT_TRUE(templates.is_array() && templates.size() == 1u) << kept.dump().substr(0, 200);
    EXPECT_EQ(shown(templates[0].value("attendees", "")), "Sam (PM), Alex (backend)")
        << "the template keeps its participants as they were typed";
}

// Who Else Is in the Meeting as a user fills it: after each Return that makes a chip the
// keyboard stays in the field, which stays in sight in the pane as the field grows; a name too
// long is refused in a tip that goes after a few seconds; and a 40 MB paste of names keeps the
// keyboard in the field and adds to the bus only the chips around the field's view. The field had
// gone out of sight under the window's edge, its tip had stayed 30 s, and 1,886 chips had made
// every walk of the bus take seconds.
TEST_F(FieldBoundsJourney, AFieldOfPeopleStaysInSightSaysItsRefusalBrieflyAndTakesThousands) {
    const std::string field = "Add who's in the meeting";
    ASSERT_TRUE(openSettingsAt("AI Assistant"));
    ASSERT_TRUE(wheelUntilShown(field));
    ASSERT_TRUE(clickNamed(field));
    const auto settings = windowTitled("Korvane Settings");
    ASSERT_TRUE(settings);
    const auto inSight = [&] {
        const auto focused = accessibleFocus("Korvane");
        return focused && focused->name == field && focused->frame &&
               focused->frame->y >= settings->frame.y &&
               focused->frame->y + focused->frame->height <=
                   settings->frame.y + settings->frame.height;
    };
    for (int guest = 1; guest <= 16; ++guest) {
        const std::string name = "Guest number " + std::to_string(guest);
        input().type(name + "\n");
        EXPECT_TRUE(waitForShownNamed("Remove " + name));
        EXPECT_TRUE(waitFor(inSight, "the field stays in sight after Return made " + name));
    }

    const std::string sentence = "The quick brown fox jumps over the lazy dog 0123";
    copy_ = copyInAnotherProgram("UTF8_STRING", sentence + " " + sentence + " " + sentence);
    ASSERT_TRUE(copy_);
    input().chord({"Control_L", "v"});
    EXPECT_TRUE(tipSays("A name holds at most 100 characters.", field));
    EXPECT_TRUE(waitFor([] { return accessibleToolTips("Korvane").empty(); },
                        "the refusal's tip goes after a few seconds"));

    std::string names;
    names.reserve(40'000'010);
    for (int person = 0; names.size() < 40'000'000; ++person)
        names += "Person " + std::to_string(person) + "\n";
    const std::size_t objects = accessibleObjectCount("Korvane");
    copy_ = copyInAnotherProgram("UTF8_STRING", names);
    ASSERT_TRUE(copy_);
    input().chord({"Control_L", "v"});
    EXPECT_TRUE(tipSays("The paste is too long", field));
    ASSERT_TRUE(alive("a paste of 40 MB of names"));
    EXPECT_TRUE(waitFor(inSight, "the keyboard stays in the field, in sight"));
    EXPECT_LT(accessibleObjectCount("Korvane"), objects + 300)
        << "every chip is on the bus (" << objects << " objects before the paste)";
    finish();

    std::ifstream file(home() / ".config/Korvane/app.korvane.Korvane.json");
    const nlohmann::json stored = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(stored.is_object()) << "the settings are not stored";
    const std::string kept = stored.value("assistantMeetingAttendees", "");
    EXPECT_GT(std::count(kept.begin(), kept.end(), ','), 2000) << "the names were not all kept";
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
