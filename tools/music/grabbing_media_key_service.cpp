#include "tools/music/grabbing_media_key_service.h"

#include "core/text/ascii_text.h"
#include "core/logger.h"
#include "platform/audio/output_volume.h"
#include "platform/audio/shutter_sound.h"
#include "platform/input/key_codes.h"
#include "platform/input/media_key_grab.h"
#include "tools/displays/displays_service.h"

namespace korvane {
namespace {

const Logger& mediaKeysLog() {
    static const Logger log("app.korvane", "MediaKeys");
    return log;
}

bool pressHolds(std::uint64_t flags, std::uint64_t flag) {
    return (flags & flag) == flag;
}

// Fine steps: Alt and Shift, without Ctrl or Super.
bool asksFineSteps(std::uint64_t flags) {
    namespace flag = platform::modifier_flag;
    return pressHolds(flags, flag::option | flag::shift) &&
           (flags & (flag::command | flag::control)) == 0;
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
                                                 std::function<bool()> feedbackOn,
                                                 DisplaysService& displays)
    : keys_(keys),
      output_(output),
      feedback_(feedback),
      feedbackOn_(std::move(feedbackOn)),
      displays_(displays) {}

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
    switch (press.key) {
        case platform::MediaKey::brightnessUp:
            return stepBrightness(true, press);
        case platform::MediaKey::brightnessDown:
            return stepBrightness(false, press);
        case platform::MediaKey::volumeUp:
        case platform::MediaKey::volumeDown:
            if (!output_.canSetVolume())
                return false;
            stepVolume(press.key == platform::MediaKey::volumeUp, press);
            return true;
        case platform::MediaKey::mute:
            return output_.canSetVolume() && toggleMute();
    }
    return false;
}

void GrabbingMediaKeyService::stepVolume(bool up, const platform::MediaKeyPress& press) {
    namespace flag = platform::modifier_flag;
    const double level = steppedLevel(output_.volume().value_or(0), up, asksFineSteps(press.flags));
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

bool GrabbingMediaKeyService::stepBrightness(bool up, const platform::MediaKeyPress& press) {
    const auto level = displays_.stepBrightness(up, asksFineSteps(press.flags), press.x, press.y);
    if (!level)
        return false;
    if (show)
        show(IslandLevel{IslandLevel::Kind::brightness(), *level, false});
    return true;
}

void GrabbingMediaKeyService::showVolume() {
    if (show)
        show(IslandLevel{IslandLevel::Kind::volume(islandOutputOf(output_.device())),
                         output_.volume().value_or(0), output_.isMuted()});
}

}  // namespace korvane
