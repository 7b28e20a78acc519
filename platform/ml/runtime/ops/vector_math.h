#pragma once

// Exponential-based maps over a block of float32 values in place, eight values an instruction
// with glibc's vector expf (libmvec) where the processor has AVX2 and FMA, value by value with
// std::exp elsewhere. Results agree with the scalar road to a few units in the last place.
// Internal to the kernels.

#include <cstddef>

namespace korvane::platform::ml::runtime::ops {

// values[i] = exp(values[i]).
void expInPlace(float* values, std::size_t count);

// values[i] = sigmoid(values[i]), or values[i] · sigmoid(values[i]) (SiLU) when `timesInput`.
void sigmoidInPlace(float* values, std::size_t count, bool timesInput);

}  // namespace korvane::platform::ml::runtime::ops
