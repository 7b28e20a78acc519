#pragma once

// NamedSoundsPulse: the named interface sounds as files of the freedesktop sound theme
// (sound-theme-freedesktop, platform/audio/desktop_sounds.h), each played through PulseAudio by a player of its own
// (ShutterSoundPulse: decoded once, on its first play; a new play starts it again from its
// start). A player is made the first time its sound is asked for, so only the sounds the user's
// theme names take a thread. A name without a file plays nothing. play() on the main thread.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/named_sounds.h"

namespace korvane::platform {

class ShutterSoundPulse;

class NamedSoundsPulse final : public NamedSounds {
public:
    // `folder`: where the theme's files are; `server` empty: the session's sound server.
    explicit NamedSoundsPulse(std::filesystem::path folder = "/usr/share/sounds/freedesktop/stereo",
                              std::string server = {});
    ~NamedSoundsPulse() override;
    NamedSoundsPulse(const NamedSoundsPulse&) = delete;
    NamedSoundsPulse& operator=(const NamedSoundsPulse&) = delete;

    void play(std::string_view name) override;

    // The theme's file that stands for the sound `name` (its file name); none for a name the
    // desktop has no sound for.
    static std::optional<std::string_view> themeFile(std::string_view name);

private:
    std::filesystem::path folder_;
    std::string server_;
    std::map<std::string, std::unique_ptr<ShutterSoundPulse>, std::less<>> players_;
};

}  // namespace korvane::platform
