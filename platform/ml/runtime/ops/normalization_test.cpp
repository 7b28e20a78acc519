#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "platform/ml/runtime/testing/numpy_reference.h"
#include "platform/ml/runtime/testing/tensor_literals.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::ints;

using testing::callOp;
using testing::expectMatchesNumpy;
using testing::OpCase;
using testing::randomTensor;
using testing::worstMismatch;

TEST(NormalizationOps, NormalisationsMatchNumpy) {
    std::mt19937 random(30);
    const Tensor x = randomTensor(random, DType::Float32, {2, 3, 4, 5}, -3, 3);
    const Tensor c3 = randomTensor(random, DType::Float32, {3}, 0.5, 2);
    const Tensor g = randomTensor(random, DType::Float32, {4, 5}, 0.5, 2);
    const Tensor b = randomTensor(random, DType::Float32, {4, 5});
    const Tensor gOuter = randomTensor(random, DType::Float32, {2, 5}, 0.5, 2);
    const Tensor g5 = randomTensor(random, DType::Float32, {5}, 0.5, 2);
    const Tensor b5 = randomTensor(random, DType::Float32, {5});
    std::vector<OpCase> cases = {
        {"batch_norm",
         "batch_norm",
         {{"x", x},
          {"mean", c3},
          {"variance", c3},
          {"gamma", c3},
          {"beta", c3},
          {"epsilon", Tensor::scalar(1e-3f)}},
         "r = lambda v: v.reshape(1, 3, 1, 1)\n"
         "out = r(gamma) * (x - r(mean)) / np.sqrt(r(variance) + 1e-3) + r(beta)",
         1e-5,
         1e-5},
        {"instance_norm",
         "instance_norm",
         {{"x", x}, {"gamma", c3}, {"beta", c3}},
         "m = x.mean((2, 3), keepdims=True)\nv = x.var((2, 3), keepdims=True)\n"
         "out = gamma.reshape(1, 3, 1, 1) * (x - m) / np.sqrt(v + 1e-5) + beta.reshape(1, 3, 1, 1)",
         1e-4,
         1e-4},
        {"layer_norm trailing axes",
         "layer_norm",
         {{"x", x}, {"axes", ints({2, -1})}, {"gamma", g}, {"beta", b}},
         "m = x.mean((2, 3), keepdims=True)\nv = x.var((2, 3), keepdims=True)\n"
         "out = (x - m) / np.sqrt(v + 1e-5) * gamma + beta",
         1e-4,
         1e-4},
        {"layer_norm non-trailing axes",
         "layer_norm",
         {{"x", x}, {"axes", ints({0, 3})}, {"gamma", gOuter}, {"epsilon", Tensor::scalar(0.1f)}},
         "m = x.mean((0, 3), keepdims=True)\nv = x.var((0, 3), keepdims=True)\n"
         "out = (x - m) / np.sqrt(v + 0.1) * gamma.reshape(2, 1, 1, 5)",
         1e-4,
         1e-4},
        {"layer_norm all axes, fp16",
         "layer_norm",
         {{"x", x.castTo(DType::Float16).value()}},
         "x = x.astype(np.float32)\nout = ((x - x.mean()) / np.sqrt(x.var() + "
         "1e-5)).astype(np.float16)",
         3e-3,
         3e-3},
        {"layer_norm last axis, fp16",
         "layer_norm",
         {{"x", x.castTo(DType::Float16).value()},
          {"axes", ints({-1})},
          {"gamma", g5},
          {"beta", b5}},
         "x = x.astype(np.float32)\nm = x.mean(-1, keepdims=True)\nv = x.var(-1, keepdims=True)\n"
         "out = ((x - m) / np.sqrt(v + 1e-5) * gamma + beta).astype(np.float16)",
         3e-3,
         3e-3},
        {"l2_norm",
         "l2_norm",
         {{"x", x}},
         "out = x / np.sqrt((x ** 2).sum((1, 2, 3), keepdims=True) + 1e-6)",
         1e-5,
         1e-5},
        {"local_response_norm",
         "local_response_norm",
         {{"x", x}, {"size", Tensor::scalar<std::int32_t>(3)}},
         "sq = np.pad(x ** 2, [(0, 0), (1, 1), (0, 0), (0, 0)])\n"
         "s = sq[:, 0:3] + sq[:, 1:4] + sq[:, 2:5]\n"
         "out = x / (1.0 + 1e-4 / 3 * s) ** 0.75",
         1e-5,
         1e-5},
    };
    expectMatchesNumpy(cases);
}

// Layer norm over the trailing axis takes its one-pass road (for fp16 on AVX2, its three fused
// passes); over a leading axis of the transposed tensor, the general road. Both must give the same
// bits, in fp16 and fp32, for widths below, at and past a vector and no multiple of one, and the
// one-pass road writes over an x that dies at the op while a held x keeps its values.
TEST(NormalizationOps, LayerNormOverTrailingAxesMatchesTheGeneralRoadBitForBit) {
    std::mt19937 random(31);
    for (const auto& [type, width] : {std::pair{DType::Float16, 37}, std::pair{DType::Float32, 37},
                                      std::pair{DType::Float16, 1}, std::pair{DType::Float16, 8},
                                      std::pair{DType::Float16, 515}}) {
        SCOPED_TRACE(fmt::format("{} width {}", dtypeName(type), width));
        // Many rows, so the pool runs several chunks.
        const Tensor x = randomTensor(random, type, {2, 173, width}, -5, 5);
        const std::vector<float> values = x.toFloatVector();
        const Tensor gamma = randomTensor(random, DType::Float32, {width}, 0.5, 2);
        const Tensor beta = randomTensor(random, DType::Float32, {width});
        const auto trailing = callOp(
            "layer_norm", {{"x", x}, {"axes", ints({-1})}, {"gamma", gamma}, {"beta", beta}});
        ASSERT_TRUE(trailing.ok()) << trailing.error().message;
        EXPECT_EQ(trailing->front().dtype(), type);
        EXPECT_EQ(x.toFloatVector(), values);

        const auto swap = Tensor::fromValues<std::int32_t>({3}, std::vector<std::int32_t>{0, 2, 1});
        const auto moved = callOp("transpose", {{"x", x}, {"perm", *swap}});
        ASSERT_TRUE(moved.ok());
        const auto general =
            callOp("layer_norm",
                   {{"x", moved->front()}, {"axes", ints({1})}, {"gamma", gamma}, {"beta", beta}});
        ASSERT_TRUE(general.ok()) << general.error().message;
        const auto back = callOp("transpose", {{"x", general->front()}, {"perm", *swap}});
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(worstMismatch(trailing->front(), back->front(), 0, 0), 0.0);

        Tensor dying = Tensor::uninitialized(type, x.shape()).value();
        std::copy_n(x.bytes(), x.byteSize(), dying.mutableBytes().data());
        const std::byte* storage = dying.bytes();
        std::map<std::string, OpValue, std::less<>> inputs = {
            {"axes", ints({-1})}, {"gamma", gamma}, {"beta", beta}};
        inputs.emplace("x", std::move(dying));
        const auto taken = callOp("layer_norm", std::move(inputs));
        ASSERT_TRUE(taken.ok());
        EXPECT_EQ(taken->front().bytes(), storage);
        EXPECT_EQ(worstMismatch(taken->front(), trailing->front(), 0, 0), 0.0);
    }
}

TEST(NormalizationOps, InstanceNormMatchesTheKnownValue) {
    const Tensor x = Tensor::fromValues<float>({1, 1, 4}, {-16, 13, 11, 16}).value();
    const auto out = callOp("instance_norm", {{"x", x}, {"epsilon", Tensor::scalar(0.01f)}});
    ASSERT_TRUE(out.ok());
    EXPECT_NEAR(out->at(0).floatAt(0), -1.71525f, 1e-4f);
}

TEST(NormalizationOps, ParameterShapesAreChecked) {
    const Tensor x = Tensor::zeros(DType::Float32, {2, 3, 4}).value();
    EXPECT_FALSE(callOp("layer_norm", {{"x", x},
                                       {"axes", ints({-1})},
                                       {"gamma", Tensor::zeros(DType::Float32, {3}).value()}})
                     .ok());
    EXPECT_FALSE(callOp("batch_norm", {{"x", x},
                                       {"mean", Tensor::zeros(DType::Float32, {2}).value()},
                                       {"variance", Tensor::zeros(DType::Float32, {3}).value()}})
                     .ok());
    EXPECT_FALSE(callOp("layer_norm", {{"x", x}, {"axes", ints({3})}}).ok());
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
