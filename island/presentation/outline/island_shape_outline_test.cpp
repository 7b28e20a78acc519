#include "island/presentation/outline/island_shape_outline.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(IslandShapeOutlineTest, OutlineNumbersForEveryPresentation) {
    struct Case {
        IslandPresentation presentation;
        bool noticeIsRow;
        bool wide;
        IslandShapeOutline housing;
        double pillRadius;
    };
    using P = IslandPresentation;
    const Case cases[] = {
        {P::hidden, false, false, {0, 0, 9}, 16},
        {P::compact, false, false, {6, 0, 11}, 15},
        {P::compact, false, true, {8, 0, 16}, 15},
        {P::peek, false, false, {12, 0, 24}, 22},
        {P::expanded, false, false, {14, 0, 30}, 26},
        {P::notice, true, false, {8, 0, 16}, 17},
        {P::notice, false, false, {10, 0, 22}, 20},
        // Width and row flags only count where they apply.
        {P::expanded, true, true, {14, 0, 30}, 26},
        {P::notice, false, true, {10, 0, 22}, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.presentation));
        EXPECT_EQ(IslandShapeOutline::forPresentation(false, c.presentation, c.noticeIsRow, c.wide),
                  c.housing);
        EXPECT_EQ(IslandShapeOutline::forPresentation(true, c.presentation, c.noticeIsRow, c.wide),
                  (IslandShapeOutline{0, c.pillRadius, c.pillRadius}));
    }
}

}  // namespace
}  // namespace korvane
