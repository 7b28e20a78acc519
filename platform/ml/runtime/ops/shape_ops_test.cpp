#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "platform/ml/runtime/ops/data_movement.h"
#include "platform/ml/runtime/testing/numpy_reference.h"
#include "platform/ml/runtime/testing/tensor_literals.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::bools;
using testing::ints;
using testing::str;

using testing::callOp;
using testing::expectMatchesNumpy;
using testing::OpCase;
using testing::randomTensor;

TEST(ShapeOps, DataMovementMatchesNumpy) {
    std::mt19937 random(50);
    const Tensor x = randomTensor(random, DType::Float32, {2, 3, 4});
    const Tensor y = randomTensor(random, DType::Float32, {2, 5, 4});
    const Tensor h = randomTensor(random, DType::Float16, {3, 4});
    const Tensor b = randomTensor(random, DType::Bool, {3, 4});
    const Tensor v = randomTensor(random, DType::Float32, {5});
    std::vector<OpCase> cases = {
        {"transpose negative perm",
         "transpose",
         {{"x", x}, {"perm", ints({-1, 0, 1})}},
         "out = np.transpose(x, (2, 0, 1))"},
        {"transpose bool", "transpose", {{"x", b}, {"perm", ints({1, 0})}}, "out = x.T"},
        {"concat middle axis",
         "concat",
         {{"values", std::vector<Tensor>{x, y}}, {"axis", Tensor::scalar<std::int32_t>(-2)}},
         "out = np.concatenate([values_0, values_1], axis=1)"},
        {"concat interleave",
         "concat",
         {{"values", std::vector<Tensor>{x, x}},
          {"axis", Tensor::scalar<std::int32_t>(1)},
          {"interleave", Tensor::scalar(true)}},
         "out = np.stack([values_0, values_1], axis=2).reshape(2, 6, 4)"},
        {"split sizes",
         "split",
         {{"x", y}, {"axis", Tensor::scalar<std::int32_t>(1)}, {"split_sizes", ints({1, 3, 1})}},
         "out = np.split(x, [1, 4], axis=1)"},
        {"split equal parts",
         "split",
         {{"x", x},
          {"axis", Tensor::scalar<std::int32_t>(-1)},
          {"num_splits", Tensor::scalar<std::int32_t>(2)}},
         "out = np.split(x, 2, axis=-1)"},
        {"stack negative axis",
         "stack",
         {{"values", std::vector<Tensor>{h, h, h}}, {"axis", Tensor::scalar<std::int32_t>(-1)}},
         "out = np.stack([values_0, values_1, values_2], axis=-1)",
         0,
         0},
        {"tile", "tile", {{"x", x}, {"reps", ints({2, 1, 3})}}, "out = np.tile(x, (2, 1, 3))"},
        {"pad constant",
         "pad",
         {{"x", x}, {"pad", ints({1, 2, 0, 3})}, {"constant_val", Tensor::scalar(7.5f)}},
         "out = np.pad(x, [(0, 0), (1, 2), (0, 3)], constant_values=7.5)"},
        {"pad reflect",
         "pad",
         {{"x", x}, {"pad", ints({2, 1})}, {"mode", str("reflect")}},
         "out = np.pad(x, [(0, 0), (0, 0), (2, 1)], mode='reflect')"},
        {"pad replicate",
         "pad",
         {{"x", x}, {"pad", ints({0, 2, 3, 1})}, {"mode", str("replicate")}},
         "out = np.pad(x, [(0, 0), (0, 2), (3, 1)], mode='edge')"},
        {"reverse", "reverse", {{"x", x}, {"axes", ints({0, -1})}}, "out = x[::-1, :, ::-1]"},
        {"reverse all", "reverse", {{"x", x}}, "out = x[::-1, ::-1, ::-1]"},
        {"slice_by_size",
         "slice_by_size",
         {{"x", x}, {"begin", ints({1, -2, 0})}, {"size", ints({1, -1, 3})}},
         "out = x[1:2, 1:, 0:3]"},
        {"reverse_sequence",
         "reverse_sequence",
         {{"x", y},
          {"lengths", ints({3, 5})},
          {"seq_axis", Tensor::scalar<std::int32_t>(1)},
          {"batch_axis", Tensor::scalar<std::int32_t>(0)}},
         "out = x.copy()\nout[0, :3] = x[0, 2::-1]\nout[1, :5] = x[1, 4::-1]"},
        {"sliding_windows",
         "sliding_windows",
         {{"x", y},
          {"axis", Tensor::scalar<std::int32_t>(1)},
          {"size", Tensor::scalar<std::int32_t>(3)},
          {"stride", Tensor::scalar<std::int32_t>(2)}},
         "out = np.stack([x[:, 0:3], x[:, 2:5]], axis=1)"},
        {"flatten2d",
         "flatten2d",
         {{"x", x}, {"axis", Tensor::scalar<std::int32_t>(-1)}},
         "out = x.reshape(6, 4)"},
        {"shape", "shape", {{"x", x}}, "out = np.array(x.shape, np.int32)"},
        {"expand_dims",
         "expand_dims",
         {{"x", x}, {"axes", ints({0, -1})}},
         "out = x[None, ..., None]"},
        {"squeeze listed",
         "squeeze",
         {{"x", randomTensor(random, DType::Float32, {1, 3, 1, 2})}, {"axes", ints({-2})}},
         "out = x.reshape(1, 3, 2)"},
        {"squeeze all",
         "squeeze",
         {{"x", randomTensor(random, DType::Float32, {1, 1})}},
         "out = x.reshape(())"},
    };
    // slice_by_index: the worked examples and masks, including negative strides.
    struct Slice {
        const char* label;
        Tensor x;
        std::vector<std::int32_t> begin, end, stride;
        std::vector<bool> beginMask, endMask, squeezeMask;
        const char* python;
    };
    const Tensor five = v;
    const Tensor grid = randomTensor(random, DType::Float32, {4, 6});
    const Slice slices[] = {
        {"reverse through start", five, {-1}, {0}, {-1}, {false}, {true}, {false}, "out = x[::-1]"},
        {"stride 2", five, {1}, {-1}, {2}, {false}, {false}, {false}, "out = x[1:-1:2]"},
        {"negative stride 2", five, {4}, {0}, {-2}, {false}, {false}, {false}, "out = x[4:0:-2]"},
        {"squeeze row",
         grid,
         {2, 0},
         {0, 6},
         {1, 1},
         {false, false},
         {false, false},
         {true, false},
         "out = x[2]"},
        {"end mask",
         grid,
         {1, 0},
         {3, 0},
         {1, 2},
         {false, false},
         {false, true},
         {false, false},
         "out = x[1:3, 0::2]"},
        {"begin mask clamp",
         grid,
         {9, -10},
         {-1, 100},
         {1, 3},
         {true, false},
         {false, false},
         {false, false},
         "out = x[:-1, -10:100:3]"},
        {"empty",
         grid,
         {3, 0},
         {1, 6},
         {1, 1},
         {false, false},
         {false, false},
         {false, false},
         "out = x[3:1, 0:6]"},
    };
    for (const auto& s : slices) {
        cases.push_back({s.label,
                         "slice_by_index",
                         {{"x", s.x},
                          {"begin", ints(s.begin)},
                          {"end", ints(s.end)},
                          {"stride", ints(s.stride)},
                          {"begin_mask", bools(s.beginMask)},
                          {"end_mask", bools(s.endMask)},
                          {"squeeze_mask", bools(s.squeezeMask)}},
                         s.python});
    }
    expectMatchesNumpy(cases);
}

TEST(ShapeOps, ReshapeZerosDependOnTheOpset) {
    const Tensor x = Tensor::zeros(DType::Float32, {4, 3, 2}).value();
    struct Case {
        Opset opset;
        std::vector<std::int32_t> shape;
        std::optional<Shape> expected;
    };
    const Case cases[] = {
        {Opset::iOS16, {0, -1}, std::nullopt},
        {Opset::iOS17, {0, -1}, Shape{3, 8}},
        {Opset::iOS15, {0, 0, -1}, Shape{4, 3, 2}},
        {Opset::iOS17, {0, 0, -1}, Shape{4, 3, 2}},
        {Opset::iOS17, {1, 0, -1, 0}, Shape{1, 4, 3, 2}},
        {Opset::iOS15, {-1, -1}, std::nullopt},
        {Opset::iOS15, {5, -1}, std::nullopt},
        {Opset::iOS15, {-1}, Shape{24}},
    };
    for (const auto& c : cases) {
        const auto out = callOp("reshape", {{"x", x}, {"shape", ints(c.shape)}}, c.opset);
        SCOPED_TRACE(
            fmt::format("opset {} shape {}", static_cast<int>(c.opset), fmt::join(c.shape, ",")));
        if (!c.expected) {
            EXPECT_FALSE(out.ok());
        } else {
            ASSERT_TRUE(out.ok()) << out.error().message;
            EXPECT_EQ(out->at(0).shape(), *c.expected);
        }
    }
    // iOS17 example: x (2,50), shape [1,0,-1,0] -> (1,1,2,50).
    const auto example = callOp(
        "reshape",
        {{"x", Tensor::zeros(DType::Float32, {2, 50}).value()}, {"shape", ints({1, 0, -1, 0})}},
        Opset::iOS17);
    ASSERT_TRUE(example.ok());
    EXPECT_EQ(example->at(0).shape(), (Shape{1, 1, 2, 50}));
}

TEST(ShapeOps, WorkedExamplesGiveTheDocumentedValues) {
    const Tensor row = Tensor::fromValues<float>({3}, {1, 2, 3}).value();
    struct Case {
        const char* mode;
        std::vector<float> expected;
    };
    for (const Case& c : {Case{"constant", {0, 0, 1, 2, 3, 0}}, Case{"reflect", {3, 2, 1, 2, 3, 2}},
                          Case{"replicate", {1, 1, 1, 2, 3, 3}}}) {
        const auto out = callOp("pad", {{"x", row}, {"pad", ints({2, 1})}, {"mode", str(c.mode)}});
        ASSERT_TRUE(out.ok()) << c.mode;
        EXPECT_EQ(out->at(0).toFloatVector(), c.expected) << c.mode;
    }
    const Tensor a = Tensor::fromValues<float>({3, 2}, {1, 2, 3, 4, 5, 6}).value();
    const Tensor b = Tensor::fromValues<float>({3, 2}, {7, 8, 9, 10, 11, 12}).value();
    const auto interleaved = callOp("concat", {{"values", std::vector<Tensor>{a, b}},
                                               {"axis", Tensor::scalar<std::int32_t>(0)},
                                               {"interleave", Tensor::scalar(true)}});
    ASSERT_TRUE(interleaved.ok());
    EXPECT_EQ(interleaved->at(0).toFloatVector(),
              (std::vector<float>{1, 2, 7, 8, 3, 4, 9, 10, 5, 6, 11, 12}));
}

std::span<const std::uint16_t> halfBits(const Tensor& t) {
    return {reinterpret_cast<const std::uint16_t*>(t.bytes()), t.byteSize() / 2};
}

// Two-byte transposes whose last two axes swap take 16 x 32 tiles on AVX-512, partial ones under
// masks, and 8 x 8 tiles on other x86-64 processors, the edges value by value: every shape here,
// with edges of many widths and outer axes read at their own strides, gives the plain road's
// values, and the plain road gives x[..., j, i] at out[..., i, j].
TEST(ShapeOps, TwoByteTransposesAgreeWithThePlainRoad) {
    struct Case {
        Shape shape;
        std::vector<std::int32_t> perm;
    };
    const Case cases[] = {
        {{16, 32}, {1, 0}},           // one whole tile
        {{17, 33}, {1, 0}},           // one tile and a row and a column of edge
        {{47, 95}, {1, 0}},           // edges 15 and 31 wide
        {{1, 200, 1024}, {0, 2, 1}},  // the encoder's channels-to-time swap, shortened
        {{3, 31, 40}, {0, 2, 1}},     // several outer blocks, each with edges
        {{40, 3, 50}, {1, 2, 0}},     // the outer axis read at stride 50
        {{2, 5, 64}, {0, 2, 1}},      // five columns: one partial tile a block
        {{2, 64, 20}, {0, 2, 1}},     // 20 rows: one partial block
        {{7, 9}, {1, 0}},             // smaller than a tile both ways
        {{2, 40}, {1, 0}},            // two columns
    };
    std::mt19937 random(51);
    for (const auto& c : cases) {
        const Tensor x = randomTensor(random, DType::Float16, c.shape);
        const std::map<std::string, OpValue, std::less<>> inputs = {{"x", x},
                                                                    {"perm", ints(c.perm)}};
        const auto tiled = callOp("transpose", inputs);
        ASSERT_TRUE(tiled.ok()) << tiled.error().message;
        const auto plain = [&] {
            const ops::ScopedPlainTransposeRoad plainRoad;
            return callOp("transpose", inputs);
        }();
        ASSERT_TRUE(plain.ok()) << plain.error().message;
        const Tensor& out = tiled.value().front();
        ASSERT_EQ(out.shape(), plain.value().front().shape());
        const auto got = halfBits(out);
        const auto want = halfBits(plain.value().front());
        const auto mismatch = std::mismatch(got.begin(), got.end(), want.begin());
        EXPECT_EQ(mismatch.first, got.end())
            << fmt::format("{} differs from the plain road at {}", fmt::join(c.shape, "x"),
                           mismatch.first - got.begin());
        if (c.perm.size() == 2) {
            const auto source = halfBits(x);
            const std::int64_t rows = c.shape[0];
            const std::int64_t columns = c.shape[1];
            for (std::int64_t i = 0; i < columns; ++i) {
                for (std::int64_t j = 0; j < rows; ++j) {
                    ASSERT_EQ(want[static_cast<std::size_t>(i * rows + j)],
                              source[static_cast<std::size_t>(j * columns + i)])
                        << i << ", " << j;
                }
            }
        }
    }
}

TEST(ShapeOps, BadArgumentsAreErrors) {
    const Tensor x = Tensor::zeros(DType::Float32, {2, 3}).value();
    struct Bad {
        const char* op;
        std::map<std::string, OpValue, std::less<>> inputs;
    };
    const Bad cases[] = {
        {"transpose", {{"x", x}, {"perm", ints({0, 0})}}},
        {"concat",
         {{"values", std::vector<Tensor>{x, Tensor::zeros(DType::Float32, {3, 3}).value()}},
          {"axis", Tensor::scalar<std::int32_t>(1)}}},
        {"split",
         {{"x", x},
          {"axis", Tensor::scalar<std::int32_t>(1)},
          {"num_splits", Tensor::scalar<std::int32_t>(2)}}},
        {"split",
         {{"x", x}, {"axis", Tensor::scalar<std::int32_t>(1)}, {"split_sizes", ints({1, 1})}}},
        {"pad", {{"x", x}, {"pad", ints({3, 0})}, {"mode", str("reflect")}}},
        {"pad", {{"x", x}, {"pad", ints({1, 1, 1, 1, 1, 1})}}},
        {"slice_by_index",
         {{"x", x}, {"begin", ints({0, 0})}, {"end", ints({1, 1})}, {"stride", ints({1, 0})}}},
        {"slice_by_size", {{"x", x}, {"begin", ints({1, 0})}, {"size", ints({2, 1})}}},
        {"tile", {{"x", x}, {"reps", ints({2})}}},
        {"expand_dims", {{"x", x}, {"axes", ints({3})}}},
    };
    for (const auto& bad : cases) {
        const auto out = callOp(bad.op, bad.inputs);
        EXPECT_FALSE(out.ok()) << bad.op;
    }
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
