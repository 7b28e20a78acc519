#pragma once

// The desktop sound each of the named interface sounds (platform/audio/named_sounds.h) plays: the
// sound of the freedesktop theme (sound-theme-freedesktop) closest to it in length and character,
// the short opening sounds as its light alerts, the closing ones as its completions and bells,
// and what that sound is called, for the settings that offer them. Pure; any thread.

#include <optional>
#include <string_view>

namespace korvane::platform {

struct DesktopSound {
    // The named sound ("Tink").
    std::string_view name;
    // The theme's file that plays for it ("message.oga").
    std::string_view themeFile;
    // What the theme's sound is, in title case, marked for the catalogue under "DesktopSound"
    // ("Message"): look it up with localized("DesktopSound", title).
    const char* title;
};

// The desktop sound of the named sound `name` (matched exactly); none for a name the desktop has
// no sound for.
std::optional<DesktopSound> desktopSoundFor(std::string_view name);

}  // namespace korvane::platform
