// Markup drawn for real through QPainter: the flattening keeps the picture's pixels, crops from
// the right pixel, pixelates in solid blocks, draws a pen dot, a soft shadow towards the top and
// steps' digits in the contrasting grey.

#include "capture/views/markup_painter_qt.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <array>
#include <set>

#include "capture/markup/markup_drawing.h"
#include "capture/markup/markup_flattening.h"
#include "capture/markup/markup_session.h"
#include "capture/markup/testing/markup_items.h"
#include "capture/markup/testing/markup_samples.h"
#include "platform/linux/media/picture_codec_qt.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using testing::gradientPicture;
using testing::markupItem;

using MarkupTestPixel = std::array<int, 4>;  // blue, green, red, alpha as stored

MarkupTestPixel flattenedPixelAt(const platform::PremultipliedPixels& pixels, int x, int y) {
    const auto* p = reinterpret_cast<const unsigned char*>(pixels.bytes.data()) +
                    static_cast<std::size_t>(y) * pixels.bytesPerRow + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

platform::PremultipliedPixels plainPicture(int width, int height, MarkupTestPixel colour) {
    platform::PremultipliedPixels pixels{
        .size = {width, height}, .bytesPerRow = width * 4, .bytes = {}};
    for (int i = 0; i < width * height; ++i)
        for (int c : colour)
            pixels.bytes.push_back(static_cast<char>(c));
    return pixels;
}

class MarkupPainterQtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }
    MarkupRendererQt renderer;
};

TEST_F(MarkupPainterQtTest, AnEmptyDocumentKeepsEveryPixelTransparentOnesToo) {
    platform::PremultipliedPixels source = gradientPicture(64, 32);
    // A half-transparent corner (premultiplied) and a clear one.
    source.bytes.replace(0, 4, std::string("\x20\x10\x08\x80", 4));
    source.bytes.replace(4, 4, std::string(4, '\0'));
    const auto flattened = renderDocument(MarkupDocument{}, source, 1, renderer);
    ASSERT_TRUE(flattened);
    EXPECT_EQ(flattened->size, source.size);
    EXPECT_EQ(flattened->bytes, source.bytes);
}

TEST_F(MarkupPainterQtTest, ACropStartsAtTheRoundedOutwardPixel) {
    MarkupDocument document;
    document.crop = Rect{10.4, 10.6, 99.2, 49.0};
    const auto flattened = renderDocument(document, gradientPicture(200, 100), 1, renderer);
    ASSERT_TRUE(flattened);
    EXPECT_EQ(flattened->size, (platform::PictureSize{100, 50}));
    EXPECT_EQ(flattenedPixelAt(*flattened, 0, 0), (MarkupTestPixel{20, 10, 10, 255}));
    EXPECT_EQ(flattenedPixelAt(*flattened, 99, 49), (MarkupTestPixel{168, 59, 109, 255}));
}

TEST_F(MarkupPainterQtTest, PixelationDrawsSolidBlocksNoLargerThanTwelvePoints) {
    MarkupDocument document;
    document.items = {markupItem(MarkupRedact{{10, 10, 30, 30}}),
                      markupItem(MarkupRedact{{60, 10, 5, 5}})};
    const platform::PremultipliedPixels source = gradientPicture(100, 50);
    const auto flattened = renderDocument(document, source, 1, renderer);
    ASSERT_TRUE(flattened);
    std::set<MarkupTestPixel> blockColours;
    for (int by = 0; by < 3; ++by)
        for (int bx = 0; bx < 3; ++bx) {
            const MarkupTestPixel first = flattenedPixelAt(*flattened, 10 + bx * 10, 10 + by * 10);
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 10; ++x)
                    ASSERT_EQ(flattenedPixelAt(*flattened, 10 + bx * 10 + x, 10 + by * 10 + y),
                              first)
                        << "block " << bx << "," << by;
            blockColours.insert(first);
        }
    EXPECT_EQ(blockColours.size(), 9u) << "each block samples its own part of the gradient";
    const MarkupTestPixel small = flattenedPixelAt(*flattened, 60, 10);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(flattenedPixelAt(*flattened, 60 + x, 10 + y), small);
    EXPECT_EQ(flattenedPixelAt(*flattened, 9, 9), flattenedPixelAt(source, 9, 9))
        << "outside stays as it was";
    EXPECT_EQ(flattenedPixelAt(*flattened, 40, 40), flattenedPixelAt(source, 40, 40));
}

TEST_F(MarkupPainterQtTest, APenPointIsARoundDotOfTheLineWidth) {
    MarkupDocument document;
    document.items = {markupItem(MarkupPen{{{20, 20}}}, MarkupColor::blue)};
    const auto flattened =
        renderDocument(document, plainPicture(40, 40, {255, 255, 255, 255}), 1, renderer);
    ASSERT_TRUE(flattened);
    EXPECT_EQ(flattenedPixelAt(*flattened, 20, 20), (MarkupTestPixel{255, 122, 0, 255}))
        << "blue at the point";
    // Regular: 4 pixels wide, so 3 pixels to the side is off the dot (only its faint shadow).
    const MarkupTestPixel beside = flattenedPixelAt(*flattened, 23, 20);
    EXPECT_EQ(beside[0], beside[2]) << "grey, not blue";
}

TEST_F(MarkupPainterQtTest, ShadowsAreSoftAndFallTowardsTheTop) {
    MarkupDocument document;
    document.items = {markupItem(MarkupLine{{10, 30}, {50, 30}}, MarkupColor::black)};
    const auto flattened =
        renderDocument(document, plainPicture(60, 60, {255, 255, 255, 255}), 2, renderer);
    ASSERT_TRUE(flattened);
    // Line width 8 at scale 2: the stroke covers y 26 to 34. Beyond it, the shadow.
    const MarkupTestPixel above = flattenedPixelAt(*flattened, 30, 24);
    const MarkupTestPixel below = flattenedPixelAt(*flattened, 30, 36);
    EXPECT_LT(above[0], 250) << "the blurred shadow shows beside the stroke";
    EXPECT_LT(above[0], below[0]) << "offset upwards, it is darker above";
    EXPECT_EQ(above[0], above[2]);
    EXPECT_EQ(flattenedPixelAt(*flattened, 30, 5), (MarkupTestPixel{255, 255, 255, 255}))
        << "and fades out";
}

TEST_F(MarkupPainterQtTest, StepDigitsContrastWithTheirDisc) {
    for (const auto& [color, darkDigits] :
         {std::pair{MarkupColor::yellow, true}, std::pair{MarkupColor::blue, false}}) {
        MarkupDocument document;
        document.items = {markupItem(MarkupStep{{40, 40}, 12}, color)};
        const auto flattened =
            renderDocument(document, plainPicture(80, 80, {128, 128, 128, 255}), 2, renderer);
        ASSERT_TRUE(flattened);
        int darkest = 255 * 3, lightest = 0;
        for (int y = 30; y <= 50; ++y)
            for (int x = 28; x <= 52; ++x) {
                const MarkupTestPixel p = flattenedPixelAt(*flattened, x, y);
                darkest = std::min(darkest, p[0] + p[1] + p[2]);
                lightest = std::max(lightest, p[0] + p[1] + p[2]);
            }
        if (darkDigits)
            EXPECT_LT(darkest, 60) << "black digits on yellow";
        else
            EXPECT_GT(lightest, 720) << "white digits on blue";
    }
}

TEST_F(MarkupPainterQtTest, TextMeasuresAsDrawnAndAnEmptyTextAsASpace) {
    const MarkupStyle style{MarkupColor::red, MarkupWeight::regular};
    const Size one = textSize(style, "Mg", 1, renderer);
    const Size two = textSize(style, "Mg\nMg", 1, renderer);
    const Size empty = textSize(style, "", 1, renderer);
    EXPECT_GT(one.width, 20);
    EXPECT_EQ(one.width, two.width);
    EXPECT_NEAR(two.height, 2 * one.height, 1);
    EXPECT_EQ(empty.height, one.height);
    EXPECT_GT(empty.width, 0);
    EXPECT_EQ(std::ceil(one.width), one.width) << "rounded up to whole pixels";
    EXPECT_NEAR(textSize(style, "Mg", 2, renderer).width, 2 * one.width, 2);
}

TEST_F(MarkupPainterQtTest, APainterIsRefusedForPixelsThatDoNotAddUp) {
    platform::PremultipliedPixels pixels = plainPicture(4, 4, {0, 0, 0, 255});
    pixels.bytes.pop_back();
    EXPECT_EQ(renderer.painterOn(pixels, {0, 0}), nullptr);
}

TEST_F(MarkupPainterQtTest, ASessionGivesBackThePngOfItsMarkupAtTheScreenshotsResolution) {
    QImage shot(120, 80, QImage::Format_RGB32);
    shot.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(shot.save(&buffer, "png"));
    const platform::PictureCodecQt codec;
    auto pixels = codec.decodedPixels(std::string_view(png.constData(), png.size()));
    ASSERT_TRUE(pixels);
    platform::DefaultsDomainSim defaults("app.korvane");
    ScreenshotRecord record;
    record.pixelWidth = 120;
    record.pixelHeight = 80;
    record.scale = 2;
    MarkupSession session(record, std::move(*pixels), {defaults, codec, renderer});
    session.setStyle({MarkupColor::blue, MarkupWeight::regular});
    session.add(markupItem(MarkupHighlight{{10, 10, 40, 20}}, MarkupColor::blue));
    session.setTool(MarkupTool::crop);
    session.setCropDraft(Rect{0, 0, 100, 60});

    const auto rendered = session.renderedData();
    ASSERT_TRUE(rendered);
    const QImage result = QImage::fromData(reinterpret_cast<const uchar*>(rendered->data()),
                                           static_cast<int>(rendered->size()), "png");
    ASSERT_FALSE(result.isNull());
    EXPECT_EQ(result.size(), QSize(100, 60));
    EXPECT_NEAR(result.dotsPerMeterX() * 0.0254, 144, 0.1);
    const QColor highlighted = result.pixelColor(30, 20);
    EXPECT_LT(highlighted.red(), 200) << "blue at 0.38 over white";
    EXPECT_EQ(highlighted.blue(), 255);
    EXPECT_EQ(result.pixelColor(80, 50), QColor(Qt::white));
}

}  // namespace
}  // namespace korvane
