#pragma once

// StyleTTS2DiffusionSchedule: the Karras noise levels of a diffusion of `steps` steps (at least
// 2): sigmaMax down to sigmaMin evenly in sigma^(1/rho), then 0, so steps + 1 values. Pure.

#include <vector>

namespace korvane::speech::StyleTTS2DiffusionSchedule {

std::vector<double> karrasSigmas(int steps, double sigmaMin, double sigmaMax, double rho);

}  // namespace korvane::speech::StyleTTS2DiffusionSchedule
