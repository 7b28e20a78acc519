#pragma once

// NamedSounds: the desktop's short interface sounds by name ("Tink", "Pop", "Glass", ...), which
// the dictation's sound themes (settings/dictation/sound_theme.h) name; what each plays on the
// desktop is in platform/audio/desktop_sounds.h. play() starts the sound
// and returns at once, without waiting for it to end; a name the desktop has no sound for plays
// nothing and reports nothing. Main thread.

#include <string_view>

namespace korvane::platform {

class NamedSounds {
public:
    virtual ~NamedSounds() = default;

    virtual void play(std::string_view name) = 0;
};

}  // namespace korvane::platform
