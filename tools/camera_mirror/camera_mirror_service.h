#pragma once

// CameraMirrorService: the one owner of the camera mirror's capture. From its inputs (whether the
// mirror is wanted, which pauses hold, camera access, the cameras listed, the user's pick and the
// camera whose start failed) it derives one published state and keeps capture on exactly while
// that state is starting or live (or failed because a running camera stopped by itself). The
// controller sets `wanted`, `pauses` and `failedDeviceID` and then calls apply(); the views read
// the published values. Nothing retries on its own: every change answers a call, a notice of the
// camera or a start's completion.
//
// Main thread. The camera outlives the service; its handlers are the service's while it lives.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/observable.h"
#include "tools/camera_mirror/camera_mirror_types.h"

namespace korvane {

class CameraMirrorService {
public:
    explicit CameraMirrorService(platform::CameraCapture& camera);
    ~CameraMirrorService();
    CameraMirrorService(const CameraMirrorService&) = delete;
    CameraMirrorService& operator=(const CameraMirrorService&) = delete;

    static constexpr double kDefaultAspect = 16.0 / 9.0;

    Observable<CameraMirrorState> state{CameraMirrorState::off};
    Observable<std::vector<CameraMirrorDevice>> devices;
    Observable<std::optional<std::string>> selectedDeviceID;
    // Width over height of the running camera's picture; kept when capture stops.
    Observable<double> cameraAspect{kDefaultAspect};
    // Raised by one at every successful start.
    Observable<int> generation{0};

    // The listed camera that is selected; none when none is.
    std::optional<CameraMirrorDevice> selectedDevice() const;
    platform::CameraCapture& camera() { return camera_; }

    // Inputs the controller sets before calling apply().
    bool wanted = false;
    std::set<CameraMirrorPause> pauses;
    std::optional<std::string> failedDeviceID;

    // Re-reads the camera list.
    void refreshDevices();
    // The user's pick: remembered as the preferred camera and started when the mirror shows.
    void selectDevice(const std::string& id);
    // Brings capture and `state` in line with the inputs.
    void apply();

private:
    std::optional<std::string> targetDeviceID() const;
    void stop(CameraMirrorState showing);
    void start(const std::string& id);
    void finishStart(int token, const std::string& id, std::optional<double> aspect,
                     double startedAt);
    void askForAccess();
    void devicesChanged();
    void interrupted(bool began);
    void publish(CameraMirrorState next);

    platform::CameraCapture& camera_;
    bool cameraOn_ = false;
    std::optional<std::string> cameraDeviceID_;
    std::optional<std::string> chosenID_;
    int startToken_ = 0;
    bool askingForAccess_ = false;
    // Completions and answers that arrive after the service is gone do nothing.
    std::shared_ptr<CameraMirrorService*> lifeline_;
};

}  // namespace korvane
