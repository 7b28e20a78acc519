#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/ml/runtime/testing/numpy_reference.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::callOp;
using testing::expectMatchesNumpy;
using testing::OpCase;
using testing::randomTensor;

// Packs `values` of `bits` bits into a little-endian bit stream.
std::vector<std::uint8_t> pack(const std::vector<std::uint32_t>& values, int bits) {
    std::vector<std::uint8_t> bytes((values.size() * static_cast<std::size_t>(bits) + 7) / 8, 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (int b = 0; b < bits; ++b) {
            const std::size_t bit = i * static_cast<std::size_t>(bits) + static_cast<std::size_t>(b);
            bytes[bit / 8] |= static_cast<std::uint8_t>(((values[i] >> b) & 1u) << (bit % 8));
        }
    }
    return bytes;
}

std::vector<std::uint32_t> randomIndices(std::mt19937& random, std::size_t count, int bits) {
    std::uniform_int_distribution<std::uint32_t> pick(0, (1u << bits) - 1);
    std::vector<std::uint32_t> values(count);
    for (auto& v : values) {
        v = pick(random);
    }
    return values;
}

// A packed sub-byte tensor over its own copy of the bytes.
Tensor packed(DType type, Shape shape, const std::vector<std::uint32_t>& values) {
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(pack(values, dtypeBits(type)));
    return Tensor::view(type, std::move(shape), reinterpret_cast<const std::byte*>(bytes->data()),
                        bytes->size(), bytes)
        .value();
}

Tensor bytesTensor(const std::vector<std::uint8_t>& bytes) {
    return Tensor::fromValues<std::uint8_t>({static_cast<std::int64_t>(bytes.size())}, bytes).value();
}

Tensor uints(std::vector<std::uint32_t> values) {
    return Tensor::fromValues<std::uint32_t>({static_cast<std::int64_t>(values.size())}, values).value();
}

TEST(CompressionOps, DecompressionFormulasMatchNumpy) {
    std::mt19937 random(80);
    std::vector<OpCase> cases;
    // iOS16 palettes: indices packed LSB first, one palette for the whole tensor.
    for (const int bits : {1, 2, 4, 6, 8}) {
        const auto values = randomIndices(random, 15, bits);
        cases.push_back({fmt::format("lut_to_dense iOS16 {} bits", bits), "constexpr_lut_to_dense",
                         {{"indices", bytesTensor(pack(values, bits))},
                          {"lut", randomTensor(random, DType::Float16, {1LL << bits})},
                          {"shape", uints({3, 5})}},
                         fmt::format("b = np.unpackbits(indices, bitorder='little')[:15 * {0}].reshape(15, {0})\n"
                                     "i = (b * (1 << np.arange({0}))).sum(1)\nout = lut[i].reshape(3, 5)",
                                     bits),
                         0, 0, Opset::iOS16});
    }
    const std::vector<std::uint32_t> maskBits = randomIndices(random, 12, 1);
    std::int64_t ones = 0;
    for (const auto bit : maskBits) {
        ones += bit;
    }
    cases.push_back({"sparse_to_dense iOS16", "constexpr_sparse_to_dense",
                     {{"nonzero_data", randomTensor(random, DType::Float32, {ones})},
                      {"mask", bytesTensor(pack(maskBits, 1))}, {"shape", uints({3, 4})}},
                     "m = np.unpackbits(mask, bitorder='little')[:12].astype(bool)\n"
                     "out = np.zeros(12, np.float32)\nout[m] = nonzero_data\nout = out.reshape(3, 4)",
                     0, 0, Opset::iOS16});
    cases.push_back({"affine_dequantize per channel", "constexpr_affine_dequantize",
                     {{"quantized_data", randomTensor(random, DType::UInt8, {3, 4}, 0, 255)},
                      {"zero_point", randomTensor(random, DType::UInt8, {4}, 0, 255)},
                      {"scale", randomTensor(random, DType::Float32, {4}, 0.01, 0.1)},
                      {"axis", Tensor::scalar<std::int32_t>(-1)}},
                     "out = scale * (quantized_data.astype(np.float32) - zero_point.astype(np.float32))",
                     1e-6, 1e-6, Opset::iOS16});
    cases.push_back({"constexpr_cast", "constexpr_cast",
                     {{"source_val", randomTensor(random, DType::Float16, {5})},
                      {"output_dtype", Tensor::stringScalar("fp32")}},
                     "out = source_val.astype(np.float32)", 0, 0, Opset::iOS16});
    // iOS18 blockwise shift and scale: block (1, 4) over int8 data (the worked example's shapes).
    cases.push_back({"blockwise_shift_scale int8", "constexpr_blockwise_shift_scale",
                     {{"data", randomTensor(random, DType::Int8, {4, 8}, -128, 127)},
                      {"scale", randomTensor(random, DType::Float32, {4, 2}, 0.01, 0.1)},
                      {"offset", randomTensor(random, DType::Int8, {4, 2}, -5, 5)}},
                     "s = np.repeat(scale, 4, 1)\no = np.repeat(offset, 4, 1).astype(np.float32)\n"
                     "out = s * (data.astype(np.float32) - o)",
                     1e-6, 1e-6});
    cases.push_back({"blockwise_shift_scale int4, per tensor", "constexpr_blockwise_shift_scale",
                     {{"data", packed(DType::Int4, {3, 4}, randomIndices(random, 12, 4))},
                      {"scale", Tensor::fromValues<float>({1, 1}, {0.5f}).value()}},
                     "out = 0.5 * data.astype(np.float32)", 0, 0});
    // iOS18 palettes: per-block tables, scalar and vector.
    const Tensor lutTables = Tensor::fromValues<float>({2, 1, 4, 1}, {1, 5, 9, 13, 2, 10, 18, 26}).value();
    cases.push_back({"lut_to_dense iOS18 two tables", "constexpr_lut_to_dense",
                     {{"indices", packed(DType::UInt2, {6, 2}, randomIndices(random, 12, 2))},
                      {"lut", lutTables}},
                     "t = np.array([0, 0, 0, 1, 1, 1])[:, None]\n"
                     "out = lut[t, 0, indices, 0].astype(np.float32)",
                     0, 0});
    cases.push_back({"lut_to_dense iOS18 vector palette", "constexpr_lut_to_dense",
                     {{"indices", packed(DType::UInt1, {2, 3}, randomIndices(random, 6, 1))},
                      {"lut", randomTensor(random, DType::Float32, {1, 1, 2, 2})},
                      {"vector_axis", Tensor::scalar<std::int32_t>(0)}},
                     "v = lut[0, 0][indices]\n"  // (2, 3, 2): value v of each index
                     "out = np.moveaxis(v, 2, 1).reshape(4, 3)",
                     0, 0});
    const std::vector<std::uint32_t> maskValues = {1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0};
    const Tensor mask = packed(DType::UInt1, {4, 4}, maskValues);
    cases.push_back({"sparse_to_dense iOS18", "constexpr_sparse_to_dense",
                     {{"nonzero_data", randomTensor(random, DType::Float16, {9})}, {"mask", mask}},
                     "out = np.zeros((4, 4), np.float16)\nout[mask.astype(bool)] = nonzero_data", 0, 0});
    cases.push_back({"lut_to_sparse", "constexpr_lut_to_sparse",
                     {{"indices_mask", mask},
                      {"indices_nonzero_data", packed(DType::UInt2, {9}, randomIndices(random, 9, 2))},
                      {"lut", randomTensor(random, DType::Float32, {1, 1, 4, 1})}},
                     "out = (indices_mask, lut[0, 0, indices_nonzero_data, 0])", 0, 0});
    expectMatchesNumpy(cases);
}

TEST(CompressionOps, SparseBlockwiseShiftScaleGivesTheDocumentedValues) {
    const Tensor mask = packed(DType::UInt1, {4, 4}, {1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0});
    const auto out = callOp("constexpr_sparse_blockwise_shift_scale",
                            {{"data_mask", mask},
                             {"nonzero_data", Tensor::fromValues<std::int8_t>({9}, {10, 11, 3, 4, 5, 6, 7, 8, 9}).value()},
                             {"scale", Tensor::fromValues<float>({1, 4}, {0.1f, 0.2f, 0.3f, 0.4f}).value()},
                             {"offset", Tensor::fromValues<std::int8_t>({1, 4}, {1, 2, 3, 4}).value()}});
    ASSERT_TRUE(out.ok()) << out.error().message;
    const std::vector<float> expected = {0.9f, 1.8f, 0.2f, 0.4f, 0.6f, 0.9f, 1.2f, 0.7f, 1.4f};
    ASSERT_EQ(out->at(1).count(), 9);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(out->at(1).floatAt(static_cast<std::int64_t>(i)), expected[i], 1e-6f) << i;
    }
}

TEST(CompressionOps, InconsistentCompressedDataIsAnError) {
    struct Bad {
        const char* label;
        const char* op;
        Opset opset;
        std::map<std::string, OpValue, std::less<>> inputs;
    };
    const Tensor lut4 = Tensor::zeros(DType::Float32, {4}).value();
    const Bad cases[] = {
        {"too few index bytes", "constexpr_lut_to_dense", Opset::iOS16,
         {{"indices", bytesTensor({1, 2})}, {"lut", lut4}, {"shape", uints({4, 4})}}},
        {"lut of 3 entries", "constexpr_lut_to_dense", Opset::iOS16,
         {{"indices", bytesTensor({1})}, {"lut", Tensor::zeros(DType::Float32, {3}).value()},
          {"shape", uints({4})}}},
        {"mask bits and values disagree", "constexpr_sparse_to_dense", Opset::iOS16,
         {{"nonzero_data", Tensor::zeros(DType::Float32, {2}).value()}, {"mask", bytesTensor({0x07})},
          {"shape", uints({8})}}},
        {"scale does not divide data", "constexpr_blockwise_shift_scale", Opset::iOS18,
         {{"data", Tensor::zeros(DType::Int8, {4, 6}).value()}, {"scale", Tensor::zeros(DType::Float32, {4, 4}).value()}}},
        {"lut entries do not match index bits", "constexpr_lut_to_dense", Opset::iOS18,
         {{"indices", packed(DType::UInt2, {4}, {0, 1, 2, 3})},
          {"lut", Tensor::zeros(DType::Float32, {1, 2, 1}).value()}}},
    };
    for (const auto& bad : cases) {
        const auto out = callOp(bad.op, bad.inputs, bad.opset);
        ASSERT_FALSE(out.ok()) << bad.label;
        EXPECT_EQ(out.error().code, kInvalidInputError) << bad.label;
    }
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
