// The picture codec port's contract, over the sim and over Qt and libheif: a picture decodes to
// its size, renditions are scaled down (never up) keeping proportions and decode again at their
// size, and anything that is not a picture decodes to nothing.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>

#include <array>
#include <cstdint>
#include <fstream>

#include "platform/linux/media/picture_codec_qt.h"
#include "platform/media/picture_codec.h"
#include "platform/sim/media/picture_codec_sim.h"
#include "platform/testing/oversized_png.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace picture_codec_contract {

struct SimBackend {
    static constexpr const char* kName = "Sim";
    PictureCodec& port() { return codec; }
    std::string picture(PictureSize size) { return PictureCodecSim::picture(size); }
    // A picture whose header states 30,000 x 30,000 pixels.
    std::string hugePicture() { return PictureCodecSim::picture({30'000, 30'000}); }

    PictureCodecSim codec;
};

struct QtBackend {
    static constexpr const char* kName = "Qt";
    // Qt finds its image-format plugins through the application object, as in the program.
    QtBackend() {
        static int argc = 1;
        static char name[] = "platform_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }
    PictureCodec& port() { return codec; }
    // A PNG with a gradient, so that scaling has something to smooth.
    std::string picture(PictureSize size) {
        QImage image(size.width, size.height, QImage::Format_RGB32);
        for (int y = 0; y < size.height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < size.width; ++x) row[x] = qRgb(x % 256, y % 256, (x + y) % 256);
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "png");
        return bytes.toStdString();
    }
    // A PNG whose header states 30,000 x 30,000 pixels.
    std::string hugePicture() { return testing::oversizedPng(30'000, 30'000); }

    PictureCodecQt codec;
};

template <class Backend>
using PictureCodecContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, QtBackend>;
TYPED_TEST_SUITE(PictureCodecContractTest, Backends, testing::BackendNames);

using PictureRenditionEncoding = PictureRendition::Encoding;

TYPED_TEST(PictureCodecContractTest, ScalesDownKeepingProportionsAndNeverUp) {
    struct Case {
        PictureSize picture;
        PictureSize request, preview;
    };
    const Case cases[] = {
        {{3136, 1960}, {1568, 980}, {480, 300}},
        {{1960, 3136}, {980, 1568}, {300, 480}},
        {{600, 400}, {600, 400}, {480, 320}},
        {{300, 200}, {300, 200}, {300, 200}},
        {{2000, 3}, {1568, 2}, {480, 1}},
    };
    const std::array renditions{PictureRendition{1568, PictureRenditionEncoding::jpeg, 0.85},
                                PictureRendition{480, PictureRenditionEncoding::png, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.picture.width) + "x" +
                     ::testing::PrintToString(c.picture.height));
        const auto rendered = this->port().render(this->backend().picture(c.picture), renditions);
        ASSERT_TRUE(rendered);
        EXPECT_EQ(rendered->pixelSize, c.picture);
        ASSERT_EQ(rendered->renditions.size(), 2u);
        EXPECT_EQ(rendered->renditions[0].size, c.request);
        EXPECT_EQ(rendered->renditions[1].size, c.preview);
        for (const EncodedPicture& rendition : rendered->renditions) {
            const auto again = this->port().render(rendition.bytes, {});
            ASSERT_TRUE(again) << "a rendition is a picture";
            EXPECT_EQ(again->pixelSize, rendition.size);
            EXPECT_TRUE(again->renditions.empty());
        }
    }
}

TYPED_TEST(PictureCodecContractTest, WhatIsNotAPictureDecodesToNothing) {
    const std::string whole = this->backend().picture({40, 30});
    const std::array renditions{PictureRendition{480, PictureRenditionEncoding::png, 1}};
    for (const std::string& bytes :
         {std::string(), std::string("not a picture"), whole.substr(0, 12), std::string(64, '\0')}) {
        EXPECT_EQ(this->port().render(bytes, renditions), std::nullopt) << ::testing::PrintToString(bytes);
    }
}

TYPED_TEST(PictureCodecContractTest, HeaderSizeIsReadAndCapsRefuseBeforeDecoding) {
    const std::string picture = this->backend().picture({300, 200});
    EXPECT_EQ(this->port().headerSize(picture), (PictureSize{300, 200}));
    EXPECT_EQ(this->port().headerSize("not a picture"), std::nullopt);

    // A picture followed by filler past the byte cap: whole, it would decode.
    std::string padded = picture + "\n";
    padded.resize(kMaxPictureBytes + 1, '\0');
    EXPECT_EQ(this->port().render(padded, {}), std::nullopt);
    padded.resize(picture.size() + 16);
    EXPECT_TRUE(this->port().render(padded, {}));
}

TYPED_TEST(PictureCodecContractTest, PictureFilesAreToldByTheirContent) {
    testing::TempFolder folder;
    const auto write = [&folder](const char* name, const std::string& bytes) {
        const std::filesystem::path path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    EXPECT_TRUE(this->port().isPictureFile(write("named-as-text.txt", this->backend().picture({8, 8}))));
    EXPECT_FALSE(this->port().isPictureFile(write("named-as-picture.png", "plain words")));
    EXPECT_FALSE(this->port().isPictureFile(folder.path() / "missing.png"));
}

TYPED_TEST(PictureCodecContractTest, DecodesIntoPremultipliedPixelsAndEncodesThemAsPng) {
    const auto pixels = this->port().decodedPixels(this->backend().picture({40, 30}));
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->size, (PictureSize{40, 30}));
    ASSERT_GE(pixels->bytesPerRow, 40 * 4);
    ASSERT_GE(pixels->bytes.size(), static_cast<std::size_t>(pixels->bytesPerRow) * 30);
    // Pixel (5, 7) of the gradient: red 5, green 7, blue 12, opaque; stored blue first.
    const auto* pixel = reinterpret_cast<const unsigned char*>(pixels->bytes.data()) +
                        7 * pixels->bytesPerRow + 5 * 4;
    EXPECT_EQ((std::array<int, 4>{pixel[0], pixel[1], pixel[2], pixel[3]}),
              (std::array<int, 4>{12, 7, 5, 255}));

    const auto png = this->port().pngOfPremultipliedPixels(*pixels, 144);
    ASSERT_TRUE(png);
    EXPECT_EQ(this->port().headerSize(*png), (PictureSize{40, 30}));

    EXPECT_EQ(this->port().decodedPixels("not a picture"), std::nullopt);
    PremultipliedPixels shortRows = *pixels;
    shortRows.bytes.resize(shortRows.bytes.size() - 1);
    EXPECT_EQ(this->port().pngOfPremultipliedPixels(shortRows, 72), std::nullopt);
}

TYPED_TEST(PictureCodecContractTest, PictureFilesDecodeStraightToATileAndOnlyRegularPictures) {
    testing::TempFolder folder;
    const auto write = [&folder](const char* name, const std::string& bytes) {
        const std::filesystem::path path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    const auto photo = write("photo.png", this->backend().picture({300, 200}));
    EXPECT_EQ(this->port().filePictureSize(photo), (PictureSize{300, 200}));
    struct Case {
        int longestSide;
        PictureSize tile;
    };
    for (const Case c : {Case{100, {100, 67}}, Case{300, {300, 200}}, Case{1000, {300, 200}}}) {
        const auto tile = this->port().fileThumbnail(photo, c.longestSide);
        ASSERT_TRUE(tile) << c.longestSide;
        EXPECT_EQ(tile->size, c.tile) << "never enlarged, proportions kept";
        EXPECT_TRUE(pixelsAddUp(*tile));
    }
    EXPECT_EQ(this->port().fileThumbnail(photo, 0), std::nullopt);

    // What is no regular picture file gives nothing, and a FIFO is never waited on.
    const auto fifo = folder.path() / "pipe.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto words = write("words.png", "plain words");
    for (const auto& path : {fifo, words, folder.path() / "missing.png", folder.path()}) {
        EXPECT_EQ(this->port().filePictureSize(path), std::nullopt) << path;
        EXPECT_EQ(this->port().fileThumbnail(path, 100), std::nullopt) << path;
    }
    // A header past the pixel cap is read, and nothing of it is decoded.
    const auto huge = write("huge.png", this->backend().hugePicture());
    EXPECT_EQ(this->port().filePictureSize(huge), (PictureSize{30'000, 30'000}));
    EXPECT_EQ(this->port().fileThumbnail(huge, 160), std::nullopt);
}

}  // namespace picture_codec_contract
}  // namespace korvane::platform
