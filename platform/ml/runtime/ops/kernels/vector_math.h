#pragma once

// Exponential-based maps over a block of float32 values in place, sixteen values an instruction
// with glibc's vector expf (libmvec) where the processor has AVX-512, eight where it has AVX2 and
// FMA, value by value with std::exp elsewhere. Results agree with the scalar road to a few units
// in the last place.
//
// Row reductions and maps of softmax and the normalisations, sixteen floats (eight doubles) an
// instruction where the processor has AVX-512, in two vectors of eight (four) where it has AVX2,
// and in as many partial results of plain code elsewhere (which the compiler vectorises four or
// two wide), unless a ScopedPlainRowRoad holds them to the plain road. Every road gives the same
// bits.
// Internal to the kernels.

#include <cstddef>

namespace korvane::platform::ml {
struct Float16;
}  // namespace korvane::platform::ml

namespace korvane::platform::ml::runtime::ops {

// values[i] = exp(values[i]).
void expInPlace(float* values, std::size_t count);

// values[i] = exp(values[i]) where that is a normal float, 0 for values below -87.33 (a NaN stays
// NaN): softmax's exponentials, whose far tail no sum of them nor any fp16 result holds. glibc's
// vector expf takes a whole vector to its scalar road when one lane would be subnormal, which
// made rows with a long tail several times slower.
void expFlushedInPlace(float* values, std::size_t count);

// values[i] = sigmoid(values[i]), or values[i] · sigmoid(values[i]) (SiLU) when `timesInput`.
void sigmoidInPlace(float* values, std::size_t count, bool timesInput);

// The largest of values[0, count) (count > 0; -inf for none).
float maxOf(const float* values, std::size_t count);

// The sum of values[0, count) in float, in sixteen partial sums.
float sumOf(const float* values, std::size_t count);

struct RunMoments {
    double mean = 0;
    double variance = 0;  // biased: the mean square deviation
};

// Mean and variance of values[0, count) (count > 0), summed in double: a run's mean and its
// square deviations in float lost digits where a large mean sits beside a small spread.
RunMoments runMoments(const float* values, std::size_t count);

// target[i] = (values[i] - shift) * scale; target may be values.
void shiftAndScale(const float* values, float* target, std::size_t count, float shift, float scale);

// A layer norm's run of `count` (> 0) half-precision values widened into `row` beside its
// moments, which it sets: runMoments's bits, with the widening's pass folded into its first. On
// the AVX2 road where the processor converts halves; false elsewhere, having done nothing.
bool widenedMoments(const Float16* source, float* row, std::size_t count, RunMoments& moments);

// target[i] = fp16((row[i] - shift) · scale · gamma[i] + beta[i]), the products and sums in that
// order (shiftAndScale, then the scale and offset): one pass on the AVX2 road where the processor
// converts halves; false elsewhere, having done nothing.
bool normalizedHalf(const float* row, Float16* target, std::size_t count, float shift, float scale,
                    const float* gamma, const float* beta);

// Softmax of one row of `count` half-precision values into `target` (which may be `source`),
// through `row` (count floats); with a `scale`, each value is first multiplied by it and rounded
// to fp16. The row reductions and maps above, each a pass over the row, give the same bits; on
// the AVX2 road, where the processor converts halves, the row is widened, scaled and rounded
// beside its maximum, shifted and exponentiated beside its sum, and scaled and rounded back in
// three passes. False elsewhere, where the caller takes the reductions one by one.
bool softmaxHalfRowFused(const Float16* source, Float16* target, float* row, std::size_t count,
                         const float* scale);

// Holds every thread's row reductions and maps to the plain road while it lives, so tests compare
// the roads on any machine. Not for concurrent use.
class ScopedPlainRowRoad {
public:
    ScopedPlainRowRoad();
    ~ScopedPlainRowRoad();
    ScopedPlainRowRoad(const ScopedPlainRowRoad&) = delete;
    ScopedPlainRowRoad& operator=(const ScopedPlainRowRoad&) = delete;

private:
    bool previous_;
};

}  // namespace korvane::platform::ml::runtime::ops
