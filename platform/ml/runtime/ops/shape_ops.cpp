// Shape changes and plain data movement: reshape (0 entries copy a dim of x: by position before
// iOS17, right-aligned from iOS17), reshape_like, expand_dims, squeeze, transpose, flatten2d,
// shape, concat (also interleaved), split, stack, tile, pad (constant, reflect, replicate),
// slice_by_index, slice_by_size, reverse, reverse_sequence, sliding_windows and identity.

#include <fmt/core.h>

#include <numeric>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/data_movement.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"
#include "platform/ml/runtime/ops/strided_slice.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

Result<Outputs> runReshape(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(requested, call.integers("shape"));
    const auto rank = static_cast<std::int64_t>(x.rank());
    const auto k = static_cast<std::int64_t>(requested.size());
    Shape shape(requested.begin(), requested.end());
    const bool rightAligned = call.opset() >= Opset::iOS17;
    int inferred = -1;
    for (std::int64_t i = 0; i < k; ++i) {
        auto& dim = shape[static_cast<std::size_t>(i)];
        if (dim == 0) {
            if (rightAligned) {
                const std::int64_t j = rank - (k - i);
                dim = j >= 0 ? x.dim(j) : 1;
            } else {
                if (k != rank) {
                    return fail(call.invalid("a 0 in shape needs as many entries as x has dims"));
                }
                dim = x.dim(i);
            }
        } else if (dim == -1) {
            if (inferred >= 0) {
                return fail(call.invalid("shape has more than one -1"));
            }
            inferred = static_cast<int>(i);
        } else if (dim < -1) {
            return fail(call.invalid(fmt::format("invalid size {} in shape", dim)));
        }
    }
    if (inferred >= 0) {
        std::int64_t known = 1;
        for (std::int64_t i = 0; i < k; ++i) {
            if (i != inferred) {
                known *= shape[static_cast<std::size_t>(i)];
            }
        }
        if (known == 0 || x.count() % known != 0) {
            return fail(call.invalid(fmt::format("cannot infer -1 reshaping {} to {}",
                                                 shapeText(x.shape()), shapeText(requested))));
        }
        shape[static_cast<std::size_t>(inferred)] = x.count() / known;
    }
    auto reshaped = x.reshaped(shape);
    if (!reshaped) {
        return fail(call.invalid(reshaped.error().message));
    }
    return Outputs{std::move(reshaped).value()};
}

Result<Outputs> runReshapeLike(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(refs, call.tensors("ref_tensors"));
    KORVANE_TRY(begins, call.tensors("begins"));
    KORVANE_TRY(ends, call.tensors("ends"));
    KORVANE_TRY(masks, call.tensors("end_masks"));
    if (begins.size() != refs.size() || ends.size() != refs.size() || masks.size() != refs.size()) {
        return fail(call.invalid("ref_tensors, begins, ends and end_masks differ in length"));
    }
    Shape shape;
    for (std::size_t i = 0; i < refs.size(); ++i) {
        const auto rank = refs[i].rank();
        std::int64_t begin = begins[i].intAt(0);
        std::int64_t end = masks[i].intAt(0) != 0 ? rank : ends[i].intAt(0);
        begin = begin < 0 ? begin + rank : begin;
        end = end < 0 ? end + rank : end;
        for (std::int64_t d = std::max<std::int64_t>(0, begin); d < std::min(end, rank); ++d) {
            shape.push_back(refs[i].dim(d));
        }
    }
    auto reshaped = x.reshaped(shape);
    if (!reshaped) {
        return fail(call.invalid(reshaped.error().message));
    }
    return Outputs{std::move(reshaped).value()};
}

Result<Outputs> runExpandDims(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(axes, call.integers("axes"));
    const auto outRank = x.rank() + static_cast<std::int64_t>(axes.size());
    std::vector<std::int64_t> positions;
    for (const auto axis : axes) {
        KORVANE_TRY(a, axisInput(call, axis, outRank));
        positions.push_back(a);
    }
    std::sort(positions.begin(), positions.end());
    if (std::adjacent_find(positions.begin(), positions.end()) != positions.end()) {
        return fail(call.invalid("repeated axes"));
    }
    Shape shape = x.shape();
    for (const auto p : positions) {
        shape.insert(shape.begin() + p, 1);
    }
    return oneOutput(x.reshaped(shape));
}

Result<Outputs> runSqueeze(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    std::vector<bool> drop(static_cast<std::size_t>(x.rank()), false);
    if (call.has("axes")) {
        KORVANE_TRY(axes, call.integers("axes"));
        for (const auto axis : axes) {
            KORVANE_TRY(a, axisInput(call, axis, x.rank()));
            // A listed dim that is not 1 stays (PyTorch's behaviour, which converters follow).
            drop[static_cast<std::size_t>(a)] = x.dim(a) == 1;
        }
    } else {
        for (std::int64_t a = 0; a < x.rank(); ++a) {
            drop[static_cast<std::size_t>(a)] = x.dim(a) == 1;
        }
    }
    Shape shape;
    for (std::int64_t a = 0; a < x.rank(); ++a) {
        if (!drop[static_cast<std::size_t>(a)]) {
            shape.push_back(x.dim(a));
        }
    }
    return oneOutput(x.reshaped(shape));
}

Result<Tensor> transposeTensor(const OpCall& call, const Tensor& x,
                               const std::vector<std::int64_t>& perm) {
    if (static_cast<std::int64_t>(perm.size()) != x.rank()) {
        return fail(call.invalid("perm must list every axis once"));
    }
    const auto strides = stridesOf(x.shape());
    Shape shape;
    std::vector<std::int64_t> from;
    std::vector<bool> seen(perm.size(), false);
    for (const auto p : perm) {
        KORVANE_TRY(a, axisInput(call, p, x.rank()));
        if (seen[static_cast<std::size_t>(a)]) {
            return fail(call.invalid("perm must list every axis once"));
        }
        seen[static_cast<std::size_t>(a)] = true;
        shape.push_back(x.dim(a));
        from.push_back(strides[static_cast<std::size_t>(a)]);
    }
    return copyStrided(x, shape, from, 0);
}

Result<Outputs> runTranspose(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(perm, call.integers("perm"));
    return oneOutput(transposeTensor(call, x, perm));
}

Result<Outputs> runFlatten2d(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(axisValue, call.integer("axis", 1));
    const std::int64_t rank = x.rank();
    const std::int64_t axis = axisValue < 0 ? axisValue + rank : axisValue;
    if (axis < 0 || axis > rank) {
        return fail(call.invalid(fmt::format("axis {} out of range", axisValue)));
    }
    const auto split = static_cast<std::size_t>(axis);
    return oneOutput(
        x.reshaped({product(x.shape(), 0, split), product(x.shape(), split, x.shape().size())}));
}

Result<Outputs> runShape(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    std::vector<std::int32_t> dims(x.shape().begin(), x.shape().end());
    return oneOutput(Tensor::fromValues<std::int32_t>({x.rank()}, dims));
}

Result<Outputs> runConcat(const OpCall& call) {
    KORVANE_TRY(values, call.tensors("values"));
    KORVANE_TRY(axisValue, call.integer("axis"));
    KORVANE_TRY(interleave, call.flag("interleave", false));
    if (values.empty()) {
        return fail(call.invalid("values is empty"));
    }
    for (auto& v : values) {
        if (v.rank() == 0) {
            KORVANE_TRY(vector, v.reshaped({1}));
            v = vector;
        }
    }
    const Tensor& first = values.front();
    KORVANE_TRY(axis, axisInput(call, axisValue, first.rank()));
    const auto a = static_cast<std::size_t>(axis);
    Shape shape = first.shape();
    shape[a] = 0;
    for (const auto& v : values) {
        if (v.dtype() != first.dtype() || v.rank() != first.rank()) {
            return fail(call.invalid("values differ in dtype or rank"));
        }
        for (std::size_t d = 0; d < shape.size(); ++d) {
            if (d != a && v.shape()[d] != first.shape()[d]) {
                return fail(
                    call.invalid(fmt::format("shapes {} and {} differ off the axis",
                                             shapeText(first.shape()), shapeText(v.shape()))));
            }
        }
        if (interleave && v.shape() != first.shape()) {
            return fail(call.invalid("interleaved values must have identical shapes"));
        }
        shape[a] += v.shape()[a];
    }
    KORVANE_TRY(out, Tensor::zeros(first.dtype(), shape));
    const std::int64_t outer = product(shape, 0, a);
    const std::int64_t inner = product(shape, a + 1, shape.size());
    if (interleave) {
        // Output index j*N + i along the axis comes from value i at index j.
        const auto n = static_cast<std::int64_t>(values.size());
        const std::int64_t length = first.shape()[a];
        for (std::int64_t o = 0; o < outer; ++o) {
            for (std::int64_t j = 0; j < length; ++j) {
                for (std::int64_t i = 0; i < n; ++i) {
                    const Tensor& v = values[static_cast<std::size_t>(i)];
                    for (std::int64_t e = 0; e < inner; ++e) {
                        copyElement(v, (o * length + j) * inner + e, out,
                                    (o * length * n + j * n + i) * inner + e);
                    }
                }
            }
        }
        return Outputs{std::move(out)};
    }
    if (first.dtype() == DType::String) {
        std::int64_t at = 0;
        for (std::int64_t o = 0; o < outer; ++o) {
            for (const auto& v : values) {
                const std::int64_t block = v.shape()[a] * inner;
                for (std::int64_t e = 0; e < block; ++e) {
                    copyElement(v, o * block + e, out, at++);
                }
            }
        }
        return Outputs{std::move(out)};
    }
    const auto elementSize = static_cast<std::size_t>(dtypeBits(first.dtype()) / 8);
    auto bytes = out.mutableBytes();
    std::size_t at = 0;
    for (std::int64_t o = 0; o < outer; ++o) {
        for (const auto& v : values) {
            const auto block = static_cast<std::size_t>(v.shape()[a] * inner) * elementSize;
            std::memcpy(bytes.data() + at, v.bytes() + static_cast<std::size_t>(o) * block, block);
            at += block;
        }
    }
    return Outputs{std::move(out)};
}

// Slices [begin, begin + length) along `axis`.
Result<Tensor> sliceAxis(const Tensor& x, std::size_t axis, std::int64_t begin,
                         std::int64_t length) {
    Shape shape = x.shape();
    shape[axis] = length;
    const auto strides = stridesOf(x.shape());
    return copyStrided(x, shape, strides, begin * strides[axis]);
}

Result<Outputs> runSplit(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(axisValue, call.integer("axis"));
    KORVANE_TRY(axis, axisInput(call, axisValue, x.rank()));
    const std::int64_t length = x.dim(axis);
    std::vector<std::int64_t> sizes;
    if (call.has("split_sizes")) {
        KORVANE_TRY(given, call.integers("split_sizes"));
        sizes = given;
    } else if (call.has("num_splits")) {
        KORVANE_TRY(parts, call.integer("num_splits"));
        if (parts < 1 || length % parts != 0) {
            return fail(call.invalid(fmt::format("{} parts do not divide {}", parts, length)));
        }
        sizes.assign(static_cast<std::size_t>(parts), length / parts);
    } else {
        return fail(call.invalid("needs num_splits or split_sizes"));
    }
    std::int64_t total = 0;
    for (const auto size : sizes) {
        if (size < 0) {
            return fail(call.invalid("negative split size"));
        }
        total += size;
    }
    if (total != length) {
        return fail(
            call.invalid(fmt::format("split sizes add up to {}, the axis has {}", total, length)));
    }
    Outputs outs;
    std::int64_t begin = 0;
    for (const auto size : sizes) {
        KORVANE_TRY(part, sliceAxis(x, static_cast<std::size_t>(axis), begin, size));
        outs.push_back(std::move(part));
        begin += size;
    }
    return outs;
}

Result<Outputs> runStack(const OpCall& call) {
    KORVANE_TRY(values, call.tensors("values"));
    KORVANE_TRY(axisValue, call.integer("axis"));
    if (values.empty()) {
        return fail(call.invalid("values is empty"));
    }
    KORVANE_TRY(axis, axisInput(call, axisValue, values.front().rank() + 1));
    std::vector<Tensor> expanded;
    for (const auto& v : values) {
        if (v.shape() != values.front().shape() || v.dtype() != values.front().dtype()) {
            return fail(call.invalid("stacked values must have identical shapes and dtypes"));
        }
        Shape shape = v.shape();
        shape.insert(shape.begin() + axis, 1);
        KORVANE_TRY(reshaped, v.reshaped(shape));
        expanded.push_back(reshaped);
    }
    return runConcat(OpCall(call.op(), call.opset(),
                            {{"values", expanded}, {"axis", Tensor::scalar<std::int64_t>(axis)}}));
}

Result<Outputs> runTile(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(reps, call.integers("reps"));
    if (static_cast<std::int64_t>(reps.size()) != x.rank()) {
        return fail(call.invalid("reps needs one entry per dim"));
    }
    Shape shape = x.shape();
    for (std::size_t d = 0; d < shape.size(); ++d) {
        if (reps[d] < 0) {
            return fail(call.invalid("reps must not be negative"));
        }
        shape[d] *= reps[d];
    }
    const auto strides = stridesOf(x.shape());
    std::vector<std::int64_t> offsets(static_cast<std::size_t>(elementCount(shape)));
    std::vector<std::int64_t> index(shape.size(), 0);
    for (auto& offset : offsets) {
        offset = 0;
        for (std::size_t d = 0; d < shape.size(); ++d) {
            offset += (index[d] % x.shape()[d]) * strides[d];
        }
        for (std::size_t d = shape.size(); d-- > 0;) {
            if (++index[d] < shape[d]) {
                break;
            }
            index[d] = 0;
        }
    }
    return oneOutput(copyOffsets(x, shape, offsets));
}

Result<Outputs> runPad(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(pad, call.integers("pad"));
    KORVANE_TRY(mode, call.string("mode", "constant"));
    if (pad.size() % 2 != 0 || static_cast<std::int64_t>(pad.size() / 2) > x.rank()) {
        return fail(call.invalid("pad needs two entries for each of the last dims"));
    }
    if (mode != "constant" && mode != "reflect" && mode != "replicate") {
        return fail(call.invalid(fmt::format("unknown mode \"{}\"", mode)));
    }
    const std::size_t rank = x.shape().size();
    const std::size_t padded = pad.size() / 2;
    std::vector<std::int64_t> before(rank, 0), after(rank, 0);
    Shape shape = x.shape();
    for (std::size_t k = 0; k < padded; ++k) {
        const std::size_t d = rank - padded + k;
        before[d] = pad[2 * k];
        after[d] = pad[2 * k + 1];
        if (before[d] < 0 || after[d] < 0) {
            return fail(call.invalid("padding must not be negative"));
        }
        const std::int64_t size = x.shape()[d];
        if (mode == "reflect" && (before[d] > size - 1 || after[d] > size - 1)) {
            return fail(call.invalid("reflect padding must be smaller than the dim"));
        }
        if (mode == "replicate" && size == 0 && before[d] + after[d] > 0) {
            return fail(call.invalid("cannot replicate an empty dim"));
        }
        shape[d] += before[d] + after[d];
    }
    Tensor fill;
    if (mode == "constant") {
        KORVANE_TRY(value, call.number("constant_val", 0.0f));
        KORVANE_TRY(cast, Tensor::scalar(value).castTo(x.dtype()));
        fill = cast;
    }
    const auto strides = stridesOf(x.shape());
    std::vector<std::int64_t> offsets(static_cast<std::size_t>(elementCount(shape)));
    std::vector<std::int64_t> index(rank, 0);
    for (auto& offset : offsets) {
        offset = 0;
        for (std::size_t d = 0; d < rank; ++d) {
            std::int64_t i = index[d] - before[d];
            const std::int64_t size = x.shape()[d];
            if (i < 0 || i >= size) {
                if (mode == "constant") {
                    offset = -1;
                    break;
                }
                if (mode == "reflect") {
                    i = i < 0 ? -i : 2 * (size - 1) - i;
                } else {
                    i = i < 0 ? 0 : size - 1;
                }
            }
            offset += i * strides[d];
        }
        for (std::size_t d = rank; d-- > 0;) {
            if (++index[d] < shape[d]) {
                break;
            }
            index[d] = 0;
        }
    }
    return oneOutput(copyOffsets(x, shape, offsets, fill.valid() ? &fill : nullptr));
}

Result<Outputs> runSliceByIndex(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(slice, readStridedSlice(call, x));
    return oneOutput(copyStrided(x, slice.shape, slice.strides, slice.base));
}

Result<Outputs> runSliceBySize(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(begin, call.integers("begin"));
    KORVANE_TRY(size, call.integers("size"));
    const auto rank = x.shape().size();
    if (begin.size() != rank || size.size() != rank) {
        return fail(call.invalid("begin and size need one entry per dim"));
    }
    const auto strides = stridesOf(x.shape());
    Shape shape;
    std::int64_t base = 0;
    for (std::size_t d = 0; d < rank; ++d) {
        const std::int64_t dim = x.shape()[d];
        const std::int64_t start = begin[d] < 0 ? begin[d] + dim : begin[d];
        const std::int64_t length = size[d] == -1 ? dim - start : size[d];
        if (start < 0 || length < 0 || start + length > dim) {
            return fail(call.invalid(
                fmt::format("slice {}+{} outside dim {} of size {}", begin[d], size[d], d, dim)));
        }
        shape.push_back(length);
        base += start * strides[d];
    }
    return oneOutput(copyStrided(x, shape, strides, base));
}

Result<Outputs> runReverse(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    std::vector<std::int64_t> all(x.shape().size());
    std::iota(all.begin(), all.end(), 0);
    KORVANE_TRY(axes, call.integers("axes", all));
    auto strides = stridesOf(x.shape());
    std::int64_t base = 0;
    std::vector<bool> flipped(strides.size(), false);
    for (const auto axis : axes) {
        KORVANE_TRY(a, axisInput(call, axis, x.rank()));
        const auto d = static_cast<std::size_t>(a);
        if (flipped[d] || x.shape()[d] == 0) {
            continue;
        }
        flipped[d] = true;
        base += (x.shape()[d] - 1) * strides[d];
        strides[d] = -strides[d];
    }
    return oneOutput(copyStrided(x, x.shape(), strides, base));
}

Result<Outputs> runReverseSequence(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(lengths, call.integers("lengths"));
    KORVANE_TRY(seqValue, call.integer("seq_axis", 0));
    KORVANE_TRY(batchValue, call.integer("batch_axis", 0));
    KORVANE_TRY(seqAxis, axisInput(call, seqValue, x.rank()));
    KORVANE_TRY(batchAxis, axisInput(call, batchValue, x.rank()));
    if (static_cast<std::int64_t>(lengths.size()) != x.dim(batchAxis)) {
        return fail(call.invalid("lengths needs one entry per batch element"));
    }
    const auto strides = stridesOf(x.shape());
    std::vector<std::int64_t> offsets(static_cast<std::size_t>(x.count()));
    std::vector<std::int64_t> index(x.shape().size(), 0);
    const auto sa = static_cast<std::size_t>(seqAxis);
    const auto ba = static_cast<std::size_t>(batchAxis);
    for (auto& offset : offsets) {
        const std::int64_t length = std::clamp(lengths[static_cast<std::size_t>(index[ba])],
                                               std::int64_t{0}, x.dim(seqAxis));
        offset = 0;
        for (std::size_t d = 0; d < index.size(); ++d) {
            std::int64_t i = index[d];
            if (d == sa && i < length) {
                i = length - 1 - i;
            }
            offset += i * strides[d];
        }
        for (std::size_t d = index.size(); d-- > 0;) {
            if (++index[d] < x.shape()[d]) {
                break;
            }
            index[d] = 0;
        }
    }
    return oneOutput(copyOffsets(x, x.shape(), offsets));
}

Result<Outputs> runSlidingWindows(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(axisValue, call.integer("axis"));
    KORVANE_TRY(size, call.integer("size"));
    KORVANE_TRY(stride, call.integer("stride", 1));
    KORVANE_TRY(axis, axisInput(call, axisValue, x.rank()));
    const auto a = static_cast<std::size_t>(axis);
    if (size < 1 || stride < 1 || size > x.shape()[a]) {
        return fail(call.invalid("size and stride must be positive and size fit the axis"));
    }
    const auto strides = stridesOf(x.shape());
    Shape shape = x.shape();
    shape[a] = (x.shape()[a] - size) / stride + 1;
    shape.insert(shape.begin() + axis + 1, size);
    std::vector<std::int64_t> from = strides;
    from[a] = strides[a] * stride;
    from.insert(from.begin() + axis + 1, strides[a]);
    return oneOutput(copyStrided(x, shape, from, 0));
}

}  // namespace

void registerShapeOps(OpRegistry& registry) {
    registry.add("reshape", Opset::iOS15, runReshape);
    registry.add("reshape_like", Opset::iOS16, runReshapeLike);
    registry.add("expand_dims", Opset::iOS15, runExpandDims);
    registry.add("squeeze", Opset::iOS15, runSqueeze);
    registry.add("transpose", Opset::iOS15, runTranspose);
    registry.add("flatten2d", Opset::iOS15, runFlatten2d);
    registry.add("shape", Opset::iOS15, runShape);
    registry.add("concat", Opset::iOS15, runConcat);
    registry.add("split", Opset::iOS15, runSplit);
    registry.add("stack", Opset::iOS15, runStack);
    registry.add("tile", Opset::iOS15, runTile);
    registry.add("pad", Opset::iOS15, runPad);
    registry.add("slice_by_index", Opset::iOS15, runSliceByIndex);
    registry.add("slice_by_size", Opset::iOS15, runSliceBySize);
    registry.add("reverse", Opset::iOS15, runReverse);
    registry.add("reverse_sequence", Opset::iOS15, runReverseSequence);
    registry.add("sliding_windows", Opset::iOS15, runSlidingWindows);
    registry.add("identity", Opset::iOS15, [](const OpCall& call) -> Result<Outputs> {
        KORVANE_TRY(x, call.tensor("x"));
        return Outputs{x};
    });
}

}  // namespace korvane::platform::ml::runtime::ops
