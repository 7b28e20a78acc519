#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/ml/runtime/testing/numpy_reference.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::callOp;
using testing::expectMatchesNumpy;
using testing::OpCase;
using testing::randomTensor;

// Attention in float64 NumPy; a bool mask keeps the true positions.
constexpr const char* kReference = R"(
q64, k64, v64 = (a.astype(np.float64) for a in (query, key, value))
s = q64 @ np.swapaxes(k64, -1, -2) / np.sqrt(query.shape[-1])
m = locals().get('attn_mask')
if m is not None:
    s = s + (np.where(m, 0.0, -np.inf) if m.dtype == bool else m.astype(np.float64))
s = s - s.max(-1, keepdims=True)
p = np.exp(s)
p = p / p.sum(-1, keepdims=True)
out = (p @ v64).astype(query.dtype)
)";

// A bool mask of `shape` ([..., L, S]) with random entries and the first key always kept, so no
// row is masked out completely.
Tensor keepFirstMask(std::mt19937& random, const Shape& shape) {
    const Tensor coin = randomTensor(random, DType::Bool, shape);
    std::vector<bool> values;
    for (std::int64_t i = 0; i < coin.count(); ++i) {
        values.push_back(i % shape.back() == 0 || coin.intAt(i) != 0);
    }
    return Tensor::fromBools(shape, values).value();
}

TEST(AttentionOps, ScaledDotProductAttentionMatchesNumpyForMasksAndLeadingDims) {
    std::mt19937 random(70);
    struct Case {
        const char* label;
        Shape query, key, value;
        std::optional<Tensor> mask;
        DType type = DType::Float32;
    };
    const Case table[] = {
        {"rank 3, no mask", {2, 3, 4}, {2, 5, 4}, {2, 5, 6}, std::nullopt},
        {"rank 4, float mask [L, S] broadcast over batch and heads",
         {2, 3, 4, 8},
         {2, 3, 6, 8},
         {2, 3, 6, 5},
         randomTensor(random, DType::Float32, {4, 6}, -2, 2)},
        {"rank 4, bool mask [B, 1, L, S] broadcast over heads",
         {2, 3, 4, 8},
         {2, 3, 5, 8},
         {2, 3, 5, 8},
         keepFirstMask(random, {2, 1, 4, 5})},
        {"rank 5, fp16 mask [1, S]",
         {2, 2, 2, 3, 4},
         {2, 2, 2, 7, 4},
         {2, 2, 2, 7, 3},
         randomTensor(random, DType::Float16, {1, 7}, -1, 1)},
        {"single query", {1, 1, 16}, {1, 9, 16}, {1, 9, 2}, std::nullopt},
        {"fp16 inputs",
         {2, 5, 8},
         {2, 5, 8},
         {2, 5, 8},
         keepFirstMask(random, {5, 5}),
         DType::Float16},
    };
    std::vector<OpCase> cases;
    for (const auto& c : table) {
        std::map<std::string, OpValue, std::less<>> inputs = {
            {"query", randomTensor(random, c.type, c.query)},
            {"key", randomTensor(random, c.type, c.key)},
            {"value", randomTensor(random, c.type, c.value)},
        };
        if (c.mask) {
            inputs.emplace("attn_mask", *c.mask);
        }
        const double tolerance = c.type == DType::Float16 ? 2e-3 : 1e-5;
        cases.push_back({c.label, "scaled_dot_product_attention", std::move(inputs), kReference,
                         tolerance, tolerance});
    }
    expectMatchesNumpy(cases);
}

TEST(AttentionOps, FullyMaskedRowIsNanAndOthersAreFinite) {
    std::mt19937 random(71);
    const auto out =
        callOp("scaled_dot_product_attention",
               {{"query", randomTensor(random, DType::Float32, {1, 2, 4})},
                {"key", randomTensor(random, DType::Float32, {1, 3, 4})},
                {"value", randomTensor(random, DType::Float32, {1, 3, 2})},
                {"attn_mask",
                 Tensor::fromBools({2, 3}, {false, false, false, true, true, false}).value()}});
    ASSERT_TRUE(out.ok()) << out.error().message;
    const auto values = out->at(0).toFloatVector();
    ASSERT_EQ(values.size(), 4u);
    EXPECT_TRUE(std::isnan(values[0]) && std::isnan(values[1]));
    EXPECT_TRUE(std::isfinite(values[2]) && std::isfinite(values[3]));
}

TEST(AttentionOps, InputsThatDoNotFitAreInvalidInputErrors) {
    auto zeros = [](DType type, Shape shape) { return Tensor::zeros(type, shape).value(); };
    const Tensor q = zeros(DType::Float32, {2, 3, 4});
    const Tensor k = zeros(DType::Float32, {2, 5, 4});
    const Tensor v = zeros(DType::Float32, {2, 5, 6});
    struct Bad {
        const char* label;
        Tensor query, key, value;
        std::optional<Tensor> mask;
    };
    const Bad table[] = {
        {"rank 2", zeros(DType::Float32, {3, 4}), zeros(DType::Float32, {5, 4}),
         zeros(DType::Float32, {5, 6}), std::nullopt},
        {"batch dims differ", q, zeros(DType::Float32, {3, 5, 4}), v, std::nullopt},
        {"embedding differs", q, zeros(DType::Float32, {2, 5, 3}), v, std::nullopt},
        {"value length differs", q, k, zeros(DType::Float32, {2, 4, 6}), std::nullopt},
        {"key dtype differs", q, zeros(DType::Float16, {2, 5, 4}), v, std::nullopt},
        {"integer query", zeros(DType::Int32, {2, 3, 4}), k, v, std::nullopt},
        {"mask last dim is not S", q, k, v, zeros(DType::Float32, {3, 4})},
        {"mask widens the output", q, k, v, zeros(DType::Float32, {2, 2, 3, 5})},
        {"integer mask", q, k, v, zeros(DType::Int32, {3, 5})},
    };
    for (const auto& bad : table) {
        std::map<std::string, OpValue, std::less<>> inputs = {
            {"query", bad.query}, {"key", bad.key}, {"value", bad.value}};
        if (bad.mask) {
            inputs.emplace("attn_mask", *bad.mask);
        }
        const auto out = callOp("scaled_dot_product_attention", inputs);
        ASSERT_FALSE(out.ok()) << bad.label;
        EXPECT_EQ(out.error().code, kInvalidInputError) << bad.label;
        EXPECT_NE(out.error().message.find("scaled_dot_product_attention"), std::string::npos)
            << bad.label;
    }
    EXPECT_FALSE(callOp("scaled_dot_product_attention", {{"query", q}, {"key", k}, {"value", v}},
                        Opset::iOS17)
                     .ok());
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
