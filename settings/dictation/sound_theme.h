#pragma once

// The pair of sounds played when a dictation starts and stops. Stored as the case name; a text that
// names no case (letter case counts) gives none. Each theme names two of the desktop's named
// sounds (platform/audio/named_sounds.h): the opening one and the closing one.

#include <optional>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class SoundTheme {
    tinkPop,
    glassPop,
    pingPurr,
    bottleSubmarine,
    heroFunk,
    morseSosumi,
    blowFrog
};

inline constexpr RawValueTable<SoundTheme, 7> kSoundThemeRawValues{{
    {SoundTheme::tinkPop, "tinkPop"},
    {SoundTheme::glassPop, "glassPop"},
    {SoundTheme::pingPurr, "pingPurr"},
    {SoundTheme::bottleSubmarine, "bottleSubmarine"},
    {SoundTheme::heroFunk, "heroFunk"},
    {SoundTheme::morseSosumi, "morseSosumi"},
    {SoundTheme::blowFrog, "blowFrog"},
}};

inline constexpr auto allSoundThemes = allCasesIn(kSoundThemeRawValues);

constexpr std::string_view rawValue(SoundTheme value) {
    return rawValueIn(kSoundThemeRawValues, value);
}

constexpr std::optional<SoundTheme> soundThemeFromRawValue(std::string_view text) {
    return caseForRawValue(kSoundThemeRawValues, text);
}

// The names of a theme's two sounds.
struct SoundThemeSounds {
    std::string_view opening;
    std::string_view closing;
};

constexpr SoundThemeSounds soundThemeSounds(SoundTheme theme) {
    switch (theme) {
        case SoundTheme::tinkPop:
            return {"Tink", "Pop"};
        case SoundTheme::glassPop:
            return {"Glass", "Pop"};
        case SoundTheme::pingPurr:
            return {"Ping", "Purr"};
        case SoundTheme::bottleSubmarine:
            return {"Bottle", "Submarine"};
        case SoundTheme::heroFunk:
            return {"Hero", "Funk"};
        case SoundTheme::morseSosumi:
            return {"Morse", "Sosumi"};
        case SoundTheme::blowFrog:
            return {"Blow", "Frog"};
    }
    return {"Tink", "Pop"};
}

}  // namespace korvane
