#include "tools/music/now_playing_artwork.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

constexpr double kMostSaturation = 0.55;
constexpr double kLeastBrightness = 0.78;

}  // namespace

MusicAccent musicAccentOf(int red, int green, int blue) {
    const double r = std::clamp(red, 0, 255) / 255.0;
    const double g = std::clamp(green, 0, 255) / 255.0;
    const double b = std::clamp(blue, 0, 255) / 255.0;
    // To hue, saturation and brightness, adjusted, and back.
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double range = high - low;
    double hue = 0;  // in sixths of the circle, 0 to 6
    if (range > 0) {
        if (high == r)
            hue = std::fmod((g - b) / range + 6.0, 6.0);
        else if (high == g)
            hue = (b - r) / range + 2.0;
        else
            hue = (r - g) / range + 4.0;
    }
    const double saturation = std::min(high > 0 ? range / high : 0.0, kMostSaturation);
    const double brightness = std::max(high, kLeastBrightness);
    const double chroma = brightness * saturation;
    const double x = chroma * (1 - std::fabs(std::fmod(hue, 2.0) - 1));
    const double m = brightness - chroma;
    double r1 = 0, g1 = 0, b1 = 0;
    switch (static_cast<int>(hue) % 6) {
        case 0:
            r1 = chroma, g1 = x;
            break;
        case 1:
            r1 = x, g1 = chroma;
            break;
        case 2:
            g1 = chroma, b1 = x;
            break;
        case 3:
            g1 = x, b1 = chroma;
            break;
        case 4:
            r1 = x, b1 = chroma;
            break;
        default:
            r1 = chroma, b1 = x;
            break;
    }
    return {r1 + m, g1 + m, b1 + m};
}

}  // namespace korvane
