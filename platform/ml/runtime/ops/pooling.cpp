// avg_pool, max_pool and l2_pool over 1 to 3 spatial dims with the shared pad types and
// ceil_mode. Padded positions never win a max and add nothing to a sum; the average divides by
// the kernel size, or by the in-bounds count with exclude_padding_from_average. Windows that a
// ceil-mode output lets run past the padded input are clipped to it (PyTorch's choice).

#include <cmath>
#include <fmt/core.h>
#include <limits>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"
#include "platform/ml/runtime/ops/spatial_padding.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

enum class Pool { average, maximum, l2 };

Result<Outputs> runPool(const OpCall& call, Pool kind) {
    KORVANE_TRY(x, floatInput(call, "x"));
    KORVANE_TRY(kernel, call.integers("kernel_sizes"));
    KORVANE_TRY(ceilMode, call.flag("ceil_mode", false));
    KORVANE_TRY(excludePadding, call.flag("exclude_padding_from_average", false));
    if (x.rank() < 3 || x.rank() > 5 || (kind == Pool::l2 && x.rank() > 4)) {
        return fail(call.invalid(fmt::format("unsupported input shape {}", shapeText(x.shape()))));
    }
    KORVANE_TRY(window, resolveWindow(call, Shape(x.shape().begin() + 2, x.shape().end()),
                                      kernel, false, std::nullopt));
    const std::size_t dims = window.dims();
    KORVANE_TRY(padType, call.string("pad_type"));
    if (ceilMode) {
        if (dims > 2 || padType == "same" || padType == "same_lower") {
            return fail(call.invalid("ceil_mode needs 1 or 2 spatial dims and no same padding"));
        }
        for (std::size_t i = 0; i < dims; ++i) {
            const std::int64_t total = window.before[i] + window.after[i];
            const std::int64_t s = window.strides[i];
            std::int64_t out = (window.input[i] + total - window.kernel[i] + s - 1) / s + 1;
            // A last window starting inside the right padding is dropped (only with padding).
            if (total > 0 && (out - 1) * s >= window.input[i] + total / 2) {
                --out;
            }
            window.output[i] = out;
        }
    }
    // Three spatial dims, missing leading ones of size 1.
    std::array<std::int64_t, 3> in{1, 1, 1}, k{1, 1, 1}, o{1, 1, 1}, s{1, 1, 1}, b{0, 0, 0},
        limit{1, 1, 1};
    const std::size_t offset = 3 - dims;
    for (std::size_t i = 0; i < dims; ++i) {
        in[offset + i] = window.input[i];
        k[offset + i] = window.kernel[i];
        o[offset + i] = window.output[i];
        s[offset + i] = window.strides[i];
        b[offset + i] = window.before[i];
        // The padded input's end: windows are clipped here.
        limit[offset + i] = window.input[i] + window.after[i];
    }
    Shape outShape = {x.dim(0), x.dim(1)};
    outShape.insert(outShape.end(), window.output.begin(), window.output.end());
    KORVANE_TRY(out, newFloat(outShape));
    const Tensor input = x.toFloat32();
    const float* xd = input.data<float>().data();
    float* target = out.mutableData<float>().data();
    const std::int64_t inSize = in[0] * in[1] * in[2];
    const std::int64_t outSize = o[0] * o[1] * o[2];
    const std::int64_t kernelCount = k[0] * k[1] * k[2];
    parallelFor(x.dim(0) * x.dim(1), 1, [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t plane = begin; plane < end; ++plane) {
            const float* source = xd + plane * inSize;
            float* dest = target + plane * outSize;
            for (std::int64_t o0 = 0; o0 < o[0]; ++o0) {
                for (std::int64_t o1 = 0; o1 < o[1]; ++o1) {
                    for (std::int64_t o2 = 0; o2 < o[2]; ++o2) {
                        const std::int64_t start[3] = {o0 * s[0] - b[0], o1 * s[1] - b[1],
                                                       o2 * s[2] - b[2]};
                        float sum = 0.0f;
                        float peak = -std::numeric_limits<float>::infinity();
                        std::int64_t inside = 0;
                        std::int64_t covered = 1;
                        for (int d = 0; d < 3; ++d) {
                            const std::int64_t first = std::max<std::int64_t>(start[d], -b[d]);
                            const std::int64_t last = std::min(start[d] + k[d], limit[d]);
                            covered *= std::max<std::int64_t>(0, last - first);
                        }
                        for (std::int64_t k0 = 0; k0 < k[0]; ++k0) {
                            const std::int64_t i0 = start[0] + k0;
                            if (i0 < 0 || i0 >= in[0]) {
                                continue;
                            }
                            for (std::int64_t k1 = 0; k1 < k[1]; ++k1) {
                                const std::int64_t i1 = start[1] + k1;
                                if (i1 < 0 || i1 >= in[1]) {
                                    continue;
                                }
                                for (std::int64_t k2 = 0; k2 < k[2]; ++k2) {
                                    const std::int64_t i2 = start[2] + k2;
                                    if (i2 < 0 || i2 >= in[2]) {
                                        continue;
                                    }
                                    const float v = source[(i0 * in[1] + i1) * in[2] + i2];
                                    ++inside;
                                    sum += kind == Pool::l2 ? v * v : v;
                                    peak = std::max(peak, v);
                                }
                            }
                        }
                        float value = 0.0f;
                        if (kind == Pool::maximum) {
                            value = peak;
                        } else if (kind == Pool::l2) {
                            value = std::sqrt(sum);
                        } else {
                            const std::int64_t divisor =
                                excludePadding ? inside : (ceilMode ? covered : kernelCount);
                            value = divisor > 0 ? sum / static_cast<float>(divisor) : 0.0f;
                        }
                        dest[(o0 * o[1] + o1) * o[2] + o2] = value;
                    }
                }
            }
        }
    });
    KORVANE_TRY(narrowed, narrowTo(std::move(out), x.dtype()));
    return Outputs{std::move(narrowed)};
}

}  // namespace

void registerPoolingOps(OpRegistry& registry) {
    registry.add("avg_pool", Opset::iOS15,
                 [](const OpCall& call) { return runPool(call, Pool::average); });
    registry.add("max_pool", Opset::iOS15,
                 [](const OpCall& call) { return runPool(call, Pool::maximum); });
    registry.add("l2_pool", Opset::iOS15, [](const OpCall& call) { return runPool(call, Pool::l2); });
}

}  // namespace korvane::platform::ml::runtime::ops
