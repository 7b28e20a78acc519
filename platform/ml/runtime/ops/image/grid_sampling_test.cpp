#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/ml/runtime/testing/numpy_reference.h"
#include "platform/ml/runtime/testing/tensor_literals.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::int32;
using testing::str;

using testing::callOp;
using testing::expectMatchesNumpy;
using testing::OpCase;
using testing::randomTensor;

// The reference samples an image padded far out with NumPy's own padding modes (edge, reflect,
// symmetric, constant) instead of folding coordinates back onto the image: reading between the
// samples of a mirrored image is the same as mirroring the point, so the two must agree.
constexpr const char* kGridSamplingHelpers = R"(def pixel(g, n, coords, align):
    g = g.astype(np.float64)
    if coords == 'unnormalized':
        return g
    if coords == 'normalized_minus_one_to_one':
        return (g + 1) / 2 * (n - 1) if align else ((g + 1) * n - 1) / 2
    return g * (n - 1) if align else g * n - 0.5
def base(n, coords, align):
    p = np.arange(n, dtype=np.float64)
    if coords == 'unnormalized':
        return p
    if coords == 'normalized_minus_one_to_one':
        if align:
            return np.zeros(1) if n == 1 else 2 * p / (n - 1) - 1
        return (2 * p + 1) / n - 1
    if align:
        return np.full(1, 0.5) if n == 1 else p / (n - 1)
    return (p + 0.5) / n
def sample(x, gx, gy, mode, padding, coords, align, pad):
    x = x.astype(np.float64)
    B, C, H, W = x.shape
    px, py = pixel(gx, W, coords, align), pixel(gy, H, coords, align)
    P = 64
    kind = {'constant': 'constant', 'border': 'edge', 'reflection': 'reflect', 'symmetric': 'symmetric'}[padding]
    extra = {'constant_values': pad} if padding == 'constant' else {}
    xp = np.pad(x, [(0, 0), (0, 0), (P, P), (P, P)], mode=kind, **extra)
    out = np.zeros((B, C) + gx.shape[1:])
    for b in range(B):
        for i, j in np.ndindex(*gx.shape[1:]):
            X, Y = px[b, i, j], py[b, i, j]
            if mode == 'nearest':
                out[b, :, i, j] = xp[b, :, int(np.rint(Y)) + P, int(np.rint(X)) + P]
                continue
            x0, y0 = int(np.floor(X)), int(np.floor(Y))
            fx, fy = X - x0, Y - y0
            v = lambda r, c: xp[b, :, r + P, c + P]
            out[b, :, i, j] = (v(y0, x0) * (1 - fx) + v(y0, x0 + 1) * fx) * (1 - fy) + \
                (v(y0 + 1, x0) * (1 - fx) + v(y0 + 1, x0 + 1) * fx) * fy
    return out
def affine(x, m, oh, ow, mode, padding, coords, align, pad):
    X, Y = np.meshgrid(base(ow, coords, align), base(oh, coords, align))
    m = np.broadcast_to(m.astype(np.float64), (x.shape[0], 6))
    gx = np.stack([a[0] * X + a[1] * Y + a[2] for a in m])
    gy = np.stack([a[3] * X + a[4] * Y + a[5] for a in m])
    return sample(x, gx, gy, mode, padding, coords, align, pad)
)";

const char* const kSampling[] = {"bilinear", "nearest"};
const char* const kPadding[] = {"constant", "border", "reflection", "symmetric"};
const char* const kCoordinates[] = {"unnormalized", "normalized_minus_one_to_one",
                                    "normalized_zero_to_one"};

std::map<std::string, OpValue, std::less<>> options(const char* sampling, const char* padding,
                                                    const char* coordinates, bool align) {
    return {{"sampling_mode", str(sampling)},
            {"padding_mode", str(padding)},
            {"coordinates_mode", str(coordinates)},
            {"align_corners", Tensor::scalar(align)},
            {"padding_value", Tensor::scalar(0.75f)}};
}

std::string arguments(const char* sampling, const char* padding, const char* coordinates,
                      bool align) {
    return fmt::format("'{}', '{}', '{}', {}, 0.75", sampling, padding, coordinates,
                       align ? "True" : "False");
}

TEST(GridSamplingOps, EveryModeCombinationMatchesNumpy) {
    std::mt19937 random(101);
    const Tensor x = randomTensor(random, DType::Float32, {2, 2, 4, 5}, -2, 2);
    // Points reaching well past the image on every side in each coordinate system.
    const Tensor pixels = randomTensor(random, DType::Float32, {2, 3, 4, 2}, -9, 13);
    const Tensor normalized = randomTensor(random, DType::Float32, {2, 3, 4, 2}, -3, 3);
    const Tensor matrices = randomTensor(random, DType::Float32, {2, 6}, -1.5, 1.5);
    const std::string h = kGridSamplingHelpers;
    std::vector<OpCase> cases;
    for (const char* sampling : kSampling) {
        for (const char* padding : kPadding) {
            for (const char* coordinates : kCoordinates) {
                for (const bool align : {true, false}) {
                    const std::string label =
                        fmt::format("{} {} {} align {}", sampling, padding, coordinates, align);
                    auto inputs = options(sampling, padding, coordinates, align);
                    inputs["x"] = x;
                    inputs["coordinates"] =
                        std::string_view(coordinates) == "unnormalized" ? pixels : normalized;
                    cases.push_back(
                        {"resample " + label, "resample", inputs,
                         h + "out = sample(x, coordinates[..., 0], coordinates[..., 1], " +
                             arguments(sampling, padding, coordinates, align) + ")",
                         1e-5, 1e-5});
                    inputs.erase("coordinates");
                    inputs["transform_matrix"] = matrices;
                    inputs["output_height"] = int32(3);
                    inputs["output_width"] = int32(6);
                    cases.push_back({"affine " + label, "affine", inputs,
                                     h + "out = affine(x, transform_matrix, 3, 6, " +
                                         arguments(sampling, padding, coordinates, align) + ")",
                                     1e-5, 1e-5});
                }
            }
        }
    }
    auto shared = options("bilinear", "constant", "normalized_minus_one_to_one", false);
    shared["x"] = x.castTo(DType::Float16).value();
    shared["transform_matrix"] =
        Tensor::fromValues<float>({1, 6}, {0.8f, -0.3f, 0.1f, 0.4f, 1.2f, -0.2f}).value();
    shared["output_height"] = int32(1);
    shared["output_width"] = int32(4);
    cases.push_back({"affine one matrix for the batch, fp16", "affine", shared,
                     h + "out = affine(x.astype(np.float32), transform_matrix, 1, 4, " +
                         arguments("bilinear", "constant", "normalized_minus_one_to_one", false) +
                         ").astype(np.float16)",
                     2e-3, 2e-3});
    expectMatchesNumpy(cases);
}

// One row [1, 2, 3] read at pixel positions off both ends: the padding modes' patterns.
TEST(GridSamplingOps, PaddingModesMirrorAsDocumented) {
    const Tensor x = Tensor::fromValues<float>({1, 1, 1, 3}, {1, 2, 3}).value();
    const std::vector<float> at = {-1, -2, 3, 4, 5, -0.4f, NAN};
    std::vector<float> points;
    for (const float p : at) {
        points.insert(points.end(), {p, 0});
    }
    const Tensor grid =
        Tensor::fromValues<float>({1, 1, static_cast<std::int64_t>(at.size()), 2}, points).value();
    struct Case {
        const char* padding;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"constant", {9, 9, 9, 9, 9, 1, 9}},
        {"border", {1, 1, 3, 3, 3, 1, 9}},
        {"reflection", {2, 3, 2, 1, 2, 1, 9}},
        {"symmetric", {1, 2, 3, 2, 1, 1, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.padding);
        const auto out = callOp("resample", {{"x", x},
                                             {"coordinates", grid},
                                             {"sampling_mode", str("nearest")},
                                             {"padding_mode", str(c.padding)},
                                             {"padding_value", Tensor::scalar(9.0f)},
                                             {"coordinates_mode", str("unnormalized")}});
        ASSERT_TRUE(out.ok()) << out.error().message;
        EXPECT_EQ(out->at(0).toFloatVector(), c.expected);
    }
}

TEST(GridSamplingOps, IdentityAffineKeepsTheImage) {
    std::mt19937 random(102);
    const Tensor x = randomTensor(random, DType::Float32, {1, 2, 3, 4});
    const Tensor identity = Tensor::fromValues<float>({1, 6}, {1, 0, 0, 0, 1, 0}).value();
    for (const char* coordinates : kCoordinates) {
        for (const bool align : {true, false}) {
            SCOPED_TRACE(fmt::format("{} align {}", coordinates, align));
            auto inputs = options("bilinear", "constant", coordinates, align);
            inputs["x"] = x;
            inputs["transform_matrix"] = identity;
            inputs["output_height"] = int32(3);
            inputs["output_width"] = int32(4);
            const auto out = callOp("affine", inputs);
            ASSERT_TRUE(out.ok()) << out.error().message;
            const auto got = out->at(0).toFloatVector();
            const auto want = x.toFloatVector();
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_NEAR(got[i], want[i], 1e-5f) << "at " << i;
            }
        }
    }
}

TEST(GridSamplingOps, BadInputsAreRejectedNamingTheOp) {
    const Tensor x = Tensor::zeros(DType::Float32, {2, 1, 3, 3}).value();
    const Tensor grid = Tensor::zeros(DType::Float32, {2, 2, 2, 2}).value();
    const Tensor matrix = Tensor::zeros(DType::Float32, {2, 6}).value();
    struct Case {
        const char* label;
        const char* op;
        std::map<std::string, OpValue, std::less<>> inputs;
    };
    const Case cases[] = {
        {"rank-3 image",
         "resample",
         {{"x", Tensor::zeros(DType::Float32, {1, 3, 3}).value()}, {"coordinates", grid}}},
        {"empty image",
         "resample",
         {{"x", Tensor::zeros(DType::Float32, {2, 1, 0, 3}).value()}, {"coordinates", grid}}},
        {"points of three",
         "resample",
         {{"x", x}, {"coordinates", Tensor::zeros(DType::Float32, {2, 2, 2, 3}).value()}}},
        {"batch mismatch",
         "resample",
         {{"x", x}, {"coordinates", Tensor::zeros(DType::Float32, {1, 2, 2, 2}).value()}}},
        {"integer points",
         "resample",
         {{"x", x}, {"coordinates", Tensor::zeros(DType::Int32, {2, 2, 2, 2}).value()}}},
        {"unknown sampling",
         "resample",
         {{"x", x}, {"coordinates", grid}, {"sampling_mode", str("bicubic")}}},
        {"unknown padding",
         "resample",
         {{"x", x}, {"coordinates", grid}, {"padding_mode", str("wrap")}}},
        {"unknown coordinates",
         "resample",
         {{"x", x}, {"coordinates", grid}, {"coordinates_mode", str("pixels")}}},
        {"matrix of five",
         "affine",
         {{"x", x},
          {"transform_matrix", Tensor::zeros(DType::Float32, {2, 5}).value()},
          {"output_height", int32(2)},
          {"output_width", int32(2)}}},
        {"matrix count",
         "affine",
         {{"x", x},
          {"transform_matrix", Tensor::zeros(DType::Float32, {3, 6}).value()},
          {"output_height", int32(2)},
          {"output_width", int32(2)}}},
        {"zero output",
         "affine",
         {{"x", x},
          {"transform_matrix", matrix},
          {"output_height", int32(0)},
          {"output_width", int32(2)}}},
        {"negative output",
         "affine",
         {{"x", x},
          {"transform_matrix", matrix},
          {"output_height", int32(2)},
          {"output_width", int32(-2)}}},
        {"missing output size", "affine", {{"x", x}, {"transform_matrix", matrix}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto out = callOp(c.op, c.inputs);
        ASSERT_FALSE(out.ok());
        EXPECT_EQ(out.error().code, kInvalidInputError);
        EXPECT_NE(out.error().message.find(c.op), std::string::npos) << out.error().message;
    }
}

TEST(GridSamplingOps, PointsFarOffTheImageNeverReadOutside) {
    const Tensor x = Tensor::fromValues<float>({1, 1, 2, 2}, {1, 2, 3, 4}).value();
    const Tensor grid =
        Tensor::fromValues<float>({1, 1, 3, 2}, {1e30f, -1e30f, INFINITY, 0, -3e38f, 3e38f})
            .value();
    for (const char* sampling : kSampling) {
        for (const char* padding : kPadding) {
            SCOPED_TRACE(fmt::format("{} {}", sampling, padding));
            auto inputs = options(sampling, padding, "normalized_minus_one_to_one", true);
            inputs["x"] = x;
            inputs["coordinates"] = grid;
            const auto out = callOp("resample", inputs);
            ASSERT_TRUE(out.ok()) << out.error().message;
            for (const float value : out->at(0).toFloatVector()) {
                EXPECT_TRUE(value == 0.75f || (value >= 1.0f && value <= 4.0f)) << value;
            }
        }
    }
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
