#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/ml/runtime/testing/numpy_reference.h"
#include "platform/ml/runtime/testing/tensor_literals.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::int32;
using testing::ints;
using testing::str;

using testing::callOp;
using testing::expectMatchesNumpy;
using testing::OpCase;
using testing::randomTensor;

Tensor row(std::vector<float> values) {
    return Tensor::fromValues<float>({1, 1, static_cast<std::int64_t>(values.size())}, values)
        .value();
}

// Bilinear references as interpolation matrices applied along each axis in float64, written from
// the sampling-mode definitions; nearest references as fancy indexing.
constexpr const char* kImageResizingHelpers = R"(def positions(mode, xin, xout):
    i = np.arange(xout, dtype=np.float64)
    if mode in ('STRICT_ALIGN_CORNERS', 'ALIGN_CORNERS'):
        if xout > 1:
            p = i * (xin - 1) / (xout - 1)
        else:
            p = np.full(1, 0.0 if mode == 'STRICT_ALIGN_CORNERS' else (xin - 1) / 2)
    elif mode == 'DEFAULT':
        p = i * xin / xout
    elif mode == 'OFFSET_CORNERS':
        d = max(1, xin - 1) / xout
        p = 0.5 * d + i * d
    else:
        p = (i + 0.5) * xin / xout - 0.5
    return np.clip(p, 0, xin - 1)
def matrix(p, xin):
    m = np.zeros((len(p), xin))
    for r, q in enumerate(p):
        lo = int(np.floor(q))
        m[r, lo] += 1 - (q - lo)
        m[r, min(lo + 1, xin - 1)] += q - lo
    return m
def along(x, axis, m):
    return np.moveaxis(np.tensordot(m, np.moveaxis(x, axis, 0), axes=1), 0, axis)
def bilinear(x, mode, sizes):
    y = x.astype(np.float64)
    k = len(sizes)
    for d, size in enumerate(sizes):
        axis = x.ndim - k + d
        y = along(y, axis, matrix(positions(mode, x.shape[axis], size), x.shape[axis]))
    return y
def nearest(x, rows, cols):
    return x[..., np.asarray(rows, int), :][..., np.asarray(cols, int)]
def upsample_index(n, s):
    return np.minimum(np.floor(np.arange(int(np.floor(n * s))) / s), n - 1)
def resize_index(n, t):
    return np.arange(t) * n // t
)";

TEST(ImageResizingOps, MatchNumpy) {
    std::mt19937 random(81);
    const Tensor x = randomTensor(random, DType::Float32, {2, 3, 4, 5}, -2, 2);
    const Tensor half = randomTensor(random, DType::Float16, {1, 2, 3, 4});
    const Tensor rank5 = randomTensor(random, DType::Float32, {2, 1, 2, 3, 3});
    const Tensor whole = randomTensor(random, DType::Int32, {1, 2, 3, 4}, -100, 100);
    const std::string h = kImageResizingHelpers;
    const auto f = [](float value) { return Tensor::scalar(value); };
    std::vector<OpCase> cases = {
        {"upsample_nearest integer scales",
         "upsample_nearest_neighbor",
         {{"x", x}, {"scale_factor_height", int32(2)}, {"scale_factor_width", int32(3)}},
         h + "out = nearest(x, upsample_index(4, 2), upsample_index(5, 3))"},
        {"upsample_nearest fractional scales",
         "upsample_nearest_neighbor",
         {{"x", rank5}, {"scale_factor_height", f(1.5f)}, {"scale_factor_width", f(2.5f)}},
         h + "out = nearest(x, upsample_index(3, 1.5), upsample_index(3, 2.5))"},
        {"upsample_nearest shrinking, fp16",
         "upsample_nearest_neighbor",
         {{"x", half}, {"scale_factor_height", f(0.5f)}, {"scale_factor_width", f(0.75f)}},
         h + "out = nearest(x, upsample_index(3, 0.5), upsample_index(4, 0.75))",
         0,
         0},
        {"resize_nearest up and down",
         "resize_nearest_neighbor",
         {{"x", x}, {"target_size_height", int32(7)}, {"target_size_width", int32(3)}},
         h + "out = nearest(x, resize_index(4, 7), resize_index(5, 3))"},
        {"upsample_bilinear align_corners",
         "upsample_bilinear",
         {{"x", x}, {"scale_factor_height", int32(2)}, {"scale_factor_width", f(1.5f)}},
         h + "out = bilinear(x, 'STRICT_ALIGN_CORNERS', (8, 7))",
         1e-5,
         1e-5,
         Opset::iOS15},
        {"upsample_bilinear half-pixel",
         "upsample_bilinear",
         {{"x", x},
          {"scale_factor_height", f(2.5f)},
          {"scale_factor_width", int32(2)},
          {"align_corners", Tensor::scalar(false)}},
         h + "out = bilinear(x, 'UNALIGN_CORNERS', (10, 10))",
         1e-5,
         1e-5,
         Opset::iOS15},
        {"upsample_bilinear iOS16 half_pixel_centers default",
         "upsample_bilinear",
         {{"x", rank5},
          {"scale_factor_height", int32(2)},
          {"align_corners", Tensor::scalar(false)}},
         h + "out = bilinear(x, 'UNALIGN_CORNERS', (6, 3))",
         1e-5,
         1e-5,
         Opset::iOS16},
        {"upsample_bilinear iOS16 neither",
         "upsample_bilinear",
         {{"x", x},
          {"scale_factor_height", int32(3)},
          {"scale_factor_width", f(1.5f)},
          {"align_corners", Tensor::scalar(false)},
          {"half_pixel_centers", Tensor::scalar(false)}},
         h + "out = bilinear(x, 'DEFAULT', (12, 7))",
         1e-5,
         1e-5,
         Opset::iOS16},
        {"upsample_bilinear fp16",
         "upsample_bilinear",
         {{"x", half}, {"scale_factor_height", int32(2)}, {"scale_factor_width", int32(2)}},
         h + "out = bilinear(x.astype(np.float32), 'STRICT_ALIGN_CORNERS', (6, "
             "8)).astype(np.float16)",
         2e-3,
         2e-3},
        {"resize default sizes",
         "resize_bilinear",
         {{"x", x}},
         h + "out = bilinear(x, 'DEFAULT', (1, 1))"},
    };
    const char* modes[] = {"STRICT_ALIGN_CORNERS", "ALIGN_CORNERS", "DEFAULT", "OFFSET_CORNERS",
                           "UNALIGN_CORNERS"};
    const std::pair<int, int> sizes[] = {{7, 9}, {3, 2}, {1, 1}, {1, 6}};
    for (const char* mode : modes) {
        for (const auto& [th, tw] : sizes) {
            cases.push_back({fmt::format("resize_bilinear {} to {}x{}", mode, th, tw),
                             "resize_bilinear",
                             {{"x", x},
                              {"target_size_height", int32(th)},
                              {"target_size_width", int32(tw)},
                              {"sampling_mode", str(mode)}},
                             h + fmt::format("out = bilinear(x, '{}', ({}, {}))", mode, th, tw),
                             1e-5,
                             1e-5});
        }
        cases.push_back({fmt::format("resize linear 3 dims {}", mode),
                         "resize",
                         {{"x", rank5},
                          {"shape", ints({3, 2, 5})},
                          {"resized_dims", Tensor::scalar<std::uint32_t>(3)},
                          {"sampling_mode", str(mode)}},
                         h + fmt::format("out = bilinear(x, '{}', (3, 2, 5))", mode),
                         1e-5,
                         1e-5,
                         Opset::iOS17});
    }
    const std::vector<OpCase> resizes = {
        {"resize keeps zero entries",
         "resize",
         {{"x", x},
          {"shape", ints({0, 0, 9})},
          {"resized_dims", Tensor::scalar<std::uint32_t>(2)},
          {"sampling_mode", str("UNALIGN_CORNERS")}},
         h + "out = bilinear(x, 'UNALIGN_CORNERS', (4, 9))",
         1e-5,
         1e-5,
         Opset::iOS17},
        {"resize one dim",
         "resize",
         {{"x", x}, {"shape", ints({2})}, {"resized_dims", Tensor::scalar<std::uint32_t>(1)}},
         h + "out = bilinear(x, 'DEFAULT', (2,))",
         1e-5,
         1e-5,
         Opset::iOS17},
        {"resize nearest int32",
         "resize",
         {{"x", whole},
          {"shape", Tensor::fromValues<std::uint32_t>({2}, {5, 3}).value()},
          {"resized_dims", Tensor::scalar<std::uint32_t>(2)},
          {"interpolation_mode", str("NEAREST_NEIGHBOR")}},
         h + "out = nearest(x, resize_index(3, 5), resize_index(4, 3))",
         0,
         0,
         Opset::iOS17},
        {"resize linear int32 rounds",
         "resize",
         {{"x", whole},
          {"shape", ints({5, 7})},
          {"resized_dims", Tensor::scalar<std::uint32_t>(2)},
          {"sampling_mode", str("ALIGN_CORNERS")}},
         h + "y = bilinear(x, 'ALIGN_CORNERS', (5, 7))\n"
             "out = (np.sign(y) * np.floor(np.abs(y) + 0.5)).astype(np.int32)",
         0,
         0,
         Opset::iOS17},
        {"crop",
         "crop",
         {{"x", rank5}, {"crop_height", ints({1, 0})}, {"crop_width", ints({0, 2})}},
         "out = x[..., 1:, :1]",
         0,
         0},
        {"crop nothing",
         "crop",
         {{"x", half}, {"crop_height", ints({0, 0})}, {"crop_width", ints({1, 1})}},
         "out = x[..., 1:3]",
         0,
         0},
    };
    cases.insert(cases.end(), resizes.begin(), resizes.end());
    expectMatchesNumpy(cases);
}

// Positions for an input [0, 1] resized to five samples: each output equals its position.
TEST(ImageResizingOps, SamplingModesPlaceTheKnownPositions) {
    struct Case {
        const char* mode;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"UNALIGN_CORNERS", {0, 0.1f, 0.5f, 0.9f, 1}},
        {"ALIGN_CORNERS", {0, 0.25f, 0.5f, 0.75f, 1}},
        {"STRICT_ALIGN_CORNERS", {0, 0.25f, 0.5f, 0.75f, 1}},
        {"DEFAULT", {0, 0.4f, 0.8f, 1, 1}},
        {"OFFSET_CORNERS", {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto out = callOp(
            "resize_bilinear",
            {{"x", row({0, 1})}, {"target_size_width", int32(5)}, {"sampling_mode", str(c.mode)}});
        ASSERT_TRUE(out.ok()) << out.error().message;
        const auto values = out->at(0).toFloatVector();
        ASSERT_EQ(values.size(), c.expected.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_NEAR(values[i], c.expected[i], 1e-6f) << "at " << i;
        }
    }
}

TEST(ImageResizingOps, UpsamplingMatchesTheKnownValues) {
    struct Case {
        const char* label;
        const char* op;
        std::map<std::string, OpValue, std::less<>> inputs;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"nearest repeats values",
         "upsample_nearest_neighbor",
         {{"x", row({1.5f, 2.5f, 3.5f})}, {"scale_factor_width", int32(2)}},
         {1.5f, 1.5f, 2.5f, 2.5f, 3.5f, 3.5f}},
        {"bilinear half-pixel, scale 2.6",
         "upsample_bilinear",
         {{"x", row({0, 1})},
          {"scale_factor_width", Tensor::scalar(2.6f)},
          {"align_corners", Tensor::scalar(false)}},
         {0, 0.1f, 0.5f, 0.9f, 1}},
        {"bilinear align_corners, scale 3",
         "upsample_bilinear",
         {{"x", row({0, 1})}, {"scale_factor_width", int32(3)}},
         {0, 0.2f, 0.4f, 0.6f, 0.8f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto out = callOp(c.op, c.inputs);
        ASSERT_TRUE(out.ok()) << out.error().message;
        const auto values = out->at(0).toFloatVector();
        ASSERT_EQ(values.size(), c.expected.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_NEAR(values[i], c.expected[i], 1e-6f) << "at " << i;
        }
    }
}

TEST(ImageResizingOps, ResizeTakesTheTrailingShapeEntries) {
    const Tensor x = Tensor::zeros(DType::Float32, {1, 2, 3, 4}).value();
    const auto out = callOp(
        "resize",
        {{"x", x}, {"shape", ints({1, 6, 8})}, {"resized_dims", Tensor::scalar<std::uint32_t>(2)}},
        Opset::iOS17);
    ASSERT_TRUE(out.ok()) << out.error().message;
    EXPECT_EQ(out->at(0).shape(), (Shape{1, 2, 6, 8}));
    EXPECT_FALSE(OpRegistry::builtin().contains("resize", Opset::iOS16));
}

TEST(ImageResizingOps, BadInputsAreRejectedNamingTheOp) {
    const Tensor x = Tensor::zeros(DType::Float32, {1, 2, 3, 4}).value();
    const Tensor flat = Tensor::zeros(DType::Float32, {3, 4}).value();
    const Tensor empty = Tensor::zeros(DType::Float32, {1, 2, 0, 4}).value();
    const auto f = [](float value) { return Tensor::scalar(value); };
    struct Case {
        const char* label;
        const char* op;
        std::map<std::string, OpValue, std::less<>> inputs;
        Opset opset = Opset::iOS18;
    };
    const Case cases[] = {
        {"rank 2", "upsample_nearest_neighbor", {{"x", flat}}},
        {"empty image", "resize_bilinear", {{"x", empty}, {"target_size_height", int32(2)}}},
        {"int32 image",
         "upsample_bilinear",
         {{"x", Tensor::zeros(DType::Int32, {1, 2, 2}).value()}}},
        {"zero scale", "upsample_nearest_neighbor", {{"x", x}, {"scale_factor_height", f(0)}}},
        {"negative scale", "upsample_bilinear", {{"x", x}, {"scale_factor_width", f(-2)}}},
        {"scale leaves nothing",
         "upsample_nearest_neighbor",
         {{"x", x}, {"scale_factor_height", f(0.2f)}}},
        {"NaN scale", "upsample_bilinear", {{"x", x}, {"scale_factor_height", f(NAN)}}},
        {"infinite scale", "upsample_bilinear", {{"x", x}, {"scale_factor_height", f(INFINITY)}}},
        {"both align modes",
         "upsample_bilinear",
         {{"x", x},
          {"align_corners", Tensor::scalar(true)},
          {"half_pixel_centers", Tensor::scalar(true)}},
         Opset::iOS16},
        {"missing target", "resize_nearest_neighbor", {{"x", x}, {"target_size_height", int32(2)}}},
        {"zero target",
         "resize_nearest_neighbor",
         {{"x", x}, {"target_size_height", int32(0)}, {"target_size_width", int32(2)}}},
        {"negative target", "resize_bilinear", {{"x", x}, {"target_size_width", int32(-3)}}},
        {"unknown sampling mode", "resize_bilinear", {{"x", x}, {"sampling_mode", str("CORNERS")}}},
        {"negative shape entry",
         "resize",
         {{"x", x}, {"shape", ints({-2, 4})}, {"resized_dims", Tensor::scalar<std::uint32_t>(2)}},
         Opset::iOS17},
        {"resized_dims beyond shape",
         "resize",
         {{"x", x}, {"shape", ints({4})}, {"resized_dims", Tensor::scalar<std::uint32_t>(2)}},
         Opset::iOS17},
        {"shape longer than x",
         "resize",
         {{"x", x},
          {"shape", ints({1, 1, 1, 1, 1})},
          {"resized_dims", Tensor::scalar<std::uint32_t>(1)}},
         Opset::iOS17},
        {"unknown interpolation",
         "resize",
         {{"x", x},
          {"shape", ints({4})},
          {"resized_dims", Tensor::scalar<std::uint32_t>(1)},
          {"interpolation_mode", str("CUBIC")}},
         Opset::iOS17},
        {"crop everything",
         "crop",
         {{"x", x}, {"crop_height", ints({2, 1})}, {"crop_width", ints({0, 0})}}},
        {"negative crop",
         "crop",
         {{"x", x}, {"crop_height", ints({-1, 0})}, {"crop_width", ints({0, 0})}}},
        {"huge crop",
         "crop",
         {{"x", x}, {"crop_height", ints({1, 0x7fffffff})}, {"crop_width", ints({0, 0})}}},
        {"short crop",
         "crop",
         {{"x", x}, {"crop_height", ints({1})}, {"crop_width", ints({0, 0})}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto out = callOp(c.op, c.inputs, c.opset);
        ASSERT_FALSE(out.ok());
        EXPECT_EQ(out.error().code, kInvalidInputError);
        EXPECT_NE(out.error().message.find(c.op), std::string::npos) << out.error().message;
    }
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
