#include "assistant/views/meetings/attendee_chip_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/layout/island_flow_rows.h"

namespace korvane {
namespace {

// Ten chips 90 wide in rows 300 wide, 10 apart: three to a row, and the tenth beside the input
// (60 wide) in the fourth; the rows stand at 0, 30, 60 and 90.
TEST(AttendeeChipWindowTest, OnlyTheRowsAroundTheViewAndTheLastAreMade) {
    const std::vector<double> ten(10, 90);
    const AttendeeChipRows rows{.width = 300, .spacing = 10, .chipHeight = 20, .inputWidth = 60};
    const struct {
        const char* name;
        double viewTop;
        double viewHeight;
        double margin;
        AttendeeChipWindow window;
    } cases[] = {
        {.name = "every row in view",
         .viewTop = 0,
         .viewHeight = 200,
         .margin = 0,
         .window = {.first = 0, .last = 10, .tailFirst = 10}},
        {.name = "the first row",
         .viewTop = 0,
         .viewHeight = 20,
         .margin = 0,
         .window = {.first = 0, .last = 3, .tailFirst = 9, .spaceBetween = 50}},
        {.name = "the second row",
         .viewTop = 30,
         .viewHeight = 20,
         .margin = 0,
         .window = {.first = 3, .last = 6, .tailFirst = 9, .spaceAbove = 20, .spaceBetween = 20}},
        {.name = "the first row and a margin that reaches the second",
         .viewTop = 0,
         .viewHeight = 20,
         .margin = 15,
         .window = {.first = 0, .last = 6, .tailFirst = 9, .spaceBetween = 20}},
        {.name = "the last rows, with the input",
         .viewTop = 70,
         .viewHeight = 40,
         .margin = 0,
         .window = {.first = 6, .last = 10, .tailFirst = 10, .spaceAbove = 50}},
        {.name = "past the last row",
         .viewTop = 500,
         .viewHeight = 40,
         .margin = 0,
         .window = {.first = 9, .last = 10, .tailFirst = 10, .spaceAbove = 80}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(attendeeChipWindow(ten, rows, c.viewTop, c.viewHeight, c.margin), c.window)
            << c.name;

    EXPECT_EQ(attendeeChipWindow({}, rows, 0, 20, 0), AttendeeChipWindow{}) << "no chips";
    // A chip wider than the field takes a row of its own.
    const std::vector<double> wide{90, 500, 90};
    EXPECT_EQ(attendeeChipWindow(wide, rows, 0, 20, 0),
              (AttendeeChipWindow{.first = 0, .last = 1, .tailFirst = 2, .spaceBetween = 20}));
}

// The space stands for the rows it replaces: laid out with the chips made, each chip stands
// where it would with every chip made.
TEST(AttendeeChipWindowTest, TheSpaceKeepsEveryMadeChipWhereItWouldStand) {
    std::vector<double> widths;
    for (int i = 0; i < 500; ++i)
        widths.push_back(40 + (i * 37) % 110);
    const AttendeeChipRows rows{.width = 380, .spacing = 6, .chipHeight = 24, .inputWidth = 80};
    std::vector<IslandFlowSize> every;
    for (const double width : widths)
        every.push_back({width, rows.chipHeight});
    every.push_back({rows.inputWidth, rows.chipHeight});
    const ChipFlowArrangement whole =
        chipFlowArrangement(every, rows.spacing, rows.inputWidth, rows.width);
    for (const double viewTop : {0.0, 333.0, 1200.0, whole.height - 130}) {
        SCOPED_TRACE(viewTop);
        const AttendeeChipWindow window = attendeeChipWindow(widths, rows, viewTop, 130, 60);
        // The flow of the window: space, made chips, space, the last row's chips, the input.
        std::vector<IslandFlowSize> made;
        std::vector<int> shown;
        if (window.spaceAbove > 0) {
            made.push_back({rows.width, window.spaceAbove});
            shown.push_back(-1);
        }
        for (int i = window.first; i < window.last; ++i) {
            made.push_back(every[static_cast<std::size_t>(i)]);
            shown.push_back(i);
        }
        if (window.spaceBetween > 0) {
            made.push_back({rows.width, window.spaceBetween});
            shown.push_back(-1);
        }
        for (int i = window.tailFirst; i <= static_cast<int>(widths.size()); ++i) {
            made.push_back(every[static_cast<std::size_t>(i)]);
            shown.push_back(i);
        }
        const ChipFlowArrangement arranged =
            chipFlowArrangement(made, rows.spacing, rows.inputWidth, rows.width);
        EXPECT_EQ(arranged.height, whole.height);
        EXPECT_LT(made.size(), 200u) << "far fewer chips made than the list holds";
        for (std::size_t at = 0; at < made.size(); ++at) {
            if (shown[at] < 0)
                continue;
            const IslandFlowPlacement& expected = whole.placements[static_cast<std::size_t>(shown[at])];
            EXPECT_EQ(arranged.placements[at], expected) << "chip " << shown[at];
        }
    }
}

}  // namespace
}  // namespace korvane
