#include "core/format/byte_count_format.h"

#include <fmt/core.h>

#include <cmath>
#include <iterator>

#include "core/localized.h"

namespace korvane {

namespace {

struct Unit {
    const char* name;
    double scale;
    int decimals;
};

constexpr Unit kUnits[] = {
    {"KB", 1e3, 0}, {"MB", 1e6, 1}, {"GB", 1e9, 2}, {"TB", 1e12, 2}, {"PB", 1e15, 2},
};

// "632.30" -> "632.3", "600.0" -> "600".
std::string trimmedDecimal(double value, int decimals) {
    // Halves round up, as people round ("2.5 KB" reads "3 KB").
    const double scale = std::pow(10.0, decimals);
    std::string text = fmt::format("{:.{}f}", std::round(value * scale) / scale, decimals);
    if (text.find('.') == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

}  // namespace

std::string formatFileSize(std::int64_t bytes) {
    const std::string sign = bytes < 0 ? "-" : "";
    const double magnitude = std::abs(static_cast<double>(bytes));
    if (magnitude < 1000) {
        return sign + fmt::format(fmt::runtime(magnitude == 1 ? localized("ByteCount", "{} byte")
                                                              : localized("ByteCount", "{} bytes")),
                                  static_cast<std::int64_t>(magnitude));
    }
    std::size_t unit = 0;
    while (unit + 1 < std::size(kUnits) && magnitude >= kUnits[unit + 1].scale)
        ++unit;
    // A value that rounds up to 1000 of its unit reads as 1 of the next ("999.96 MB" is "1 GB").
    const double rounding = std::pow(10.0, kUnits[unit].decimals);
    if (unit + 1 < std::size(kUnits) &&
        std::round(magnitude / kUnits[unit].scale * rounding) / rounding >= 1000)
        ++unit;
    return sign + trimmedDecimal(magnitude / kUnits[unit].scale, kUnits[unit].decimals) + " " +
           kUnits[unit].name;
}

}  // namespace korvane
