#include "tools/calculator/calculator_trigonometry.h"

#include <cmath>
#include <numbers>

namespace korvane {

namespace {

// x (not negative) reduced to [0, 2) half turns; fmod is exact.
double halfTurnsInTurn(double x) {
    return std::fmod(x, 2.0);
}

// sin(π·r) for r in [0, 0.5], from the nearer of sine and cosine.
double firstQuarterSin(double r) {
    if (r <= 0.25)
        return std::sin(std::numbers::pi * r);
    return std::cos(std::numbers::pi * (0.5 - r));
}

}  // namespace

double sinPi(double x) {
    if (!std::isfinite(x))
        return std::nan("");
    // Sine is odd: a negative angle is reduced as its magnitude. Reduced as it stands, −1e−9 half
    // turns would become 2 − 1e−9 and lose the bits of the angle that 2 has no room for.
    if (x < 0)
        return -sinPi(-x);
    double r = halfTurnsInTurn(x);
    double sign = 1;
    if (r >= 1) {  // sin(π(r + 1)) = −sin(πr)
        r -= 1;
        sign = -1;
    }
    if (r == 0)
        return 0.0;
    if (r > 0.5)  // sin(πr) = sin(π(1 − r)); 1 − r is exact here
        r = 1 - r;
    return sign * firstQuarterSin(r);
}

double cosPi(double x) {
    if (!std::isfinite(x))
        return std::nan("");
    double r = halfTurnsInTurn(std::abs(x));
    if (r > 1)  // cos(πr) = cos(π(2 − r)); 2 − r is exact here
        r = 2 - r;
    double sign = 1;
    if (r > 0.5) {  // cos(πr) = −cos(π(1 − r))
        r = 1 - r;
        sign = -1;
    }
    if (r == 0.5)
        return 0.0;
    // At an eighth turn the same sine as sinPi's, so that tan(45°) is exactly 1.
    if (r < 0.25)
        return sign * std::cos(std::numbers::pi * r);
    return sign * std::sin(std::numbers::pi * (0.5 - r));
}

double tanPi(double x) {
    return sinPi(x) / cosPi(x);
}

}  // namespace korvane
