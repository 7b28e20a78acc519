// The markup values: the tool, colour and weight tables, the document's lookups, hit test and
// step numbers, and each item's moving, handles, resizing, bounds and keep-or-drop test.

#include "capture/markup/markup_document.h"

#include <gtest/gtest.h>

#include "capture/markup/markup_style.h"
#include "capture/markup/testing/fixed_text_measurer.h"
#include "capture/markup/testing/markup_items.h"

namespace korvane {
namespace {

using testing::markupItem;

TEST(MarkupStyleTest, RawValuesRoundTripAndUnknownOnesAreRefused) {
    for (MarkupTool tool : kAllMarkupTools)
        EXPECT_EQ(markupToolFromRaw(rawValue(tool)), tool);
    for (MarkupColor color : kAllMarkupColors)
        EXPECT_EQ(markupColorFromRaw(rawValue(color)), color);
    for (MarkupWeight weight : kAllMarkupWeights)
        EXPECT_EQ(markupWeightFromRaw(rawValue(weight)), weight);
    EXPECT_EQ(markupToolFromRaw("Arrow"), std::nullopt);
    EXPECT_EQ(markupColorFromRaw("pink"), std::nullopt);
    EXPECT_EQ(markupWeightFromRaw(0), std::nullopt);
    EXPECT_EQ(markupWeightFromRaw(4), std::nullopt);
}

TEST(MarkupStyleTest, ToolsKeepTheirToolbarOrderKeysAndTitles) {
    std::string keys;
    for (MarkupTool tool : kAllMarkupTools)
        keys += shortcutKey(tool);
    EXPECT_EQ(keys, "varolphtnxc");
    EXPECT_EQ(title(MarkupTool::ellipse), "Oval");
    EXPECT_EQ(title(MarkupTool::step), "Numbered Step");
    EXPECT_EQ(title(MarkupTool::redact), "Pixelate");
    EXPECT_EQ(symbol(MarkupTool::redact), "checkerboard.rectangle");
}

TEST(MarkupStyleTest, LightColoursAndWeightSizes) {
    std::string light;
    for (MarkupColor color : kAllMarkupColors)
        if (isLight(color))
            light += std::string(rawValue(color)) + " ";
    EXPECT_EQ(light, "orange yellow green white ");
    EXPECT_EQ(components(MarkupColor::blue), (MarkupRgb{0.0, 0.478, 1.0}));
    EXPECT_EQ(lineWidth(MarkupWeight::bold), 7);
    EXPECT_EQ(fontSize(MarkupWeight::thin), 15);
    EXPECT_EQ(stepRadius(MarkupWeight::regular), 13);
}

TEST(MarkupDocumentTest, NextStepNumberCountsFromTheLargestStepAboveZero) {
    MarkupDocument document;
    EXPECT_EQ(document.nextStepNumber(), 1);
    document.items.push_back(markupItem(MarkupStep{{0, 0}, -4}));
    EXPECT_EQ(document.nextStepNumber(), 1);
    for (std::int64_t number : {1, 5, 2})
        document.items.push_back(markupItem(MarkupStep{{0, 0}, number}));
    document.items.push_back(markupItem(MarkupLine{{0, 0}, {9, 9}}));
    EXPECT_EQ(document.nextStepNumber(), 6);
}

TEST(MarkupDocumentTest, LookupReplaceAndRemoveGoByIdKeepingOrder) {
    MarkupDocument document;
    const MarkupItem a = markupItem(MarkupLine{{0, 0}, {1, 1}});
    const MarkupItem b = markupItem(MarkupStep{{5, 5}, 1});
    const MarkupItem c = markupItem(MarkupRectangle{{0, 0, 10, 10}});
    document.items = {a, b, c};
    ASSERT_NE(document.item(b.id), nullptr);
    EXPECT_EQ(*document.item(b.id), b);
    EXPECT_EQ(document.item(Uuid::random()), nullptr);

    MarkupItem moved = b.moved(3, 4);
    document.replace(moved);
    EXPECT_EQ(document.items[1], moved);
    const MarkupDocument before = document;
    document.remove(Uuid::random());
    EXPECT_EQ(document, before);
    document.replace(markupItem(MarkupStep{{0, 0}, 9}));
    EXPECT_EQ(document, before);
    document.remove(moved.id);
    EXPECT_EQ(document.items, (std::vector<MarkupItem>{a, c}));
}

TEST(MarkupDocumentTest, HitTestReachesSlopPlusHalfTheLineWidthAndPrefersTheTopmost) {
    const testing::FixedTextMeasurer measurer;
    // Regular weight at scale 1: half the line width is 2, so with a slop of 6 the reach is 8.
    const MarkupItem line = markupItem(MarkupLine{{0, 0}, {100, 0}});
    const MarkupItem box = markupItem(MarkupRectangle{{200, 200, 50, 50}});
    const MarkupItem onePoint = markupItem(MarkupPen{{{400, 400}}});
    const MarkupItem noPoints = markupItem(MarkupPen{});
    const MarkupItem stroke = markupItem(MarkupPen{{{0, 300}, {50, 300}, {50, 350}}});
    // "Hi" at 20 pixels measures 20 × 25.
    const MarkupItem text = markupItem(MarkupText{{500, 500}, "Hi"});
    // Radius 13: the square 487...513 around (600, 600).
    const MarkupItem step = markupItem(MarkupStep{{600, 600}, 1});
    MarkupDocument document;
    document.items = {line, box, onePoint, noPoints, stroke, text, step};

    struct Case {
        Point point;
        const MarkupItem* expected;
    };
    const Case cases[] = {
        {{50, 8}, &line},         {{50, 8.01}, nullptr},
        {{108, 0}, &line},        {{-6, 6}, nullptr},  // beyond the start, 8.5 from it
        {{-5.6, 5.6}, &line},                          // 7.9 from the start
        {{225, 225}, &box},                            // the inside of a closed box counts
        {{192, 225}, &box},       {{191.9, 225}, nullptr},
        {{400, 408}, &onePoint},  {{400, 408.5}, nullptr},
        {{58, 325}, &stroke},     {{30, 320}, nullptr},
        {{528, 533}, &text},      {{528.5, 500}, nullptr},
        {{600 + 21, 600}, &step}, {{600 + 21.5, 600}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << ", " << c.point.y);
        const MarkupItem* hit = document.itemAt(c.point, 6, 1, measurer);
        EXPECT_EQ(hit ? hit->id : Uuid(), c.expected ? c.expected->id : Uuid());
    }

    // Two items under the point: the later one wins.
    const MarkupItem over = markupItem(MarkupRectangle{{210, 210, 10, 10}});
    document.items.push_back(over);
    EXPECT_EQ(document.itemAt({215, 215}, 6, 1, measurer)->id, over.id);
    // The reach grows with the scale and the weight: bold at scale 2 reaches 6 + 7.
    const MarkupItem boldLine =
        markupItem(MarkupLine{{0, 1000}, {100, 1000}}, MarkupColor::red, MarkupWeight::bold);
    document.items.push_back(boldLine);
    EXPECT_EQ(document.itemAt({50, 1013}, 6, 2, measurer)->id, boldLine.id);
    EXPECT_EQ(document.itemAt({50, 1013.5}, 6, 2, measurer), nullptr);
}

TEST(MarkupItemTest, ResizingKeepsTheOppositeCornerAndFlipsAcrossIt) {
    const MarkupItem box = markupItem(MarkupRectangle{{10, 10, 100, 50}});
    struct Case {
        int handle;
        Point to;
        Rect expected;
    };
    const Case cases[] = {
        {0, {200, 100}, {110, 60, 90, 40}}, {1, {150, 0}, {10, 0, 140, 60}},
        {2, {20, 20}, {10, 10, 10, 10}},    {3, {0, 100}, {0, 10, 110, 90}},
        {7, {0, 100}, {0, 10, 110, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handle);
        EXPECT_EQ(std::get<MarkupRectangle>(box.resized(c.handle, c.to).kind).rect, c.expected);
    }
    const MarkupItem arrow = markupItem(MarkupArrow{{0, 0}, {10, 10}});
    EXPECT_EQ(std::get<MarkupArrow>(arrow.resized(0, {5, 6}).kind),
              (MarkupArrow{{5, 6}, {10, 10}}));
    EXPECT_EQ(std::get<MarkupArrow>(arrow.resized(1, {5, 6}).kind), (MarkupArrow{{0, 0}, {5, 6}}));
    const MarkupItem pen = markupItem(MarkupPen{{{1, 1}, {2, 2}}});
    EXPECT_EQ(pen.resized(0, {50, 50}), pen);
    EXPECT_TRUE(pen.handles().empty());
    EXPECT_EQ(box.handles(), (std::vector<Point>{{10, 10}, {110, 10}, {110, 60}, {10, 60}}));
}

TEST(MarkupItemTest, MovingShiftsEveryPointAndKeepsTheRest) {
    const MarkupItem pen = markupItem(MarkupPen{{{1, 1}, {2, 3}}});
    const MarkupItem moved = pen.moved(10, -1);
    EXPECT_EQ(moved.id, pen.id);
    EXPECT_EQ(std::get<MarkupPen>(moved.kind).points, (std::vector<Point>{{11, 0}, {12, 2}}));
    const MarkupItem step = markupItem(MarkupStep{{5, 5}, 12});
    EXPECT_EQ(std::get<MarkupStep>(step.moved(1, 2).kind), (MarkupStep{{6, 7}, 12}));
    const MarkupItem text = markupItem(MarkupText{{0, 0}, "a\nb"});
    EXPECT_EQ(std::get<MarkupText>(text.moved(3, 3).kind), (MarkupText{{3, 3}, "a\nb"}));
    const MarkupItem redact = markupItem(MarkupRedact{{1, 2, 3, 4}});
    EXPECT_EQ(std::get<MarkupRedact>(redact.moved(1, 1).kind).rect, (Rect{2, 3, 3, 4}));
}

TEST(MarkupItemTest, BoundsOfEveryKind) {
    const testing::FixedTextMeasurer measurer;
    EXPECT_EQ(markupItem(MarkupArrow{{10, 20}, {0, 5}}).bounds(1, measurer), (Rect{0, 5, 10, 15}));
    EXPECT_EQ(markupItem(MarkupPen{{{3, 4}}}).bounds(1, measurer), (Rect{3, 4, 0, 0}));
    EXPECT_EQ(markupItem(MarkupPen{}).bounds(1, measurer), (Rect{}));
    EXPECT_EQ(markupItem(MarkupPen{{{3, 4}, {-1, 9}, {2, 0}}}).bounds(1, measurer),
              (Rect{-1, 0, 4, 9}));
    // Scale 2: the font is 40 pixels; "abc" is 60 wide, one line 50 high, rounded up.
    EXPECT_EQ(markupItem(MarkupText{{1, 2}, "abc"}).bounds(2, measurer), (Rect{1, 2, 60, 50}));
    // An empty text measures as one space.
    EXPECT_EQ(markupItem(MarkupText{{0, 0}, ""}).bounds(1, measurer), (Rect{0, 0, 10, 25}));
    EXPECT_EQ(markupItem(MarkupStep{{100, 100}, 1}, MarkupColor::red, MarkupWeight::bold)
                  .bounds(2, measurer),
              (Rect{64, 64, 72, 72}));
}

TEST(MarkupItemTest, FreshShapesAreKeptOnlyWhenTheyMeanSomething) {
    struct Case {
        MarkupKind kind;
        bool kept;
    };
    const Case cases[] = {
        {MarkupRectangle{{0, 0, 3, 40}}, false},
        {MarkupRectangle{{0, 0, 4, 4}}, true},
        {MarkupRedact{{0, 0, 40, 3.9}}, false},
        {MarkupArrow{{0, 0}, {40, 0}}, true},
        {MarkupLine{{0, 0}, {2, 3}}, false},
        {MarkupText{{0, 0}, "   "}, false},
        {MarkupText{{0, 0}, " \n a"}, true},
        {MarkupStep{{0, 0}, 1}, true},
        {MarkupPen{{{1, 1}}}, false},
        {MarkupPen{{{1, 1}, {1, 1}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.index());
        EXPECT_EQ(markupItem(c.kind).isMeaningful(4), c.kept);
    }
}

}  // namespace
}  // namespace korvane
