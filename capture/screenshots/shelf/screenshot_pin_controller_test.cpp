// Pinned screenshots: the size and place of a new pin and its cascade, the wheel's zoom steps and
// the zoom limits, copying, markup closing the pin first, and closed pins forgotten.

#include "capture/screenshots/shelf/screenshot_pin_controller.h"

#include <gtest/gtest.h>

#include "platform/input/pasteboard.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/media/picture_codec_sim.h"

namespace korvane {
namespace {

ScreenshotRecord pinned(std::int64_t width, std::int64_t height, double scale) {
    ScreenshotRecord record;
    record.id = Uuid::random();
    record.pixelWidth = width;
    record.pixelHeight = height;
    record.scale = scale;
    return record;
}

TEST(ScreenshotPinGeometry, ANewPinFitsItsPictureAtMostAtItsPointSize) {
    struct Case {
        ScreenshotRecord record;
        platform::ScreenRect area;
        Size size;
    };
    const Case cases[] = {
        // The height rule wins: 944 × 0.6 / 900.
        {pinned(2880, 1800, 2), {0, 0, 1512, 944}, {906, 566}},
        // Never enlarged, but each side at least 40.
        {pinned(60, 20, 1), {0, 0, 1512, 944}, {60, 40}},
        // A scale of 0 or 1 is one point a pixel.
        {pinned(300, 200, 0), {0, 0, 1512, 944}, {300, 200}},
        {pinned(300, 200, 1), {0, 0, 1512, 944}, {300, 200}},
        // No picture size: the smallest pin.
        {pinned(0, 0, 1), {0, 0, 1512, 944}, {40, 40}},
    };
    for (const Case& c : cases) {
        const auto placed = ScreenshotPinController::placement(
            ScreenshotPinController::pointSize(c.record), c.area, 0);
        EXPECT_EQ((Size{placed.frame.width, placed.frame.height}), c.size)
            << c.record.pixelWidth << " x " << c.record.pixelHeight;
    }
}

TEST(ScreenshotPinGeometry, PinsOpenAboveTheMiddleAndCascadeEverySixPins) {
    const platform::ScreenRect area{100, 50, 1512, 944};
    const Size points{1440, 900};
    const auto first = ScreenshotPinController::placement(points, area, 0);
    // Its centre is 0.08 × 944 = 75.52 points above the middle of the area.
    EXPECT_DOUBLE_EQ(first.frame.x + first.frame.width / 2, 100 + 756);
    EXPECT_DOUBLE_EQ(first.frame.y + first.frame.height / 2, 50 + 472 - 75.52);
    const auto second = ScreenshotPinController::placement(points, area, 1);
    EXPECT_DOUBLE_EQ(second.frame.x, first.frame.x + 24);
    EXPECT_DOUBLE_EQ(second.frame.y, first.frame.y + 24);
    EXPECT_EQ(ScreenshotPinController::placement(points, area, 6).frame, first.frame);
    // The smallest pin keeps the proportions with its longer side 80.
    EXPECT_EQ(first.minimumSize, (Size{80, 50}));
    EXPECT_EQ(ScreenshotPinController::placement({60, 200}, area, 0).minimumSize, (Size{24, 80}));
}

TEST(ScreenshotPinGeometry, TheWheelZoomsBetweenTheMinimumAndTheScreenWidth) {
    EXPECT_DOUBLE_EQ(*ScreenshotPinController::scrollZoom(10, false), 1.5);
    EXPECT_DOUBLE_EQ(*ScreenshotPinController::scrollZoom(10, true), 1.05);
    EXPECT_EQ(ScreenshotPinController::scrollZoom(0, false), std::nullopt);

    const PinFrame frame{100, 100, 400, 200};
    const Size minimum{80, 40};
    const auto larger = ScreenshotPinController::zoomed(frame, 1.5, minimum, 1512);
    ASSERT_TRUE(larger);
    EXPECT_EQ(*larger, (PinFrame{0, 50, 600, 300})) << "about the old centre";
    // Zooming in stops at the screen's visible width.
    EXPECT_EQ(ScreenshotPinController::zoomed(frame, 10, minimum, 1000)->width, 1000);
    // Zooming out stops at the minimum width.
    EXPECT_EQ(*ScreenshotPinController::zoomed(frame, 0.01, minimum, 1512),
              (PinFrame{260, 180, 80, 40}));
    // A step that would break the minimum height is skipped whole.
    EXPECT_EQ(ScreenshotPinController::zoomed(frame, 0.01, {80, 60}, 1512), std::nullopt);
}

struct FakePin final : ScreenshotPinWindow {
    struct Log {
        ScreenshotPinPlacement placement;
        ScreenshotPinActions actions;
        bool shown = false;
        int closes = 0;
    };
    explicit FakePin(std::shared_ptr<Log> log) : log(std::move(log)) {}
    void show() override { log->shown = true; }
    void close() override { ++log->closes; }
    std::shared_ptr<Log> log;
};

class ScreenshotPinControllerTest : public ::testing::Test {
protected:
    platform::ScreensSim screens;
    platform::PasteboardSim pasteboard;
    platform::PictureCodecSim codec;
    std::vector<std::shared_ptr<FakePin::Log>> pins;
    ScreenshotPinController controller{
        {screens, pasteboard, codec,
         [this](const std::string&, Size, const ScreenshotPinPlacement& placement,
                ScreenshotPinActions actions) {
             auto log = std::make_shared<FakePin::Log>();
             log->placement = placement;
             log->actions = std::move(actions);
             pins.push_back(log);
             return std::make_unique<FakePin>(log);
         }}};
    const std::string picture = platform::PictureCodecSim::picture({400, 200});
};

TEST_F(ScreenshotPinControllerTest, AnyNumberOfPinsOpenAndClosedOnesAreForgotten) {
    screens.setScreens(
        {{{0, 0, 1440, 900}, {0, 0, 1440, 840}}, {{1440, 0, 1920, 1080}, {1440, 0, 1920, 1040}}});
    screens.setPointerLocation(platform::ScreenPoint{1500, 10});
    for (int i = 0; i < 7; ++i)
        controller.pin(pinned(400, 200, 1), picture, {});
    ASSERT_EQ(pins.size(), 7u);
    EXPECT_EQ(controller.openPins(), 7u);
    EXPECT_TRUE(pins[0]->shown);
    // On the screen under the pointer; the seventh takes the first one's place.
    EXPECT_DOUBLE_EQ(pins[0]->placement.frame.x, 1440 + 960 - 200);
    EXPECT_EQ(pins[6]->placement.frame, pins[0]->placement.frame);

    // Closing one changes the offset of the next.
    pins[3]->actions.closed();
    EXPECT_EQ(controller.openPins(), 6u);
    controller.pin(pinned(400, 200, 1), picture, {});
    EXPECT_EQ(pins[7]->placement.frame, pins[0]->placement.frame);
    pins[3]->actions.closed();
    EXPECT_EQ(controller.openPins(), 7u) << "a second close of a gone pin does nothing";
}

TEST_F(ScreenshotPinControllerTest, WithoutAScreenThePinOpensInTheDefaultArea) {
    screens.setScreens({});
    controller.pin(pinned(400, 200, 1), picture, {});
    ASSERT_EQ(pins.size(), 1u);
    EXPECT_DOUBLE_EQ(pins[0]->placement.frame.x, 720 - 200);
    EXPECT_DOUBLE_EQ(pins[0]->placement.frame.y, 450 - 100 - 72);
}

TEST_F(ScreenshotPinControllerTest, BytesThatAreNoPicturePinNothing) {
    controller.pin(pinned(400, 200, 1), "no picture", {});
    EXPECT_TRUE(pins.empty());
    EXPECT_EQ(controller.openPins(), 0u);
}

TEST_F(ScreenshotPinControllerTest, CopyPutsThePictureAndItsSourceOnTheClipboard) {
    pasteboard.writeText("before");
    controller.pin(pinned(400, 200, 1), picture, {});
    pins[0]->actions.copy();
    EXPECT_EQ(pasteboard.png(), picture);
    EXPECT_EQ(pasteboard.data("org.nspasteboard.source"), "app.korvane");
    EXPECT_EQ(pasteboard.text(), std::nullopt);
}

TEST_F(ScreenshotPinControllerTest, MarkupClosesThePinBeforeTheEditorOpens) {
    std::vector<std::string> steps;
    controller.pin(pinned(400, 200, 1), picture, [&] {
        steps.push_back(pins[0]->closes == 1 && controller.openPins() == 0 ? "closed, then markup"
                                                                           : "markup while open");
    });
    pins[0]->actions.markup();
    EXPECT_EQ(steps, std::vector<std::string>{"closed, then markup"});
    pins[0]->actions.markup();
    EXPECT_EQ(steps.size(), 1u) << "a gone pin does nothing";
}

}  // namespace
}  // namespace korvane
