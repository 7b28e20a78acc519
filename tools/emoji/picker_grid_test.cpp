// A picker's grid of sections and rows with the arrow keys moving through it, and what each
// captured key means to a picker.

#include <gtest/gtest.h>

#include "tools/emoji/emoji_grid.h"
#include "tools/emoji/picker_command.h"

namespace korvane {
namespace {

using Rows = std::vector<std::vector<std::size_t>>;
using platform::CalculatorKeyPress;

TEST(PickerGridTest, CutsEachSectionIntoRowsOfTheColumnCount) {
    EXPECT_EQ(EmojiGrid({3, 5}, 4).rows, (Rows{{0, 1, 2}, {3, 4, 5, 6}, {7}}));
    EXPECT_EQ(EmojiGrid({2, 0, 1}, 0).rows, (Rows{{0}, {1}, {2}}));
    EXPECT_TRUE(EmojiGrid({0}, 4).rows.empty());
}

TEST(PickerGridTest, ArrowsMoveThroughTheFlatOrderOrKeepTheColumn) {
    const EmojiGrid grid({3, 6}, 4);  // [0 1 2] [3 4 5 6] [7 8]
    using D = PickerDirection;
    const struct {
        std::optional<std::size_t> from;
        PickerDirection direction;
        std::optional<std::size_t> to;
    } cases[] = {
        {8, D::right, 8}, {0, D::left, 0}, {2, D::right, 3}, {6, D::right, 7},
        {6, D::down, 8},  {5, D::down, 8}, {4, D::down, 8},  {3, D::down, 7},
        {1, D::up, 1},    {6, D::up, 2},   {8, D::up, 4},    {std::nullopt, D::down, 0},
        {42, D::left, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.from.value_or(999) << " " << static_cast<int>(c.direction));
        EXPECT_EQ(grid.item(c.from, c.direction), c.to);
    }
    EXPECT_EQ(EmojiGrid().item(std::nullopt, D::right), std::nullopt);
    EXPECT_EQ(EmojiGrid().item(3, D::up), std::nullopt);
}

CalculatorKeyPress pickerKey(std::uint16_t code, std::string characters = {}) {
    return {.characters = characters, .charactersIgnoringModifiers = characters, .keyCode = code};
}

TEST(PickerGridTest, ReadsEachCapturedKeyAsAPickerCommand) {
    const auto with = [](CalculatorKeyPress press, bool command, bool option, bool control,
                         bool shift, bool function = false) {
        press.command = command;
        press.option = option;
        press.control = control;
        press.shift = shift;
        press.function = function;
        return press;
    };
    using A = PickerAction;
    const struct {
        const char* what;
        CalculatorKeyPress press;
        PickerCommand command;
    } cases[] = {
        {"Return", pickerKey(36), PickerChoose{false}},
        {"Ctrl+Return", with(pickerKey(36), true, false, false, false), PickerChoose{false}},
        {"Ctrl+Shift+Return", with(pickerKey(36), true, false, false, true), PickerChoose{true}},
        {"Shift+keypad Enter", with(pickerKey(76), false, false, false, true), PickerChoose{true}},
        {"Ctrl+Alt+C", with(pickerKey(8, "c"), true, true, false, false), A::passThrough},
        {"Ctrl+C", with(pickerKey(8, "C"), true, false, false, false), A::copy},
        {"Ctrl+V", with(pickerKey(9, "v"), true, false, false, false), A::passThrough},
        {"Ctrl+Backspace", with(pickerKey(51), true, false, false, false), A::clear},
        {"Alt+Backspace", with(pickerKey(51), false, true, false, false), A::deleteWord},
        {"Backspace", pickerKey(51), A::deleteBackward},
        {"Delete", pickerKey(117), A::clear},
        {"keypad Clear", pickerKey(71), A::clear},
        {"Tab", pickerKey(48), A::nextSection},
        {"Shift+Tab", with(pickerKey(48), false, false, false, true), A::previousSection},
        {"Esc", pickerKey(53), A::escape},
        {"Alt+A", with(pickerKey(0, "å"), false, true, false, false), A::passThrough},
        {"Shift+A", with(pickerKey(0, "A"), false, false, false, true), PickerText{"A"}},
        {"F5", pickerKey(96), A::passThrough},
        {"Home", pickerKey(115), A::swallow},
        {"Page Down", pickerKey(121), A::swallow},
        {"no characters", pickerKey(200), A::swallow},
        {"a control character", pickerKey(0, "\x01"), A::swallow},
        {"Super+Left", with(pickerKey(123), false, false, true, false), A::passThrough},
        {"Alt+Left", with(pickerKey(123), false, true, false, false), PickerDirection::left},
        {"Up", pickerKey(126), PickerDirection::up},
        {"Fn+a", with(pickerKey(0, "a"), false, false, false, false, true), A::passThrough},
        {"an emoji typed", pickerKey(0, "😀"), PickerText{"😀"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pickerCommand(c.press), c.command);
    }
}

TEST(PickerGridTest, FindsControlAndFormatCharacters) {
    EXPECT_TRUE(containsControlCharacter("a\tb"));
    EXPECT_TRUE(containsControlCharacter("\u200b"));  // zero width space (Cf)
    EXPECT_FALSE(containsControlCharacter("héllo 😀"));
    EXPECT_FALSE(containsControlCharacter(""));
}

}  // namespace
}  // namespace korvane
