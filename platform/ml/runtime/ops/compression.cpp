// Weight decompression (constexpr_*): affine dequantisation, fp16-to-fp32 cast, palettised
// look-up tables (iOS16 packed bytes; iOS18 per-block tables with scalar or vector palettes),
// sparse masks, blockwise shift-and-scale, and the iOS18 sparse variants that produce a mask and
// its values for a later constexpr_sparse_to_dense. Every index read from the data is checked
// against its table before use.

#include <fmt/core.h>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/data_movement.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

// Element e of a packed little-endian bit stream held in whole bytes.
std::uint32_t packedBits(const std::uint8_t* bytes, std::int64_t e, int bits) {
    std::uint32_t value = 0;
    const std::uint64_t first = static_cast<std::uint64_t>(e) * static_cast<std::uint64_t>(bits);
    for (int b = 0; b < bits; ++b) {
        const std::uint64_t bit = first + static_cast<std::uint64_t>(b);
        value |= ((bytes[bit / 8] >> (bit % 8)) & 1u) << b;
    }
    return value;
}

// Element i of an index or mask tensor: sub-byte dtypes unpack, whole-byte dtypes read directly.
std::int64_t elementAsInt(const Tensor& t, std::int64_t i) {
    return isSubByte(t.dtype()) ? t.subByteAt(i) : t.intAt(i);
}

Result<Outputs> runAffineDequantize(const OpCall& call) {
    KORVANE_TRY(data, call.tensor("quantized_data"));
    KORVANE_TRY(zeroPoint, call.tensor("zero_point"));
    KORVANE_TRY(scale, floatInput(call, "scale"));
    KORVANE_TRY(axisValue, call.integer("axis"));
    KORVANE_TRY(axis, axisInput(call, axisValue, data.rank()));
    const std::int64_t length = data.dim(axis);
    for (const Tensor* v : {&zeroPoint, &scale}) {
        if (v->rank() > 1 || (v->count() != 1 && v->count() != length)) {
            return fail(call.invalid("scale and zero_point must be scalars or one value per slice"));
        }
    }
    const std::int64_t inner = product(data.shape(), static_cast<std::size_t>(axis) + 1, data.shape().size());
    KORVANE_TRY(out, newFloat(data.shape()));
    float* target = out.mutableData<float>().data();
    for (std::int64_t i = 0; i < data.count(); ++i) {
        const std::int64_t c = (i / inner) % length;
        const float s = scale.floatAt(scale.count() == 1 ? 0 : c);
        const float z = zeroPoint.floatAt(zeroPoint.count() == 1 ? 0 : c);
        target[i] = s * (data.floatAt(i) - z);
    }
    KORVANE_TRY(narrowed, narrowTo(std::move(out), scale.dtype()));
    return Outputs{std::move(narrowed)};
}

Result<Outputs> runConstexprCast(const OpCall& call) {
    KORVANE_TRY(source, call.tensor("source_val"));
    KORVANE_TRY(type, call.string("output_dtype", "fp32"));
    if (type != "fp32" || source.dtype() != DType::Float16) {
        return fail(call.invalid("only fp16 to fp32 is supported"));
    }
    KORVANE_TRY(out, source.castTo(DType::Float32));
    return Outputs{std::move(out)};
}

Result<Outputs> runLutToDense16(const OpCall& call) {
    KORVANE_TRY(indices, call.tensor("indices"));
    KORVANE_TRY(lut, call.tensor("lut"));
    KORVANE_TRY(shape, call.integers("shape"));
    const std::int64_t count = elementCount(shape);
    int bits = 0;
    for (const int candidate : {1, 2, 4, 6, 8}) {
        if (lut.count() == (std::int64_t{1} << candidate)) {
            bits = candidate;
        }
    }
    if (bits == 0 || lut.rank() != 1) {
        return fail(call.invalid("lut must hold 2, 4, 16, 64 or 256 entries"));
    }
    if (count < 0 || indices.dtype() != DType::UInt8 ||
        static_cast<std::int64_t>(indices.byteSize()) != (count * bits + 7) / 8) {
        return fail(call.invalid(fmt::format("{} index bytes for {} elements of {} bits",
                                             indices.byteSize(), count, bits)));
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(indices.bytes());
    std::vector<std::int64_t> offsets(static_cast<std::size_t>(count));
    for (std::int64_t e = 0; e < count; ++e) {
        offsets[static_cast<std::size_t>(e)] = packedBits(bytes, e, bits);
    }
    KORVANE_TRY(out, copyOffsets(lut, shape, offsets));
    return Outputs{std::move(out)};
}

Result<Outputs> runSparseToDense16(const OpCall& call) {
    KORVANE_TRY(values, call.tensor("nonzero_data"));
    KORVANE_TRY(mask, call.tensor("mask"));
    KORVANE_TRY(shape, call.integers("shape"));
    const std::int64_t count = elementCount(shape);
    if (count < 0 || mask.dtype() != DType::UInt8 ||
        static_cast<std::int64_t>(mask.byteSize()) != (count + 7) / 8) {
        return fail(call.invalid("mask must hold one bit per output element"));
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(mask.bytes());
    std::vector<std::int64_t> offsets(static_cast<std::size_t>(count));
    std::int64_t next = 0;
    for (std::int64_t e = 0; e < count; ++e) {
        offsets[static_cast<std::size_t>(e)] = packedBits(bytes, e, 1) ? next++ : -1;
    }
    if (next != values.count()) {
        return fail(call.invalid(fmt::format("mask has {} set bits for {} values", next,
                                             values.count())));
    }
    KORVANE_TRY(zero, Tensor::scalar(0.0f).castTo(values.dtype()));
    KORVANE_TRY(out, copyOffsets(values, shape, offsets, &zero));
    return Outputs{std::move(out)};
}

// Per-dim block sizes of `shape` over a parameter tensor of the same rank.
Result<std::vector<std::int64_t>> blockSizes(const OpCall& call, const Shape& shape,
                                             const Shape& parameter) {
    if (parameter.size() != shape.size()) {
        return fail(call.invalid("scale must have the rank of the data"));
    }
    std::vector<std::int64_t> blocks;
    for (std::size_t d = 0; d < shape.size(); ++d) {
        if (parameter[d] <= 0 || shape[d] % parameter[d] != 0) {
            return fail(call.invalid(fmt::format("scale dim {} does not divide data dim {}",
                                                 parameter[d], shape[d])));
        }
        blocks.push_back(shape[d] / parameter[d]);
    }
    return blocks;
}

// Flat offset into a parameter of `parameter` shape for the data element at `index`.
std::int64_t blockOffset(const std::vector<std::int64_t>& index,
                         const std::vector<std::int64_t>& blocks, const Shape& parameter) {
    std::int64_t offset = 0;
    for (std::size_t d = 0; d < index.size(); ++d) {
        offset = offset * parameter[d] + index[d] / blocks[d];
    }
    return offset;
}

void advance(std::vector<std::int64_t>& index, const Shape& shape) {
    for (std::size_t d = index.size(); d-- > 0;) {
        if (++index[d] < shape[d]) {
            return;
        }
        index[d] = 0;
    }
}

// Dequantises the values at the positions `positions` (flat, row-major over `shape`); `value(k)`
// gives the k-th raw value.
template <class Value>
Result<Tensor> shiftScale(const OpCall& call, const Shape& shape, std::int64_t count,
                          const std::vector<std::int64_t>* positions, Value value) {
    KORVANE_TRY(scale, floatInput(call, "scale"));
    const auto offset = call.optionalTensor("offset");
    KORVANE_TRY(blocks, blockSizes(call, shape, scale.shape()));
    if (offset && offset->shape() != scale.shape()) {
        return fail(call.invalid("offset must have the shape of scale"));
    }
    KORVANE_TRY(out, newFloat({count}));
    float* target = out.mutableData<float>().data();
    std::vector<std::int64_t> index(shape.size(), 0);
    std::int64_t k = 0;
    const std::int64_t total = elementCount(shape);
    for (std::int64_t flat = 0; flat < total && k < count; ++flat) {
        if (positions == nullptr || (*positions)[static_cast<std::size_t>(flat)] >= 0) {
            const std::int64_t p = blockOffset(index, blocks, scale.shape());
            const float shift = offset ? offset->floatAt(p) : 0.0f;
            target[k] = scale.floatAt(p) * (value(k) - shift);
            ++k;
        }
        advance(index, shape);
    }
    return narrowTo(std::move(out), scale.dtype());
}

Result<Outputs> runBlockwiseShiftScale(const OpCall& call) {
    KORVANE_TRY(data, call.tensor("data"));
    if (data.rank() < 1) {
        return fail(call.invalid("data must have rank 1 or more"));
    }
    KORVANE_TRY(flat, shiftScale(call, data.shape(), data.count(), nullptr, [&](std::int64_t k) {
                    return static_cast<float>(isSubByte(data.dtype()) ? data.subByteAt(k) : data.floatAt(k));
                }));
    KORVANE_TRY(out, flat.reshaped(data.shape()));
    return Outputs{std::move(out)};
}

// Positions of the set bits of a mask: offsets[e] = running index of the 1 at e, or -1.
std::vector<std::int64_t> maskPositions(const Tensor& mask, std::int64_t& ones) {
    std::vector<std::int64_t> offsets(static_cast<std::size_t>(mask.count()));
    ones = 0;
    for (std::int64_t e = 0; e < mask.count(); ++e) {
        offsets[static_cast<std::size_t>(e)] = elementAsInt(mask, e) != 0 ? ones++ : -1;
    }
    return offsets;
}

Result<Outputs> runSparseToDense18(const OpCall& call) {
    KORVANE_TRY(values, call.tensor("nonzero_data"));
    KORVANE_TRY(mask, call.tensor("mask"));
    std::int64_t ones = 0;
    const auto offsets = maskPositions(mask, ones);
    if (ones != values.count()) {
        return fail(call.invalid(fmt::format("mask has {} set bits for {} values", ones, values.count())));
    }
    Tensor dense = values;
    if (isSubByte(values.dtype())) {
        KORVANE_TRY(widened, values.castTo(values.dtype() == DType::Int4 ? DType::Int8 : DType::UInt8));
        dense = widened;
    }
    KORVANE_TRY(zero, Tensor::scalar(0.0f).castTo(dense.dtype()));
    KORVANE_TRY(out, copyOffsets(dense, mask.shape(), offsets, &zero));
    return Outputs{std::move(out)};
}

// iOS18 look-up: the value of `lut` for index `raw` at dense position `index`, element v of the
// palette vector.
struct Palette {
    Tensor lut;
    std::vector<std::int64_t> blocks;
    Shape tables;  // lut.shape[:K]
    std::int64_t entries = 0;
    std::int64_t vector = 1;

    std::int64_t offset(const std::vector<std::int64_t>& index, std::int64_t raw, std::int64_t v) const {
        return (blockOffset(index, blocks, tables) * entries + raw) * vector + v;
    }
};

Result<Palette> readPalette(const OpCall& call, const Shape& indicesShape, DType indicesType) {
    KORVANE_TRY(lut, call.tensor("lut"));
    const std::size_t k = indicesShape.size();
    if (k < 1 || static_cast<std::size_t>(lut.rank()) != k + 2) {
        return fail(call.invalid("lut must have the rank of the indices plus 2"));
    }
    Palette p;
    p.lut = lut;
    p.tables = Shape(lut.shape().begin(), lut.shape().begin() + static_cast<std::ptrdiff_t>(k));
    p.entries = lut.dim(-2);
    p.vector = lut.dim(-1);
    const int bits = isSubByte(indicesType) ? dtypeBits(indicesType) : 8;
    if (p.entries != (std::int64_t{1} << bits)) {
        return fail(call.invalid(fmt::format("lut has {} entries for {}-bit indices", p.entries, bits)));
    }
    KORVANE_TRY(blocks, blockSizes(call, indicesShape, p.tables));
    p.blocks = std::move(blocks);
    return p;
}

// Dense values of an iOS18 lut over `indicesShape`; `rawAt(flat)` gives the index (or -1 for
// positions outside a sparse mask, which become 0).
template <class Raw>
Result<Tensor> lookUp(const OpCall& call, const Palette& p, const Shape& indicesShape, Raw rawAt) {
    std::int64_t vectorAxis = 0;
    if (p.vector > 1) {
        KORVANE_TRY(axisValue, call.integer("vector_axis"));
        KORVANE_TRY(axis, axisInput(call, axisValue, static_cast<std::int64_t>(indicesShape.size())));
        vectorAxis = axis;
    }
    Shape outShape = indicesShape;
    outShape[static_cast<std::size_t>(vectorAxis)] *= p.vector;
    const auto outStrides = stridesOf(outShape);
    std::vector<std::int64_t> offsets(static_cast<std::size_t>(elementCount(outShape)), -1);
    std::vector<std::int64_t> index(indicesShape.size(), 0);
    const std::int64_t total = elementCount(indicesShape);
    for (std::int64_t flat = 0; flat < total; ++flat) {
        const std::int64_t raw = rawAt(flat);
        if (raw >= p.entries) {
            return fail(call.invalid("index beyond the lut"));
        }
        for (std::int64_t v = 0; v < p.vector; ++v) {
            std::int64_t at = 0;
            for (std::size_t d = 0; d < index.size(); ++d) {
                const std::int64_t i = static_cast<std::int64_t>(d) == vectorAxis ? index[d] * p.vector + v : index[d];
                at += i * outStrides[d];
            }
            offsets[static_cast<std::size_t>(at)] = raw < 0 ? -1 : p.offset(index, raw, v);
        }
        advance(index, indicesShape);
    }
    KORVANE_TRY(zero, Tensor::scalar(0.0f).castTo(p.lut.dtype()));
    return copyOffsets(p.lut, outShape, offsets, &zero);
}

Result<Outputs> runLutToDense18(const OpCall& call) {
    KORVANE_TRY(indices, call.tensor("indices"));
    if (!(isSubByte(indices.dtype()) || indices.dtype() == DType::UInt8) || indices.dtype() == DType::Int4) {
        return fail(call.invalid("indices must be uint1..uint8"));
    }
    KORVANE_TRY(palette, readPalette(call, indices.shape(), indices.dtype()));
    KORVANE_TRY(out, lookUp(call, palette, indices.shape(),
                            [&](std::int64_t e) { return elementAsInt(indices, e); }));
    return Outputs{std::move(out)};
}

Result<Outputs> runLutToSparse(const OpCall& call) {
    KORVANE_TRY(mask, call.tensor("indices_mask"));
    KORVANE_TRY(values, call.tensor("indices_nonzero_data"));
    std::int64_t ones = 0;
    const auto positions = maskPositions(mask, ones);
    if (ones != values.count()) {
        return fail(call.invalid("indices_mask and indices_nonzero_data disagree"));
    }
    KORVANE_TRY(palette, readPalette(call, mask.shape(), values.dtype()));
    KORVANE_TRY(dense, lookUp(call, palette, mask.shape(), [&](std::int64_t e) {
                    const std::int64_t k = positions[static_cast<std::size_t>(e)];
                    return k < 0 ? -1 : elementAsInt(values, k);
                }));
    // The output mask repeats each bit V times along the vector axis: the dense result's layout.
    std::vector<std::uint8_t> outMask(static_cast<std::size_t>(dense.count()));
    std::vector<std::int64_t> picked;
    Shape maskShape = dense.shape();
    {
        std::int64_t vectorAxis = 0;
        if (palette.vector > 1) {
            KORVANE_TRY(axisValue, call.integer("vector_axis"));
            KORVANE_TRY(axis, axisInput(call, axisValue, mask.rank()));
            vectorAxis = axis;
        }
        std::vector<std::int64_t> index(maskShape.size(), 0);
        const auto maskStrides = stridesOf(mask.shape());
        for (std::int64_t flat = 0; flat < dense.count(); ++flat) {
            std::int64_t source = 0;
            for (std::size_t d = 0; d < index.size(); ++d) {
                const std::int64_t i = static_cast<std::int64_t>(d) == vectorAxis ? index[d] / palette.vector : index[d];
                source += i * maskStrides[d];
            }
            const bool set = positions[static_cast<std::size_t>(source)] >= 0;
            outMask[static_cast<std::size_t>(flat)] = set ? 1 : 0;
            if (set) {
                picked.push_back(flat);
            }
            advance(index, maskShape);
        }
    }
    KORVANE_TRY(maskOut, Tensor::fromValues<std::uint8_t>(maskShape, outMask));
    KORVANE_TRY(nonzero, copyOffsets(dense, {static_cast<std::int64_t>(picked.size())}, picked));
    return Outputs{std::move(maskOut), std::move(nonzero)};
}

Result<Outputs> runSparseBlockwiseShiftScale(const OpCall& call) {
    KORVANE_TRY(mask, call.tensor("data_mask"));
    KORVANE_TRY(values, call.tensor("nonzero_data"));
    std::int64_t ones = 0;
    const auto positions = maskPositions(mask, ones);
    if (ones != values.count()) {
        return fail(call.invalid("data_mask and nonzero_data disagree"));
    }
    KORVANE_TRY(dequantized, shiftScale(call, mask.shape(), ones, &positions, [&](std::int64_t k) {
                    return static_cast<float>(isSubByte(values.dtype()) ? values.subByteAt(k) : values.floatAt(k));
                }));
    return Outputs{mask, std::move(dequantized)};
}

}  // namespace

void registerCompressionOps(OpRegistry& registry) {
    registry.add("constexpr_affine_dequantize", Opset::iOS16, runAffineDequantize);
    registry.add("constexpr_cast", Opset::iOS16, runConstexprCast);
    registry.add("constexpr_lut_to_dense", Opset::iOS16, runLutToDense16);
    registry.add("constexpr_lut_to_dense", Opset::iOS18, runLutToDense18);
    registry.add("constexpr_sparse_to_dense", Opset::iOS16, runSparseToDense16);
    registry.add("constexpr_sparse_to_dense", Opset::iOS18, runSparseToDense18);
    registry.add("constexpr_blockwise_shift_scale", Opset::iOS18, runBlockwiseShiftScale);
    registry.add("constexpr_lut_to_sparse", Opset::iOS18, runLutToSparse);
    registry.add("constexpr_sparse_blockwise_shift_scale", Opset::iOS18,
                 runSparseBlockwiseShiftScale);
}

}  // namespace korvane::platform::ml::runtime::ops
