#include "settings/storage/setting_geometry.h"

#include <cmath>

namespace korvane {

std::optional<SettingPoint> pointFromPair(const std::vector<double>& numbers) {
    if (numbers.size() != 2)
        return std::nullopt;
    return SettingPoint{numbers[0], numbers[1]};
}

std::optional<SettingPoint> storedPoint(const std::optional<std::vector<double>>& numbers) {
    if (!numbers || numbers->size() != 2)
        return std::nullopt;
    if (!std::isfinite((*numbers)[0]) || !std::isfinite((*numbers)[1]))
        return std::nullopt;
    return SettingPoint{(*numbers)[0], (*numbers)[1]};
}

SettingSize sizeFromNumbers(const std::vector<double>& numbers) {
    if (numbers.empty())
        return SettingSize{};
    return SettingSize{numbers.front(), numbers.back()};
}

}  // namespace korvane
