#include "tools/weather/location_access.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane {

double locationDistanceMetres(double latitudeA, double longitudeA, double latitudeB,
                              double longitudeB) {
    constexpr double kEarthRadiusMetres = 6'371'008.8;
    constexpr double kRadians = std::numbers::pi / 180;
    const double phiA = latitudeA * kRadians;
    const double phiB = latitudeB * kRadians;
    const double sinHalfPhi = std::sin((phiB - phiA) / 2);
    const double sinHalfLambda = std::sin((longitudeB - longitudeA) * kRadians / 2);
    // The haversine form stays accurate for the short distances the store compares.
    const double h =
        sinHalfPhi * sinHalfPhi + std::cos(phiA) * std::cos(phiB) * sinHalfLambda * sinHalfLambda;
    return 2 * kEarthRadiusMetres * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

}  // namespace korvane
