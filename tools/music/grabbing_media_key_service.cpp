#include "tools/music/grabbing_media_key_service.h"

#include "core/ascii_text.h"
#include "core/logger.h"
#include "platform/key_codes.h"
#include "platform/media_key_grab.h"
#include "platform/output_volume.h"
#include "platform/shutter_sound.h"

namespace korvane {
namespace {

const Logger& mediaKeysLog() {
    static const Logger log("app.korvane", "MediaKeys");
    return log;
}

bool pressHolds(std::uint64_t flags, std::uint64_t flag) {
    return (flags & flag) == flag;
}

}  // namespace

IslandOutput islandOutputOf(const platform::OutputDevice& device) {
    if (device.bluetooth) {
        const std::string name = asciiLowercased(device.name);
        if (name.find("airpods max") != std::string::npos)
            return IslandOutput::airpodsMax;
        if (name.find("airpods pro") != std::string::npos)
            return IslandOutput::airpodsPro;
        if (name.find("airpods") != std::string::npos)
            return IslandOutput::airpods;
        if (name.find("beats") != std::string::npos)
            return IslandOutput::beats;
        return IslandOutput::headphones;
    }
    if (device.headphones)
        return IslandOutput::headphones;
    if (device.display)
        return IslandOutput::display;
    return IslandOutput::speakers;
}

GrabbingMediaKeyService::GrabbingMediaKeyService(platform::MediaKeyGrab& keys,
                                                 platform::OutputVolume& output,
                                                 platform::ShutterSound& feedback,
                                                 std::function<bool()> feedbackOn)
    : keys_(keys), output_(output), feedback_(feedback), feedbackOn_(std::move(feedbackOn)) {}

GrabbingMediaKeyService::~GrabbingMediaKeyService() {
    keys_.release();
}

void GrabbingMediaKeyService::setEnabled(bool enabled) {
    if (!enabled) {
        keys_.release();
        return;
    }
    if (keys_.isGrabbed())
        return;
    if (auto taken =
            keys_.grab([this](const platform::MediaKeyPress& press) { return handle(press); });
        !taken) {
        mediaKeysLog().error("Couldn't take the media keys: {}", taken.error().message);
        return;
    }
    mediaKeysLog().info("Media keys taken");
}

bool GrabbingMediaKeyService::isEnabled() const {
    return keys_.isGrabbed();
}

bool GrabbingMediaKeyService::handle(const platform::MediaKeyPress& press) {
    if (!output_.canSetVolume())
        return false;
    switch (press.key) {
        case platform::MediaKey::volumeUp:
            stepVolume(true, press);
            return true;
        case platform::MediaKey::volumeDown:
            stepVolume(false, press);
            return true;
        case platform::MediaKey::mute:
            return toggleMute();
    }
    return false;
}

void GrabbingMediaKeyService::stepVolume(bool up, const platform::MediaKeyPress& press) {
    namespace flag = platform::modifier_flag;
    const bool fine = pressHolds(press.flags, flag::option | flag::shift) &&
                      (press.flags & (flag::command | flag::control)) == 0;
    const double level = steppedLevel(output_.volume().value_or(0), up, fine);
    output_.setVolume(level);
    if (level <= 0)
        output_.setMuted(true);
    if (!press.isRepeat) {
        const bool shift = pressHolds(press.flags, flag::shift);
        if ((feedbackOn_ && feedbackOn_()) ? !shift : shift)
            feedback_.play();
    }
    showVolume();
}

bool GrabbingMediaKeyService::toggleMute() {
    if (!output_.setMuted(!output_.isMuted()))
        return false;
    showVolume();
    return true;
}

void GrabbingMediaKeyService::showVolume() {
    if (show)
        show(IslandLevel{IslandLevel::Kind::volume(islandOutputOf(output_.device())),
                         output_.volume().value_or(0), output_.isMuted()});
}

}  // namespace korvane
