#pragma once

// A CRTC's gamma ramp and what the program does to it: the ramp scaled channel by channel (a
// shade dims all three, the night light warms by keeping less blue and green), and the CRTCs'
// own ramps as the program keeps them in a file while it has changed them, so that a run that
// ends without giving them back (a crash) has them given back at the next start. The file is
// bounded (kMaxGammaRampsBytes, kMostGammaRampEntries a channel); one that does not decode gives
// nothing. Pure; any thread.

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::platform {

inline constexpr std::size_t kMaxGammaRampsBytes = 4 << 20;
inline constexpr std::size_t kMostGammaRampEntries = 4096;

struct GammaRamp {
    std::vector<unsigned short> red;
    std::vector<unsigned short> green;
    std::vector<unsigned short> blue;

    std::size_t size() const { return red.size(); }
    bool operator==(const GammaRamp&) const = default;
};

// By CRTC id.
using SavedGammaRamps = std::map<unsigned long, GammaRamp>;

// What each channel keeps: red, green, blue, each 0 to 1.
using GammaFactors = std::array<double, 3>;

// `own` with each channel multiplied by its factor (clamped to 0...1). A channel whose ramp ends
// in black is no ramp the display shows by (a server that never set one reports it so): the
// straight ramp stands in for it.
GammaRamp scaledGammaRamp(const GammaRamp& own, const GammaFactors& factors);

std::string encodedGammaRamps(const SavedGammaRamps& ramps);
// None when the text is no such file, is too large, or holds a ramp of channels of unequal
// length, of no entries or of more than kMostGammaRampEntries.
std::optional<SavedGammaRamps> decodedGammaRamps(std::string_view text);

}  // namespace korvane::platform
