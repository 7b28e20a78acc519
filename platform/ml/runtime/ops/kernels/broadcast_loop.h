#pragma once

// broadcastLoop: applies `fn(a, b)` over two row-major arrays under NumPy broadcasting, writing
// a dense output of `outShape`. The innermost dimension runs as a strided loop; rows are spread
// over the worker pool when the output is large. Internal to the kernels.

#include <cstdint>
#include <vector>

#include "platform/ml/runtime/ops/kernels/kernel_support.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

template <class A, class B, class R, class Fn>
void broadcastLoop(const A* a, const Shape& aShape, const B* b, const Shape& bShape, R* out,
                   const Shape& outShape, Fn fn) {
    const std::int64_t total = elementCount(outShape);
    if (total <= 0) {
        return;
    }
    if (aShape == outShape && bShape == outShape) {
        parallelFor(total, 1 << 15, [&](std::int64_t begin, std::int64_t end) {
            for (std::int64_t i = begin; i < end; ++i) {
                out[i] = fn(a[i], b[i]);
            }
        });
        return;
    }
    if (outShape.empty()) {
        out[0] = fn(a[0], b[0]);
        return;
    }
    const auto sa = broadcastStrides(aShape, outShape);
    const auto sb = broadcastStrides(bShape, outShape);
    const std::size_t rank = outShape.size();
    const std::int64_t inner = outShape.back();
    const std::int64_t rows = total / inner;
    const std::int64_t ia = sa.back();
    const std::int64_t ib = sb.back();
    const std::int64_t grain =
        std::max<std::int64_t>(1, (1 << 15) / std::max<std::int64_t>(inner, 1));
    parallelFor(rows, grain, [&](std::int64_t begin, std::int64_t end) {
        std::vector<std::int64_t> index(rank, 0);
        // Position of row `begin` in the outer dims.
        std::int64_t rest = begin;
        for (std::size_t d = rank - 1; d-- > 0;) {
            index[d] = rest % outShape[d];
            rest /= outShape[d];
        }
        for (std::int64_t row = begin; row < end; ++row) {
            std::int64_t offA = 0;
            std::int64_t offB = 0;
            for (std::size_t d = 0; d + 1 < rank; ++d) {
                offA += index[d] * sa[d];
                offB += index[d] * sb[d];
            }
            R* target = out + row * inner;
            const A* rowA = a + offA;
            const B* rowB = b + offB;
            // The usual rows (both dense, or one operand repeating a value) as loops of their own,
            // which the compiler vectorises.
            if (ia == 1 && ib == 1) {
                for (std::int64_t j = 0; j < inner; ++j) {
                    target[j] = fn(rowA[j], rowB[j]);
                }
            } else if (ia == 1 && ib == 0) {
                const B value = rowB[0];
                for (std::int64_t j = 0; j < inner; ++j) {
                    target[j] = fn(rowA[j], value);
                }
            } else if (ia == 0 && ib == 1) {
                const A value = rowA[0];
                for (std::int64_t j = 0; j < inner; ++j) {
                    target[j] = fn(value, rowB[j]);
                }
            } else {
                for (std::int64_t j = 0; j < inner; ++j) {
                    target[j] = fn(rowA[j * ia], rowB[j * ib]);
                }
            }
            for (std::size_t d = rank - 1; d-- > 0;) {
                if (++index[d] < outShape[d]) {
                    break;
                }
                index[d] = 0;
            }
        }
    });
}

}  // namespace korvane::platform::ml::runtime::ops
