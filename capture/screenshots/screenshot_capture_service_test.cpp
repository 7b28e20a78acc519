#include "capture/screenshots/screenshot_capture_service.h"

#include <gtest/gtest.h>

#include "core/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "platform/sim/picture_codec_sim.h"
#include "platform/sim/screen_grabber_sim.h"

namespace korvane {
namespace {

using ScreenshotCaptureServiceCaptureError = ScreenshotCaptureService::CaptureError;
using platform::PictureCodecSim;
using platform::PictureSize;

// A grabber whose picture does not decode.
class UndecodableGrabber final : public platform::ScreenGrabber {
public:
    Result<Grab, Failure> grabArea(platform::ScreenRect) override { return grab(); }
    Result<Grab, Failure> grabFrontWindow() override { return grab(); }
    Result<DisplayGrab, Failure> grabDisplay(platform::ScreenRect,
                                             std::span<const std::uint32_t>) override {
        return fail(Failure::noDisplay);
    }

private:
    static Grab grab() { return Grab{.png = {{10, 10}, "not a picture"}}; }
};

class ScreenshotCaptureServiceTest : public ::testing::Test {
protected:
    std::optional<ScreenshotCaptureService::CaptureResult> capture(platform::ScreenGrabber& from,
                                                                   const ScreenshotTarget& target) {
        ScreenshotCaptureService service(codec, from, renderQueue, mainQueue);
        std::optional<ScreenshotCaptureService::CaptureResult> result;
        service.capture(target, [&](ScreenshotCaptureService::CaptureResult answer) {
            result = std::move(answer);
        });
        EXPECT_FALSE(result.has_value()) << "a capture answers later, on the main queue";
        renderQueue.runAll();
        mainQueue.runPending();
        return result;
    }

    PictureCodecSim codec;
    platform::ScreenGrabberSim grabber;
    ManualExecutor renderQueue;
    ManualScheduler mainQueue;
};

TEST_F(ScreenshotCaptureServiceTest, AScreenBecomesAPictureWithItsRequestImageAndPreview) {
    grabber.scale = 2;
    const WallTime grabbed = mainQueue.now();
    const auto result = capture(grabber, ScreenshotTarget::screen({0, 0, 1440, 900}));
    ASSERT_TRUE(result && result->ok());
    const AssistantScreenshot& picture = result->value();
    EXPECT_EQ(picture.archiveData, PictureCodecSim::picture({1440, 900}));
    EXPECT_EQ(picture.archiveFormat, ScreenshotArchiveFormat::png);
    EXPECT_EQ(picture.pixelSize, (PictureSize{1440, 900}));
    EXPECT_DOUBLE_EQ(picture.captureScale, 2);
    EXPECT_EQ(PictureCodecSim::sizeOfRendition(picture.requestData), (PictureSize{1440, 900}));
    EXPECT_EQ(picture.thumbnail.size, (PictureSize{480, 300}));
    EXPECT_EQ(PictureCodecSim::sizeOfRendition(picture.thumbnail.png), (PictureSize{480, 300}));
    EXPECT_EQ(picture.capturedAt, grabbed);
    EXPECT_EQ(picture.source, AssistantScreenshot::Source::screen);
    EXPECT_EQ(grabber.grabs, 1);
}

TEST_F(ScreenshotCaptureServiceTest, TheFrontWindowIsGrabbedWhenNoDisplayIsGiven) {
    grabber.frontWindow = platform::ScreenRect{40, 40, 800, 600};
    const auto result = capture(grabber, ScreenshotTarget::frontWindow());
    ASSERT_TRUE(result && result->ok());
    EXPECT_EQ(result->value().pixelSize, (PictureSize{800, 600}));
}

TEST_F(ScreenshotCaptureServiceTest, FailuresArriveOnTheMainQueue) {
    const auto noWindow = capture(grabber, ScreenshotTarget::frontWindow());
    ASSERT_TRUE(noWindow && !noWindow->ok());
    EXPECT_EQ(noWindow->error(), ScreenshotCaptureServiceCaptureError::noWindow);

    grabber.failure = ScreenshotCaptureServiceCaptureError::permissionDenied;
    const auto refused = capture(grabber, ScreenshotTarget::screen({0, 0, 1440, 900}));
    ASSERT_TRUE(refused && !refused->ok());
    EXPECT_EQ(refused->error(), ScreenshotCaptureServiceCaptureError::permissionDenied);

    UndecodableGrabber undecodable;
    const auto broken = capture(undecodable, ScreenshotTarget::frontWindow());
    ASSERT_TRUE(broken && !broken->ok());
    EXPECT_EQ(broken->error(), ScreenshotCaptureServiceCaptureError::encodingFailed);
}

TEST(ScreenshotCaptureServiceMessageTest, EachFailureHasItsTextAndIsLogged) {
    testing::LogCapture log("Screenshots");
    EXPECT_EQ(ScreenshotCaptureService::message(ScreenshotCaptureServiceCaptureError::noWindow),
              "No window to capture — nothing but Korvane is open on this screen.");
    EXPECT_EQ(ScreenshotCaptureService::message(ScreenshotCaptureServiceCaptureError::noDisplay),
              "Couldn't capture the screen.");
    EXPECT_EQ(
        ScreenshotCaptureService::message(ScreenshotCaptureServiceCaptureError::encodingFailed),
        "Couldn't capture the screen.");
    EXPECT_NE(
        ScreenshotCaptureService::message(ScreenshotCaptureServiceCaptureError::permissionDenied)
            .find("Screen Recording permission is needed."),
        std::string::npos);
    EXPECT_EQ(log.messages().front(), "Screen capture failed: noWindow");
    EXPECT_EQ(log.messages().size(), 4u);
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
