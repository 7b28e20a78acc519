// What is the Qt picture codec's own: HEIC through libheif, JPEG and PNG as the renditions'
// encodings, the JPEG quality, conversion to sRGB, and the files' tiles decoded upright, HEIC
// ones too. The HEIC pictures are encoded here with libheif.

#include "platform/linux/media/picture_codec_qt.h"

#include <gtest/gtest.h>
#include <libheif/heif.h>

#include <QBuffer>
#include <QByteArray>
#include <QColorSpace>
#include <QImage>
#include <QImageWriter>
#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "core/testing/temp_folder.h"

namespace korvane::platform {
namespace {

using PictureRenditionEncoding = PictureRendition::Encoding;

QImage gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x * y) % 256));
    return image;
}

std::string encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

heif_error appendTo(heif_context*, const void* data, size_t size, void* userdata) {
    static_cast<std::string*>(userdata)->append(static_cast<const char*>(data), size);
    return {heif_error_Ok, heif_suberror_Unspecified, ""};
}

// A HEIC picture of that size, encoded with libheif's HEVC encoder; empty when it has none.
std::string heic(int width, int height) {
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    std::string out;
    if (heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code ==
        heif_error_Ok) {
        heif_image* image = nullptr;
        heif_image_create(width, height, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
        heif_image_add_plane(image, heif_channel_interleaved, width, height, 8);
        int stride = 0;
        std::uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                std::uint8_t* pixel = plane + y * stride + x * 3;
                pixel[0] = 200, pixel[1] = static_cast<std::uint8_t>(y), pixel[2] = 40;
            }
        heif_encoder_set_lossy_quality(encoder, 90);
        if (heif_context_encode_image(context, image, encoder, nullptr, nullptr).code ==
            heif_error_Ok) {
            heif_writer writer{};
            writer.writer_api_version = 1;
            writer.write = appendTo;
            heif_context_write(context, &writer, &out);
        }
        heif_image_release(image);
        heif_encoder_release(encoder);
    }
    heif_context_free(context);
    return out;
}

bool isJpeg(const std::string& bytes) {
    return bytes.starts_with("\xff\xd8\xff");
}
bool isPng(const std::string& bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1a\n");
}

TEST(PictureCodecQtTest, DecodesHeicAndPngAndJpegByTheirContent) {
    PictureCodecQt codec;
    const std::array renditions{PictureRendition{48, PictureRenditionEncoding::jpeg, 0.85},
                                PictureRendition{16, PictureRenditionEncoding::png, 1}};
    const std::string heicBytes = heic(96, 64);
    ASSERT_FALSE(heicBytes.empty()) << "libheif encodes HEVC";
    for (const std::string& bytes :
         {heicBytes, encoded(gradient(96, 64), "png"), encoded(gradient(96, 64), "jpeg")}) {
        const auto rendered = codec.render(bytes, renditions);
        ASSERT_TRUE(rendered);
        EXPECT_EQ(rendered->pixelSize, (PictureSize{96, 64}));
        ASSERT_EQ(rendered->renditions.size(), 2u);
        EXPECT_TRUE(isJpeg(rendered->renditions[0].bytes));
        EXPECT_EQ(rendered->renditions[0].size, (PictureSize{48, 32}));
        EXPECT_TRUE(isPng(rendered->renditions[1].bytes));
        EXPECT_EQ(rendered->renditions[1].size, (PictureSize{16, 11}));
    }
    const auto heicPixels = QImage::fromData(QByteArray::fromStdString(
        codec.render(heicBytes, std::array{PictureRendition{96, PictureRenditionEncoding::png, 1}})
            ->renditions[0]
            .bytes));
    const QRgb pixel = heicPixels.pixel(10, 40);
    EXPECT_NEAR(qRed(pixel), 200, 12) << "the HEIC picture's own colours";
    EXPECT_NEAR(qBlue(pixel), 40, 12);

    EXPECT_EQ(codec.render(heicBytes.substr(0, heicBytes.size() / 3), renditions), std::nullopt)
        << "a cut HEIC file";
}

TEST(PictureCodecQtTest, JpegQualityIsApplied) {
    PictureCodecQt codec;
    const std::string png = encoded(gradient(400, 300), "png");
    const auto best =
        codec.render(png, std::array{PictureRendition{400, PictureRenditionEncoding::jpeg, 1}});
    const auto usual =
        codec.render(png, std::array{PictureRendition{400, PictureRenditionEncoding::jpeg, 0.85}});
    const auto worst =
        codec.render(png, std::array{PictureRendition{400, PictureRenditionEncoding::jpeg, 0.1}});
    ASSERT_TRUE(best && usual && worst);
    EXPECT_GT(best->renditions[0].bytes.size(), usual->renditions[0].bytes.size());
    EXPECT_GT(usual->renditions[0].bytes.size(), worst->renditions[0].bytes.size());
}

TEST(PictureCodecQtTest, ConvertsOtherColourSpacesToSrgb) {
    QImage p3(8, 8, QImage::Format_RGB32);
    p3.fill(qRgb(40, 180, 60));
    p3.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    PictureCodecQt codec;
    const auto rendered = codec.render(
        encoded(p3, "png"), std::array{PictureRendition{8, PictureRenditionEncoding::png, 1}});
    ASSERT_TRUE(rendered);
    const QImage out = QImage::fromData(QByteArray::fromStdString(rendered->renditions[0].bytes));
    EXPECT_FALSE(out.colorSpace().isValid() && out.colorSpace() != QColorSpace(QColorSpace::SRgb));
    const QRgb pixel = out.pixel(4, 4);
    EXPECT_GT(qAbs(qGreen(pixel) - 180) + qAbs(qRed(pixel) - 40), 8)
        << "the P3 green lies outside sRGB's and is mapped, not copied";
}

// Translucent pictures, small and large (which are scaled without a second full-size copy), in 8
// and 16 bits: the scaled pixels are those of Qt's own scaling, at factors of a half and below,
// and the renditions keep the order asked for.
TEST(PictureCodecQtTest, TranslucentPicturesScaleToQtsOwnPixels) {
    PictureCodecQt codec;
    for (const QSize size : {QSize(90, 60), QSize(1100, 1000)}) {
        QImage translucent(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                translucent.setPixel(x, y,
                                     qRgba((x * 7) % 256, (y * 5) % 256, 90, (x + y * 3) % 256));
        for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGBA64}) {
            SCOPED_TRACE(::testing::Message() << size.width() << " " << format);
            const std::string png = encoded(translucent.convertToFormat(format), "png");
            const QImage decoded = QImage::fromData(QByteArray::fromStdString(png));
            ASSERT_EQ(decoded.format(), format);
            const std::array longestSides{size.width() / 2, size.width(), size.width() / 5};
            std::vector<PictureRendition> renditions;
            for (const int side : longestSides)
                renditions.push_back({side, PictureRenditionEncoding::png, 1});
            const auto rendered = codec.render(png, renditions);
            ASSERT_TRUE(rendered);
            ASSERT_EQ(rendered->renditions.size(), 3u);
            for (std::size_t index = 0; index < longestSides.size(); ++index) {
                const PictureSize scaled = rendered->renditions[index].size;
                EXPECT_EQ(scaled,
                          scaledDownSize({size.width(), size.height()}, longestSides[index]))
                    << index;
                const QImage expected =
                    index == 1 ? decoded
                               : decoded.scaled(scaled.width, scaled.height, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation);
                const QImage out =
                    QImage::fromData(QByteArray::fromStdString(rendered->renditions[index].bytes));
                EXPECT_TRUE(out.convertToFormat(QImage::Format_ARGB32) ==
                            expected.convertToFormat(QImage::Format_ARGB32))
                    << index;
            }
        }
    }
}

}  // namespace
}  // namespace korvane::platform

namespace korvane::platform {
namespace {

QImage decodedPicture(const std::string& bytes) {
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                            static_cast<int>(bytes.size()));
}

TEST(PictureCodecQtSavingTest, ReencodedPicturesStateTheirDensityAndJpegIsFlattenedOnWhite) {
    QImage translucent(40, 20, QImage::Format_ARGB32);
    translucent.fill(Qt::transparent);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            translucent.setPixel(x, y, qRgb(200, 0, 0));
    const std::string png = encoded(translucent, "PNG");
    const PictureCodecQt codec;

    const auto jpeg = codec.reencoded(png, PictureRenditionEncoding::jpeg, 0.9, 144);
    ASSERT_TRUE(jpeg && isJpeg(*jpeg));
    const QImage flat = decodedPicture(*jpeg);
    EXPECT_GT(qRed(flat.pixel(35, 10)), 245);
    EXPECT_GT(qGreen(flat.pixel(35, 10)), 245);
    EXPECT_GT(qBlue(flat.pixel(35, 10)), 245);
    EXPECT_GT(qRed(flat.pixel(5, 10)), 180);
    EXPECT_LT(qGreen(flat.pixel(5, 10)), 40);
    EXPECT_NEAR(flat.dotsPerMeterX() * 0.0254, 144, 0.5);

    const auto again = codec.reencoded(png, PictureRenditionEncoding::png, 1, 216);
    ASSERT_TRUE(again && isPng(*again));
    const QImage kept = decodedPicture(*again);
    EXPECT_TRUE(kept.hasAlphaChannel());
    EXPECT_EQ(qAlpha(kept.pixel(35, 10)), 0);
    EXPECT_NEAR(kept.dotsPerMeterX() * 0.0254, 216, 0.1);

    EXPECT_FALSE(codec.reencoded("not a picture", PictureRenditionEncoding::jpeg, 0.9, 72));
}

TEST(PictureCodecQtSavingTest, ACutShowsItsPartAtTheAskedSize) {
    // Thirds of red, green and blue across a 4000 x 1000 picture.
    QImage bands(4000, 1000, QImage::Format_RGB32);
    for (int x = 0; x < 4000; ++x) {
        const QRgb colour = x < 1500   ? qRgb(255, 0, 0)
                            : x < 2500 ? qRgb(0, 255, 0)
                                       : qRgb(0, 0, 255);
        for (int y = 0; y < 1000; ++y)
            bands.setPixel(x, y, colour);
    }
    const std::string png = encoded(bands, "PNG");
    const PictureCodecQt codec;

    const auto centre = codec.cut(png, {1500, 0, 1000, 1000}, {200, 200});
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->size, (PictureSize{200, 200}));
    const QImage square = decodedPicture(centre->bytes);
    ASSERT_EQ(square.size(), QSize(200, 200));
    for (const QPoint point : {QPoint(2, 2), QPoint(100, 100), QPoint(197, 197)})
        EXPECT_EQ(square.pixel(point) & 0xffffff, 0x00ff00u) << point.x();

    const auto jpegThumb = codec.cut(encoded(bands, "JPEG"), {0, 0, 4000, 1000}, {640, 160});
    ASSERT_TRUE(jpegThumb);
    EXPECT_EQ(decodedPicture(jpegThumb->bytes).size(), QSize(640, 160));

    EXPECT_FALSE(codec.cut(png, {5000, 0, 10, 10}, {10, 10})) << "a crop wholly outside";
    EXPECT_FALSE(codec.cut(png, {0, 0, 10, 10}, {0, 10}));
    EXPECT_FALSE(codec.cut("junk", {0, 0, 10, 10}, {10, 10}));
}

}  // namespace
}  // namespace korvane::platform

namespace korvane::platform {
namespace {

TEST(PictureCodecQtFilesTest, ATileIsUprightAndHeicFilesMakeOnesToo) {
    korvane::testing::TempFolder folder;
    // 300 x 200 as stored, turned a quarter to the right by its EXIF orientation: 200 x 300 shown.
    const auto turned = folder.path() / "turned.jpg";
    QImageWriter writer(QString::fromStdString(turned.string()), "jpeg");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(gradient(300, 200)));
    PictureCodecQt codec;
    EXPECT_EQ(codec.filePictureSize(turned), (PictureSize{200, 300})) << "the size as shown";
    const auto tile = codec.fileThumbnail(turned, 150);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->size, (PictureSize{100, 150}));

    const std::string heicBytes = heic(96, 64);
    ASSERT_FALSE(heicBytes.empty()) << "libheif encodes HEVC";
    const auto photo = folder.path() / "photo.heic";
    std::ofstream(photo, std::ios::binary) << heicBytes;
    EXPECT_EQ(codec.filePictureSize(photo), (PictureSize{96, 64}));
    const auto small = codec.fileThumbnail(photo, 48);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size, (PictureSize{48, 32}));
}

}  // namespace
}  // namespace korvane::platform
