#pragma once

// CameraCaptureGStreamer: the cameras of this computer over GStreamer. A device monitor lists the
// video sources (and hears them plugged in and out); each camera is named by a stable id, the
// link name under /dev/v4l/by-id where there is one, else its bus and card, so a stored pick
// survives restarts and replugging. Built-in cameras (a USB device the kernel marks fixed, or one
// on another bus) are told from external ones through sysfs.
//
// One pipeline runs at a time, built, switched and torn down on the serial queue
// "app.korvane.camera-mirror": source ! the first of 1920x1080, 1280x720 or the camera's largest
// size it offers ! conversion to BGRx ! an appsink that hands each picture, unconverted further,
// to the frame feed. A start completes once the pipeline plays and its first picture came, or
// fails after `startLimit` (a vanished, busy or silent camera). An error of the running pipeline
// is logged as "The camera stopped: ..." and reported as an interruption. Linux has no camera
// permission of its own: access counts as denied only when every listed camera's device node
// refuses the program (EACCES), else as granted.
//
// The camera the program follows is Korvane's own stored choice (`readPreferred`,
// `writePreferred`). With `testSource` set (a GStreamer source description ending in an element,
// for tests) the monitor is not used: one camera, "Test Camera", runs that source.
//
// Main thread, except where said; the main queue outlives the adapter.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/camera_capture.h"

namespace korvane {
class Executor;
class SerialQueue;
}  // namespace korvane

namespace korvane::platform {

class CameraCaptureGStreamer final : public CameraCapture {
public:
    struct Options {
        std::string testSource;
        std::function<std::optional<std::string>()> readPreferred;
        std::function<void(const std::string&)> writePreferred;
        std::chrono::milliseconds startLimit{6000};
    };

    CameraCaptureGStreamer(Executor& mainQueue, Options options);
    ~CameraCaptureGStreamer() override;
    CameraCaptureGStreamer(const CameraCaptureGStreamer&) = delete;
    CameraCaptureGStreamer& operator=(const CameraCaptureGStreamer&) = delete;

    CameraAuthorization authorization() override;
    void requestAccess(std::function<void(bool)> done) override;
    std::vector<CameraDevice> devices() override;
    std::optional<std::string> preferredDeviceID() override;
    void preferDevice(const std::string& id) override;
    void start(const std::string& id,
               std::function<void(std::optional<double>)> completion) override;
    void stop() override;
    CameraFrameFeed& frames() override;

    // Waits until the starts and stops asked so far have run, at most `limit`.
    bool waitForQueueForTest(std::chrono::milliseconds limit);

    class State;

private:
    std::shared_ptr<State> state_;
    // Joined by the destructor after the last teardown, so no pipeline outlives the adapter.
    std::unique_ptr<SerialQueue> queue_;
};

// The stable id of a camera: the name of the link in `byIdFolder` that leads to `devicePath`,
// else "bus_info:card", else the device path, else the display name.
std::string stableCameraId(const std::string& byIdFolder, const std::string& devicePath,
                           const std::string& busInfo, const std::string& card,
                           const std::string& displayName);

// Built-in or external: a USB camera is built in when its device says "fixed" in its `removable`
// attribute; one on another bus (the platform's own) is built in too. Built in is laptop on a
// computer with a lid, desktop otherwise.
CameraDevice::Kind cameraKind(const std::string& bus, const std::string& removable, bool hasLid);

// The picture's width over height, 16:9 for a size that says nothing (a width or height under
// one, or a ratio that is not finite).
double cameraAspect(int width, int height);

}  // namespace korvane::platform
