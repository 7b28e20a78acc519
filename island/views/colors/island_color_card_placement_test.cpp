// The colour card's place beside the colour picker's button: centred and kept inside the content,
// below the button at the top edge and above it at the bottom, its pointer hidden once the card
// had to move, and a content lower than the card.

#include "island/views/colors/island_color_card_placement.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(IslandColorCardPlacementTest, HangsFromTheButtonInsideTheContent) {
    const struct {
        const char* what;
        double width, height;
        Rect button;
        bool atTop;
        IslandColorCardPlacement expected;
    } cases[] = {
        {"below a button in the middle",
         800,
         300,
         {500, 20, 28, 28},
         true,
         {326, 56, true, 188, true}},
        {"a button at the far left", 800, 300, {10, 20, 28, 28}, true, {0, 56, true, 24, true}},
        {"a button at the far right",
         800,
         300,
         {780, 20, 28, 28},
         true,
         {424, 56, true, 370, true}},
        {"pushed up inside a short content",
         800,
         150,
         {500, 20, 28, 28},
         true,
         {326, 16, true, 188, false}},
        {"a content lower than the card",
         800,
         120,
         {500, 60, 28, 28},
         true,
         {326, 0, true, 188, false}},
        {"above the button at the bottom edge",
         800,
         300,
         {500, 250, 28, 28},
         false,
         {326, 94, false, 188, true}},
        {"pushed down below the top at the bottom edge",
         800,
         300,
         {500, 20, 28, 28},
         false,
         {326, -14, false, 188, false}},
        {"crossed limits at the bottom edge",
         800,
         100,
         {500, 20, 28, 28},
         false,
         {326, -48, false, 188, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IslandColorCardPlacement::place(c.width, c.height, c.button, c.atTop),
                  c.expected);
    }
}

}  // namespace
}  // namespace korvane
