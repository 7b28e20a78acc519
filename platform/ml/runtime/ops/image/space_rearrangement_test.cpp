#include <gtest/gtest.h>

#include "platform/ml/runtime/testing/numpy_reference.h"
#include "platform/ml/runtime/testing/tensor_literals.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::int32;
using testing::ints;

using testing::callOp;
using testing::expectMatchesNumpy;
using testing::OpCase;
using testing::randomTensor;

// NumPy references written as reshapes and transposes (TensorFlow's and PyTorch's own recipes),
// not as the index formulas the kernels use.
constexpr const char* kSpaceRearrangementHelpers = R"(def d2s(x, b):
    n, c, h, w = x.shape
    return x.reshape(n, b, b, c // (b * b), h, w).transpose(0, 3, 4, 1, 5, 2).reshape(n, c // (b * b), h * b, w * b)
def s2d(x, b):
    n, c, h, w = x.shape
    return x.reshape(n, c, h // b, b, w // b, b).transpose(0, 3, 5, 1, 2, 4).reshape(n, c * b * b, h // b, w // b)
def shuffle(x, f):
    n, c, h, w = x.shape
    return x.reshape(n, c // (f * f), f, f, h, w).transpose(0, 1, 4, 2, 5, 3).reshape(n, c // (f * f), h * f, w * f)
def unshuffle(x, f):
    n, c, h, w = x.shape
    return x.reshape(n, c, h // f, f, w // f, f).transpose(0, 1, 3, 5, 2, 4).reshape(n, c * f * f, h // f, w // f)
def s2b(x, b, p):
    x = np.pad(x, [(0, 0), (0, 0), (p[0], p[1]), (p[2], p[3])])
    n, c, h, w = x.shape
    y = x.reshape(n, c, h // b[0], b[0], w // b[1], b[1]).transpose(3, 5, 0, 1, 2, 4)
    return y.reshape(b[0] * b[1] * n, c, h // b[0], w // b[1])
def b2s(x, b, cr):
    m, c, h, w = x.shape
    n = m // (b[0] * b[1])
    y = x.reshape(b[0], b[1], n, c, h, w).transpose(2, 3, 4, 0, 5, 1).reshape(n, c, h * b[0], w * b[1])
    return y[:, :, cr[0]:h * b[0] - cr[1], cr[2]:w * b[1] - cr[3]]
)";

TEST(SpaceRearrangementOps, MatchNumpy) {
    std::mt19937 random(71);
    const Tensor deep = randomTensor(random, DType::Float32, {2, 8, 3, 2});
    const Tensor deep18 = randomTensor(random, DType::Float32, {1, 18, 2, 3});
    const Tensor wide = randomTensor(random, DType::Float32, {2, 3, 4, 6});
    const Tensor wideHalf = randomTensor(random, DType::Float16, {1, 2, 6, 3});
    const Tensor whole = randomTensor(random, DType::Int32, {2, 2, 4, 4}, -50, 50);
    const Tensor batch = randomTensor(random, DType::Float32, {12, 2, 2, 3});
    const std::string h = kSpaceRearrangementHelpers;
    std::vector<OpCase> cases = {
        {"depth_to_space 2",
         "depth_to_space",
         {{"x", deep}, {"block_size", int32(2)}},
         h + "out = d2s(x, 2)"},
        {"depth_to_space 3",
         "depth_to_space",
         {{"x", deep18}, {"block_size", int32(3)}},
         h + "out = d2s(x, 3)"},
        {"depth_to_space 1 is identity",
         "depth_to_space",
         {{"x", deep}, {"block_size", int32(1)}},
         "out = x"},
        {"space_to_depth 2",
         "space_to_depth",
         {{"x", wide}, {"block_size", int32(2)}},
         h + "out = s2d(x, 2)"},
        {"space_to_depth fp16 3",
         "space_to_depth",
         {{"x", wideHalf}, {"block_size", int32(3)}},
         h + "out = s2d(x, 3)",
         0,
         0},
        {"pixel_shuffle 2",
         "pixel_shuffle",
         {{"x", deep}, {"upscale_factor", int32(2)}},
         h + "out = shuffle(x, 2)"},
        {"pixel_shuffle 3",
         "pixel_shuffle",
         {{"x", deep18}, {"upscale_factor", int32(3)}},
         h + "out = shuffle(x, 3)"},
        {"pixel_unshuffle 2",
         "pixel_unshuffle",
         {{"x", wide}, {"downscale_factor", Tensor::scalar<std::uint32_t>(2)}},
         h + "out = unshuffle(x, 2)"},
        {"pixel_unshuffle int32",
         "pixel_unshuffle",
         {{"x", whole}, {"downscale_factor", Tensor::scalar<std::uint32_t>(2)}},
         h + "out = unshuffle(x, 2)",
         0,
         0},
        {"space_to_batch without padding",
         "space_to_batch",
         {{"x", wide}, {"block_shape", ints({2, 3})}, {"paddings", ints({0, 0, 0, 0})}},
         h + "out = s2b(x, [2, 3], [0, 0, 0, 0])"},
        {"space_to_batch padded",
         "space_to_batch",
         {{"x", wide}, {"block_shape", ints({3, 2})}, {"paddings", ints({1, 1, 2, 0})}},
         h + "out = s2b(x, [3, 2], [1, 1, 2, 0])"},
        {"batch_to_space",
         "batch_to_space",
         {{"x", batch}, {"block_shape", ints({2, 3})}, {"crops", ints({0, 0, 0, 0})}},
         h + "out = b2s(x, [2, 3], [0, 0, 0, 0])"},
        {"batch_to_space cropped",
         "batch_to_space",
         {{"x", batch}, {"block_shape", ints({3, 2})}, {"crops", ints({1, 2, 0, 3})}},
         h + "out = b2s(x, [3, 2], [1, 2, 0, 3])"},
    };
    expectMatchesNumpy(cases);
}

TEST(SpaceRearrangementOps, DepthToSpaceKeepsTheChannelMajorBlockOrder) {
    // Eight channels of two values each, 1..16 channel-major: channel 0 of the output interleaves
    // channels 0, 2, 4 and 6.
    std::vector<float> values(16);
    for (int i = 0; i < 16; ++i) {
        values[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
    }
    const Tensor x = Tensor::fromValues<float>({1, 8, 1, 2}, values).value();
    const auto out = callOp("depth_to_space", {{"x", x}, {"block_size", int32(2)}});
    ASSERT_TRUE(out.ok()) << out.error().message;
    ASSERT_EQ(out->at(0).shape(), (Shape{1, 2, 2, 4}));
    EXPECT_EQ(out->at(0).toFloatVector(),
              (std::vector<float>{1, 5, 2, 6, 9, 13, 10, 14, 3, 7, 4, 8, 11, 15, 12, 16}));
}

TEST(SpaceRearrangementOps, RoundTripsRestoreTheInput) {
    std::mt19937 random(72);
    const Tensor x = randomTensor(random, DType::Float32, {2, 4, 6, 4});
    struct Pair {
        const char* there;
        const char* back;
        const char* factor;
        const char* backFactor;
    };
    const Pair pairs[] = {
        {"space_to_depth", "depth_to_space", "block_size", "block_size"},
        {"pixel_unshuffle", "pixel_shuffle", "downscale_factor", "upscale_factor"}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.there);
        const auto there = callOp(pair.there, {{"x", x}, {pair.factor, int32(2)}});
        ASSERT_TRUE(there.ok()) << there.error().message;
        const auto back = callOp(pair.back, {{"x", there->at(0)}, {pair.backFactor, int32(2)}});
        ASSERT_TRUE(back.ok()) << back.error().message;
        EXPECT_EQ(back->at(0).toFloatVector(), x.toFloatVector());
    }
    const auto batched =
        callOp("space_to_batch",
               {{"x", x}, {"block_shape", ints({2, 2})}, {"paddings", ints({1, 1, 0, 2})}});
    ASSERT_TRUE(batched.ok()) << batched.error().message;
    const auto restored = callOp(
        "batch_to_space",
        {{"x", batched->at(0)}, {"block_shape", ints({2, 2})}, {"crops", ints({1, 1, 0, 2})}});
    ASSERT_TRUE(restored.ok()) << restored.error().message;
    EXPECT_EQ(restored->at(0).toFloatVector(), x.toFloatVector());
}

TEST(SpaceRearrangementOps, BadInputsAreRejectedNamingTheOp) {
    const Tensor x = Tensor::zeros(DType::Float32, {1, 8, 4, 6}).value();
    const Tensor rank3 = Tensor::zeros(DType::Float32, {8, 4, 6}).value();
    struct Case {
        const char* label;
        const char* op;
        std::map<std::string, OpValue, std::less<>> inputs;
    };
    const Case cases[] = {
        {"rank 3", "depth_to_space", {{"x", rank3}, {"block_size", int32(2)}}},
        {"channels not divisible", "depth_to_space", {{"x", x}, {"block_size", int32(3)}}},
        {"zero block", "depth_to_space", {{"x", x}, {"block_size", int32(0)}}},
        {"negative block", "space_to_depth", {{"x", x}, {"block_size", int32(-2)}}},
        {"width not divisible", "space_to_depth", {{"x", x}, {"block_size", int32(4)}}},
        {"huge block", "pixel_shuffle", {{"x", x}, {"upscale_factor", int32(1 << 30)}}},
        {"missing factor", "pixel_unshuffle", {{"x", x}}},
        {"height not divisible",
         "pixel_unshuffle",
         {{"x", x}, {"downscale_factor", Tensor::scalar<std::uint32_t>(3)}}},
        {"padded size not divisible",
         "space_to_batch",
         {{"x", x}, {"block_shape", ints({3, 2})}, {"paddings", ints({0, 0, 0, 0})}}},
        {"negative padding",
         "space_to_batch",
         {{"x", x}, {"block_shape", ints({2, 2})}, {"paddings", ints({-2, 0, 0, 0})}}},
        {"block_shape length",
         "space_to_batch",
         {{"x", x}, {"block_shape", ints({2})}, {"paddings", ints({0, 0, 0, 0})}}},
        {"batch not divisible",
         "batch_to_space",
         {{"x", x}, {"block_shape", ints({2, 1})}, {"crops", ints({0, 0, 0, 0})}}},
        {"crops remove everything",
         "batch_to_space",
         {{"x", x}, {"block_shape", ints({1, 1})}, {"crops", ints({2, 2, 0, 0})}}},
        {"huge crop",
         "batch_to_space",
         {{"x", x}, {"block_shape", ints({1, 1})}, {"crops", ints({0, 0x7fffffff, 0, 0})}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto out = callOp(c.op, c.inputs);
        ASSERT_FALSE(out.ok());
        EXPECT_EQ(out.error().code, kInvalidInputError);
        EXPECT_NE(out.error().message.find(c.op), std::string::npos) << out.error().message;
    }
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
