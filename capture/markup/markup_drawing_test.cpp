// How markup items are drawn through the painter port (its calls recorded): pen paths, arrow
// heads, corner radii, highlight and step looks, the pixelation grid and the flattening's crop.

#include "capture/markup/markup_drawing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "capture/markup/markup_flattening.h"
#include "capture/markup/testing/markup_items.h"
#include "capture/markup/testing/recording_markup_painter.h"

namespace korvane {
namespace {

using testing::markupItem;
using testing::RecordedMarkupCall;
using Verb = MarkupPath::Verb;

platform::PremultipliedPixels uniformPicture(int width, int height) {
    return {.size = {width, height},
            .bytesPerRow = width * 4,
            .bytes = std::string(static_cast<std::size_t>(width) * height * 4, '\x7f')};
}

std::vector<RecordedMarkupCall> drawnCalls(
    const MarkupItem& item, double scale,
    const platform::PremultipliedPixels& source = uniformPicture(1, 1)) {
    std::vector<RecordedMarkupCall> calls;
    testing::RecordingMarkupPainter painter(calls);
    drawItem(item, painter, source, scale);
    EXPECT_TRUE(painter.balanced());
    return calls;
}

TEST(MarkupDrawingTest, PenPathsAreSmoothedThroughMidpoints) {
    EXPECT_TRUE(smoothedPenPath({}).elements.empty());
    const auto verbsAndPoints = [](const MarkupPath& path) {
        std::vector<std::pair<Verb, Point>> out;
        for (const auto& e : path.elements)
            out.emplace_back(e.verb, e.point);
        return out;
    };
    EXPECT_EQ(
        verbsAndPoints(smoothedPenPath({{3, 4}})),
        (std::vector<std::pair<Verb, Point>>{{Verb::moveTo, {3, 4}}, {Verb::lineTo, {3, 4}}}));
    EXPECT_EQ(
        verbsAndPoints(smoothedPenPath({{0, 0}, {10, 0}})),
        (std::vector<std::pair<Verb, Point>>{{Verb::moveTo, {0, 0}}, {Verb::lineTo, {10, 0}}}));
    const MarkupPath path = smoothedPenPath({{0, 0}, {10, 0}, {10, 10}, {20, 10}});
    ASSERT_EQ(path.elements.size(), 4u);
    EXPECT_EQ(path.elements[1].verb, Verb::quadTo);
    EXPECT_EQ(path.elements[1].control, (Point{10, 0}));
    EXPECT_EQ(path.elements[1].point, (Point{10, 5}));
    EXPECT_EQ(path.elements[2].control, (Point{10, 10}));
    EXPECT_EQ(path.elements[2].point, (Point{15, 10}));
    EXPECT_EQ(path.elements[3].verb, Verb::lineTo);
    EXPECT_EQ(path.elements[3].point, (Point{20, 10}));
}

TEST(MarkupDrawingTest, ArrowHeadsScaleWithLengthAndWeight) {
    EXPECT_TRUE(drawnCalls(markupItem(MarkupArrow{{5, 5}, {5, 5}}), 1).empty());
    struct Case {
        double length;
        double scale;
        double head;
    };
    // 0.6 × length when short; else the larger of 11 pixels and 3.6 × the line width.
    const Case cases[] = {{5, 1, 3}, {200, 1, 14.4}, {200, 2, 28.8}, {30, 0.5, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const auto calls = drawnCalls(markupItem(MarkupArrow{{0, 0}, {c.length, 0}}), c.scale);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].kind, RecordedMarkupCall::Kind::stroke);
        EXPECT_DOUBLE_EQ(calls[0].path.elements[1].point.x, c.length - 0.8 * c.head);
        ASSERT_EQ(calls[1].kind, RecordedMarkupCall::Kind::fill);
        const auto& head = calls[1].path.elements;
        ASSERT_EQ(head.size(), 4u);
        EXPECT_EQ(head[0].point, (Point{c.length, 0}));
        EXPECT_NEAR(head[1].point.x, c.length - c.head, 1e-9);
        EXPECT_NEAR(head[1].point.y, 0.62 * c.head, 1e-9);
        EXPECT_NEAR(head[2].point.y, -0.62 * c.head, 1e-9);
        EXPECT_EQ(head[2].control, calls[0].path.elements[1].point) << "bowed in at the neck";
    }
}

TEST(MarkupDrawingTest, StrokesCarryTheWeightColourAndTheShadowAboveThem) {
    const auto calls = drawnCalls(markupItem(MarkupRectangle{{0, 0, 10, 4}}, MarkupColor::blue), 2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].path.elements[0].verb, Verb::roundedRect);
    EXPECT_EQ(calls[0].path.elements[0].radius, 2) << "half the height";
    EXPECT_EQ(calls[0].lineWidth, 8);
    EXPECT_EQ(calls[0].paint, (MarkupPaint{components(MarkupColor::blue), 1}));
    EXPECT_EQ(calls[0].shadow, (MarkupShadow{.dx = 0, .dy = -2, .blur = 6, .alpha = 0.35}));

    const auto big = drawnCalls(markupItem(MarkupRectangle{{0, 0, 100, 100}}), 1);
    EXPECT_EQ(big[0].path.elements[0].radius, 3);
    const auto dot = drawnCalls(markupItem(MarkupPen{{{7, 7}}}), 1);
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_EQ(dot[0].lineWidth, 4);
    EXPECT_EQ(dot[0].path.elements.size(), 2u);
}

TEST(MarkupDrawingTest, HighlightsAreTranslucentAndCastNoShadow) {
    const auto calls =
        drawnCalls(markupItem(MarkupHighlight{{0, 0, 100, 30}}, MarkupColor::yellow), 2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, RecordedMarkupCall::Kind::fill);
    EXPECT_EQ(calls[0].paint.alpha, 0.38);
    EXPECT_EQ(calls[0].shadow, std::nullopt);
    EXPECT_EQ(calls[0].path.elements[0].radius, 4);
}

TEST(MarkupDrawingTest, StepsShowTheirNumberInBlackOnLightColoursAndWhiteOtherwise) {
    for (const auto& [color, digits] : {std::pair{MarkupColor::yellow, MarkupRgb{0, 0, 0}},
                                        std::pair{MarkupColor::blue, MarkupRgb{1, 1, 1}}}) {
        const auto calls = drawnCalls(markupItem(MarkupStep{{100, 100}, 12}, color), 1);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].kind, RecordedMarkupCall::Kind::fill);
        EXPECT_TRUE(calls[0].shadow) << "the disc casts a shadow";
        EXPECT_EQ(calls[0].path.elements[0].rect, (Rect{87, 87, 26, 26}));
        ASSERT_EQ(calls[1].kind, RecordedMarkupCall::Kind::text);
        EXPECT_EQ(calls[1].text, "12");
        EXPECT_EQ(calls[1].attributes.fill, digits);
        EXPECT_TRUE(calls[1].attributes.font.monospacedDigits);
        EXPECT_DOUBLE_EQ(calls[1].attributes.font.pixelSize, 1.15 * 13);
        EXPECT_EQ(calls[1].shadow, std::nullopt);
        // Centred: "12" measures 14.95 × 18.6875 in the fixed metrics.
        EXPECT_NEAR(calls[1].topLeft.x, 100 - 1.15 * 13 / 2, 1e-9);
    }
    EXPECT_EQ(drawnCalls(markupItem(MarkupStep{{0, 0}, -3}), 1)[1].text, "-3");
}

TEST(MarkupDrawingTest, TextIsOutlinedInTheContrastingGreyWithItsShadow) {
    const auto calls = drawnCalls(markupItem(MarkupText{{4, 5}, "Hi"}, MarkupColor::green), 2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].topLeft, (Point{4, 5}));
    EXPECT_EQ(calls[0].attributes.font.pixelSize, 40);
    EXPECT_EQ(calls[0].attributes.outline, (MarkupRgb{0, 0, 0}));
    EXPECT_EQ(calls[0].attributes.outlineWidth, -2.5);
    EXPECT_TRUE(calls[0].shadow);
    EXPECT_EQ(textAttributes({MarkupColor::purple, MarkupWeight::thin}, 1).outline,
              (MarkupRgb{1, 1, 1}));
}

TEST(MarkupDrawingTest, PixelationSamplesTwelvePointBlocksOfTheWholePixelArea) {
    struct Case {
        Rect rect;
        double scale;
        std::optional<platform::PictureCrop> area;
        int columns, rows;
    };
    const Case cases[] = {
        {{10, 10, 30, 30}, 1, platform::PictureCrop{10, 10, 30, 30}, 3, 3},
        {{10, 10, 5, 5}, 1, platform::PictureCrop{10, 10, 5, 5}, 1, 1},
        {{0, 0, 30, 30}, 2, platform::PictureCrop{0, 0, 30, 30}, 2, 2},
        {{90.5, 40.2, 50, 50}, 1, platform::PictureCrop{90, 40, 10, 10}, 1, 1},
        {{200, 200, 30, 30}, 1, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rect.x);
        const auto calls =
            drawnCalls(markupItem(MarkupRedact{c.rect}), c.scale, uniformPicture(100, 50));
        if (!c.area) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].kind, RecordedMarkupCall::Kind::pixelate);
        EXPECT_EQ(calls[0].area, *c.area);
        EXPECT_EQ(calls[0].columns, c.columns);
        EXPECT_EQ(calls[0].rows, c.rows);
        EXPECT_EQ(calls[0].shadow, std::nullopt);
    }
}

TEST(MarkupDrawingTest, WholePixelAreasRoundOutwardsInsideThePicture) {
    const platform::PictureSize size{200, 100};
    EXPECT_EQ(wholePixelArea({10.4, 10.6, 99.2, 49.0}, size),
              (platform::PictureCrop{10, 10, 100, 50}));
    EXPECT_EQ(wholePixelArea({-5, -5, 10, 10}, size), (platform::PictureCrop{0, 0, 5, 5}));
    EXPECT_EQ(wholePixelArea({150, 90, 100, 100}, size), (platform::PictureCrop{150, 90, 50, 10}));
    EXPECT_EQ(wholePixelArea({10.2, 0, 0.5, 10}, size), (platform::PictureCrop{10, 0, 1, 10}));
    EXPECT_EQ(wholePixelArea({300, 0, 10, 10}, size), std::nullopt);
    EXPECT_EQ(wholePixelArea({10, 10, 0, 10}, size), std::nullopt);
}

TEST(MarkupFlatteningTest, DrawsThePictureThenEveryItemInOrderInsideTheCrop) {
    testing::RecordingMarkupRenderer renderer;
    MarkupDocument document;
    document.items = {markupItem(MarkupLine{{0, 0}, {9, 9}}),
                      markupItem(MarkupHighlight{{0, 0, 5, 5}})};
    document.crop = Rect{10.4, 10.6, 99.2, 49.0};
    const auto flattened = renderDocument(document, uniformPicture(200, 100), 1, renderer);
    ASSERT_TRUE(flattened);
    EXPECT_EQ(flattened->size, (platform::PictureSize{100, 50}));
    EXPECT_EQ(flattened->bytes.size(), 100u * 50 * 4);
    EXPECT_EQ(renderer.origins, (std::vector<Point>{{10, 10}}));
    ASSERT_EQ(renderer.calls.size(), 3u);
    EXPECT_EQ(renderer.calls[0].kind, RecordedMarkupCall::Kind::picture);
    EXPECT_EQ(renderer.calls[1].kind, RecordedMarkupCall::Kind::stroke);
    EXPECT_EQ(renderer.calls[2].kind, RecordedMarkupCall::Kind::fill);

    document.crop = Rect{300, 300, 20, 20};
    EXPECT_EQ(renderDocument(document, uniformPicture(200, 100), 1, renderer), std::nullopt);
    document.crop.reset();
    EXPECT_EQ(renderDocument(document, uniformPicture(200, 100), 1, renderer)->size,
              (platform::PictureSize{200, 100}));
}

}  // namespace
}  // namespace korvane
