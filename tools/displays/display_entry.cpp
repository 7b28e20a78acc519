#include "tools/displays/display_entry.h"

#include <cmath>
#include <tuple>

#include "core/localized.h"

namespace korvane {
namespace {

const DisplayEntry& anchorOf(const DisplayEntry& display, const std::vector<DisplayEntry>& all) {
    if (display.mirrors) {
        for (const DisplayEntry& other : all) {
            if (other.id == *display.mirrors)
                return other;
        }
    }
    return display;
}

}  // namespace

bool DisplayEntry::sortsBefore(const DisplayEntry& a, const DisplayEntry& b,
                               const std::vector<DisplayEntry>& all) {
    const DisplayEntry& anchorA = anchorOf(a, all);
    const DisplayEntry& anchorB = anchorOf(b, all);
    if (anchorA.id == anchorB.id) {
        if (a.mirrors.has_value() != b.mirrors.has_value())
            return !a.mirrors.has_value();
        return a.id < b.id;
    }
    return std::tuple(anchorA.frame.x, anchorA.frame.y, anchorA.id) <
           std::tuple(anchorB.frame.x, anchorB.frame.y, anchorB.id);
}

std::vector<std::string> DisplayEntry::subtitles() const {
    if (!isOn)
        return {localized("DisplayEntry", "Off")};
    const std::string size = displaySizeText(frame.width, frame.height);
    if (!isMain)
        return {size};
    const std::string main = localized("DisplayEntry", "Main display");
    return {main + " \u00B7 " + size, main};
}

std::string displaySizeText(double width, double height) {
    auto whole = [](double length) {
        if (!std::isfinite(length))
            length = 0;
        return std::to_string(static_cast<long long>(std::round(length)));
    };
    return whole(width) + " \u00D7 " + whole(height);
}

std::optional<double> shadeOpacity(double level) {
    if (std::isnan(level) || level < 0)
        level = 0;
    if (level >= 1)
        return std::nullopt;
    return (1 - level * level) * 0.85;
}

}  // namespace korvane
