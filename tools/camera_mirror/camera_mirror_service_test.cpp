#include "tools/camera_mirror/camera_mirror_service.h"

#include <gtest/gtest.h>

#include "platform/sim/media/camera_capture_sim.h"

namespace korvane {
namespace {

using platform::CameraAuthorization;
using State = CameraMirrorState;

const CameraMirrorDevice kBuiltIn{"usb-built-in", "Integrated Camera",
                                  CameraMirrorDevice::Kind::laptop};
const CameraMirrorDevice kWebcam{"usb-webcam", "USB Webcam", CameraMirrorDevice::Kind::external};

class CameraMirrorServiceTest : public ::testing::Test {
protected:
    CameraMirrorServiceTest() { camera.list = {kBuiltIn, kWebcam}; }

    void open() {
        service.wanted = true;
        service.refreshDevices();
        service.apply();
    }
    void close() {
        service.wanted = false;
        service.failedDeviceID.reset();
        service.apply();
    }

    platform::CameraCaptureSim camera;
    CameraMirrorService service{camera};
};

TEST_F(CameraMirrorServiceTest, OpeningStartsTheFirstCameraAndGoesLive) {
    open();
    EXPECT_EQ(service.state.get(), State::starting);
    EXPECT_EQ(camera.starts, std::vector<std::string>{kBuiltIn.id});
    camera.finishStart(4.0 / 3.0);
    EXPECT_EQ(service.state.get(), State::live);
    EXPECT_EQ(service.generation.get(), 1);
    EXPECT_NEAR(service.cameraAspect.get(), 4.0 / 3.0, 1e-9);
    EXPECT_EQ(service.selectedDevice(), kBuiltIn);
    close();
    EXPECT_EQ(service.state.get(), State::off);
    EXPECT_EQ(camera.stops, 1);
}

TEST_F(CameraMirrorServiceTest, AnAspectWithinOneHundredthIsKept) {
    open();
    camera.finishStart(1280.0 / 720.0 + 0.005);
    EXPECT_EQ(service.cameraAspect.get(), CameraMirrorService::kDefaultAspect);
}

TEST_F(CameraMirrorServiceTest, ThePreferredCameraWinsOverTheFirstAndThePickOverBoth) {
    camera.preferred = kWebcam.id;
    open();
    EXPECT_EQ(camera.starts.back(), kWebcam.id);
    camera.finishStart(16.0 / 9.0);
    // A switch while live keeps showing live and names the new camera at once.
    camera.preferred.reset();
    service.selectDevice(kBuiltIn.id);
    EXPECT_EQ(service.state.get(), State::live);
    EXPECT_EQ(service.selectedDeviceID.get(), kBuiltIn.id);
    EXPECT_EQ(camera.starts.back(), kBuiltIn.id);
    EXPECT_EQ(camera.preferred, kBuiltIn.id);
    // Switched twice before either start finished: only the last completion counts.
    service.selectDevice(kWebcam.id);
    camera.finishStart(16.0 / 9.0);
    EXPECT_EQ(service.generation.get(), 1);
    camera.finishStart(16.0 / 9.0);
    EXPECT_EQ(service.generation.get(), 2);
    EXPECT_EQ(service.selectedDevice(), kWebcam);
}

TEST_F(CameraMirrorServiceTest, AFailedCameraStaysFailedUntilTriedAgainOrUnplugged) {
    open();
    camera.finishStart(std::nullopt);
    EXPECT_EQ(service.state.get(), State::failed);
    EXPECT_EQ(camera.running, std::nullopt);
    // A pause and its end make no new attempt.
    service.pauses.insert(CameraMirrorPause::locked);
    service.apply();
    EXPECT_EQ(service.state.get(), State::paused);
    service.pauses.clear();
    service.apply();
    EXPECT_EQ(service.state.get(), State::failed);
    EXPECT_EQ(camera.starts.size(), 1u);
    // Try again.
    service.failedDeviceID.reset();
    service.apply();
    EXPECT_EQ(service.state.get(), State::starting);
    camera.finishStart(std::nullopt);
    // Unplugging it clears the mark and moves to the next camera.
    camera.replaceDevices({kWebcam});
    EXPECT_EQ(service.state.get(), State::starting);
    EXPECT_EQ(camera.starts.back(), kWebcam.id);
}

TEST_F(CameraMirrorServiceTest, AStopRightAfterAStartWinsOverItsLateSuccess) {
    open();
    close();
    camera.finishStart(16.0 / 9.0);
    EXPECT_EQ(service.state.get(), State::off);
    EXPECT_EQ(service.generation.get(), 0);
}

TEST_F(CameraMirrorServiceTest, AccessIsAskedOnceAndItsAnswerDecides) {
    camera.access = CameraAuthorization::notDetermined;
    open();
    EXPECT_EQ(service.state.get(), State::asking);
    close();
    open();
    EXPECT_EQ(camera.accessRequests, 1);
    EXPECT_TRUE(camera.starts.empty());
    camera.answerAccess(true);
    EXPECT_EQ(service.state.get(), State::starting);

    platform::CameraCaptureSim refused;
    refused.list = {kBuiltIn};
    refused.access = CameraAuthorization::notDetermined;
    CameraMirrorService other(refused);
    other.wanted = true;
    other.apply();
    refused.answerAccess(false);
    EXPECT_EQ(other.state.get(), State::denied);
    EXPECT_TRUE(refused.starts.empty());
}

TEST_F(CameraMirrorServiceTest, NoCameraUntilOneIsPluggedIn) {
    camera.list.clear();
    open();
    EXPECT_EQ(service.state.get(), State::noCamera);
    EXPECT_EQ(service.selectedDeviceID.get(), std::nullopt);
    camera.replaceDevices({kWebcam});
    EXPECT_EQ(service.state.get(), State::starting);
}

TEST_F(CameraMirrorServiceTest, InterruptionsMarkFailedAndTheirEndGoesLiveAgain) {
    camera.interrupted(true);  // camera off: nothing
    EXPECT_EQ(service.state.get(), State::off);
    open();
    camera.finishStart(16.0 / 9.0);
    camera.interrupted(true);
    EXPECT_EQ(service.state.get(), State::failed);
    EXPECT_EQ(camera.running, kBuiltIn.id);
    camera.interrupted(false);
    EXPECT_EQ(service.state.get(), State::live);
    camera.interrupted(false);
    EXPECT_EQ(service.state.get(), State::live);
}

TEST_F(CameraMirrorServiceTest, PickingWithTheMirrorClosedOnlySelects) {
    service.refreshDevices();
    service.selectDevice(kWebcam.id);
    EXPECT_EQ(service.selectedDeviceID.get(), kWebcam.id);
    EXPECT_TRUE(camera.starts.empty());
    service.selectDevice("unknown");
    EXPECT_EQ(service.selectedDeviceID.get(), kWebcam.id);
}

}  // namespace
}  // namespace korvane
