#include "capture/recording/selector/screen_recording_selection.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace korvane {
namespace {

using Choice = ScreenRecordingSelection::Choice;
using Target = ScreenRecordingTarget;

const SelectorDisplay kLeft{1, {0, 0, 1440, 900}};
const SelectorDisplay kRight{2, {1440, -200, 1920, 1080}};

Choice areaChoice(std::uint32_t display, Rect rect) {
    return {Choice::Kind::area, display, rect};
}

// Draws from `from` to `to` on `display` (its own coordinates) and lets go.
void drawArea(ScreenRecordingSelection& selection, const SelectorDisplay& display, Point from,
              Point to, bool shift = false) {
    selection.mouseDown(display, from);
    selection.mouseDragged(display, to, shift);
    selection.mouseUp();
}

TEST(ScreenRecordingSelection, DrawingKeepsAreasOfAtLeastSixteenPointsClampedToTheDisplay) {
    struct Case {
        const char* name;
        Point from;
        Point to;
        bool shift;
        std::optional<Rect> area;  // on kRight, its own coordinates
    };
    const Case cases[] = {
        {"plain drag", {100, 100}, {500, 400}, false, Rect{100, 100, 400, 300}},
        {"drag up and left", {500, 400}, {100, 100}, false, Rect{100, 100, 400, 300}},
        {"fifteen wide vanishes", {100, 100}, {115, 300}, false, std::nullopt},
        {"fifteen high vanishes", {100, 100}, {300, 115}, false, std::nullopt},
        {"sixteen by sixteen stays", {100, 100}, {116, 116}, false, Rect{100, 100, 16, 16}},
        {"a click leaves no area", {100, 100}, {100, 100}, false, std::nullopt},
        {"beyond the edge stops at it",
         {1800, 1000},
         {2500, 1500},
         false,
         Rect{1800, 1000, 120, 80}},
        {"beyond the origin stops at it", {50, 60}, {-300, -10}, false, Rect{0, 0, 50, 60}},
        {"shift makes a square", {100, 100}, {160, 130}, true, Rect{100, 100, 60, 60}},
        {"shift square up and left", {100, 100}, {70, 40}, true, Rect{40, 40, 60, 60}},
        {"shift square cut at the edge",
         {1880, 1000},
         {1900, 1100},
         true,
         Rect{1880, 1000, 40, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenRecordingSelection selection(false, {});
        drawArea(selection, kRight, c.from, c.to, c.shift);
        if (!c.area) {
            EXPECT_EQ(selection.choice(), std::nullopt);
            continue;
        }
        const Rect global{c.area->x + 1440, c.area->y - 200, c.area->width, c.area->height};
        EXPECT_EQ(selection.choice(), areaChoice(2, global));
        EXPECT_EQ(selection.choiceRectOn(kRight), *c.area);
        EXPECT_EQ(selection.choiceRectOn(kLeft), std::nullopt);
    }
}

TEST(ScreenRecordingSelection, HandlesMovingAndFreshDrawingFollowThePress) {
    // The area on kLeft, its own coordinates: (100, 100, 400, 300).
    struct Case {
        const char* name;
        Point press;
        Point to;
        std::optional<Rect> area;
    };
    const Case cases[] = {
        {"inside moves", {300, 250}, {350, 230}, Rect{150, 80, 400, 300}},
        {"moving against the left edge slides along it",
         {300, 250},
         {0, 400},
         Rect{0, 250, 400, 300}},
        {"moving against the far corner keeps the size",
         {300, 250},
         {5000, 5000},
         Rect{1040, 600, 400, 300}},
        {"bottom-right corner, opposite corner fixed",
         {500, 400},
         {600, 450},
         Rect{100, 100, 500, 350}},
        {"just outside the top-left corner still grabs it",
         {92, 93},
         {50, 60},
         Rect{50, 60, 450, 340}},
        {"middle of the top edge changes only the height",
         {300, 100},
         {900, 50},
         Rect{100, 50, 400, 350}},
        {"middle of the right edge changes only the width",
         {500, 250},
         {700, 0},
         Rect{100, 100, 600, 300}},
        {"past the anchor turns over", {500, 400}, {40, 30}, Rect{40, 30, 60, 70}},
        {"outside draws afresh", {800, 700}, {900, 800}, Rect{800, 700, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenRecordingSelection selection(false, {});
        drawArea(selection, kLeft, {100, 100}, {500, 400});
        ASSERT_EQ(selection.choice(), areaChoice(1, {100, 100, 400, 300}));
        drawArea(selection, kLeft, c.press, c.to);
        EXPECT_EQ(selection.choiceRectOn(kLeft), c.area);
    }
}

TEST(ScreenRecordingSelection, PressOnAnotherDisplayDropsTheAreaAndDrawsThere) {
    ScreenRecordingSelection selection(false, {});
    drawArea(selection, kLeft, {100, 100}, {500, 400});
    selection.mouseDown(kRight, {10, 10});
    EXPECT_EQ(selection.choice(), std::nullopt);
    // The gesture belongs to kRight; drags reported by kLeft change nothing.
    selection.mouseDragged(kLeft, {300, 300}, false);
    EXPECT_EQ(selection.choice(), std::nullopt);
    selection.mouseDragged(kRight, {110, 60}, false);
    EXPECT_EQ(selection.choice(), areaChoice(2, {1450, -190, 100, 50}));
}

TEST(ScreenRecordingSelection, WindowModeHighlightsAndPicksTheFrontmostWindowUnderThePointer) {
    const std::vector<SelectorWindow> windows{
        {7, {200, 200, 300, 200}}, {9, {100, 100, 800, 600}}, {11, {1300, 100, 400, 300}}};
    ScreenRecordingSelection selection(true, windows);
    int changes = 0;
    selection.setOnChange([&] { ++changes; });

    selection.mouseMoved(kLeft, {50, 50});
    EXPECT_EQ(selection.hovered(), std::nullopt);
    EXPECT_EQ(changes, 0);
    selection.mouseMoved(kLeft, {250, 250});
    EXPECT_EQ(selection.hovered(), (ScreenRecordingSelection::Hovered{7, windows[0].frame}));
    // Moves inside the same window announce nothing.
    selection.mouseMoved(kLeft, {260, 270});
    EXPECT_EQ(changes, 1);
    selection.mouseMoved(kLeft, {150, 150});
    EXPECT_EQ(selection.hovered()->window, 9u);

    selection.mouseDown(kLeft, {40, 40});  // on no window: nothing
    EXPECT_EQ(selection.choice(), std::nullopt);
    // Display kRight starts at x 1440, y -200: its (10, 350) is the desktop's (1450, 150).
    selection.mouseDown(kRight, {10, 350});
    EXPECT_EQ(selection.choice(), (Choice{Choice::Kind::window, 11, windows[2].frame}));
    EXPECT_EQ(selection.hovered(), std::nullopt);
    // Spanning both displays, the window shows whole on each.
    EXPECT_EQ(selection.choiceRectOn(kLeft), (Rect{1300, 100, 400, 300}));
    EXPECT_EQ(selection.choiceRectOn(kRight), (Rect{-140, 300, 400, 300}));
    // Once chosen, moving no longer highlights.
    selection.mouseMoved(kLeft, {250, 250});
    EXPECT_EQ(selection.hovered(), std::nullopt);
    // Dragging in window mode draws nothing.
    selection.mouseDragged(kLeft, {600, 600}, false);
    EXPECT_EQ(selection.choice()->kind, Choice::Kind::window);
}

TEST(ScreenRecordingSelection, SwitchingModesDropsTheChoiceAndTheHighlight) {
    ScreenRecordingSelection selection(false, {{5, {0, 0, 600, 400}}});
    drawArea(selection, kLeft, {100, 100}, {500, 400});
    selection.switchMode();
    EXPECT_TRUE(selection.picksWindows());
    EXPECT_EQ(selection.choice(), std::nullopt);
    selection.mouseMoved(kLeft, {10, 10});
    ASSERT_TRUE(selection.hovered());
    selection.switchMode();
    EXPECT_FALSE(selection.picksWindows());
    EXPECT_EQ(selection.hovered(), std::nullopt);
}

TEST(ScreenRecordingSelection, ConfirmedChoicesBecomeTargetsInTheDisplaysOwnWholePoints) {
    const std::vector<SelectorDisplay> displays{{1, {0, 0, 1440, 900}}, kRight};
    struct Case {
        const char* name;
        std::optional<Choice> choice;
        std::optional<Target> target;
    };
    const Case cases[] = {
        {"no choice", std::nullopt, std::nullopt},
        {"window", Choice{Choice::Kind::window, 42, {1, 2, 3, 4}}, Target{Target::Window{42}}},
        {"area on the first display", areaChoice(1, {100, 400, 400, 300}),
         Target{Target::Area{1, {100, 400, 400, 300}}}},
        {"fractions widen outwards", areaChoice(1, {100.4, 400.1, 399.2, 299.3}),
         Target{Target::Area{1, {100, 400, 400, 300}}}},
        {"second display from its own corner", areaChoice(2, {1500, 580, 200, 100}),
         Target{Target::Area{2, {60, 780, 200, 100}}}},
        {"cut to the display", areaChoice(1, {1400, 850, 200, 200}),
         Target{Target::Area{1, {1400, 850, 40, 50}}}},
        {"wholly off the display", areaChoice(1, {2000, 2000, 50, 50}),
         Target{Target::Area{1, {0, 0, 0, 0}}}},
        {"display gone", areaChoice(3, {0, 0, 100, 100}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(selectorTargetOf(c.choice, displays), c.target);
    }
}

TEST(ScreenRecordingSelection, HandlesFaceTheirOpposites) {
    const Rect r{10, 20, 100, 60};
    const auto points = selectorHandlePoints(r);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const Point p = points[static_cast<std::size_t>(i)];
        const Point o = points[static_cast<std::size_t>(selectorOppositeHandle(i))];
        // Opposite handles lie symmetric about the centre.
        EXPECT_DOUBLE_EQ(p.x + o.x, 2 * r.midX());
        EXPECT_DOUBLE_EQ(p.y + o.y, 2 * r.midY());
        EXPECT_EQ(selectorOppositeHandle(selectorOppositeHandle(i)), i);
    }
}

TEST(ScreenRecordingSelection, BarSitsUnderOverOrInsideTheAreaAndLabelAboveOrInside) {
    const Size bounds{1440, 900};
    const Size bar{300, 44};
    struct Case {
        const char* name;
        std::optional<Rect> choice;
        Rect frame;
    };
    const Case cases[] = {
        {"no choice: centred 90 above the bottom", std::nullopt, {570, 766, 300, 44}},
        {"under the area", Rect{400, 200, 400, 300}, {450, 512, 300, 44}},
        {"over an area touching the bottom", Rect{400, 600, 400, 300}, {450, 544, 300, 44}},
        {"inside an area as tall as the display", Rect{400, 0, 400, 900}, {450, 844, 300, 44}},
        {"kept 12 from the left edge", Rect{0, 100, 50, 50}, {12, 162, 300, 44}},
        {"kept 12 from the right edge", Rect{1400, 100, 40, 50}, {1128, 162, 300, 44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(selectorBarFrame(bar, c.choice, bounds), c.frame);
    }
    EXPECT_EQ(selectorSizeLabelBox({100, 200, 640, 480}, {70, 14}), (Rect{100, 174, 82, 20}));
    EXPECT_EQ(selectorSizeLabelBox({100, 0, 640, 480}, {70, 14}), (Rect{100, 6, 82, 20}));
    EXPECT_EQ(selectorSizeLabelText({0, 0, 639.6, 480.4}), "640 \u00d7 480");
}

}  // namespace
}  // namespace korvane
