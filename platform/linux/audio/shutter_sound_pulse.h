#pragma once

// ShutterSoundPulse: the shutter sound of the freedesktop sound theme
// (sound-theme-freedesktop's "camera-shutter"), decoded once with libsndfile when first played
// and played through PulseAudio (PipeWire's PulseAudio server too) by a thread of its own, started
// at the first play, one stream per play. A new play while one is sounding drops what is left of it
// and starts the sound again from its start. Whether interface sounds are on is asked at each play
// (on the desktop: GSettings org.gnome.desktop.sound event-sounds, on when the schema is absent). A
// file that cannot be decoded, or a sound server that cannot be reached, plays nothing (logged
// once). play() on the main thread.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/shutter_sound.h"

namespace korvane::platform {

class ShutterSoundPulse final : public ShutterSound {
public:
    static constexpr const char* kThemeSound =
        "/usr/share/sounds/freedesktop/stereo/camera-shutter.oga";

    // `interfaceSoundsOn` is asked at each play; `server` empty: the session's sound server.
    ShutterSoundPulse(std::filesystem::path sound, std::function<bool()> interfaceSoundsOn,
                      std::string server = {});
    ~ShutterSoundPulse() override;
    ShutterSoundPulse(const ShutterSoundPulse&) = delete;
    ShutterSoundPulse& operator=(const ShutterSoundPulse&) = delete;

    void play() override;

    // The desktop's own answer for `interfaceSoundsOn`.
    static bool desktopInterfaceSoundsOn();

private:
    class Player;
    std::filesystem::path sound_;
    std::string server_;
    std::unique_ptr<Player> player_;
    std::function<bool()> interfaceSoundsOn_;
};

}  // namespace korvane::platform
