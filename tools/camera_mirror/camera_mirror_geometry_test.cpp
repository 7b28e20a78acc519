#include "tools/camera_mirror/camera_mirror_geometry.h"

#include <gtest/gtest.h>

#include "tools/camera_mirror/camera_mirror_types.h"

namespace korvane {
namespace {

TEST(CameraMirrorGeometryTest, ClampMovesJustInsideOrAlignsToLeftAndTop) {
    const Rect bounds{0, 0, 400, 200};
    EXPECT_EQ(clampFrame({10, 10, 100, 50}, bounds), (Rect{10, 10, 100, 50}));
    EXPECT_EQ(clampFrame({350, -20, 100, 50}, bounds), (Rect{300, 0, 100, 50}));
    EXPECT_EQ(clampFrame({50, 10, 500, 50}, bounds).x, 0);
    const Rect tall = clampFrame({10, -40, 100, 300}, bounds);
    EXPECT_EQ(tall.maxY(), bounds.maxY());
}

TEST(CameraMirrorGeometryTest, SnapPrefersLeftMarginThenRightThenCentreAndBottomOverTop) {
    const Rect bounds{0, 0, 1000, 800};
    struct Case {
        Rect frame;
        Rect expected;
    };
    const Case cases[] = {
        {{30, 300, 300, 200}, {12, 300, 300, 200}},    // 18 from the left margin
        {{40, 300, 300, 200}, {40, 300, 300, 200}},    // 28: stays
        {{370, 300, 300, 200}, {350, 300, 300, 200}},  // centre 520, pulled to 500
        {{400, 20, 300, 200}, {400, 12, 300, 200}},    // bottom margin
        {{400, 570, 300, 200}, {400, 588, 300, 200}},  // top margin
        {{680, 300, 300, 200}, {688, 300, 300, 200}},  // right margin
        {{-12, 300, 300, 200}, {12, 300, 300, 200}},   // clamped first, then snapped
    };
    for (const Case& c : cases)
        EXPECT_EQ(snapFrame(c.frame, 500, bounds), c.expected) << c.frame.x << "," << c.frame.y;
    // Exactly 24 away is no snap.
    EXPECT_EQ(snapFrame({36, 300, 300, 200}, 500, bounds).x, 36);
}

TEST(CameraMirrorGeometryTest, OptionsGoBelowAboveRightThenLeftInsideTheMargin) {
    const Rect area{0, 0, 1000, 800};
    const Size size{200, 150};
    EXPECT_EQ(optionsFrame(size, {400, 400, 200, 200}, area), (Rect{400, 242, 200, 150}));
    // The mirror touches the bottom margin: above it.
    EXPECT_EQ(optionsFrame(size, {400, 12, 200, 200}, area), (Rect{400, 220, 200, 150}));
    // The mirror spans the whole height: to the right, else to the left.
    EXPECT_EQ(optionsFrame(size, {300, 0, 200, 800}, area), (Rect{508, 638, 200, 150}));
    EXPECT_EQ(optionsFrame(size, {700, 0, 200, 800}, area), (Rect{492, 638, 200, 150}));
}

TEST(CameraMirrorGeometryTest, StatusRoomKeepsClearOfOutlineAndControls) {
    struct Case {
        CameraMirrorShape shape;
        Size size;
        Rect expected;
    };
    const Case cases[] = {
        {CameraMirrorShape::rectangle, {300, 200}, {12, 12, 276, 140}},
        {CameraMirrorShape::circle, {200, 200}, {30, 30, 140, 108}},
        {CameraMirrorShape::circle, {60, 60}, {10, 10, 40, 2}},
        {CameraMirrorShape::square, {20, 20}, {12, 12, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cameraMirrorStatusRoom(c.shape, c.size), c.expected) << c.size.width;
}

TEST(CameraMirrorGeometryTest, CornerRadiusAndControlsPadding) {
    EXPECT_EQ(cameraMirrorCornerRadius(CameraMirrorShape::rectangle, {300, 200}), 18);
    EXPECT_EQ(cameraMirrorCornerRadius(CameraMirrorShape::square, {120, 120}), 14);
    EXPECT_EQ(cameraMirrorCornerRadius(CameraMirrorShape::circle, {200, 200}), 100);
    EXPECT_EQ(cameraMirrorControlsPadding(CameraMirrorShape::circle, 200), 24);
    EXPECT_EQ(cameraMirrorControlsPadding(CameraMirrorShape::circle, 120), 14);
    EXPECT_EQ(cameraMirrorControlsPadding(CameraMirrorShape::circle, 60), 10);
    EXPECT_EQ(cameraMirrorControlsPadding(CameraMirrorShape::rectangle, 600), 10);
}

TEST(CameraMirrorGeometryTest, PresetSizeMatchesOnlyWithinOnePoint) {
    EXPECT_EQ(cameraMirrorSizeForHeight(220.9), CameraMirrorSize::medium);
    EXPECT_EQ(cameraMirrorSizeForHeight(221), std::nullopt);
    EXPECT_EQ(cameraMirrorSizeForHeight(149.5), CameraMirrorSize::small);
    EXPECT_EQ(cameraMirrorSizeForHeight(400), std::nullopt);
}

}  // namespace
}  // namespace korvane
