#include "capture/screenshots/screenshot_pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "capture/screenshots/png_header.h"
#include "platform/sim/media/picture_codec_sim.h"

namespace korvane {
namespace {

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xff));
}

void appendChunk(std::string& out, std::string_view type, const std::string& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    out.append(type);
    out.append(data);
    appendBigEndian(out, 0);  // the CRC is not read
}

// A PNG's chunks up to its image data, whose bytes are junk: reading the header must not need
// them.
std::string pngWithHeader(std::uint32_t width, std::uint32_t height,
                          std::optional<std::uint32_t> dotsPerMetre, bool physAfterData = false) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    header.append("\x08\x06\x00\x00\x00", 5);
    appendChunk(png, "IHDR", header);
    std::string phys;
    if (dotsPerMetre) {
        appendBigEndian(phys, *dotsPerMetre);
        appendBigEndian(phys, *dotsPerMetre);
        phys.push_back('\x01');
    }
    if (dotsPerMetre && !physAfterData)
        appendChunk(png, "pHYs", phys);
    appendChunk(png, "IDAT", "not deflated at all");
    if (dotsPerMetre && physAfterData)
        appendChunk(png, "pHYs", phys);
    appendChunk(png, "IEND", "");
    return png;
}

TEST(DecodeShot, SizeAndScaleComeFromTheHeaderAlone) {
    struct Case {
        const char* what;
        std::optional<std::uint32_t> dotsPerMetre;
        double scale;
    };
    const Case cases[] = {
        {"144 dpi", 5669, 2},  {"216 dpi", 8504, 3},
        {"300 dpi", 11811, 1}, {"no density", std::nullopt, 1},
        {"72 dpi", 2835, 1},   {"54 dpi", 2126, 1},
    };
    for (const Case& c : cases) {
        const std::string png = pngWithHeader(2880, 1800, c.dotsPerMetre);
        const std::optional<ScreenshotShot> shot = decodeShot(png);
        ASSERT_TRUE(shot) << c.what;
        EXPECT_EQ(shot->png, png) << c.what;
        EXPECT_EQ(shot->pixelWidth, 2880);
        EXPECT_EQ(shot->pixelHeight, 1800);
        EXPECT_DOUBLE_EQ(shot->scale, c.scale) << c.what;
    }
    // A density after the image data is not the header's.
    EXPECT_DOUBLE_EQ(decodeShot(pngWithHeader(10, 10, 5669, true))->scale, 1);
}

// A picture pasted into the ask bar is taken at the size its file states: a 144 dpi PNG at two
// pixels a point, as a screenshot of the same density is.
TEST(PngHeader, APastedPictureStatesItsPixelsPerPoint) {
    EXPECT_DOUBLE_EQ(statedPixelsPerPoint(pngWithHeader(800, 600, 5669)), 2);
    EXPECT_DOUBLE_EQ(statedPixelsPerPoint(pngWithHeader(800, 600, 3780)), 1.33) << "96 dpi";
    EXPECT_DOUBLE_EQ(statedPixelsPerPoint(pngWithHeader(800, 600, std::nullopt)), 1);
    EXPECT_DOUBLE_EQ(statedPixelsPerPoint(pngWithHeader(800, 600, 11811)), 1) << "300 dpi";
    EXPECT_DOUBLE_EQ(statedPixelsPerPoint("\xff\xd8\xff\xe0 a JPEG"), 1);
    EXPECT_DOUBLE_EQ(statedPixelsPerPoint(""), 1);
}

TEST(DecodeShot, NoShotWithoutAPngOrWithASideOfZero) {
    EXPECT_FALSE(decodeShot(pngWithHeader(0, 100, std::nullopt)));
    EXPECT_FALSE(decodeShot(pngWithHeader(100, 0, std::nullopt)));
    EXPECT_FALSE(decodeShot("GIF89a"));
    EXPECT_FALSE(decodeShot(""));
    // Cut short inside its header.
    EXPECT_FALSE(decodeShot(pngWithHeader(100, 100, std::nullopt).substr(0, 20)));
}

TEST(ScreenshotPictures, SavingKeepsThePngAndMakesJpegAtTheScalesDensity) {
    const platform::PictureCodecSim codec;
    const std::string png = platform::PictureCodecSim::picture({300, 200});
    EXPECT_EQ(preparedForSaving(codec, png, platform::PictureRendition::Encoding::png, 2), png);
    EXPECT_EQ(preparedForSaving(codec, png, platform::PictureRendition::Encoding::jpeg, 2),
              "sim-jpeg 300x200 q0.9 dpi144");
    EXPECT_FALSE(preparedForSaving(codec, "junk", platform::PictureRendition::Encoding::jpeg, 1));
}

TEST(ScreenshotPictures, CardsShowTheCentreOrTheWholePictureAtTheCardsSize) {
    const platform::PictureCodecSim codec;
    const std::string wide = platform::PictureCodecSim::picture({4000, 1000});
    EXPECT_EQ(renderCard(codec, wide, true, 200, 200)->bytes,
              "sim-png 200x200 from 1500,0 1000x1000");
    EXPECT_EQ(renderCard(codec, wide, false, 199.5, 50)->bytes,
              "sim-png 200x50 from 0,0 4000x1000");
    EXPECT_FALSE(renderCard(codec, wide, true, 0.5, 200));
    EXPECT_FALSE(renderCard(codec, "junk", true, 100, 100));

    const auto thumbnail =
        screenshotThumbnail(codec, platform::PictureCodecSim::picture({5120, 2880}));
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->size, (platform::PictureSize{640, 360}));
}

TEST(ScreenshotPicturesTest, ASavedFormatHasOneExtensionAndEncodingAndIsKnownByItsFile) {
    EXPECT_STREQ(extensionOf(ScreenshotFileFormat::png), "png");
    EXPECT_STREQ(extensionOf(ScreenshotFileFormat::jpeg), "jpg");
    EXPECT_EQ(encodingOf(ScreenshotFileFormat::png), platform::PictureRendition::Encoding::png);
    EXPECT_EQ(encodingOf(ScreenshotFileFormat::jpeg), platform::PictureRendition::Encoding::jpeg);
    struct Case {
        const char* file;
        ScreenshotFileFormat format;
    } cases[] = {
        {"/p/Shot.png", ScreenshotFileFormat::png},
        {"/p/Shot.PNG", ScreenshotFileFormat::png},
        {"/p/Shot.jpg", ScreenshotFileFormat::jpeg},
        {"/p/Shot.jpeg", ScreenshotFileFormat::jpeg},
        {"/p/Shot.png.jpg", ScreenshotFileFormat::jpeg},
        {"/p/Shot", ScreenshotFileFormat::jpeg},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileFormatOf(c.file), c.format) << c.file;
}

}  // namespace
}  // namespace korvane
