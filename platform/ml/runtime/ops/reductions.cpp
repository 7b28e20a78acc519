// Reductions over a set of axes (sum, mean, max, min, prod, l1/l2 norms, log_sum,
// log_sum_exp, sum_square) with keep_dims, and reduce_argmax / reduce_argmin along one axis
// (first occurrence wins a tie). Float inputs reduce in double and return their dtype; int32
// inputs reduce in 64 bits (the mean truncates toward zero).

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <numeric>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

enum class Reduce { sum, mean, max, min, prod, l1, l2, logSum, logSumExp, sumSquare };

// x viewed as [outer, reduced, inner] after moving the reduced axes together: lists the element
// offsets of one output position's reduction and the base offset of every output position.
struct ReductionPlan {
    Shape outShape;                     // keep_dims applied
    std::vector<std::int64_t> bases;    // per output element
    std::vector<std::int64_t> members;  // offsets relative to a base
};

Result<ReductionPlan> plan(const OpCall& call, const Tensor& x, std::vector<std::int64_t> axes,
                           bool keepDims) {
    const std::int64_t rank = x.rank();
    std::vector<bool> reduced(static_cast<std::size_t>(rank), false);
    for (const auto axis : axes) {
        KORVANE_TRY(a, axisInput(call, axis, rank));
        reduced[static_cast<std::size_t>(a)] = true;
    }
    const auto strides = stridesOf(x.shape());
    ReductionPlan result;
    Shape kept;
    std::vector<std::int64_t> keptStrides;
    Shape gone;
    std::vector<std::int64_t> goneStrides;
    for (std::int64_t a = 0; a < rank; ++a) {
        const auto i = static_cast<std::size_t>(a);
        if (reduced[i]) {
            gone.push_back(x.dim(a));
            goneStrides.push_back(strides[i]);
            if (keepDims) {
                result.outShape.push_back(1);
            }
        } else {
            kept.push_back(x.dim(a));
            keptStrides.push_back(strides[i]);
            result.outShape.push_back(x.dim(a));
        }
    }
    auto offsets = [](const Shape& shape, const std::vector<std::int64_t>& s) {
        std::vector<std::int64_t> out(static_cast<std::size_t>(elementCount(shape)));
        std::vector<std::int64_t> index(shape.size(), 0);
        for (auto& offset : out) {
            offset = 0;
            for (std::size_t d = 0; d < shape.size(); ++d) {
                offset += index[d] * s[d];
            }
            for (std::size_t d = shape.size(); d-- > 0;) {
                if (++index[d] < shape[d]) {
                    break;
                }
                index[d] = 0;
            }
        }
        return out;
    };
    result.bases = offsets(kept, keptStrides);
    result.members = offsets(gone, goneStrides);
    return result;
}

double reduceFloat(Reduce op, const float* data, std::int64_t base,
                   const std::vector<std::int64_t>& members) {
    const auto n = static_cast<double>(members.size());
    switch (op) {
        case Reduce::max:
        case Reduce::min: {
            double best = op == Reduce::max ? -INFINITY : INFINITY;
            for (const auto m : members) {
                const double v = data[base + m];
                if (std::isnan(v)) {
                    return v;
                }
                best = op == Reduce::max ? std::max(best, v) : std::min(best, v);
            }
            return best;
        }
        case Reduce::prod: {
            double result = 1.0;
            for (const auto m : members) {
                result *= data[base + m];
            }
            return result;
        }
        case Reduce::logSumExp: {
            double peak = -INFINITY;
            for (const auto m : members) {
                peak = std::max(peak, static_cast<double>(data[base + m]));
            }
            if (std::isinf(peak)) {
                return peak;
            }
            double sum = 0.0;
            for (const auto m : members) {
                sum += std::exp(data[base + m] - peak);
            }
            return peak + std::log(sum);
        }
        default:
            break;
    }
    double sum = 0.0;
    for (const auto m : members) {
        const double v = data[base + m];
        sum += op == Reduce::l1                                ? std::fabs(v)
               : (op == Reduce::l2 || op == Reduce::sumSquare) ? v * v
                                                               : v;
    }
    switch (op) {
        case Reduce::mean:
            return sum / n;
        case Reduce::l2:
            return std::sqrt(sum);
        case Reduce::logSum:
            return std::log(sum);
        default:
            return sum;
    }
}

std::int64_t reduceInt(Reduce op, const std::int64_t* data, std::int64_t base,
                       const std::vector<std::int64_t>& members) {
    std::int64_t result = op == Reduce::prod  ? 1
                          : op == Reduce::max ? std::numeric_limits<std::int64_t>::min()
                          : op == Reduce::min ? std::numeric_limits<std::int64_t>::max()
                                              : 0;
    for (const auto m : members) {
        const std::int64_t v = data[base + m];
        switch (op) {
            case Reduce::max:
                result = std::max(result, v);
                break;
            case Reduce::min:
                result = std::min(result, v);
                break;
            case Reduce::prod:
                result = static_cast<std::int64_t>(static_cast<std::uint64_t>(result) *
                                                   static_cast<std::uint64_t>(v));
                break;
            case Reduce::l1:
                result += v < 0 ? -v : v;
                break;
            case Reduce::sumSquare:
                result += v * v;
                break;
            default:
                result += v;
        }
    }
    if (op == Reduce::mean && !members.empty()) {
        result /= static_cast<std::int64_t>(members.size());
    }
    return result;
}

Result<Outputs> runReduce(const OpCall& call, Reduce op) {
    KORVANE_TRY(x, call.tensor("x"));
    if (x.rank() < 1 || !(isFloat(x.dtype()) || isInteger(x.dtype()))) {
        return fail(call.invalid("x must be a numeric tensor of rank 1 or more"));
    }
    std::vector<std::int64_t> all(static_cast<std::size_t>(x.rank()));
    std::iota(all.begin(), all.end(), 0);
    // An absent or empty axes list reduces every axis.
    KORVANE_TRY(axes, call.integers("axes", all));
    if (axes.empty()) {
        axes = all;
    }
    KORVANE_TRY(keepDims, call.flag("keep_dims", false));
    KORVANE_TRY(p, plan(call, x, axes, keepDims));
    const auto outputs = static_cast<std::int64_t>(p.bases.size());
    const bool integerPath =
        isInteger(x.dtype()) && op != Reduce::l2 && op != Reduce::logSum && op != Reduce::logSumExp;
    if (integerPath) {
        KORVANE_TRY(wide, x.castTo(DType::Int64));
        KORVANE_TRY(out, Tensor::zeros(DType::Int64, p.outShape));
        const auto* source = wide.data<std::int64_t>().data();
        auto* target = out.mutableData<std::int64_t>().data();
        for (std::int64_t i = 0; i < outputs; ++i) {
            target[i] = reduceInt(op, source, p.bases[static_cast<std::size_t>(i)], p.members);
        }
        KORVANE_TRY(narrowed, out.castTo(x.dtype()));
        return Outputs{std::move(narrowed)};
    }
    const Tensor input = x.toFloat32();
    KORVANE_TRY(out, newFloat(p.outShape));
    const float* source = input.data<float>().data();
    float* target = out.mutableData<float>().data();
    parallelFor(
        outputs,
        std::max<std::int64_t>(
            1, 4096 / std::max<std::int64_t>(1, static_cast<std::int64_t>(p.members.size()))),
        [&](std::int64_t begin, std::int64_t end) {
            for (std::int64_t i = begin; i < end; ++i) {
                target[i] = static_cast<float>(
                    reduceFloat(op, source, p.bases[static_cast<std::size_t>(i)], p.members));
            }
        });
    KORVANE_TRY(narrowed, out.castTo(x.dtype()));
    return Outputs{std::move(narrowed)};
}

Result<Outputs> runArgReduce(const OpCall& call, bool maximum) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(axisValue, call.integer("axis", -1));
    KORVANE_TRY(keepDims, call.flag("keep_dims", false));
    KORVANE_TRY(outputType, call.string("output_dtype", "int32"));
    if (x.rank() < 1 || x.dtype() == DType::String) {
        return fail(call.invalid("x must be a numeric tensor of rank 1 or more"));
    }
    KORVANE_TRY(axis, axisInput(call, axisValue, x.rank()));
    KORVANE_TRY(type, parseDType(outputType));
    if (type != DType::Int32 && type != DType::UInt16) {
        return fail(call.invalid("output_dtype must be int32 or uint16"));
    }
    KORVANE_TRY(p, plan(call, x, {axis}, keepDims));
    KORVANE_TRY(out, Tensor::zeros(DType::Int32, p.outShape));
    auto* target = out.mutableData<std::int32_t>().data();
    for (std::size_t i = 0; i < p.bases.size(); ++i) {
        std::int64_t best = 0;
        double bestValue = 0.0;
        for (std::size_t j = 0; j < p.members.size(); ++j) {
            const double v = x.doubleAt(p.bases[i] + p.members[j]);
            // NaN wins like NumPy's argmax/argmin.
            if (j == 0 || (std::isnan(v) && !std::isnan(bestValue)) ||
                (maximum ? v > bestValue : v < bestValue)) {
                best = static_cast<std::int64_t>(j);
                bestValue = v;
                if (std::isnan(v)) {
                    break;
                }
            }
        }
        target[i] = static_cast<std::int32_t>(best);
    }
    KORVANE_TRY(narrowed, out.castTo(type));
    return Outputs{std::move(narrowed)};
}

}  // namespace

void registerReductionOps(OpRegistry& registry) {
    const std::pair<const char*, Reduce> ops[] = {
        {"reduce_sum", Reduce::sum},
        {"reduce_mean", Reduce::mean},
        {"reduce_max", Reduce::max},
        {"reduce_min", Reduce::min},
        {"reduce_prod", Reduce::prod},
        {"reduce_l1_norm", Reduce::l1},
        {"reduce_l2_norm", Reduce::l2},
        {"reduce_log_sum", Reduce::logSum},
        {"reduce_log_sum_exp", Reduce::logSumExp},
        {"reduce_sum_square", Reduce::sumSquare},
    };
    for (const auto& [name, op] : ops) {
        registry.add(name, Opset::iOS15,
                     [op = op](const OpCall& call) { return runReduce(call, op); });
    }
    registry.add("reduce_argmax", Opset::iOS15,
                 [](const OpCall& call) { return runArgReduce(call, true); });
    registry.add("reduce_argmin", Opset::iOS15,
                 [](const OpCall& call) { return runArgReduce(call, false); });
}

}  // namespace korvane::platform::ml::runtime::ops
