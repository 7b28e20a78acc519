// The Qt picture codec's renditions of grabbed pixels: opaque xRGB words and premultiplied ARGB
// words, as PNG, JPEG and HEIC, decoded again and read pixel by pixel.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/linux/media/picture_codec_qt.h"

namespace korvane::platform {
namespace {

using PixelsRenditionEncoding = PictureRendition::Encoding;

// `width` x `height` words, the left half `left` and the right half `right`, rows padded by one
// word whose value must never show.
OpaquePixels halves(int width, int height, std::uint32_t left, std::uint32_t right) {
    OpaquePixels pixels{.size = {width, height}, .bytesPerRow = (width + 1) * 4, .bytes = {}};
    pixels.bytes.resize(static_cast<std::size_t>(pixels.bytesPerRow) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x <= width; ++x) {
            const std::uint32_t value = x == width ? 0x12345678u : x < width / 2 ? left : right;
            std::memcpy(pixels.bytes.data() + y * pixels.bytesPerRow + x * 4, &value, 4);
        }
    return pixels;
}

QImage decodedPixels(const std::string& bytes) {
    return QImage::fromData(QByteArray::fromStdString(bytes));
}

TEST(PictureCodecPixelsTest, OpaquePixelsBecomeEachRenditionWithoutAlpha) {
    PictureCodecQt codec;
    ASSERT_TRUE(codec.encodesHeic()) << "libheif's HEVC encoder is installed with it";
    const OpaquePixels pixels = halves(64, 32, 0x00ff0000, 0x000000ff);
    const std::array renditions{
        PictureRendition{64, PixelsRenditionEncoding::png, 1},
        PictureRendition{32, PixelsRenditionEncoding::jpeg, 0.9},
        PictureRendition{64, PixelsRenditionEncoding::heic, 0.9},
    };
    const auto rendered = codec.renderPixels(pixels, PixelAlpha::none, renditions);
    ASSERT_TRUE(rendered);
    EXPECT_EQ(rendered->pixelSize, (PictureSize{64, 32}));
    ASSERT_EQ(rendered->renditions.size(), 3u);
    EXPECT_EQ(rendered->renditions[1].size, (PictureSize{32, 16}));

    const QImage png = decodedPixels(rendered->renditions[0].bytes);
    ASSERT_EQ(png.size(), QSize(64, 32));
    EXPECT_FALSE(png.hasAlphaChannel()) << "the unused byte is never read as alpha";
    EXPECT_EQ(png.pixel(5, 5) & 0xffffff, 0xff0000u);
    EXPECT_EQ(png.pixel(60, 30) & 0xffffff, 0x0000ffu);

    const QImage jpeg = decodedPixels(rendered->renditions[1].bytes);
    ASSERT_EQ(jpeg.size(), QSize(32, 16));
    EXPECT_GT(qRed(jpeg.pixel(3, 8)), 200);
    EXPECT_GT(qBlue(jpeg.pixel(29, 8)), 200);

    // HEIC decodes again through the codec (libheif), its colours kept within lossy bounds.
    const std::array back{PictureRendition{64, PixelsRenditionEncoding::png, 1}};
    const auto heic = codec.render(rendered->renditions[2].bytes, back);
    ASSERT_TRUE(heic) << "the HEIC rendition decodes";
    EXPECT_EQ(heic->pixelSize, (PictureSize{64, 32}));
    const QImage heicPixels = decodedPixels(heic->renditions[0].bytes);
    EXPECT_GT(qRed(heicPixels.pixel(5, 16)), 200);
    EXPECT_LT(qBlue(heicPixels.pixel(5, 16)), 60);
    EXPECT_GT(qBlue(heicPixels.pixel(60, 16)), 200);
}

TEST(PictureCodecPixelsTest, PremultipliedPixelsKeepTheirAlphaExceptInJpeg) {
    PictureCodecQt codec;
    // Half-transparent red beside opaque green.
    const OpaquePixels pixels = halves(40, 20, 0x80800000, 0xff00ff00);
    const std::array renditions{
        PictureRendition{40, PixelsRenditionEncoding::png, 1},
        PictureRendition{20, PixelsRenditionEncoding::png, 1},
        PictureRendition{40, PixelsRenditionEncoding::jpeg, 0.9},
    };
    const auto rendered = codec.renderPixels(pixels, PixelAlpha::premultiplied, renditions);
    ASSERT_TRUE(rendered);
    for (const std::size_t index : {0u, 1u}) {
        const QImage png = decodedPixels(rendered->renditions[index].bytes);
        ASSERT_TRUE(png.hasAlphaChannel()) << index;
        const QRgb translucent = png.pixel(2, 5);
        EXPECT_NEAR(qAlpha(translucent), 0x80, 2) << index;
        EXPECT_GT(qRed(translucent), 250) << "stored unpremultiplied";
        EXPECT_EQ(png.pixel(png.width() - 2, 5), 0xff00ff00u) << index;
    }
    EXPECT_FALSE(decodedPixels(rendered->renditions[2].bytes).hasAlphaChannel());
}

TEST(PictureCodecPixelsTest, PixelsThatDoNotAddUpOrPassTheCapGiveNothing) {
    PictureCodecQt codec;
    const std::array renditions{PictureRendition{64, PixelsRenditionEncoding::png, 1}};
    const OpaquePixels tooShort{.size = {10, 10}, .bytesPerRow = 40, .bytes = std::string(399, 0)};
    const OpaquePixels narrowRows{
        .size = {10, 10}, .bytesPerRow = 39, .bytes = std::string(400, 0)};
    const OpaquePixels empty{.size = {0, 10}, .bytesPerRow = 0, .bytes = {}};
    for (const OpaquePixels* pixels : {&tooShort, &narrowRows, &empty})
        EXPECT_EQ(codec.renderPixels(*pixels, PixelAlpha::none, renditions), std::nullopt);
}

}  // namespace
}  // namespace korvane::platform
