#pragma once

// CameraCapture: the cameras of this computer and one capture run at a time for the camera
// mirror. It lists the cameras (with a change notice when one is plugged in or out), names the
// camera to follow when the user picked none, answers whether the program may use the cameras,
// and starts, switches and stops capture, whose pictures arrive in `frames()`.
//
// Starts and stops run in the order they were asked, off the main thread; a start completes on
// the main thread with the picture's aspect (width over height) once the first picture came, or
// with none when the camera did not start in time, vanished, was busy or refused. A running
// capture that stops by itself (unplugged, an error of the device) calls `interrupted(true)` on the
// main thread. `devicesChanged` runs on the main thread after the list may have changed.
//
// GStreamer on Linux (linux/media/camera_capture_gstreamer.h), scripted in the sim
// (sim/camera_capture_sim.h). Main thread, except for the frame feed (any thread).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/camera_frames.h"

namespace korvane::platform {

struct CameraDevice {
    enum class Kind { laptop, desktop, iPhone, external };

    // Stable across restarts and replugging: the program stores the user's pick by it.
    std::string id;
    std::string name;
    Kind kind = Kind::external;

    bool operator==(const CameraDevice&) const = default;
};

enum class CameraAuthorization { notDetermined, authorized, denied };

class CameraCapture {
public:
    virtual ~CameraCapture() = default;

    // Called on the main thread when the list of cameras or the preferred camera may have
    // changed.
    std::function<void()> devicesChanged;
    // Called on the main thread with true when the running capture stopped by itself, with false
    // when an interruption ended.
    std::function<void(bool)> interrupted;

    virtual CameraAuthorization authorization() = 0;
    // Asks for access and answers on the main thread, exactly once.
    virtual void requestAccess(std::function<void(bool granted)> done) = 0;
    // The cameras now available, in the order the desktop reports them.
    virtual std::vector<CameraDevice> devices() = 0;
    // The camera the program follows when the user picked none in the mirror itself.
    virtual std::optional<std::string> preferredDeviceID() = 0;
    // Remembers `id` as the preferred camera; nothing when no such camera is listed.
    virtual void preferDevice(const std::string& id) = 0;
    // Starts capture on the camera, or switches a running capture to it.
    virtual void start(const std::string& id,
                       std::function<void(std::optional<double> aspect)> completion) = 0;
    virtual void stop() = 0;
    // The pictures of the running capture.
    virtual CameraFrameFeed& frames() = 0;
};

}  // namespace korvane::platform
