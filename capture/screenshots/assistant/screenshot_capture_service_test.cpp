#include "capture/screenshots/assistant/screenshot_capture_service.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "platform/sim/display/screen_grabber_sim.h"
#include "platform/sim/media/picture_codec_sim.h"

namespace korvane {
namespace {

using ScreenshotCaptureServiceCaptureError = ScreenshotCaptureService::CaptureError;
using platform::PictureCodecSim;
using platform::PictureSize;

// A grabber whose pixels do not add up to their size.
class BrokenPixelsGrabber final : public platform::ScreenGrabber {
public:
    Result<DisplayGrab, Failure> grabScreen(std::optional<platform::ScreenRect>) override {
        return DisplayGrab{.pixels = broken(), .scale = 1};
    }
    Result<WindowGrab, Failure> grabFrontWindow() override {
        return WindowGrab{.pixels = broken(), .alpha = {}, .scale = 1, .frame = {}};
    }
    Result<DisplayGrab, Failure> grabDisplay(platform::ScreenRect,
                                             std::span<const std::uint32_t>) override {
        return fail(Failure::noDisplay);
    }

private:
    static platform::OpaquePixels broken() {
        return {.size = {10, 10}, .bytesPerRow = 40, .bytes = "short"};
    }
};

class ScreenshotCaptureServiceTest : public ::testing::Test {
protected:
    std::optional<ScreenshotCaptureService::CaptureResult> capture(
        platform::ScreenGrabber& from, const ScreenshotTarget& target,
        ScreenshotCaptureService::Archive archive = ScreenshotCaptureService::Archive::best) {
        ScreenshotCaptureService service(codec, from, renderQueue, mainQueue);
        std::optional<ScreenshotCaptureService::CaptureResult> result;
        service.capture(
            target,
            [&](ScreenshotCaptureService::CaptureResult answer) { result = std::move(answer); },
            archive);
        EXPECT_FALSE(result.has_value()) << "a capture answers later, on the main queue";
        renderQueue.runAll();
        mainQueue.runPending();
        return result;
    }
    std::optional<AssistantScreenshot> import(std::string bytes) {
        ScreenshotCaptureService service(codec, grabber, renderQueue, mainQueue);
        std::optional<AssistantScreenshot> result;
        bool answered = false;
        service.importPicture(std::move(bytes), [&](std::optional<AssistantScreenshot> answer) {
            result = std::move(answer);
            answered = true;
        });
        renderQueue.runAll();
        mainQueue.runPending();
        EXPECT_TRUE(answered);
        return result;
    }

    PictureCodecSim codec;
    platform::ScreenGrabberSim grabber;
    ManualExecutor renderQueue;
    ManualScheduler mainQueue;
};

TEST_F(ScreenshotCaptureServiceTest, AScreenBecomesAnOpaquePictureWithItsRequestImageAndPreview) {
    grabber.scale = 2;
    const WallTime grabbed = mainQueue.now();
    const auto result = capture(grabber, ScreenshotTarget::screen({0, 0, 1440, 900}));
    ASSERT_TRUE(result && result->ok());
    const AssistantScreenshot& picture = result->value();
    EXPECT_EQ(picture.archiveData, "sim-png 1440x900");
    EXPECT_EQ(picture.archiveFormat, ScreenshotArchiveFormat::png)
        << "PNG where the codec cannot encode HEIC";
    EXPECT_EQ(picture.pixelSize, (PictureSize{1440, 900}));
    EXPECT_DOUBLE_EQ(picture.captureScale, 2);
    EXPECT_EQ(picture.requestData, "sim-jpeg 1440x900 q0.85") << "no larger than 1568: not scaled";
    EXPECT_EQ(picture.thumbnail.size, (PictureSize{480, 300}));
    EXPECT_EQ(picture.thumbnail.png, "sim-png 480x300");
    EXPECT_EQ(picture.capturedAt, grabbed);
    EXPECT_EQ(picture.source, AssistantScreenshot::Source::screen);
    EXPECT_EQ(grabber.grabs, 1);
}

TEST_F(ScreenshotCaptureServiceTest, TheArchiveIsHeicWhereTheCodecEncodesItUnlessPngIsAsked) {
    codec.heicEncoding = true;
    const auto best = capture(grabber, ScreenshotTarget::screen({0, 0, 1440, 900}));
    ASSERT_TRUE(best && best->ok());
    EXPECT_EQ(best->value().archiveFormat, ScreenshotArchiveFormat::heic);
    EXPECT_EQ(best->value().archiveData, "sim-heic 1440x900 q0.9");

    const auto png = capture(grabber, ScreenshotTarget::screen({0, 0, 1440, 900}),
                             ScreenshotCaptureService::Archive::png);
    ASSERT_TRUE(png && png->ok());
    EXPECT_EQ(png->value().archiveFormat, ScreenshotArchiveFormat::png);
    EXPECT_EQ(png->value().archiveData, "sim-png 1440x900");
}

TEST_F(ScreenshotCaptureServiceTest, ALargeDisplayIsKeptAt4096PixelsAndItsScaleFollows) {
    // 3008 x 1692 units at 2 pixels each.
    grabber.display = {0, 0, 6016, 3384};
    grabber.scale = 2;
    const auto result = capture(grabber, ScreenshotTarget::screen({0, 0, 3008, 1692}));
    ASSERT_TRUE(result && result->ok());
    const AssistantScreenshot& picture = result->value();
    EXPECT_EQ(picture.pixelSize, (PictureSize{4096, 2304}));
    EXPECT_EQ(picture.archiveData, "sim-png 4096x2304");
    EXPECT_NEAR(picture.captureScale, 2 * 4096.0 / 6016, 1e-12);
    EXPECT_EQ(picture.requestData, "sim-jpeg 1568x882 q0.85");
    EXPECT_EQ(picture.thumbnail.size, (PictureSize{480, 270}));
}

TEST_F(ScreenshotCaptureServiceTest, AWindowKeepsItsTransparencyUnlessEveryPixelIsOpaque) {
    grabber.frontWindow = platform::ScreenRect{40, 40, 800, 600};
    const struct {
        std::optional<std::uint8_t> alphaByte;
        const char* archive;
    } cases[] = {
        {std::nullopt, "sim-png 800x600"},
        {std::uint8_t{0x80}, "sim-png 800x600 alpha"},
        {std::uint8_t{0xff}, "sim-png 800x600"},
    };
    for (const auto& [alphaByte, archive] : cases) {
        grabber.frontWindowAlphaByte = alphaByte;
        const auto result = capture(grabber, ScreenshotTarget::frontWindow());
        ASSERT_TRUE(result && result->ok());
        EXPECT_EQ(result->value().archiveData, archive);
        EXPECT_EQ(result->value().requestData, "sim-jpeg 800x600 q0.85") << "JPEG has no alpha";
        EXPECT_EQ(result->value().pixelSize, (PictureSize{800, 600}));
    }
}

TEST_F(ScreenshotCaptureServiceTest, FailuresArriveOnTheMainQueue) {
    const auto noWindow = capture(grabber, ScreenshotTarget::frontWindow());
    ASSERT_TRUE(noWindow && !noWindow->ok());
    EXPECT_EQ(noWindow->error(), ScreenshotCaptureServiceCaptureError::noWindow);

    grabber.failure = ScreenshotCaptureServiceCaptureError::permissionDenied;
    const auto refused = capture(grabber, ScreenshotTarget::screen({0, 0, 1440, 900}));
    ASSERT_TRUE(refused && !refused->ok());
    EXPECT_EQ(refused->error(), ScreenshotCaptureServiceCaptureError::permissionDenied);

    BrokenPixelsGrabber broken;
    for (const ScreenshotTarget& target :
         {ScreenshotTarget::frontWindow(), ScreenshotTarget::screen({0, 0, 10, 10})}) {
        const auto result = capture(broken, target);
        ASSERT_TRUE(result && !result->ok());
        EXPECT_EQ(result->error(), ScreenshotCaptureServiceCaptureError::encodingFailed);
    }
}

TEST_F(ScreenshotCaptureServiceTest, APastedPictureIsScaledDownTo4096AndItsScaleFollows) {
    const struct {
        PictureSize pasted;
        PictureSize kept;
        double scale;
    } cases[] = {
        {{8192, 2048}, {4096, 1024}, 0.5},
        {{200, 100}, {200, 100}, 1},
        {{4096, 4096}, {4096, 4096}, 1},
    };
    for (const auto& [pasted, kept, scale] : cases) {
        const auto picture = import(PictureCodecSim::picture(pasted));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->pixelSize, kept);
        EXPECT_DOUBLE_EQ(picture->captureScale, scale);
        EXPECT_EQ(picture->source, AssistantScreenshot::Source::imported);
        EXPECT_EQ(PictureCodecSim::sizeOfRendition(picture->archiveData), kept);
    }
    EXPECT_EQ(import("not a picture"), std::nullopt);
}

TEST(ScreenshotCaptureServiceOpaqueTest, OnlyAFullyOpaqueAlphaByteCountsAsOpaque) {
    // Two pixels a row, rows of 12 bytes: the last four of each row are padding and never read.
    const auto pixels = [](std::string bytes) {
        return platform::OpaquePixels{.size = {2, 2}, .bytesPerRow = 12, .bytes = std::move(bytes)};
    };
    const std::string opaqueRow = std::string("\x10\x20\x30\xff\x10\x20\x30\xff", 8) + "pad!";
    const std::string clearRow = std::string("\x10\x20\x30\xff\x00\x00\x00\x00", 8) + "pad!";
    EXPECT_TRUE(ScreenshotCaptureService::isOpaque(pixels(opaqueRow + opaqueRow)));
    EXPECT_FALSE(ScreenshotCaptureService::isOpaque(pixels(opaqueRow + clearRow)));
    EXPECT_FALSE(ScreenshotCaptureService::isOpaque(pixels(opaqueRow)))
        << "rows that do not add up";
}

TEST(ScreenshotCaptureServiceMessageTest, EachFailureHasItsTextAndOnlyRealFailuresAreLogged) {
    testing::LogCapture log("Screenshots");
    EXPECT_EQ(ScreenshotCaptureService::message(ScreenshotCaptureServiceCaptureError::noWindow),
              "No window to capture — nothing but Korvane is open on this screen.");
    EXPECT_NE(
        ScreenshotCaptureService::message(ScreenshotCaptureServiceCaptureError::permissionDenied)
            .find("Screen Recording permission is needed."),
        std::string::npos);
    EXPECT_TRUE(log.messages().empty()) << "a missing window or permission is an answer";
    EXPECT_EQ(ScreenshotCaptureService::message(ScreenshotCaptureServiceCaptureError::noDisplay),
              "Couldn't capture the screen.");
    EXPECT_EQ(
        ScreenshotCaptureService::message(ScreenshotCaptureServiceCaptureError::encodingFailed),
        "Couldn't capture the screen.");
    ASSERT_EQ(log.messages().size(), 2u);
    EXPECT_EQ(log.messages().front(), "Screen capture failed: noDisplay");
}

TEST(ScreenshotCaptureServiceWithoutGrabberTest, CapturesNothing) {
    PictureCodecSim codec;
    std::optional<ScreenshotCaptureService::CaptureResult> result;
    ScreenshotCaptureService(codec).capture(
        ScreenshotTarget::frontWindow(),
        [&](ScreenshotCaptureService::CaptureResult answer) { result = std::move(answer); });
    ASSERT_TRUE(result && !result->ok());
    EXPECT_EQ(result->error(), ScreenshotCaptureServiceCaptureError::noDisplay);
}

}  // namespace
}  // namespace korvane
