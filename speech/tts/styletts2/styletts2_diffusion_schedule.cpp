#include "speech/tts/styletts2/styletts2_diffusion_schedule.h"

#include <algorithm>
#include <cmath>

namespace korvane::speech::StyleTTS2DiffusionSchedule {

std::vector<double> karrasSigmas(int steps, double sigmaMin, double sigmaMax, double rho) {
    // Fewer than two steps has no spacing; it is read as two.
    const int n = std::max(steps, 2);
    const double a = std::pow(sigmaMax, 1.0 / rho);
    const double b = std::pow(sigmaMin, 1.0 / rho);
    std::vector<double> sigmas;
    sigmas.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(n - 1);
        sigmas.push_back(std::pow(a + t * (b - a), rho));
    }
    sigmas.push_back(0.0);
    return sigmas;
}

}  // namespace korvane::speech::StyleTTS2DiffusionSchedule
