#include "tools/camera_mirror/camera_mirror_service.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/logger.h"

namespace korvane {
namespace {

const Logger& mirrorLog() {
    static const Logger logger("app.korvane", "CameraMirror");
    return logger;
}

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool listed(const std::vector<CameraMirrorDevice>& devices, const std::string& id) {
    return std::any_of(devices.begin(), devices.end(),
                       [&](const CameraMirrorDevice& device) { return device.id == id; });
}

}  // namespace

CameraMirrorService::CameraMirrorService(platform::CameraCapture& camera)
    : camera_(camera), lifeline_(std::make_shared<CameraMirrorService*>(this)) {
    std::weak_ptr<CameraMirrorService*> weak = lifeline_;
    camera_.devicesChanged = [weak] {
        if (auto self = weak.lock())
            (*self)->devicesChanged();
    };
    camera_.interrupted = [weak](bool began) {
        if (auto self = weak.lock())
            (*self)->interrupted(began);
    };
}

CameraMirrorService::~CameraMirrorService() {
    camera_.devicesChanged = nullptr;
    camera_.interrupted = nullptr;
    if (cameraOn_)
        camera_.stop();
}

std::optional<CameraMirrorDevice> CameraMirrorService::selectedDevice() const {
    const std::optional<std::string>& id = selectedDeviceID.get();
    if (!id)
        return std::nullopt;
    for (const CameraMirrorDevice& device : devices.get()) {
        if (device.id == *id)
            return device;
    }
    return std::nullopt;
}

std::optional<std::string> CameraMirrorService::targetDeviceID() const {
    const std::vector<CameraMirrorDevice>& list = devices.get();
    if (chosenID_ && listed(list, *chosenID_))
        return chosenID_;
    if (const std::optional<std::string> preferred = camera_.preferredDeviceID();
        preferred && listed(list, *preferred))
        return preferred;
    if (!list.empty())
        return list.front().id;
    return std::nullopt;
}

void CameraMirrorService::publish(CameraMirrorState next) {
    if (state.get() != next)
        state.set(next);
}

void CameraMirrorService::apply() {
    if (!wanted)
        return stop(CameraMirrorState::off);
    if (!pauses.empty())
        return stop(CameraMirrorState::paused);
    switch (camera_.authorization()) {
        case platform::CameraAuthorization::notDetermined:
            return askForAccess();
        case platform::CameraAuthorization::denied:
            return stop(CameraMirrorState::denied);
        case platform::CameraAuthorization::authorized:
            break;
    }
    const std::optional<std::string> target = targetDeviceID();
    if (!target)
        return stop(CameraMirrorState::noCamera);
    if (selectedDeviceID.get() != target)
        selectedDeviceID.set(target);
    if (failedDeviceID == target)
        return stop(CameraMirrorState::failed);
    const bool running =
        state.get() == CameraMirrorState::starting || state.get() == CameraMirrorState::live;
    if (running && cameraOn_ && cameraDeviceID_ == target)
        return;
    start(*target);
}

void CameraMirrorService::stop(CameraMirrorState showing) {
    if (cameraOn_) {
        cameraOn_ = false;
        cameraDeviceID_.reset();
        ++startToken_;
        camera_.stop();
    }
    publish(showing);
}

void CameraMirrorService::start(const std::string& id) {
    const int token = ++startToken_;
    cameraOn_ = true;
    cameraDeviceID_ = id;
    selectedDeviceID.set(id);
    if (state.get() != CameraMirrorState::live)
        publish(CameraMirrorState::starting);
    const double startedAt = secondsNow();
    std::weak_ptr<CameraMirrorService*> weak = lifeline_;
    camera_.start(id, [weak, token, id, startedAt](std::optional<double> aspect) {
        if (auto self = weak.lock())
            (*self)->finishStart(token, id, aspect, startedAt);
    });
}

void CameraMirrorService::finishStart(int token, const std::string& id,
                                      std::optional<double> aspect, double startedAt) {
    if (token != startToken_)
        return;
    if (aspect) {
        mirrorLog().notice("The camera started in {:.2f} s", secondsNow() - startedAt);
        if (std::abs(cameraAspect.get() - *aspect) > 0.01)
            cameraAspect.set(*aspect);
        generation.set(generation.get() + 1);
        publish(CameraMirrorState::live);
        return;
    }
    mirrorLog().error("The camera didn't start");
    failedDeviceID = id;
    stop(CameraMirrorState::failed);
}

void CameraMirrorService::askForAccess() {
    publish(CameraMirrorState::asking);
    if (askingForAccess_)
        return;
    askingForAccess_ = true;
    std::weak_ptr<CameraMirrorService*> weak = lifeline_;
    camera_.requestAccess([weak](bool granted) {
        auto self = weak.lock();
        if (!self)
            return;
        (*self)->askingForAccess_ = false;
        mirrorLog().notice("Camera access answered: {}", granted);
        (*self)->apply();
    });
}

void CameraMirrorService::refreshDevices() {
    std::vector<CameraMirrorDevice> list = camera_.devices();
    if (list != devices.get())
        devices.set(std::move(list));
    if (chosenID_ &&
        (camera_.preferredDeviceID() == chosenID_ || !listed(devices.get(), *chosenID_)))
        chosenID_.reset();
    if (cameraOn_)
        return;
    const std::optional<std::string> target = targetDeviceID();
    if (selectedDeviceID.get() != target)
        selectedDeviceID.set(target);
}

void CameraMirrorService::selectDevice(const std::string& id) {
    if (!listed(devices.get(), id))
        return;
    camera_.preferDevice(id);
    chosenID_ = id;
    failedDeviceID.reset();
    selectedDeviceID.set(id);
    apply();
}

void CameraMirrorService::devicesChanged() {
    refreshDevices();
    if (failedDeviceID && !listed(devices.get(), *failedDeviceID))
        failedDeviceID.reset();
    apply();
}

void CameraMirrorService::interrupted(bool began) {
    if (!cameraOn_)
        return;
    if (began) {
        mirrorLog().notice("The camera stopped by itself");
        publish(CameraMirrorState::failed);
    } else if (state.get() == CameraMirrorState::failed) {
        publish(CameraMirrorState::live);
    }
}

}  // namespace korvane
