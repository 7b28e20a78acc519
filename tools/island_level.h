#pragma once

// IslandLevel: a volume or brightness level as a level notice shows it, with the symbol drawn for
// it and the stepping of one volume or brightness key press. Plain values, any thread.

#include <optional>
#include <string>

namespace korvane {

// The audio outputs a volume or accessory notice names.
enum class IslandOutput { speakers, headphones, airpods, airpodsPro, airpodsMax, beats, display };

struct IslandLevel {
    // What the level is of: the volume of an output, or display brightness.
    struct Kind {
        std::optional<IslandOutput> output;  // absent: brightness

        static Kind volume(IslandOutput output) { return {output}; }
        static Kind brightness() { return {}; }
        bool isBrightness() const { return !output; }
        bool operator==(const Kind&) const = default;
    };

    Kind kind;
    double value = 0;      // 0 (off) to 1 (full)
    bool isMuted = false;  // volume only

    bool operator==(const IslandLevel&) const = default;
};

// The symbol name drawn in a level notice: the sun by brightness, the device for headphones of a
// kind, else a speaker by loudness (struck through when muted or silent).
std::string levelSymbol(IslandLevel::Kind kind, bool muted, double value);
// The symbol of an audio output itself: the kind of headphones, the speakers or a display.
std::string outputSymbol(IslandOutput output);

// The level after one key press on a grid of 16 steps (64 when `fine`); a level within 0.0001 of a
// grid point counts as on it, and an undefined or out-of-range level is clamped to 0...1 first.
double steppedLevel(double from, bool up, bool fine);

}  // namespace korvane
