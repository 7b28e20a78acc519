// Elementwise binary ops under NumPy broadcasting: arithmetic (add, sub, mul, real_div,
// floor_div, mod, pow, maximum, minimum), comparisons (bool results) and logical ops on bools.
// Floating point inputs compute in float32 and narrow back to their dtype; integer inputs compute
// in 64 bits and wrap to their dtype. Integer division and modulo by zero give 0 instead of
// trapping (the device's result is undefined).

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/kernels/broadcast_loop.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

enum class Arith { add, sub, mul, realDiv, floorDiv, mod, pow, maximum, minimum };
enum class Compare { equal, notEqual, less, lessEqual, greater, greaterEqual };
enum class Logic { andOp, orOp, xorOp };

float arithFloat(Arith op, float x, float y) {
    switch (op) {
        case Arith::add:
            return x + y;
        case Arith::sub:
            return x - y;
        case Arith::mul:
            return x * y;
        case Arith::realDiv:
            return x / y;
        case Arith::floorDiv:
            return std::floor(x / y);
        case Arith::mod: {
            // Floored modulo (sign of y), as NumPy's remainder.
            if (y == 0.0f) {
                return std::nanf("");
            }
            float r = std::fmod(x, y);
            if (r != 0.0f && ((r < 0.0f) != (y < 0.0f))) {
                r += y;
            }
            return r;
        }
        case Arith::pow:
            return std::pow(x, y);
        case Arith::maximum:
            return std::isnan(x) || std::isnan(y) ? std::nanf("") : (x > y ? x : y);
        case Arith::minimum:
            return std::isnan(x) || std::isnan(y) ? std::nanf("") : (x > y ? y : x);
    }
    return 0.0f;
}

std::int64_t arithInt(Arith op, std::int64_t x, std::int64_t y) {
    switch (op) {
        // Unsigned arithmetic wraps instead of overflowing.
        case Arith::add:
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(x) +
                                             static_cast<std::uint64_t>(y));
        case Arith::sub:
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(x) -
                                             static_cast<std::uint64_t>(y));
        case Arith::mul:
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(x) *
                                             static_cast<std::uint64_t>(y));
        case Arith::realDiv:
            return y == 0 || (y == -1 && x == INT64_MIN) ? 0 : x / y;
        case Arith::floorDiv: {
            if (y == 0) {
                return 0;
            }
            std::int64_t q = x / y;
            if ((x % y != 0) && ((x < 0) != (y < 0))) {
                --q;
            }
            return q;
        }
        case Arith::mod: {
            if (y == 0) {
                return 0;
            }
            std::int64_t r = x % y;
            if (r != 0 && ((r < 0) != (y < 0))) {
                r += y;
            }
            return r;
        }
        case Arith::pow: {
            if (y < 0) {
                return x == 1 ? 1 : (x == -1 ? ((y & 1) ? -1 : 1) : 0);
            }
            std::uint64_t result = 1;
            std::uint64_t base = static_cast<std::uint64_t>(x);
            for (std::int64_t e = y; e > 0; e >>= 1) {
                if (e & 1) {
                    result *= base;
                }
                base *= base;
            }
            return static_cast<std::int64_t>(result);
        }
        case Arith::maximum:
            return x > y ? x : y;
        case Arith::minimum:
            return x > y ? y : x;
    }
    return 0;
}

template <class T>
bool compare(Compare op, T x, T y) {
    switch (op) {
        case Compare::equal:
            return x == y;
        case Compare::notEqual:
            return x != y;
        case Compare::less:
            return x < y;
        case Compare::lessEqual:
            return x <= y;
        case Compare::greater:
            return x > y;
        case Compare::greaterEqual:
            return x >= y;
    }
    return false;
}

// x and y, taken from the call (an operand that dies here may take the result).
Result<std::pair<Tensor, Tensor>> operands(const OpCall& call, Shape& outShape) {
    KORVANE_TRY(x, call.takeTensor("x"));
    KORVANE_TRY(y, call.takeTensor("y"));
    if (x.dtype() == DType::String || y.dtype() == DType::String) {
        return fail(call.invalid("string operands are not supported"));
    }
    if (x.dtype() != y.dtype()) {
        return fail(call.invalid(
            fmt::format("x is {} but y is {}", dtypeName(x.dtype()), dtypeName(y.dtype()))));
    }
    auto shape = broadcastShapes(x.shape(), y.shape());
    if (!shape) {
        return fail(call.invalid(fmt::format("shapes {} and {} do not broadcast",
                                             shapeText(x.shape()), shapeText(y.shape()))));
    }
    outShape = *shape;
    return std::pair{std::move(x), std::move(y)};
}

// fp16 operands where each either has the result's shape or is a single value (residual sums,
// gating, scaling by a constant): widened and narrowed a block at a time instead of through
// float32 copies of both, and the result written into an operand that dies here when there is
// one. nullopt for other operands.
template <Arith op>
std::optional<Result<Tensor>> halfArith(Tensor& x, Tensor& y, const Shape& shape) {
    const bool xFull = x.shape() == shape;
    const bool yFull = y.shape() == shape;
    if (x.dtype() != DType::Float16 || !(xFull || x.count() == 1) || !(yFull || y.count() == 1)) {
        return std::nullopt;
    }
    const Float16* xs = x.data<Float16>().data();
    const Float16* ys = y.data<Float16>().data();
    const float xValue = xs[0].toFloat();
    const float yValue = ys[0].toFloat();
    Tensor& host = xFull && (x.ownsStorageAlone() || !yFull) ? x : y;
    auto out = host.takeForResult(DType::Float16, shape);
    if (!out) {
        return out;
    }
    Float16* target = out->mutableData<Float16>().data();
    parallelFor(out->count(), 1 << 14, [&](std::int64_t begin, std::int64_t end) {
        constexpr std::int64_t kBlock = 512;
        float u[kBlock];
        float v[kBlock];
        for (std::int64_t at = begin; at < end; at += kBlock) {
            const auto n = static_cast<std::size_t>(std::min(kBlock, end - at));
            // Both operands are read before the result is written over either.
            if (xFull) {
                convertToFloat32(std::span(xs + at, n), std::span(u, n));
            }
            if (yFull) {
                convertToFloat32(std::span(ys + at, n), std::span(v, n));
            }
            if (xFull && yFull) {
                for (std::size_t i = 0; i < n; ++i) {
                    u[i] = arithFloat(op, u[i], v[i]);
                }
            } else if (xFull) {
                for (std::size_t i = 0; i < n; ++i) {
                    u[i] = arithFloat(op, u[i], yValue);
                }
            } else if (yFull) {
                for (std::size_t i = 0; i < n; ++i) {
                    u[i] = arithFloat(op, xValue, v[i]);
                }
            } else {
                u[0] = arithFloat(op, xValue, yValue);
            }
            convertToFloat16(std::span<const float>(u, n), std::span(target + at, n));
        }
    });
    return out;
}

// One instance per rule, so the rule is known inside the loops and they vectorise.
template <Arith op>
Result<Outputs> runArith(const OpCall& call) {
    Shape shape;
    KORVANE_TRY(pair, operands(call, shape));
    auto& [x, y] = pair;
    if (auto half = halfArith<op>(x, y, shape)) {
        if (!*half) {
            return fail(half->error());
        }
        return Outputs{std::move(**half)};
    }
    if (isFloat(x.dtype())) {
        const Tensor a = x.toFloat32();
        const Tensor b = y.toFloat32();
        KORVANE_TRY(out, uninitializedFloat(shape));
        broadcastLoop(a.data<float>().data(), a.shape(), b.data<float>().data(), b.shape(),
                      out.mutableData<float>().data(), shape,
                      [](float u, float v) { return arithFloat(op, u, v); });
        KORVANE_TRY(narrowed, narrowTo(std::move(out), x.dtype()));
        return Outputs{std::move(narrowed)};
    }
    if (x.dtype() == DType::Bool) {
        return fail(call.invalid("bool operands are not supported"));
    }
    // Integers: compute in int64, wrap to the input dtype.
    KORVANE_TRY(a, x.castTo(DType::Int64));
    KORVANE_TRY(b, y.castTo(DType::Int64));
    KORVANE_TRY(out, Tensor::zeros(DType::Int64, shape));
    broadcastLoop(a.data<std::int64_t>().data(), a.shape(), b.data<std::int64_t>().data(),
                  b.shape(), out.mutableData<std::int64_t>().data(), shape,
                  [](std::int64_t u, std::int64_t v) { return arithInt(op, u, v); });
    KORVANE_TRY(narrowed, out.castTo(x.dtype()));
    return Outputs{std::move(narrowed)};
}

Result<Outputs> runCompare(const OpCall& call, Compare op) {
    Shape shape;
    KORVANE_TRY(pair, operands(call, shape));
    const auto& [x, y] = pair;
    KORVANE_TRY(out, Tensor::zeros(DType::Bool, shape));
    auto* target = out.mutableData<std::uint8_t>().data();
    if (isFloat(x.dtype())) {
        const Tensor a = x.toFloat32();
        const Tensor b = y.toFloat32();
        broadcastLoop(a.data<float>().data(), a.shape(), b.data<float>().data(), b.shape(), target,
                      shape, [op](float u, float v) { return std::uint8_t{compare(op, u, v)}; });
    } else {
        KORVANE_TRY(a, x.castTo(DType::Int64));
        KORVANE_TRY(b, y.castTo(DType::Int64));
        broadcastLoop(a.data<std::int64_t>().data(), a.shape(), b.data<std::int64_t>().data(),
                      b.shape(), target, shape, [op](std::int64_t u, std::int64_t v) {
                          return std::uint8_t{compare(op, u, v)};
                      });
    }
    return Outputs{std::move(out)};
}

Result<Outputs> runLogic(const OpCall& call, Logic op) {
    Shape shape;
    KORVANE_TRY(pair, operands(call, shape));
    const auto& [x, y] = pair;
    if (x.dtype() != DType::Bool) {
        return fail(call.invalid("logical ops take bool operands"));
    }
    KORVANE_TRY(out, Tensor::zeros(DType::Bool, shape));
    broadcastLoop(
        x.data<std::uint8_t>().data(), x.shape(), y.data<std::uint8_t>().data(), y.shape(),
        out.mutableData<std::uint8_t>().data(), shape, [op](std::uint8_t u, std::uint8_t v) {
            const bool a = u != 0;
            const bool b = v != 0;
            const bool r = op == Logic::andOp ? (a && b) : op == Logic::orOp ? (a || b) : (a != b);
            return std::uint8_t{r};
        });
    return Outputs{std::move(out)};
}

}  // namespace

void registerElementwiseBinaryOps(OpRegistry& registry) {
    const std::pair<const char*, Result<Outputs> (*)(const OpCall&)> arith[] = {
        {"add", runArith<Arith::add>},
        {"sub", runArith<Arith::sub>},
        {"mul", runArith<Arith::mul>},
        {"real_div", runArith<Arith::realDiv>},
        {"floor_div", runArith<Arith::floorDiv>},
        {"mod", runArith<Arith::mod>},
        {"pow", runArith<Arith::pow>},
        {"maximum", runArith<Arith::maximum>},
        {"minimum", runArith<Arith::minimum>},
    };
    for (const auto& [name, run] : arith) {
        registry.add(name, Opset::iOS15, run);
    }
    const std::pair<const char*, Compare> comparisons[] = {
        {"equal", Compare::equal},     {"not_equal", Compare::notEqual},
        {"less", Compare::less},       {"less_equal", Compare::lessEqual},
        {"greater", Compare::greater}, {"greater_equal", Compare::greaterEqual},
    };
    for (const auto& [name, op] : comparisons) {
        registry.add(name, Opset::iOS15,
                     [op = op](const OpCall& call) { return runCompare(call, op); });
    }
    const std::pair<const char*, Logic> logic[] = {
        {"logical_and", Logic::andOp}, {"logical_or", Logic::orOp}, {"logical_xor", Logic::xorOp}};
    for (const auto& [name, op] : logic) {
        registry.add(name, Opset::iOS15,
                     [op = op](const OpCall& call) { return runLogic(call, op); });
    }
}

}  // namespace korvane::platform::ml::runtime::ops
