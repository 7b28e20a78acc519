#include "capture/screenshots/assistant/assistant_screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <tuple>

#include "capture/screenshots/assistant/screenshot_capture_service.h"
#include "core/files/atomic_file.h"
#include "core/testing/temp_folder.h"
#include "platform/sim/media/picture_codec_sim.h"

namespace korvane {
namespace {

using AssistantScreenshotSource = AssistantScreenshot::Source;
using Parsed = AssistantScreenshot::FileName;

TEST(AssistantScreenshotTest, ScaleTextKeepsTwoDecimalsWithoutTrailingZeros) {
    const std::pair<double, const char*> cases[] = {
        {2, "2"},     {1, "1"},     {1.5, "1.5"}, {1.25, "1.25"}, {0.333, "0.33"},  {10, "10"},
        {100, "100"}, {2.999, "3"}, {1.999, "2"}, {1.10, "1.1"},  {0.6666, "0.67"},
    };
    for (const auto& [scale, text] : cases)
        EXPECT_EQ(fileScaleText(scale), text) << scale;
}

TEST(AssistantScreenshotTest, ScaleTextIsAlwaysAPositivePlainDecimalThatReadsBack) {
    // Each of these once gave a name that did not read back ("0", "nan", "inf", "-2") or one
    // too long to be written.
    const std::pair<double, const char*> cases[] = {
        {0.001, "0.01"},
        {0, "1"},
        {-2, "1"},
        {std::numeric_limits<double>::quiet_NaN(), "1"},
        {std::numeric_limits<double>::infinity(), "1"},
        {-std::numeric_limits<double>::infinity(), "1"},
        {1e300, "1000000"},
    };
    const Uuid id = Uuid::random();
    for (const auto& [scale, text] : cases) {
        EXPECT_EQ(fileScaleText(scale), text) << scale;
        const auto parsed = AssistantScreenshot::parseFileName(id.toString() + "@" +
                                                               fileScaleText(scale) + "x.png");
        ASSERT_TRUE(parsed) << scale;
        EXPECT_GT(parsed->scale, 0);
    }
}

TEST(AssistantScreenshotTest, FormatsAndFileExtensionsGoBothWays) {
    EXPECT_EQ(fileExtension(ScreenshotArchiveFormat::heic), "heic");
    EXPECT_EQ(fileExtension(ScreenshotArchiveFormat::png), "png");
    EXPECT_EQ(fileExtension(ScreenshotArchiveFormat::jpeg), "jpg");
    const std::pair<const char*, std::optional<ScreenshotArchiveFormat>> cases[] = {
        {"heic", ScreenshotArchiveFormat::heic},
        {"HEIF", ScreenshotArchiveFormat::heic},
        {"png", ScreenshotArchiveFormat::png},
        {"Jpg", ScreenshotArchiveFormat::jpeg},
        {"jpeg", ScreenshotArchiveFormat::jpeg},
        {"txt", std::nullopt},
        {"", std::nullopt},
        {"pngx", std::nullopt},
    };
    for (const auto& [extension, format] : cases)
        EXPECT_EQ(archiveFormatForFileExtension(extension), format) << extension;
}

TEST(AssistantScreenshotTest, WrittenNamesReadBackWithTheirScaleToTwoDecimals) {
    const Uuid id = Uuid::random();
    const std::tuple<double, ScreenshotArchiveFormat, AssistantScreenshotSource, double> cases[] = {
        {2, ScreenshotArchiveFormat::heic, AssistantScreenshotSource::screen, 2},
        {0.6666, ScreenshotArchiveFormat::png, AssistantScreenshotSource::imported, 0.67},
        {4096.0 / 6016 * 2, ScreenshotArchiveFormat::jpeg, AssistantScreenshotSource::screen, 1.36},
    };
    for (const auto& [scale, format, source, readBack] : cases) {
        std::string name = id.toString() + "@" + fileScaleText(scale) + "x";
        if (source == AssistantScreenshotSource::imported)
            name += "~imported";
        name += ".";
        name += fileExtension(format);
        EXPECT_EQ(AssistantScreenshot::parseFileName(name), (Parsed{id, readBack, format, source}))
            << name;
        EXPECT_EQ(AssistantScreenshot::parseFileName("/some/folder.d/" + name),
                  (Parsed{id, readBack, format, source}))
            << "only the last path component counts";
    }
}

TEST(AssistantScreenshotTest, ParsesFileNames) {
    const Uuid id = Uuid::random();
    const std::string text = id.toString();
    const std::string lower = [&] {
        std::string s = text;
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }();
    const std::pair<std::string, std::optional<Parsed>> cases[] = {
        {text + "@2x.heic",
         Parsed{id, 2, ScreenshotArchiveFormat::heic, AssistantScreenshotSource::screen}},
        {text + "@2x.HEIF",
         Parsed{id, 2, ScreenshotArchiveFormat::heic, AssistantScreenshotSource::screen}},
        {text + "@1.5x~imported.png",
         Parsed{id, 1.5, ScreenshotArchiveFormat::png, AssistantScreenshotSource::imported}},
        {text + "@1x~screen.jpg",
         Parsed{id, 1, ScreenshotArchiveFormat::jpeg, AssistantScreenshotSource::screen}},
        {text + "@1x~.JPEG",
         Parsed{id, 1, ScreenshotArchiveFormat::jpeg, AssistantScreenshotSource::screen}},
        {text + "@3x~imported~more.png",
         Parsed{id, 3, ScreenshotArchiveFormat::png, AssistantScreenshotSource::screen}},
        {text + ".png",
         Parsed{id, 1, ScreenshotArchiveFormat::png, AssistantScreenshotSource::screen}},
        {lower + "@2x.png",
         Parsed{id, 2, ScreenshotArchiveFormat::png, AssistantScreenshotSource::screen}},
        {text + "@0x.png", std::nullopt},
        {text + "@x.png", std::nullopt},
        {text + "@2.png", std::nullopt},
        {text + "@-2x.png", std::nullopt},
        {text + "@2xx.png", std::nullopt},
        {text + "@nanx.png", std::nullopt},
        {text + "@2x.gif", std::nullopt},
        {text + "@2x", std::nullopt},
        {text + "@2X.png", std::nullopt},
        {text + "@2x~Imported.png",
         Parsed{id, 2, ScreenshotArchiveFormat::png, AssistantScreenshotSource::screen}},
        {text + "@2x.txt", std::nullopt},
        {"folder.d/" + text, std::nullopt},
        {text, std::nullopt},
        {"{" + text + "}@2x.png", std::nullopt},
        {"shot@2x.png", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(AssistantScreenshot::parseFileName(name), expected) << name;
}

class ScreenshotDeriveTest : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        const auto path = folder.path() / name;
        EXPECT_TRUE(writeFileAtomically(path, bytes));
        return path;
    }

    testing::TempFolder folder;
    platform::PictureCodecSim codec;
    ScreenshotCaptureService service{codec};
};

TEST_F(ScreenshotDeriveTest, DerivesTheRequestImageAndPreviewFromAFile) {
    const std::string bytes = platform::PictureCodecSim::picture({4000, 3000});
    const auto derived =
        service.derivedFromFileAt(write("a.heic", bytes), ScreenshotArchiveFormat::heic);
    ASSERT_TRUE(derived);
    EXPECT_EQ(derived->archive, bytes);
    EXPECT_EQ(derived->format, ScreenshotArchiveFormat::heic);
    EXPECT_EQ(derived->pixelSize, (platform::PictureSize{4000, 3000}));
    EXPECT_EQ(derived->request, "sim-jpeg 1568x1176 q0.85");
    EXPECT_EQ(derived->preview, (platform::EncodedPicture{{480, 360}, "sim-png 480x360"}));
}

TEST_F(ScreenshotDeriveTest, DerivesNothingFromMissingUndecodableOrOversizedFiles) {
    EXPECT_EQ(
        service.derivedFromFileAt(folder.path() / "missing.png", ScreenshotArchiveFormat::png),
        std::nullopt);
    EXPECT_EQ(service.derivedFromFileAt(write("b.png", "garbage"), ScreenshotArchiveFormat::png),
              std::nullopt);
    EXPECT_EQ(service.derivedFromFileAt(folder.path(), ScreenshotArchiveFormat::png), std::nullopt)
        << "a folder";

    const auto huge = write("c.png", platform::PictureCodecSim::picture({10, 10}) + "\n");
    std::filesystem::resize_file(huge, ScreenshotCaptureService::kMaxFileBytes + 1);
    const std::size_t renders = codec.rendersForTest();
    EXPECT_EQ(service.derivedFromFileAt(huge, ScreenshotArchiveFormat::png), std::nullopt);
    EXPECT_EQ(codec.rendersForTest(), renders) << "a file over the limit is not read";
}

}  // namespace
}  // namespace korvane
