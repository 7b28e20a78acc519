// Index-driven ops: gather, gather_along_axis, gather_nd, scatter, scatter_along_axis,
// scatter_nd, select, fill, fill_like, range_1d, one_hot, band_part, cumsum, topk, argsort and
// non_zero. Indices are checked before any element is read: before iOS17 a negative index counts
// from the end; from iOS17 negatives are out of bounds. An out-of-bounds index is an error when
// validate_indices is set, and is otherwise clamped into range (never read outside the tensor).

#include <fmt/core.h>

#include <cmath>
#include <numeric>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/data_movement.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

// Maps raw index values to positions in [0, size).
class IndexRule {
public:
    static Result<IndexRule> read(const OpCall& call) {
        KORVANE_TRY(validate, call.flag("validate_indices", false));
        return IndexRule(call, validate);
    }

    Result<std::int64_t> operator()(std::int64_t index, std::int64_t size) const {
        if (size <= 0) {
            return fail(call_.invalid("indexing into an empty dim"));
        }
        std::int64_t i = index;
        if (i < 0 && call_.opset() < Opset::iOS17) {
            i += size;
        }
        if (i < 0 || i >= size) {
            if (validate_) {
                return fail(
                    call_.invalid(fmt::format("index {} out of range for size {}", index, size)));
            }
            i = std::clamp<std::int64_t>(i, 0, size - 1);
        }
        return i;
    }

private:
    IndexRule(const OpCall& call, bool validate) : call_(call), validate_(validate) {}
    const OpCall& call_;
    bool validate_;
};

Result<Outputs> runGather(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(indicesTensor, call.tensor("indices"));
    KORVANE_TRY(axisValue, call.integer("axis", 0));
    KORVANE_TRY(batchDims, call.integer("batch_dims", 0));
    KORVANE_TRY(rule, IndexRule::read(call));
    KORVANE_TRY(axis, axisInput(call, axisValue, x.rank()));
    const auto indices = indicesTensor.toInt64Vector();
    if (batchDims < 0 || batchDims > axis || batchDims > indicesTensor.rank()) {
        return fail(call.invalid("batch_dims out of range"));
    }
    const auto b = static_cast<std::size_t>(batchDims);
    const auto a = static_cast<std::size_t>(axis);
    for (std::size_t d = 0; d < b; ++d) {
        if (x.shape()[d] != indicesTensor.shape()[d]) {
            return fail(call.invalid("batch dims of x and indices differ"));
        }
    }
    // out shape: D[:axis] + N[batch_dims:] + D[axis+1:]
    Shape shape(x.shape().begin(), x.shape().begin() + axis);
    shape.insert(shape.end(), indicesTensor.shape().begin() + batchDims,
                 indicesTensor.shape().end());
    shape.insert(shape.end(), x.shape().begin() + axis + 1, x.shape().end());
    const std::int64_t batches = product(x.shape(), 0, b);
    const std::int64_t middle = product(x.shape(), b, a);  // dims between batch and axis
    const std::int64_t size = x.shape()[a];
    const std::int64_t inner = product(x.shape(), a + 1, x.shape().size());
    const std::int64_t perBatch =
        batches > 0 ? static_cast<std::int64_t>(indices.size()) / batches : 0;
    std::vector<std::int64_t> offsets;
    offsets.reserve(static_cast<std::size_t>(elementCount(shape)));
    for (std::int64_t bi = 0; bi < batches; ++bi) {
        for (std::int64_t m = 0; m < middle; ++m) {
            for (std::int64_t j = 0; j < perBatch; ++j) {
                KORVANE_TRY(i, rule(indices[static_cast<std::size_t>(bi * perBatch + j)], size));
                const std::int64_t base = ((bi * middle + m) * size + i) * inner;
                for (std::int64_t e = 0; e < inner; ++e) {
                    offsets.push_back(base + e);
                }
            }
        }
    }
    return oneOutput(copyOffsets(x, shape, offsets));
}

// Flat offsets into `source` of every element of `indicesTensor` (same rank as the source): the
// element's own coordinates, with the one on `axis` replaced by the index it holds.
Result<std::vector<std::int64_t>> offsetsAlongAxis(const Tensor& source,
                                                   const Tensor& indicesTensor, std::int64_t axis,
                                                   const IndexRule& rule) {
    const auto indices = indicesTensor.toInt64Vector();
    const auto strides = stridesOf(source.shape());
    const Shape& shape = indicesTensor.shape();
    std::vector<std::int64_t> offsets(indices.size());
    std::vector<std::int64_t> index(shape.size(), 0);
    for (std::size_t k = 0; k < indices.size(); ++k) {
        KORVANE_TRY(i, rule(indices[k], source.dim(axis)));
        std::int64_t offset = 0;
        for (std::size_t d = 0; d < shape.size(); ++d) {
            offset += (static_cast<std::int64_t>(d) == axis ? i : index[d]) * strides[d];
        }
        offsets[k] = offset;
        for (std::size_t d = shape.size(); d-- > 0;) {
            if (++index[d] < shape[d]) {
                break;
            }
            index[d] = 0;
        }
    }
    return offsets;
}

Result<Outputs> runGatherAlongAxis(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(indicesTensor, call.tensor("indices"));
    KORVANE_TRY(axisValue, call.integer("axis", 0));
    KORVANE_TRY(rule, IndexRule::read(call));
    KORVANE_TRY(axis, axisInput(call, axisValue, x.rank()));
    if (indicesTensor.rank() != x.rank()) {
        return fail(call.invalid("indices must have the rank of x"));
    }
    for (std::int64_t d = 0; d < x.rank(); ++d) {
        if (d != axis && indicesTensor.dim(d) != x.dim(d)) {
            return fail(call.invalid("indices and x differ off the axis"));
        }
    }
    KORVANE_TRY(offsets, offsetsAlongAxis(x, indicesTensor, axis, rule));
    return oneOutput(copyOffsets(x, indicesTensor.shape(), offsets));
}

Result<Outputs> runGatherNd(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(indicesTensor, call.tensor("indices"));
    KORVANE_TRY(batchDims, call.integer("batch_dims", 0));
    KORVANE_TRY(rule, IndexRule::read(call));
    if (indicesTensor.rank() < 1) {
        return fail(call.invalid("indices must have rank 1 or more"));
    }
    const std::int64_t k = indicesTensor.dim(-1);
    if (batchDims < 0 || batchDims >= indicesTensor.rank() || k + batchDims > x.rank()) {
        return fail(call.invalid("indices do not fit x"));
    }
    const auto b = static_cast<std::size_t>(batchDims);
    for (std::size_t d = 0; d < b; ++d) {
        if (x.shape()[d] != indicesTensor.shape()[d]) {
            return fail(call.invalid("batch dims of x and indices differ"));
        }
    }
    Shape shape(indicesTensor.shape().begin(), indicesTensor.shape().end() - 1);
    shape.insert(shape.end(), x.shape().begin() + batchDims + k, x.shape().end());
    const auto strides = stridesOf(x.shape());
    const std::int64_t inner =
        product(x.shape(), b + static_cast<std::size_t>(k), x.shape().size());
    const std::int64_t batches = product(x.shape(), 0, b);
    const auto indices = indicesTensor.toInt64Vector();
    const std::int64_t tuples =
        k > 0 ? static_cast<std::int64_t>(indices.size()) / k
              : product(indicesTensor.shape(), 0, indicesTensor.shape().size() - 1);
    const std::int64_t perBatch = batches > 0 ? tuples / batches : 0;
    const std::int64_t batchStride = b > 0 ? strides[b - 1] : 0;
    std::vector<std::int64_t> offsets;
    for (std::int64_t t = 0; t < tuples; ++t) {
        std::int64_t base = perBatch > 0 ? (t / perBatch) * batchStride : 0;
        for (std::int64_t j = 0; j < k; ++j) {
            const auto d = b + static_cast<std::size_t>(j);
            KORVANE_TRY(i, rule(indices[static_cast<std::size_t>(t * k + j)], x.shape()[d]));
            base += i * strides[d];
        }
        for (std::int64_t e = 0; e < inner; ++e) {
            offsets.push_back(base + e);
        }
    }
    return oneOutput(copyOffsets(x, shape, offsets));
}

enum class Mode { update, add, sub, mul, div, max, min };

Result<Mode> scatterMode(const OpCall& call) {
    // The builder writes "add" when a program leaves the mode out.
    KORVANE_TRY(mode, call.string("mode", "add"));
    const std::pair<const char*, Mode> modes[] = {
        {"update", Mode::update}, {"add", Mode::add}, {"sub", Mode::sub}, {"mul", Mode::mul},
        {"div", Mode::div},       {"max", Mode::max}, {"min", Mode::min}};
    for (const auto& [name, value] : modes) {
        if (mode == name) {
            return value;
        }
    }
    return fail(call.invalid(fmt::format("unknown mode \"{}\"", mode)));
}

// Applies updates[k] onto data at targets[k] in order (duplicates accumulate; last update wins).
Result<Outputs> applyScatter(const OpCall& call, const Tensor& data, const Tensor& updates,
                             const std::vector<std::int64_t>& targets, Mode mode) {
    if (updates.dtype() != data.dtype() || !(isFloat(data.dtype()) || isInteger(data.dtype()))) {
        return fail(call.invalid("data and updates must share a numeric dtype"));
    }
    if (static_cast<std::int64_t>(targets.size()) != updates.count()) {
        return fail(call.invalid("updates do not match the indices"));
    }
    std::vector<double> values(static_cast<std::size_t>(data.count()));
    for (std::int64_t i = 0; i < data.count(); ++i) {
        values[static_cast<std::size_t>(i)] = data.doubleAt(i);
    }
    for (std::size_t k = 0; k < targets.size(); ++k) {
        double& v = values[static_cast<std::size_t>(targets[k])];
        const double u = updates.doubleAt(static_cast<std::int64_t>(k));
        switch (mode) {
            case Mode::update:
                v = u;
                break;
            case Mode::add:
                v += u;
                break;
            case Mode::sub:
                v -= u;
                break;
            case Mode::mul:
                v *= u;
                break;
            case Mode::div:
                v = isFloat(data.dtype()) ? v / u : (u == 0 ? 0 : std::trunc(v / u));
                break;
            case Mode::max:
                v = std::max(v, u);
                break;
            case Mode::min:
                v = std::min(v, u);
                break;
        }
    }
    KORVANE_TRY(out, Tensor::fromValues<double>(data.shape(), values));
    return oneOutput(out.castTo(data.dtype()));
}

Result<Outputs> runScatter(const OpCall& call) {
    KORVANE_TRY(data, call.tensor("data"));
    KORVANE_TRY(indicesTensor, call.tensor("indices"));
    KORVANE_TRY(updates, call.tensor("updates"));
    KORVANE_TRY(axisValue, call.integer("axis", 0));
    KORVANE_TRY(mode, scatterMode(call));
    KORVANE_TRY(rule, IndexRule::read(call));
    KORVANE_TRY(axis, axisInput(call, axisValue, data.rank()));
    const auto indices = indicesTensor.toInt64Vector();
    Shape expected = data.shape();
    expected[static_cast<std::size_t>(axis)] = static_cast<std::int64_t>(indices.size());
    if (indicesTensor.rank() != 1 || updates.shape() != expected) {
        return fail(call.invalid(fmt::format("updates must have shape {}", shapeText(expected))));
    }
    const auto a = static_cast<std::size_t>(axis);
    const std::int64_t outer = product(data.shape(), 0, a);
    const std::int64_t inner = product(data.shape(), a + 1, data.shape().size());
    const std::int64_t size = data.shape()[a];
    const auto count = static_cast<std::int64_t>(indices.size());
    std::vector<std::int64_t> targets;
    for (std::int64_t o = 0; o < outer; ++o) {
        for (std::int64_t c = 0; c < count; ++c) {
            KORVANE_TRY(i, rule(indices[static_cast<std::size_t>(c)], size));
            for (std::int64_t e = 0; e < inner; ++e) {
                targets.push_back((o * size + i) * inner + e);
            }
        }
    }
    return applyScatter(call, data, updates, targets, mode);
}

Result<Outputs> runScatterAlongAxis(const OpCall& call) {
    KORVANE_TRY(data, call.tensor("data"));
    KORVANE_TRY(indicesTensor, call.tensor("indices"));
    KORVANE_TRY(updates, call.tensor("updates"));
    KORVANE_TRY(axisValue, call.integer("axis", 0));
    KORVANE_TRY(mode, scatterMode(call));
    KORVANE_TRY(rule, IndexRule::read(call));
    KORVANE_TRY(axis, axisInput(call, axisValue, data.rank()));
    if (indicesTensor.rank() != data.rank() || updates.shape() != indicesTensor.shape()) {
        return fail(call.invalid("indices and updates must match and have the rank of data"));
    }
    for (std::int64_t d = 0; d < data.rank(); ++d) {
        if (d != axis && indicesTensor.dim(d) != data.dim(d)) {
            return fail(call.invalid("indices and data differ off the axis"));
        }
    }
    KORVANE_TRY(targets, offsetsAlongAxis(data, indicesTensor, axis, rule));
    return applyScatter(call, data, updates, targets, mode);
}

Result<Outputs> runScatterNd(const OpCall& call) {
    KORVANE_TRY(data, call.tensor("data"));
    KORVANE_TRY(indicesTensor, call.tensor("indices"));
    KORVANE_TRY(updates, call.tensor("updates"));
    KORVANE_TRY(mode, scatterMode(call));
    KORVANE_TRY(rule, IndexRule::read(call));
    if (indicesTensor.rank() < 1 || indicesTensor.dim(-1) > data.rank()) {
        return fail(call.invalid("indices do not fit data"));
    }
    const std::int64_t k = indicesTensor.dim(-1);
    Shape expected(indicesTensor.shape().begin(), indicesTensor.shape().end() - 1);
    expected.insert(expected.end(), data.shape().begin() + k, data.shape().end());
    if (updates.shape() != expected) {
        return fail(call.invalid(fmt::format("updates must have shape {}", shapeText(expected))));
    }
    const auto strides = stridesOf(data.shape());
    const std::int64_t inner =
        product(data.shape(), static_cast<std::size_t>(k), data.shape().size());
    const auto indices = indicesTensor.toInt64Vector();
    const std::int64_t tuples = product(indicesTensor.shape(), 0, indicesTensor.shape().size() - 1);
    std::vector<std::int64_t> targets;
    for (std::int64_t t = 0; t < tuples; ++t) {
        std::int64_t base = 0;
        for (std::int64_t j = 0; j < k; ++j) {
            KORVANE_TRY(i, rule(indices[static_cast<std::size_t>(t * k + j)],
                                data.shape()[static_cast<std::size_t>(j)]));
            base += i * strides[static_cast<std::size_t>(j)];
        }
        for (std::int64_t e = 0; e < inner; ++e) {
            targets.push_back(base + e);
        }
    }
    return applyScatter(call, data, updates, targets, mode);
}

Result<Outputs> runSelect(const OpCall& call) {
    KORVANE_TRY(cond, call.tensor("cond"));
    KORVANE_TRY(a, call.tensor("a"));
    KORVANE_TRY(b, call.tensor("b"));
    if (a.dtype() != b.dtype()) {
        return fail(call.invalid("a and b differ in dtype"));
    }
    auto partial = broadcastShapes(cond.shape(), a.shape());
    auto shape = partial ? broadcastShapes(*partial, b.shape()) : std::nullopt;
    if (!shape) {
        return fail(call.invalid("cond, a and b do not broadcast"));
    }
    const auto sc = broadcastStrides(cond.shape(), *shape);
    const auto sa = broadcastStrides(a.shape(), *shape);
    const auto sb = broadcastStrides(b.shape(), *shape);
    KORVANE_TRY(out, Tensor::zeros(a.dtype(), *shape));
    std::vector<std::int64_t> index(shape->size(), 0);
    for (std::int64_t i = 0; i < out.count(); ++i) {
        std::int64_t oc = 0, oa = 0, ob = 0;
        for (std::size_t d = 0; d < index.size(); ++d) {
            oc += index[d] * sc[d];
            oa += index[d] * sa[d];
            ob += index[d] * sb[d];
        }
        if (cond.doubleAt(oc) != 0.0) {
            copyElement(a, oa, out, i);
        } else {
            copyElement(b, ob, out, i);
        }
        for (std::size_t d = index.size(); d-- > 0;) {
            if (++index[d] < (*shape)[d]) {
                break;
            }
            index[d] = 0;
        }
    }
    return Outputs{std::move(out)};
}

Result<Tensor> filled(const Tensor& value, const Shape& shape) {
    std::vector<std::int64_t> offsets(
        static_cast<std::size_t>(std::max<std::int64_t>(0, elementCount(shape))), 0);
    return copyOffsets(value, shape, offsets);
}

Result<Outputs> runFill(const OpCall& call) {
    KORVANE_TRY(shape, call.integers("shape"));
    const Tensor value = call.optionalTensor("value").value_or(Tensor::scalar(0.0f));
    if (value.count() != 1 || elementCount(shape) < 0) {
        return fail(call.invalid("value must be one element and shape non-negative"));
    }
    return oneOutput(filled(value, shape));
}

Result<Outputs> runFillLike(const OpCall& call) {
    KORVANE_TRY(ref, call.tensor("ref_tensor"));
    const Tensor value = call.optionalTensor("value").value_or(Tensor::scalar(0.0f));
    if (value.count() != 1) {
        return fail(call.invalid("value must be one element"));
    }
    return oneOutput(filled(value, ref.shape()));
}

Result<Outputs> runRange(const OpCall& call) {
    KORVANE_TRY(endTensor, call.tensor("end"));
    KORVANE_TRY(startTensor, call.tensor("start"));
    KORVANE_TRY(stepTensor, call.tensor("step"));
    const double start = startTensor.doubleAt(0);
    const double end = endTensor.doubleAt(0);
    const double step = stepTensor.doubleAt(0);
    if (step == 0.0 || !std::isfinite(start) || !std::isfinite(end) || !std::isfinite(step)) {
        return fail(call.invalid("step must be non-zero and bounds finite"));
    }
    const double length = std::max(0.0, std::ceil((end - start) / step));
    if (length > 1e9) {
        return fail(call.invalid("range too long"));
    }
    std::vector<double> values(static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = start + static_cast<double>(i) * step;
    }
    KORVANE_TRY(out,
                Tensor::fromValues<double>({static_cast<std::int64_t>(values.size())}, values));
    return oneOutput(out.castTo(startTensor.dtype()));
}

Result<Outputs> runOneHot(const OpCall& call) {
    KORVANE_TRY(indicesTensor, call.tensor("indices"));
    KORVANE_TRY(depth, call.integer("one_hot_vector_size"));
    KORVANE_TRY(axisValue, call.integer("axis", -1));
    const Tensor on = call.optionalTensor("on_value").value_or(Tensor::scalar<std::int32_t>(1));
    const Tensor off = call.optionalTensor("off_value").value_or(Tensor::scalar<std::int32_t>(0));
    if (depth < 0 || on.dtype() != off.dtype()) {
        return fail(call.invalid("depth must be non-negative and on/off values share a dtype"));
    }
    KORVANE_TRY(axis, axisInput(call, axisValue, indicesTensor.rank() + 1));
    Shape shape = indicesTensor.shape();
    shape.insert(shape.begin() + axis, depth);
    const auto indices = indicesTensor.toInt64Vector();
    const std::int64_t inner = product(indicesTensor.shape(), static_cast<std::size_t>(axis),
                                       indicesTensor.shape().size());
    KORVANE_TRY(out, filled(off, shape));
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const std::int64_t index = indices[k];
        // Out-of-range indices leave an all-off vector.
        if (index < 0 || index >= depth) {
            continue;
        }
        const std::int64_t outer = static_cast<std::int64_t>(k) / inner;
        const std::int64_t in = static_cast<std::int64_t>(k) % inner;
        copyElement(on, 0, out, (outer * depth + index) * inner + in);
    }
    return Outputs{std::move(out)};
}

Result<Outputs> runBandPart(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(lower, call.integer("lower", -1));
    KORVANE_TRY(upper, call.integer("upper", -1));
    if (x.rank() < 2) {
        return fail(call.invalid("x must have rank 2 or more"));
    }
    const std::int64_t rows = x.dim(-2);
    const std::int64_t cols = x.dim(-1);
    std::vector<std::int64_t> offsets(static_cast<std::size_t>(x.count()));
    for (std::int64_t i = 0; i < x.count(); ++i) {
        const std::int64_t m = (i / cols) % rows;
        const std::int64_t n = i % cols;
        const bool keep = (lower < 0 || m - n <= lower) && (upper < 0 || n - m <= upper);
        offsets[static_cast<std::size_t>(i)] = keep ? i : -1;
    }
    KORVANE_TRY(zero, Tensor::scalar(0.0f).castTo(x.dtype()));
    return oneOutput(copyOffsets(x, x.shape(), offsets, &zero));
}

Result<Outputs> runCumsum(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(axisValue, call.integer("axis", 0));
    KORVANE_TRY(exclusive, call.flag("exclusive", false));
    KORVANE_TRY(reverse, call.flag("reverse", false));
    KORVANE_TRY(axis, axisInput(call, axisValue, x.rank()));
    const auto a = static_cast<std::size_t>(axis);
    const std::int64_t length = x.shape()[a];
    const std::int64_t inner = product(x.shape(), a + 1, x.shape().size());
    const std::int64_t outer = product(x.shape(), 0, a);
    std::vector<double> values(static_cast<std::size_t>(x.count()));
    for (std::int64_t o = 0; o < outer; ++o) {
        for (std::int64_t e = 0; e < inner; ++e) {
            double sum = 0.0;
            for (std::int64_t step = 0; step < length; ++step) {
                const std::int64_t j = reverse ? length - 1 - step : step;
                const std::int64_t at = (o * length + j) * inner + e;
                const double v = x.doubleAt(at);
                if (exclusive) {
                    values[static_cast<std::size_t>(at)] = sum;
                    sum += v;
                } else {
                    sum += v;
                    values[static_cast<std::size_t>(at)] = sum;
                }
            }
        }
    }
    KORVANE_TRY(out, Tensor::fromValues<double>(x.shape(), values));
    return oneOutput(out.castTo(x.dtype()));
}

// Sorted positions along `axis` for every line: largest first unless ascending. Ties keep their
// order (a stable sort), NaN sorts as the largest value.
std::vector<std::vector<std::int64_t>> sortLines(const Tensor& x, std::size_t axis,
                                                 bool ascending) {
    const std::int64_t length = x.shape()[axis];
    const std::int64_t inner = product(x.shape(), axis + 1, x.shape().size());
    const std::int64_t outer = product(x.shape(), 0, axis);
    std::vector<std::vector<std::int64_t>> lines;
    std::vector<double> values(static_cast<std::size_t>(length));
    for (std::int64_t o = 0; o < outer; ++o) {
        for (std::int64_t e = 0; e < inner; ++e) {
            std::vector<std::int64_t> order(static_cast<std::size_t>(length));
            std::iota(order.begin(), order.end(), 0);
            for (std::int64_t j = 0; j < length; ++j) {
                const double v = x.doubleAt((o * length + j) * inner + e);
                values[static_cast<std::size_t>(j)] = std::isnan(v) ? INFINITY : v;
            }
            std::stable_sort(order.begin(), order.end(), [&](std::int64_t p, std::int64_t q) {
                const double vp = values[static_cast<std::size_t>(p)];
                const double vq = values[static_cast<std::size_t>(q)];
                return ascending ? vp < vq : vp > vq;
            });
            lines.push_back(std::move(order));
        }
    }
    return lines;
}

Result<Outputs> runTopk(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(kValue, call.integer("k", 1));
    KORVANE_TRY(axisValue, call.integer("axis", -1));
    KORVANE_TRY(ascending, call.flag("ascending", false));
    KORVANE_TRY(returnIndices, call.flag("return_indices", true));
    KORVANE_TRY(indexType, call.string("output_indices_dtype", "int32"));
    KORVANE_TRY(axis, axisInput(call, axisValue, x.rank()));
    const auto a = static_cast<std::size_t>(axis);
    const std::int64_t length = x.shape()[a];
    const std::int64_t k = kValue == -1 ? length : kValue;
    if (k < 0 || k > length) {
        return fail(call.invalid(fmt::format("k = {} for an axis of {}", kValue, length)));
    }
    KORVANE_TRY(indexDType, parseDType(indexType));
    const auto lines = sortLines(x, a, ascending);
    const std::int64_t inner = product(x.shape(), a + 1, x.shape().size());
    Shape shape = x.shape();
    shape[a] = k;
    std::vector<std::int64_t> offsets(static_cast<std::size_t>(elementCount(shape)));
    std::vector<std::int64_t> positions(offsets.size());
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const auto o = static_cast<std::int64_t>(line) / inner;
        const auto e = static_cast<std::int64_t>(line) % inner;
        for (std::int64_t j = 0; j < k; ++j) {
            const auto at = static_cast<std::size_t>((o * k + j) * inner + e);
            positions[at] = lines[line][static_cast<std::size_t>(j)];
            offsets[at] = (o * length + positions[at]) * inner + e;
        }
    }
    KORVANE_TRY(values, copyOffsets(x, shape, offsets));
    Outputs outs{values};
    if (returnIndices) {
        KORVANE_TRY(indices, Tensor::fromValues<std::int64_t>(shape, positions));
        KORVANE_TRY(cast, indices.castTo(indexDType));
        outs.push_back(std::move(cast));
    }
    return outs;
}

Result<Outputs> runArgsort(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(axisValue, call.integer("axis", -1));
    KORVANE_TRY(ascending, call.flag("ascending", false));
    KORVANE_TRY(axis, axisInput(call, axisValue, x.rank()));
    const auto a = static_cast<std::size_t>(axis);
    const auto lines = sortLines(x, a, ascending);
    const std::int64_t length = x.shape()[a];
    const std::int64_t inner = product(x.shape(), a + 1, x.shape().size());
    std::vector<std::int32_t> out(static_cast<std::size_t>(x.count()));
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const auto o = static_cast<std::int64_t>(line) / inner;
        const auto e = static_cast<std::int64_t>(line) % inner;
        for (std::int64_t j = 0; j < length; ++j) {
            out[static_cast<std::size_t>((o * length + j) * inner + e)] =
                static_cast<std::int32_t>(lines[line][static_cast<std::size_t>(j)]);
        }
    }
    return oneOutput(Tensor::fromValues<std::int32_t>(x.shape(), out));
}

Result<Outputs> runNonZero(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    std::vector<std::int32_t> coordinates;
    const auto strides = stridesOf(x.shape());
    std::int64_t found = 0;
    for (std::int64_t i = 0; i < x.count(); ++i) {
        if (x.doubleAt(i) != 0.0) {
            ++found;
            for (std::size_t d = 0; d < strides.size(); ++d) {
                coordinates.push_back(static_cast<std::int32_t>((i / strides[d]) % x.shape()[d]));
            }
        }
    }
    return oneOutput(Tensor::fromValues<std::int32_t>({found, x.rank()}, coordinates));
}

}  // namespace

void registerIndexingOps(OpRegistry& registry) {
    registry.add("gather", Opset::iOS15, runGather);
    registry.add("gather_along_axis", Opset::iOS15, runGatherAlongAxis);
    registry.add("gather_nd", Opset::iOS15, runGatherNd);
    registry.add("scatter", Opset::iOS15, runScatter);
    registry.add("scatter_along_axis", Opset::iOS15, runScatterAlongAxis);
    registry.add("scatter_nd", Opset::iOS15, runScatterNd);
    registry.add("select", Opset::iOS15, runSelect);
    registry.add("fill", Opset::iOS15, runFill);
    registry.add("fill_like", Opset::iOS16, runFillLike);
    registry.add("range_1d", Opset::iOS15, runRange);
    registry.add("one_hot", Opset::iOS15, runOneHot);
    registry.add("band_part", Opset::iOS15, runBandPart);
    registry.add("cumsum", Opset::iOS15, runCumsum);
    registry.add("topk", Opset::iOS15, runTopk);
    registry.add("argsort", Opset::iOS15, runArgsort);
    registry.add("non_zero", Opset::iOS15, runNonZero);
}

}  // namespace korvane::platform::ml::runtime::ops
