#include "dictation/seam/caret_reader.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/testing/log_capture.h"
#include "platform/sim/input/accessibility_sim.h"

namespace korvane {

void PrintTo(const CaretContext& context, std::ostream* out) {
    *out << "before ⟦" << context.before.value_or("<absent>") << "⟧ after ⟦"
         << context.after.value_or("<absent>") << "⟧";
}

namespace {

using platform::AccessibilityStatus;
using platform::SimTextField;
using platform::TextOffsetUnit;
using platform::TextSpan;

std::shared_ptr<SimTextField> field(std::string text, TextSpan selection) {
    auto result = std::make_shared<SimTextField>();
    result->text = std::move(text);
    result->selection = selection;
    return result;
}

bool requested(const SimTextField& field, const std::string& request) {
    return std::find(field.requests.begin(), field.requests.end(), request) != field.requests.end();
}

class CaretReaderTest : public ::testing::Test {
protected:
    CaretContext read(std::shared_ptr<SimTextField> focus) {
        desktop.systemFocus = std::move(focus);
        return reader.readCaretContext();
    }

    platform::AccessibilitySim desktop;
    CaretReader reader{desktop};
    testing::LogCapture log{"Seam"};
};

TEST_F(CaretReaderTest, WindowsAroundTheCaretAndTheSelection) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    auto atStart = field(text, {0, 0});
    EXPECT_EQ(read(atStart), (CaretContext{"", "The quick brown fox jumps over t", std::nullopt}));
    EXPECT_FALSE(requested(*atStart, "stringForRange 0 0")) << "no request for an empty window";

    auto nearEnd = field(text, {35, 0});
    EXPECT_EQ(read(nearEnd), (CaretContext{text.substr(0, 35), "lazy dog", std::nullopt}));
    EXPECT_TRUE(requested(*nearEnd, "stringForRange 35 8"));

    auto atEnd = field(text, {43, 0});
    EXPECT_EQ(read(atEnd), (CaretContext{text, "", std::nullopt}));
    EXPECT_FALSE(requested(*atEnd, "stringForRange 43 0"));

    // The selected word is in neither window.
    EXPECT_EQ(read(field(text, {10, 5})),
              (CaretContext{"The quick ", " fox jumps over the lazy dog", std::nullopt}));

    const std::string longText(200, 'a');
    const auto context = read(field(longText + "b", {201, 0}));
    EXPECT_EQ(context.before, std::string(95, 'a') + "b") << "96 units before the caret";
}

TEST_F(CaretReaderTest, UnknownLengthAndWholeTextFallback) {
    auto unknownLength = field("Hello world", {5, 0});
    unknownLength->reportedLength = std::optional<std::int64_t>();
    EXPECT_EQ(read(unknownLength).after, " world");
    EXPECT_TRUE(requested(*unknownLength, "stringForRange 5 32"));

    auto valueOnly = field("Hello world", {5, 0});
    valueOnly->answersStringForRange = false;
    EXPECT_EQ(read(valueOnly), (CaretContext{"Hello", " world", std::nullopt}));

    // A caret beyond the text it reports: the windows cut from the whole text are empty.
    auto beyond = field("Hi", {2, 0});
    beyond->answersStringForRange = false;
    beyond->reportedLength = std::optional<std::int64_t>();
    beyond->selection = {40, 0};
    EXPECT_EQ(read(beyond).after, "");

    auto neither = field("Hello world", {5, 0});
    neither->answersStringForRange = false;
    neither->answersValue = false;
    EXPECT_EQ(read(neither), (CaretContext{std::nullopt, std::nullopt, std::nullopt}));
}

TEST_F(CaretReaderTest, CaretReportedOnTheLineBreakBeforeItsLine) {
    auto multiline = field("first line\nsecond", {10, 0});
    multiline->insertionPointLine = 1;
    multiline->lineForIndex = [](std::int64_t) { return 0; };
    EXPECT_EQ(read(multiline), (CaretContext{"first line\n", "second", std::nullopt}));
    EXPECT_TRUE(requested(*multiline, "lineForIndex 10"));

    auto sameLine = field("first line\nsecond", {10, 0});
    sameLine->insertionPointLine = 0;
    sameLine->lineForIndex = [](std::int64_t) { return 0; };
    EXPECT_EQ(read(sameLine).after, "\nsecond");

    log.clear();
    auto silent = field("first line\r\nsecond", {10, 0});
    EXPECT_EQ(read(silent).after, "\r\nsecond");
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{"Caret sits before a line break and the app won't say which "
                                       "line it's on (insertion point: no, line for index: no)"});
}

TEST_F(CaretReaderTest, NumbersFromTheApplicationAreChecked) {
    constexpr auto huge = std::numeric_limits<std::int64_t>::max();
    for (const TextSpan selection :
         {TextSpan{huge - 3, 10}, TextSpan{huge - 10, 0}, TextSpan{-1, 0}, TextSpan{3, -2}}) {
        log.clear();
        EXPECT_EQ(read(field("Hello", selection)),
                  (CaretContext{std::nullopt, std::nullopt, std::nullopt}))
            << selection.location << " " << selection.length;
        EXPECT_EQ(log.messages(),
                  std::vector<std::string>{"Caret read failed: the selected range wasn't a range"});
    }
    auto negativeLength = field("Hello", {2, 0});
    negativeLength->reportedLength =
        std::optional<std::int64_t>(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(read(negativeLength), (CaretContext{"He", "", std::nullopt}));
}

TEST_F(CaretReaderTest, CodePointOffsetsGiveUtf16Windows) {
    // Twenty emoji after the caret are forty UTF-16 units: the window keeps the first sixteen.
    std::string emoji;
    for (int i = 0; i < 20; ++i)
        emoji += "\U0001F600";
    auto wide = field("ab" + emoji, {2, 0});
    wide->unit = TextOffsetUnit::codePoint;
    const auto context = read(wide);
    EXPECT_EQ(context.before, "ab");
    EXPECT_EQ(context.after, emoji.substr(0, 16 * 4));

    auto before = field(emoji + "x", {21, 0});
    before->unit = TextOffsetUnit::codePoint;
    EXPECT_EQ(read(before).before, emoji + "x") << "20 emoji and x are 41 units";
}

TEST_F(CaretReaderTest, FindsTheFocusedFieldThroughTheFrontApplicationOnce) {
    auto unreadable = field("x", {0, 0});
    unreadable->selectionStatus = AccessibilityStatus::attributeUnsupported;
    unreadable->role = "push button";
    desktop.systemFocus = unreadable;
    EXPECT_EQ(reader.readCaretContext(), CaretContext{});
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{"Caret read failed: no frontmost application"});

    log.clear();
    desktop.frontmost = platform::AccessibleApplication{4242, "org.example.Editor"};
    desktop.applicationFocus[4242] = field("Dear Sir", {8, 0});
    EXPECT_EQ(reader.readCaretContext(), (CaretContext{"Dear Sir", "", std::nullopt}));
    EXPECT_EQ(reader.readCaretContext().before, "Dear Sir");
    EXPECT_EQ(desktop.exposeRequests, std::vector<int>{4242}) << "asked once per application";
    EXPECT_EQ(
        log.messages(),
        std::vector<std::string>{"Asked org.example.Editor to expose its accessibility tree (ok)"});

    log.clear();
    desktop.applicationFocus.clear();
    EXPECT_EQ(reader.readCaretContext(), CaretContext{});
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{"Caret read failed: org.example.Editor exposes no "
                                       "editable text (focused: push button)"});

    log.clear();
    desktop.frontmost = platform::AccessibleApplication{7, ""};
    desktop.systemFocus = nullptr;
    desktop.focusAfterExpose = field("now readable", {3, 0});
    EXPECT_EQ(reader.readCaretContext().before, "now");
    EXPECT_EQ(log.messages().front(), "Asked unknown to expose its accessibility tree (ok)");
}

TEST(CaretContextInOwnTextTest, WindowsAreCutFromTheViewsText) {
    struct Case {
        std::string text;
        std::int64_t location, length;
        CaretContext expected;
    };
    const std::string emoji = "\U0001F600";
    const Case cases[] = {
        {"Hello world", 5, 0, {"Hello", " world", std::nullopt}},
        {"Hello world", 0, 5, {"", " world", std::nullopt}},
        {"Hello world", 40, 3, {"Hello world", "", std::nullopt}},
        {"Hello world", -4, 2, {"", "llo world", std::nullopt}},
        {"Hello", 2, std::numeric_limits<std::int64_t>::max(), {"He", "", std::nullopt}},
        {std::string(100, 'a'), 100, 0, {std::string(96, 'a'), "", std::nullopt}},
        // A window edge inside a surrogate pair leaves the split character out.
        {"a" + std::string(30, 'b') + emoji + "c",
         0,
         0,
         {"", "a" + std::string(30, 'b'), std::nullopt}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaretReader::caretContext(c.text, c.location, c.length), c.expected)
            << c.text << " at " << c.location << "+" << c.length;
    }
}

}  // namespace
}  // namespace korvane
