#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/ml/runtime/testing/numpy_reference.h"
#include "platform/ml/runtime/testing/tensor_literals.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::floats;
using testing::int32;
using testing::str;

using testing::callOp;
using testing::expectMatchesNumpy;
using testing::OpCase;
using testing::randomTensor;

// A point-by-point reference: each box is turned into top/left/bottom/right pixels, each output
// sample gets its position from the sampling mode over the box span and reads the four
// neighbours, or the pad value off the image.
constexpr const char* kCropResizeHelpers = R"(def spread(mode, n, t):
    i = np.arange(t, dtype=np.float64)
    if mode in ('STRICT_ALIGN_CORNERS', 'ALIGN_CORNERS'):
        if t > 1:
            return i * (n - 1) / (t - 1)
        return np.full(1, 0.0 if mode == 'STRICT_ALIGN_CORNERS' else (n - 1) / 2)
    if mode == 'DEFAULT':
        return i * n / t
    if mode == 'OFFSET_CORNERS':
        d = max(1, n - 1) / t
        return 0.5 * d + i * d
    return (i + 0.5) * n / t - 0.5
def corners(box, kind):
    a, b, c, d = [float(v) for v in box]
    if kind == 'CORNERS_HEIGHT_FIRST': return a, b, c, d
    if kind == 'CORNERS_WIDTH_FIRST': return b, a, d, c
    if kind == 'CENTER_SIZE_HEIGHT_FIRST': return a - c / 2, b - d / 2, a + c / 2, b + d / 2
    return b - d / 2, a - c / 2, b + d / 2, a + c / 2
def crop_resize(x, images, boxes, th, tw, kind='CORNERS_HEIGHT_FIRST', mode='DEFAULT', norm=False, scale=1.0, pad=0.0):
    x = x.astype(np.float64)
    B, C, H, W = x.shape
    out = np.zeros((len(images), C, th, tw))
    for k, (img, box) in enumerate(zip(images, boxes)):
        t, l, b, r = [v * float(np.float32(scale)) for v in corners(box, kind)]
        if norm:
            t, b, l, r = t * (H - 1), b * (H - 1), l * (W - 1), r * (W - 1)
        def place(s, e, t_):
            span = abs(e - s)
            return s + (-1 if e < s else 1) * np.clip(spread(mode, span + 1, t_), 0, span)
        ys, xs = place(t, b, th), place(l, r, tw)
        for i, y in enumerate(ys):
            for j, xx in enumerate(xs):
                if not (0 <= y <= H - 1 and 0 <= xx <= W - 1):
                    out[k, :, i, j] = pad
                    continue
                y0, x0 = int(np.floor(y)), int(np.floor(xx))
                y1, x1 = min(y0 + 1, H - 1), min(x0 + 1, W - 1)
                fy, fx = y - y0, xx - x0
                top = x[img, :, y0, x0] * (1 - fx) + x[img, :, y0, x1] * fx
                bottom = x[img, :, y1, x0] * (1 - fx) + x[img, :, y1, x1] * fx
                out[k, :, i, j] = top * (1 - fy) + bottom * fy
    return out
)";

TEST(CropResizeOp, MatchesNumpy) {
    std::mt19937 random(91);
    const Tensor x = randomTensor(random, DType::Float32, {2, 3, 5, 6}, -2, 2);
    const Tensor half = randomTensor(random, DType::Float16, {2, 2, 4, 4});
    // Boxes (top, left, bottom, right): inside, reversed, partly off the image, a single row.
    const std::vector<float> corners = {0.5f,  1.0f, 3.5f, 4.0f, 4.0f, 5.0f, 1.0f, 0.5f,
                                        -1.0f, 3.0f, 2.0f, 7.5f, 2.0f, 0.0f, 2.0f, 5.0f};
    const std::string boxList = "[[0.5, 1, 3.5, 4], [4, 5, 1, 0.5], [-1, 3, 2, 7.5], [2, 0, 2, 5]]";
    const Tensor roi4 = floats({4, 1, 4, 1, 1}, corners);
    std::vector<float> indexed;
    for (int k = 0; k < 4; ++k) {
        indexed.push_back(static_cast<float>(k % 2));
        indexed.insert(indexed.end(), corners.begin() + k * 4, corners.begin() + k * 4 + 4);
    }
    const Tensor roi5 = floats({4, 1, 5, 1, 1}, indexed);
    const std::string h = kCropResizeHelpers;
    std::vector<OpCase> cases = {
        {"every box on every image",
         "crop_resize",
         {{"x", x},
          {"roi", roi4},
          {"target_height", int32(3)},
          {"target_width", int32(4)},
          {"sampling_mode", str("ALIGN_CORNERS")}},
         h + "b = " + boxList +
             "\n"
             "out = crop_resize(x, [0, 1] * 4, [v for v in b for _ in range(2)], 3, 4, "
             "mode='ALIGN_CORNERS')"
             ".reshape(4, 2, 3, 3, 4)",
         1e-5,
         1e-5,
         Opset::iOS15},
        {"default sizes",
         "crop_resize",
         {{"x", x}, {"roi", roi5}},
         h + "out = crop_resize(x, [0, 1, 0, 1], " + boxList + ", 1, 1).reshape(4, 1, 3, 1, 1)",
         1e-5,
         1e-5,
         Opset::iOS15},
        {"width-first corners, pad value",
         "crop_resize",
         {{"x", x},
          {"roi", roi5},
          {"target_height", int32(4)},
          {"target_width", int32(2)},
          {"box_coordinate_mode", str("CORNERS_WIDTH_FIRST")},
          {"pad_value", Tensor::scalar(1.5f)},
          {"sampling_mode", str("STRICT_ALIGN_CORNERS")}},
         h + "out = crop_resize(x, [0, 1, 0, 1], " + boxList +
             ", 4, 2, kind='CORNERS_WIDTH_FIRST', mode='STRICT_ALIGN_CORNERS', pad=1.5)"
             ".reshape(4, 1, 3, 4, 2)",
         1e-5,
         1e-5,
         Opset::iOS16},
    };
    const char* modes[] = {"STRICT_ALIGN_CORNERS", "ALIGN_CORNERS", "DEFAULT", "OFFSET_CORNERS",
                           "UNALIGN_CORNERS"};
    const char* kinds[] = {"CORNERS_HEIGHT_FIRST", "CORNERS_WIDTH_FIRST",
                           "CENTER_SIZE_HEIGHT_FIRST", "CENTER_SIZE_WIDTH_FIRST"};
    // iOS17 boxes with indices, normalised and scaled, one case per sampling and box mode.
    const Tensor unit =
        floats({3, 4}, {0.1f, 0.2f, 0.9f, 0.7f, 0.5f, 0.5f, 0.4f, 0.6f, 0.8f, 0.3f, 0.2f, 1.1f});
    const Tensor indices = Tensor::fromValues<std::int32_t>({3}, {1, 0, 1}).value();
    for (std::size_t m = 0; m < 5; ++m) {
        const char* kind = kinds[m % 4];
        cases.push_back(
            {fmt::format("boxes {} {}", modes[m], kind),
             "crop_resize",
             {{"x", x},
              {"boxes", unit},
              {"box_indices", indices},
              {"target_height", int32(3)},
              {"target_width", int32(5)},
              {"normalized_coordinates", Tensor::scalar(true)},
              {"spatial_scale", Tensor::scalar(0.9f)},
              {"box_coordinate_mode", str(kind)},
              {"sampling_mode", str(modes[m])}},
             h + fmt::format("out = crop_resize(x, [1, 0, 1], boxes, 3, 5, kind='{}', mode='{}', "
                             "norm=True, scale=0.9)",
                             kind, modes[m]),
             1e-5,
             1e-5,
             Opset::iOS17});
    }
    cases.push_back({"boxes fp16 without indices",
                     "crop_resize",
                     {{"x", half},
                      {"boxes", floats({2, 4}, {0, 0, 3, 3, 1, 2, 2, 1})},
                      {"target_height", int32(2)},
                      {"target_width", int32(3)},
                      {"sampling_mode", str("UNALIGN_CORNERS")}},
                     h + "out = crop_resize(x.astype(np.float32), [0, 1], boxes, 2, 3, "
                         "mode='UNALIGN_CORNERS').astype(np.float16)",
                     2e-3,
                     2e-3,
                     Opset::iOS17});
    expectMatchesNumpy(cases);
}

TEST(CropResizeOp, MatchesTheKnownValues) {
    std::vector<float> pixels(16);
    for (int i = 0; i < 16; ++i) {
        pixels[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
    }
    const Tensor image = floats({1, 1, 4, 4}, pixels);
    struct Case {
        const char* label;
        std::vector<float> box;
        int size;
        bool normalized;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"inner box", {1, 1, 2, 2}, 2, false, {6, 7, 10, 11}},
        {"single sample takes the centre", {1, 1, 2, 2}, 1, false, {8.5f}},
        {"reversed box", {2, 2, 1, 1}, 2, false, {11, 10, 7, 6}},
        {"normalised box", {0, 0, 1.0f / 3, 1.0f / 3}, 2, true, {1, 2, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto out = callOp("crop_resize",
                                {{"x", image},
                                 {"roi", floats({1, 1, 4, 1, 1}, c.box)},
                                 {"target_height", int32(c.size)},
                                 {"target_width", int32(c.size)},
                                 {"normalized_coordinates", Tensor::scalar(c.normalized)},
                                 {"sampling_mode", str("ALIGN_CORNERS")}},
                                Opset::iOS15);
        ASSERT_TRUE(out.ok()) << out.error().message;
        EXPECT_EQ(out->at(0).shape(), (Shape{1, 1, 1, c.size, c.size}));
        const auto values = out->at(0).toFloatVector();
        ASSERT_EQ(values.size(), c.expected.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_NEAR(values[i], c.expected[i], 1e-5f) << "at " << i;
        }
    }
}

TEST(CropResizeOp, BadInputsAreRejectedNamingTheOp) {
    const Tensor x = Tensor::zeros(DType::Float32, {2, 1, 4, 4}).value();
    const auto roi5 = [](float index) { return floats({1, 1, 5, 1, 1}, {index, 0, 0, 1, 1}); };
    const Tensor boxes = floats({1, 4}, {0, 0, 1, 1});
    struct Case {
        const char* label;
        std::map<std::string, OpValue, std::less<>> inputs;
        Opset opset = Opset::iOS15;
    };
    const Case cases[] = {
        {"rank-3 image",
         {{"x", Tensor::zeros(DType::Float32, {1, 4, 4}).value()}, {"roi", roi5(0)}}},
        {"roi shape", {{"x", x}, {"roi", floats({1, 3}, {0, 0, 1})}}},
        {"image index past the batch", {{"x", x}, {"roi", roi5(2)}}},
        {"negative image index", {{"x", x}, {"roi", roi5(-1)}}},
        {"fractional image index", {{"x", x}, {"roi", roi5(0.5f)}}},
        {"NaN image index", {{"x", x}, {"roi", roi5(NAN)}}},
        {"zero target", {{"x", x}, {"roi", roi5(0)}, {"target_height", int32(0)}}},
        {"negative target", {{"x", x}, {"roi", roi5(0)}, {"target_width", int32(-1)}}},
        {"unknown box mode", {{"x", x}, {"roi", roi5(0)}, {"box_coordinate_mode", str("CORNERS")}}},
        {"unknown sampling mode", {{"x", x}, {"roi", roi5(0)}, {"sampling_mode", str("NEAREST")}}},
        {"box index past the batch",
         {{"x", x},
          {"boxes", boxes},
          {"box_indices", Tensor::fromValues<std::int32_t>({1}, {2}).value()}},
         Opset::iOS17},
        {"negative box index",
         {{"x", x},
          {"boxes", boxes},
          {"box_indices", Tensor::fromValues<std::int32_t>({1}, {-1}).value()}},
         Opset::iOS17},
        {"box index count",
         {{"x", x},
          {"boxes", boxes},
          {"box_indices", Tensor::fromValues<std::int32_t>({2}, {0, 1}).value()}},
         Opset::iOS17},
        {"boxes shape", {{"x", x}, {"boxes", floats({1, 5}, {0, 0, 0, 1, 1})}}, Opset::iOS17},
        {"normalised integer boxes",
         {{"x", x},
          {"boxes", Tensor::fromValues<std::uint16_t>({1, 4}, {0, 0, 1, 1}).value()},
          {"normalized_coordinates", Tensor::scalar(true)}},
         Opset::iOS17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto out = callOp("crop_resize", c.inputs, c.opset);
        ASSERT_FALSE(out.ok());
        EXPECT_EQ(out.error().code, kInvalidInputError);
        EXPECT_NE(out.error().message.find("crop_resize"), std::string::npos)
            << out.error().message;
    }
}

TEST(CropResizeOp, BoxesFarOffTheImageReadThePadValue) {
    const Tensor x = Tensor::zeros(DType::Float32, {1, 1, 3, 3}).value();
    const Tensor boxes = floats({2, 4}, {1e30f, -1e30f, 2e30f, 1e30f, NAN, 0, 1, INFINITY});
    const auto out = callOp("crop_resize",
                            {{"x", x},
                             {"boxes", boxes},
                             {"box_indices", Tensor::fromValues<std::int32_t>({2}, {0, 0}).value()},
                             {"target_height", int32(2)},
                             {"target_width", int32(2)},
                             {"pad_value", Tensor::scalar(-4.0f)}},
                            Opset::iOS17);
    ASSERT_TRUE(out.ok()) << out.error().message;
    for (const float value : out->at(0).toFloatVector()) {
        EXPECT_EQ(value, -4.0f);
    }
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
