#include "tools/picker/picker_command.h"

#include <gtest/gtest.h>

#include "tools/picker/emoji_grid.h"

namespace korvane {
namespace {

using Plain = PickerCommand::Plain;
using platform::CalculatorKeyPress;

CalculatorKeyPress key(std::uint16_t code, std::string characters = {}) {
    return CalculatorKeyPress{characters, characters, code};
}

TEST(PickerCommandTest, KeysBecomeTheirPickerCommands) {
    auto withCommand = [](CalculatorKeyPress press) {
        press.command = true;
        return press;
    };
    auto withOption = [](CalculatorKeyPress press) {
        press.option = true;
        return press;
    };
    auto withShift = [](CalculatorKeyPress press) {
        press.shift = true;
        return press;
    };
    auto withControl = [](CalculatorKeyPress press) {
        press.control = true;
        return press;
    };
    struct Case {
        const char* what;
        CalculatorKeyPress press;
        PickerCommand command;
    } cases[] = {
        {"a letter", key(0, "a"), {PickerCommand::Text{"a"}}},
        {"an accented letter", key(0, "é"), {PickerCommand::Text{"é"}}},
        {"Return", key(36, "\r"), {PickerCommand::Choose{false}}},
        {"Shift-Enter", withShift(key(76, "\r")), {PickerCommand::Choose{true}}},
        {"Ctrl-Return", withCommand(key(36, "\r")), {PickerCommand::Choose{false}}},
        {"Tab", key(48, "\t"), {Plain::nextSection}},
        {"Shift-Tab", withShift(key(48, "\t")), {Plain::previousSection}},
        {"Delete", key(51, "\x7f"), {Plain::deleteBackward}},
        {"Alt-Delete", withOption(key(51, "\x7f")), {Plain::deleteWord}},
        {"Ctrl-Delete", withCommand(key(51, "\x7f")), {Plain::clear}},
        {"forward Delete", key(117), {Plain::clear}},
        {"Escape", key(53, "\x1b"), {Plain::escape}},
        {"Ctrl-C", withCommand(key(8, "c")), {Plain::copy}},
        {"Ctrl-Q", withCommand(key(12, "q")), {Plain::pass}},
        {"Ctrl-Alt-Return", withOption(withCommand(key(36, "\r"))), {Plain::pass}},
        {"Super-a", withControl(key(0, "a")), {Plain::pass}},
        {"Alt-a", withOption(key(0, "å")), {Plain::pass}},
        {"F5", key(96), {Plain::pass}},
        {"left arrow", key(123), {PickerCommand::Move{PickerDirection::left}}},
        {"down arrow", key(125), {PickerCommand::Move{PickerDirection::down}}},
        {"Page Down", key(121), {Plain::consume}},
        {"a key with no characters", key(200), {Plain::consume}},
        {"a control character", key(201, "\x01"), {Plain::consume}},
        {"a C1 control", key(202, "\u0085"), {Plain::consume}},
        {"a zero width joiner", key(203, "\u200d"), {Plain::consume}},
        {"a letter and a right-to-left mark", key(204, "a\u200f"), {Plain::consume}},
        {"a byte-order mark", key(205, "\ufeff"), {Plain::consume}},
        {"an emoji", key(206, "\u2764"), {PickerCommand::Text{"\u2764"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pickerCommand(c.press), c.command) << c.what;
}

TEST(PickerCommandTest, TheGridMovesWithinSectionsRowsAndEnds) {
    // Sections of 5 and 2 items in rows of 3: [0 1 2] [3 4] [5 6].
    const EmojiGrid grid({5, 2}, 3);
    ASSERT_EQ(grid.rows.size(), 3u);
    using D = PickerDirection;
    struct Case {
        std::optional<std::size_t> from;
        D direction;
        std::optional<std::size_t> to;
    } cases[] = {
        {std::nullopt, D::down, 0},
        {42, D::right, 0},
        {0, D::left, 0},
        {6, D::right, 6},
        {2, D::right, 3},
        {2, D::down, 4},
        {4, D::down, 6},
        {6, D::down, 6},
        {1, D::up, 1},
        {5, D::up, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.item(c.from, c.direction), c.to)
            << (c.from ? static_cast<long>(*c.from) : -1) << " " << static_cast<int>(c.direction);
    EXPECT_EQ(EmojiGrid({}, 3).item(std::nullopt, D::left), std::nullopt);
    EXPECT_EQ(EmojiGrid({4}, 0).rows.size(), 4u);
}

}  // namespace
}  // namespace korvane
