#pragma once

// Natural logarithms of many floats in place. The loop is built so that the compiler calls the C
// library's vector logarithm (several values per call) instead of logf value by value; results
// agree with logf within a few units in the last place. Any thread.

#include <span>

namespace korvane::speech::internal {

// values[i] = ln(values[i]) for every i.
void naturalLogInPlace(std::span<float> values);

}  // namespace korvane::speech::internal
