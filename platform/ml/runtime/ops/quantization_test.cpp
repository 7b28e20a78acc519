#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ml/runtime/testing/numpy_reference.h"
#include "platform/ml/runtime/testing/tensor_literals.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::str;

using testing::callOp;
using testing::expectMatchesNumpy;
using testing::OpCase;
using testing::randomTensor;

Tensor axis(std::int32_t value) {
    return Tensor::scalar<std::int32_t>(value);
}
template <class T>
Tensor vec(std::vector<T> values) {
    return Tensor::fromValues<T>({static_cast<std::int64_t>(values.size())}, values).value();
}

TEST(QuantizationOps, QuantizeRoundsHalfToEvenAndSaturatesLikeNumpy) {
    std::mt19937 random(90);
    // Values well past the int range so saturation shows, and exact halves for the tie rule.
    const Tensor x = randomTensor(random, DType::Float32, {3, 4, 5}, -40, 40);
    const Tensor halves = vec<float>({0.5f, 1.5f, 2.5f, -0.5f, -1.5f, -2.5f, 126.5f, -127.5f});
    const Tensor channelScale = vec<float>({0.1f, 0.25f, 0.5f, 0.2f});
    const std::vector<OpCase> cases = {
        {"int8 per tensor",
         "quantize",
         {{"input", x}, {"scale", Tensor::scalar(0.2f)}, {"output_dtype", str("int8")}},
         "out = np.clip(np.around(input / np.float32(0.2)), -128, 127).astype(np.int8)",
         0,
         0},
        {"int8 ties",
         "quantize",
         {{"input", halves}, {"scale", Tensor::scalar(1.0f)}, {"output_dtype", str("int8")}},
         "out = np.clip(np.around(input), -128, 127).astype(np.int8)",
         0,
         0},
        {"uint8 zero point",
         "quantize",
         {{"input", x},
          {"scale", Tensor::scalar(0.25f)},
          {"zero_point", Tensor::scalar<std::uint8_t>(128)},
          {"output_dtype", str("uint8")}},
         "out = np.clip(np.around(input / np.float32(0.25)) + 128, 0, 255).astype(np.uint8)",
         0,
         0},
        {"int8 per channel axis 1",
         "quantize",
         {{"input", x},
          {"scale", channelScale},
          {"zero_point", vec<std::int8_t>({-3, 0, 5, 127})},
          {"axis", axis(1)},
          {"output_dtype", str("int8")}},
         "s = scale.reshape(1, 4, 1)\nz = zero_point.astype(np.float32).reshape(1, 4, 1)\n"
         "out = np.clip(np.around(input / s) + z, -128, 127).astype(np.int8)",
         0,
         0},
        {"uint8 per channel negative axis",
         "quantize",
         {{"input", x},
          {"scale", vec<float>({0.5f, 1.0f, 0.3f, 2.0f, 0.7f})},
          {"axis", axis(-1)},
          {"output_dtype", str("uint8")}},
         "out = np.clip(np.around(input / scale), 0, 255).astype(np.uint8)",
         0,
         0},
        {"fp16 input",
         "quantize",
         {{"input", randomTensor(random, DType::Float16, {6}, -10, 10)},
          {"scale", Tensor::scalar(Float16::fromFloat(0.5f))},
          {"output_dtype", str("int8")}},
         "out = np.clip(np.around(input.astype(np.float32) / np.float32(0.5)), -128, "
         "127).astype(np.int8)",
         0,
         0},
    };
    expectMatchesNumpy(cases);
}

TEST(QuantizationOps, DequantizeMatchesNumpyPerTensorAndPerAxis) {
    std::mt19937 random(91);
    const Tensor q8 = randomTensor(random, DType::Int8, {2, 3, 4}, -128, 127);
    const Tensor u8 = randomTensor(random, DType::UInt8, {2, 3, 4}, 0, 255);
    const std::vector<OpCase> cases = {
        {"int8 per tensor",
         "dequantize",
         {{"input", q8}, {"scale", Tensor::scalar(0.05f)}},
         "out = np.float32(0.05) * input.astype(np.float32)"},
        {"uint8 zero point",
         "dequantize",
         {{"input", u8},
          {"scale", Tensor::scalar(0.1f)},
          {"zero_point", Tensor::scalar<std::uint8_t>(100)}},
         "out = np.float32(0.1) * (input.astype(np.float32) - 100)"},
        {"int8 per channel axis 0",
         "dequantize",
         {{"input", q8},
          {"scale", vec<float>({0.5f, 0.25f})},
          {"zero_point", vec<std::int8_t>({1, -2})},
          {"axis", axis(0)}},
         "out = scale.reshape(2, 1, 1) * (input.astype(np.float32) - "
         "zero_point.astype(np.float32).reshape(2, 1, 1))"},
        {"fp16 scale gives fp16",
         "dequantize",
         {{"input", u8},
          {"scale", vec<Float16>({Float16::fromFloat(0.5f), Float16::fromFloat(2.0f),
                                  Float16::fromFloat(0.125f)})},
          {"axis", axis(-2)}},
         "out = (scale.astype(np.float32).reshape(3, 1) * input.astype(np.float32))"
         ".astype(np.float16)",
         1e-3,
         1e-3},
    };
    expectMatchesNumpy(cases);
}

TEST(QuantizationOps, NanBecomesTheZeroPointAndInfinitiesSaturate) {
    const Tensor x = vec<float>({NAN, INFINITY, -INFINITY, 1.0f});
    const auto out = callOp("quantize", {{"input", x},
                                         {"scale", Tensor::scalar(0.5f)},
                                         {"zero_point", Tensor::scalar<std::int8_t>(7)},
                                         {"output_dtype", str("int8")}});
    ASSERT_TRUE(out.ok()) << out.error().message;
    ASSERT_EQ(out->at(0).dtype(), DType::Int8);
    EXPECT_EQ(out->at(0).toInt64Vector(), (std::vector<std::int64_t>{7, 127, -128, 9}));
}

TEST(QuantizationOps, BadScalesAxesAndDtypesAreInvalidInputErrors) {
    const Tensor x = Tensor::zeros(DType::Float32, {2, 3}).value();
    const Tensor q = Tensor::zeros(DType::Int8, {2, 3}).value();
    const Tensor three = vec<float>({1, 1, 1});
    struct Bad {
        const char* label;
        const char* op;
        std::map<std::string, OpValue, std::less<>> inputs;
    };
    const Bad table[] = {
        {"vector scale without axis",
         "quantize",
         {{"input", x}, {"scale", three}, {"output_dtype", str("int8")}}},
        {"scalar scale with axis",
         "quantize",
         {{"input", x},
          {"scale", Tensor::scalar(1.0f)},
          {"axis", axis(0)},
          {"output_dtype", str("int8")}}},
        {"scale length is not the axis size",
         "quantize",
         {{"input", x}, {"scale", three}, {"axis", axis(0)}, {"output_dtype", str("int8")}}},
        {"axis out of range",
         "quantize",
         {{"input", x}, {"scale", three}, {"axis", axis(2)}, {"output_dtype", str("int8")}}},
        {"zero point dtype differs from output",
         "quantize",
         {{"input", x},
          {"scale", Tensor::scalar(1.0f)},
          {"zero_point", Tensor::scalar<std::uint8_t>(0)},
          {"output_dtype", str("int8")}}},
        {"zero point shape differs from scale",
         "quantize",
         {{"input", x},
          {"scale", three},
          {"axis", axis(1)},
          {"zero_point", Tensor::scalar<std::int8_t>(0)},
          {"output_dtype", str("int8")}}},
        {"int16 output",
         "quantize",
         {{"input", x}, {"scale", Tensor::scalar(1.0f)}, {"output_dtype", str("int16")}}},
        {"zero scale",
         "quantize",
         {{"input", x}, {"scale", Tensor::scalar(0.0f)}, {"output_dtype", str("int8")}}},
        {"integer input",
         "quantize",
         {{"input", q}, {"scale", Tensor::scalar(1.0f)}, {"output_dtype", str("int8")}}},
        {"float input", "dequantize", {{"input", x}, {"scale", Tensor::scalar(1.0f)}}},
        {"infinite scale", "dequantize", {{"input", q}, {"scale", Tensor::scalar(INFINITY)}}},
        {"matrix scale",
         "dequantize",
         {{"input", q},
          {"scale", Tensor::zeros(DType::Float32, {2, 3}).value()},
          {"axis", axis(0)}}},
    };
    for (const auto& bad : table) {
        const auto out = callOp(bad.op, bad.inputs);
        ASSERT_FALSE(out.ok()) << bad.label;
        EXPECT_EQ(out.error().code, kInvalidInputError) << bad.label;
        EXPECT_NE(out.error().message.find(bad.op), std::string::npos) << bad.label;
    }
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
