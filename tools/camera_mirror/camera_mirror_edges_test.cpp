#include "tools/camera_mirror/camera_mirror_edges.h"

#include <gtest/gtest.h>

#include <limits>

#include "tools/camera_mirror/camera_mirror_placement.h"

namespace korvane {
namespace {

using Edge = CameraMirrorEdge;

struct EdgeHitCase {
    CameraMirrorShape shape;
    Size size;
    Point point;
    Edge expected;
};

TEST(CameraMirrorEdgesTest, BandsAlongTheSidesCornerSquaresAndTheRoundOutline) {
    const Size wide{300, 200};
    const Size round{200, 200};
    const EdgeHitCase cases[] = {
        {CameraMirrorShape::rectangle, wide, {150, 100}, Edge::none},
        {CameraMirrorShape::rectangle, wide, {4, 100}, Edge::left},
        {CameraMirrorShape::rectangle, wide, {8, 100}, Edge::none},
        {CameraMirrorShape::rectangle, wide, {296, 100}, Edge::right},
        {CameraMirrorShape::rectangle, wide, {150, 3}, Edge::top},
        {CameraMirrorShape::rectangle, wide, {150, 197}, Edge::bottom},
        {CameraMirrorShape::rectangle, wide, {12, 12}, Edge::topLeft},
        {CameraMirrorShape::rectangle, wide, {290, 10}, Edge::topRight},
        {CameraMirrorShape::rectangle, wide, {10, 190}, Edge::bottomLeft},
        {CameraMirrorShape::rectangle, wide, {286, 186}, Edge::bottomRight},
        // Outside the rounded corner, and outside the mirror.
        {CameraMirrorShape::rectangle, wide, {1, 1}, Edge::none},
        {CameraMirrorShape::rectangle, wide, {-1, 100}, Edge::none},
        {CameraMirrorShape::rectangle, wide, {300, 100}, Edge::none},
        {CameraMirrorShape::square, {120, 120}, {60, 60}, Edge::none},
        {CameraMirrorShape::square, {120, 120}, {116, 60}, Edge::right},
        {CameraMirrorShape::circle, round, {100, 100}, Edge::none},
        {CameraMirrorShape::circle, round, {100, 20}, Edge::none},
        {CameraMirrorShape::circle, round, {195, 100}, Edge::right},
        {CameraMirrorShape::circle, round, {5, 100}, Edge::left},
        {CameraMirrorShape::circle, round, {100, 4}, Edge::top},
        {CameraMirrorShape::circle, round, {100, 196}, Edge::bottom},
        {CameraMirrorShape::circle, round, {167, 33}, Edge::topRight},
        {CameraMirrorShape::circle, round, {33, 167}, Edge::bottomLeft},
        // A round mirror's bounding corner is not the mirror's.
        {CameraMirrorShape::circle, round, {3, 3}, Edge::none},
    };
    for (const EdgeHitCase& c : cases)
        EXPECT_EQ(cameraMirrorEdgeAt(c.shape, c.size, c.point), c.expected)
            << rawValue(c.shape) << " at " << c.point.x << "," << c.point.y;
}

struct EdgeResizeCase {
    Edge edge;
    Point travel;
    Rect expected;
};

TEST(CameraMirrorEdgesTest, EachEdgeKeepsItsOppositeAndTheAspectWithinTheLimits) {
    const Rect area{0, 0, 1440, 875};
    const CameraMirrorAspects wide = cameraMirrorAspects(CameraMirrorShape::rectangle, 16.0 / 9.0);
    const Rect start{500, 400, 391, 220};
    const EdgeResizeCase cases[] = {
        {Edge::right, {89, 0}, {500, 350, 480, 270}},
        {Edge::left, {-89, 0}, {411, 350, 480, 270}},
        {Edge::bottom, {0, -50}, {500, 350, 480, 270}},
        {Edge::top, {0, 50}, {500, 400, 480, 270}},
        // A corner follows the side that moved farther.
        {Edge::bottomRight, {10, -50}, {500, 350, 480, 270}},
        {Edge::topLeft, {-89, 5}, {411, 400, 480, 270}},
        // Never below 120 points high.
        {Edge::right, {-1000, 0}, {500, 500, 213, 120}},
        // Grows down and right only as far as the area reaches from the kept top-left corner.
        {Edge::bottomRight, {0, -2000}, {500, 92, 939, 528}},
        // Grows up and left as far as the area reaches from the kept bottom-right corner.
        {Edge::topLeft, {-3000, 3000}, {47, 400, 844, 475}},
        {Edge::none, {50, 50}, start},
        {Edge::right, {std::numeric_limits<double>::quiet_NaN(), 0}, start},
    };
    for (const EdgeResizeCase& c : cases)
        EXPECT_EQ(cameraMirrorEdgeResizedFrame(start, c.edge, c.travel, wide, area), c.expected)
            << int(c.edge) << " by " << c.travel.x << "," << c.travel.y;
    // With room to spare it stops at 80 % of the area.
    EXPECT_EQ(cameraMirrorEdgeResizedFrame({0, 655, 391, 220}, Edge::right, {3000, 0}, wide, area),
              (Rect{0, 227, 1152, 648}));

    // A round mirror stays round; in an area too small for 120 points it stays 120 high.
    const CameraMirrorAspects round = cameraMirrorAspects(CameraMirrorShape::circle, 16.0 / 9.0);
    EXPECT_EQ(cameraMirrorEdgeResizedFrame({500, 400, 220, 220}, Edge::right, {30, 0}, round, area),
              (Rect{500, 370, 250, 250}));
    EXPECT_EQ(cameraMirrorEdgeResizedFrame({0, 0, 120, 120}, Edge::left, {50, 0}, round,
                                           {0, 0, 100, 100}),
              (Rect{0, -20, 120, 120}));
}

TEST(CameraMirrorEdgesTest, ACameraWithoutAUsableAspectResizesAtSixteenByNine) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (const double reported : {nan, infinity, -infinity, 0.0, -1.5}) {
        const CameraMirrorAspects aspects =
            cameraMirrorAspects(CameraMirrorShape::rectangle, reported);
        EXPECT_DOUBLE_EQ(aspects.panel, 16.0 / 9.0) << reported;
        EXPECT_DOUBLE_EQ(aspects.limit, 16.0 / 9.0) << reported;
        EXPECT_EQ(cameraMirrorEdgeResizedFrame({500, 400, 391, 220}, Edge::bottom, {0, -50},
                                               aspects, {0, 0, 1440, 875}),
                  (Rect{500, 350, 480, 270}));
    }
    // A very narrow camera keeps its aspect; only its largest height is reckoned at 0.1.
    const CameraMirrorAspects narrow = cameraMirrorAspects(CameraMirrorShape::rectangle, 0.05);
    EXPECT_DOUBLE_EQ(narrow.panel, 0.05);
    EXPECT_DOUBLE_EQ(narrow.limit, 0.1);
}

}  // namespace
}  // namespace korvane
