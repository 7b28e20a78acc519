// The GStreamer cameras on GStreamer's own test source: a start plays the real pipeline and
// completes with the picture's aspect once its first BGRx picture reached the feed, a stop empties
// it, a source that never sends a picture fails after the start limit, and the stable ids, kinds
// and aspects of the cameras the device monitor lists.

#include "platform/linux/media/camera_capture_gstreamer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace {

using namespace std::chrono_literals;

// Runs the main queue until `done` or the event deadline passes.
template <class Done>
bool pumpUntil(ManualScheduler& mainQueue, Done done) {
    const auto end = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        mainQueue.runPending();
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

TEST(CameraCaptureGStreamerTest, TheTestSourceStartsShowsPicturesAndStops) {
    ManualScheduler mainQueue;
    // Its first picture is waited for as long as a loaded machine may take.
    CameraCaptureGStreamer camera(
        mainQueue,
        {.testSource = "videotestsrc is-live=true ! video/x-raw,width=640,height=480 ! identity",
         .startLimit = korvane::testing::kEventDeadline});
    ASSERT_EQ(camera.devices().size(), 1u);
    const CameraDevice device = camera.devices().front();
    EXPECT_EQ(device.name, "Test Camera");
    EXPECT_EQ(camera.authorization(), CameraAuthorization::authorized);

    std::optional<std::optional<double>> started;
    camera.start(device.id, [&](std::optional<double> aspect) { started = aspect; });
    ASSERT_TRUE(pumpUntil(mainQueue, [&] { return started.has_value(); }));
    ASSERT_TRUE(started->has_value());
    EXPECT_NEAR(**started, 640.0 / 480.0, 1e-9);
    const std::shared_ptr<const CameraFrame> frame = camera.frames().latest();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width, 640);
    EXPECT_EQ(frame->height, 480);
    EXPECT_GE(frame->bytesPerLine, 640 * 4);

    // Starting the running camera again answers at once, without a new pipeline.
    std::optional<std::optional<double>> again;
    camera.start(device.id, [&](std::optional<double> aspect) { again = aspect; });
    ASSERT_TRUE(pumpUntil(mainQueue, [&] { return again.has_value(); }));
    EXPECT_EQ(*again, *started);

    camera.stop();
    ASSERT_TRUE(camera.waitForQueueForTest(korvane::testing::kEventDeadline));
    EXPECT_EQ(camera.frames().latest(), nullptr);
}

TEST(CameraCaptureGStreamerTest, AStartFailsForAnUnknownCameraOrOneThatSendsNothing) {
    ManualScheduler mainQueue;
    // A source that plays but never sends a picture.
    CameraCaptureGStreamer silent(
        mainQueue, {.testSource = "videotestsrc num-buffers=0", .startLimit = 500ms});
    const std::string id = silent.devices().front().id;
    std::optional<std::optional<double>> answer;
    silent.start(id, [&](std::optional<double> aspect) { answer = aspect; });
    ASSERT_TRUE(pumpUntil(mainQueue, [&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, std::nullopt);

    answer.reset();
    silent.start("no-such-camera", [&](std::optional<double> aspect) { answer = aspect; });
    ASSERT_TRUE(pumpUntil(mainQueue, [&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, std::nullopt);
}

TEST(CameraCaptureGStreamerTest, TheDeviceMonitorListsEachCameraOnceByAnIdAndAName) {
    ManualScheduler mainQueue;
    CameraCaptureGStreamer camera(mainQueue, {.startLimit = 2s});
    const std::vector<CameraDevice> devices = camera.devices();
    std::set<std::string> ids;
    for (const CameraDevice& device : devices) {
        EXPECT_FALSE(device.id.empty());
        EXPECT_FALSE(device.name.empty());
        ids.insert(device.id);
    }
    EXPECT_EQ(ids.size(), devices.size());
    std::optional<std::optional<double>> answer;
    camera.start("usb-Unplugged_Camera-video-index0",
                 [&](std::optional<double> aspect) { answer = aspect; });
    ASSERT_TRUE(pumpUntil(mainQueue, [&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, std::nullopt);
}

TEST(CameraCaptureGStreamerTest, ThePickIsKeptWhereTheProgramStoresIt) {
    ManualScheduler mainQueue;
    std::optional<std::string> stored;
    CameraCaptureGStreamer camera(mainQueue,
                                  {.testSource = "videotestsrc",
                                   .readPreferred = [&] { return stored; },
                                   .writePreferred = [&](const std::string& id) { stored = id; }});
    camera.preferDevice("unplugged");
    EXPECT_EQ(camera.preferredDeviceID(), std::nullopt);
    camera.preferDevice(camera.devices().front().id);
    EXPECT_EQ(camera.preferredDeviceID(), camera.devices().front().id);
}

TEST(CameraCaptureGStreamerTest, StableIdsKindsAndAspects) {
    testing::TempFolder folder;
    const std::filesystem::path node = folder.path() / "video0";
    std::filesystem::create_directories(folder.path() / "by-id");
    { std::ofstream(node) << ""; }
    std::filesystem::create_symlink(node,
                                    folder.path() / "by-id" / "usb-Acme_Cam_123-video-index0");
    const std::string byId = (folder.path() / "by-id").string();
    EXPECT_EQ(stableCameraId(byId, node.string(), "usb-0000:00:14.0-5", "Acme Cam", "Acme"),
              "usb-Acme_Cam_123-video-index0");
    EXPECT_EQ(stableCameraId(byId, (folder.path() / "video2").string(), "usb-0000:00:14.0-6",
                             "Other", "Other"),
              "usb-0000:00:14.0-6:Other");
    EXPECT_EQ(stableCameraId("", "/dev/video4", "", "", "Cam"), "/dev/video4");
    EXPECT_EQ(stableCameraId("", "", "", "", "Cam"), "Cam");

    EXPECT_EQ(cameraKind("usb", "fixed", true), CameraDevice::Kind::laptop);
    EXPECT_EQ(cameraKind("usb", "fixed", false), CameraDevice::Kind::desktop);
    EXPECT_EQ(cameraKind("usb", "removable", true), CameraDevice::Kind::external);
    EXPECT_EQ(cameraKind("usb", "", true), CameraDevice::Kind::external);
    EXPECT_EQ(cameraKind("pci", "", false), CameraDevice::Kind::desktop);

    EXPECT_NEAR(cameraAspect(640, 480), 4.0 / 3.0, 1e-12);
    for (const auto& [width, height] : {std::pair{0, 0}, {0, 720}, {1280, 0}, {-5, 3}})
        EXPECT_EQ(cameraAspect(width, height), 16.0 / 9.0) << width << "x" << height;
}

}  // namespace
}  // namespace korvane::platform
