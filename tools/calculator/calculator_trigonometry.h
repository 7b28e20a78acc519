#pragma once

// Sine, cosine and tangent of π·x, exact where the answer is: 0, 1 or −1 at every multiple of one
// half, since x is reduced by whole turns without rounding before any multiplication by π. Pure;
// any thread.

namespace korvane {

double sinPi(double x);
double cosPi(double x);
double tanPi(double x);

}  // namespace korvane
