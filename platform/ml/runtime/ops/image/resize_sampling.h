#pragma once

// Sampling along one axis for the image-resizing kernels: the five bilinear sampling modes that
// resize_bilinear, crop_resize and resize share, tables of the two source indices and the weight
// each output position takes, and the linear and nearest passes that apply such a table along one
// axis (a bilinear resize is one pass per resized axis). Internal to the kernels.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

#include "platform/ml/runtime/ops/kernels/kernel_support.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

enum class SamplingMode {
    strictAlignCorners,  // i·(in−1)/(out−1); 0 for a single output
    alignCorners,        // the same, but a single output samples the middle
    defaultMode,         // i·in/out
    offsetCorners,       // δ/2 + i·δ with δ = max(1, in−1)/out
    unalignCorners,      // half-pixel centres: (i + 0.5)·in/out − 0.5
};

// The "sampling_mode" input (default "DEFAULT"); an unknown name fails naming the op.
Result<SamplingMode> samplingModeInput(const OpCall& call);

// The fractional source position output `i` of `outLength` samples on an axis whose sample
// positions span [0, inLength − 1] (inLength need not be whole). Not clamped.
double sourcePosition(SamplingMode mode, std::int64_t i, double inLength, std::int64_t outLength);

// One output position along an axis: (1 − weight)·x[low] + weight·x[high], or the fill value
// when the position lies off the input.
struct AxisSample {
    std::int64_t low = 0;
    std::int64_t high = 0;
    double weight = 0.0;
    bool outside = false;
};

// The sample at `position` on an axis of `length` (≥ 1). With `clamp` the position is first
// clamped into [0, length − 1]; without it a position beyond that range is outside. NaN is always
// outside. Indices are always inside [0, length).
AxisSample sampleAt(double position, std::int64_t length, bool clamp);

// The table of an image resize: every output position in `mode`, clamped into the input.
std::vector<AxisSample> resizeSamples(SamplingMode mode, std::int64_t inLength,
                                      std::int64_t outLength);

// Linear pass over a row-major block viewed as [outer, inLength, inner]: writes
// [outer, samples.size(), inner]. Element types float or double.
template <class T>
void interpolateBlock(const T* source, T* target, std::int64_t outer, std::int64_t inLength,
                      std::int64_t inner, const std::vector<AxisSample>& samples, T fill) {
    const auto outLength = static_cast<std::int64_t>(samples.size());
    parallelFor(outer * outLength,
                std::max<std::int64_t>(1, 8192 / std::max<std::int64_t>(inner, 1)),
                [&](std::int64_t begin, std::int64_t end) {
                    for (std::int64_t row = begin; row < end; ++row) {
                        const std::int64_t o = row / outLength;
                        const AxisSample& s = samples[static_cast<std::size_t>(row % outLength)];
                        T* line = target + row * inner;
                        if (s.outside) {
                            std::fill(line, line + inner, fill);
                            continue;
                        }
                        const T* a = source + (o * inLength + s.low) * inner;
                        const T* b = source + (o * inLength + s.high) * inner;
                        const T w = static_cast<T>(s.weight);
                        for (std::int64_t j = 0; j < inner; ++j) {
                            // a + (b − a)·w keeps equal neighbours (and fill values) exact.
                            line[j] = w == T(0) ? a[j] : a[j] + (b[j] - a[j]) * w;
                        }
                    }
                });
}

// Linear pass along `axis` of a float32 or float64 tensor, returning the same dtype.
Result<Tensor> interpolateAxis(const Tensor& x, std::int64_t axis,
                               const std::vector<AxisSample>& samples, double fill = 0.0);

// Nearest pass along `axis` of a tensor of any whole-byte dtype: output position k copies
// x[..., indices[k], ...]. Every index must lie in [0, x.dim(axis)).
Result<Tensor> gatherAxis(const OpCall& call, const Tensor& x, std::int64_t axis,
                          const std::vector<std::int64_t>& indices);

// Wraps a resizing kernel so that index tables too large to allocate (their sizes come from the
// program) fail the call with an input error instead of aborting the process.
template <class Fn>
Kernel guardedKernel(Fn kernel) {
    return [kernel](const OpCall& call) -> Result<Outputs> {
        try {
            return kernel(call);
        } catch (const std::bad_alloc&) {
            return fail(call.invalid("not enough memory for the requested output size"));
        } catch (const std::length_error&) {
            return fail(call.invalid("the requested output size is too large"));
        }
    };
}

}  // namespace korvane::platform::ml::runtime::ops
