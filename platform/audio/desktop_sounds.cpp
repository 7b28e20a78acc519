#include "platform/audio/desktop_sounds.h"

#include <array>

#include "core/localized.h"

namespace korvane::platform {

namespace {

constexpr std::array<DesktopSound, 13> kDesktopSounds{{
    {"Tink", "message.oga", localizable("DesktopSound", "Message")},
    {"Pop", "dialog-information.oga", localizable("DesktopSound", "Information")},
    {"Glass", "complete.oga", localizable("DesktopSound", "Complete")},
    {"Ping", "message-new-instant.oga", localizable("DesktopSound", "Instant Message")},
    {"Purr", "device-removed.oga", localizable("DesktopSound", "Device Removed")},
    {"Bottle", "window-attention.oga", localizable("DesktopSound", "Attention")},
    {"Submarine", "service-logout.oga", localizable("DesktopSound", "Log Out")},
    {"Hero", "service-login.oga", localizable("DesktopSound", "Log In")},
    {"Funk", "dialog-warning.oga", localizable("DesktopSound", "Warning")},
    {"Morse", "window-question.oga", localizable("DesktopSound", "Question")},
    {"Sosumi", "dialog-error.oga", localizable("DesktopSound", "Error")},
    {"Blow", "power-plug.oga", localizable("DesktopSound", "Plugged In")},
    {"Frog", "power-unplug.oga", localizable("DesktopSound", "Unplugged")},
}};

}  // namespace

std::optional<DesktopSound> desktopSoundFor(std::string_view name) {
    for (const DesktopSound& sound : kDesktopSounds)
        if (sound.name == name)
            return sound;
    return std::nullopt;
}

}  // namespace korvane::platform
