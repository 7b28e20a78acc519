#pragma once

// CameraCaptureSim: cameras for tests. The test sets the list, the preferred camera and the
// access answer; starts wait in `pendingStarts` until the test finishes them (finishStart), so
// the order of completions and stops is the test's to choose. One thread.

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/media/camera_capture.h"

namespace korvane::platform {

class CameraCaptureSim final : public CameraCapture {
public:
    struct PendingStart {
        std::string id;
        std::function<void(std::optional<double>)> completion;
    };

    CameraAuthorization authorization() override { return access; }
    void requestAccess(std::function<void(bool)> done) override {
        ++accessRequests;
        pendingAccess.push_back(std::move(done));
    }
    std::vector<CameraDevice> devices() override { return list; }
    std::optional<std::string> preferredDeviceID() override { return preferred; }
    void preferDevice(const std::string& id) override {
        for (const CameraDevice& device : list) {
            if (device.id == id)
                preferred = id;
        }
    }
    void start(const std::string& id,
               std::function<void(std::optional<double>)> completion) override {
        running = id;
        starts.push_back(id);
        pendingStarts.push_back({id, std::move(completion)});
    }
    void stop() override {
        running.reset();
        ++stops;
    }
    CameraFrameFeed& frames() override { return feed; }

    // Completes the oldest start still waiting with `aspect` (none: it failed).
    void finishStart(std::optional<double> aspect) {
        PendingStart start = std::move(pendingStarts.front());
        pendingStarts.pop_front();
        start.completion(aspect);
    }
    // Answers the oldest access request and from then on reports the answer.
    void answerAccess(bool granted) {
        access = granted ? CameraAuthorization::authorized : CameraAuthorization::denied;
        auto done = std::move(pendingAccess.front());
        pendingAccess.pop_front();
        done(granted);
    }
    // Changes the list (a camera plugged in or out) and tells the listener.
    void replaceDevices(std::vector<CameraDevice> devices) {
        list = std::move(devices);
        if (devicesChanged)
            devicesChanged();
    }

    CameraAuthorization access = CameraAuthorization::authorized;
    std::vector<CameraDevice> list;
    std::optional<std::string> preferred;
    std::optional<std::string> running;
    std::vector<std::string> starts;
    int stops = 0;
    int accessRequests = 0;
    std::deque<PendingStart> pendingStarts;
    std::deque<std::function<void(bool)>> pendingAccess;
    CameraFrameFeed feed;
};

}  // namespace korvane::platform
