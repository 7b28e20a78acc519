#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/ml/runtime/testing/numpy_reference.h"
#include "platform/ml/runtime/testing/tensor_literals.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::ints;
using testing::str;

using testing::callOp;
using testing::expectMatchesNumpy;
using testing::OpCase;
using testing::randomTensor;

Tensor scalarInt(std::int32_t value) {
    return Tensor::scalar<std::int32_t>(value);
}
TEST(IndexingOps, GathersMatchNumpy) {
    std::mt19937 random(60);
    const Tensor x = randomTensor(random, DType::Float32, {2, 3, 4});
    const Tensor idx = randomTensor(random, DType::Int32, {2, 5}, 0, 3);
    const Tensor along = randomTensor(random, DType::Int32, {2, 3, 6}, 0, 4);
    const Tensor nd = ints({5, 2}, {0, 1, 1, 2, 0, 0, 1, 0, 1, 1});
    const Tensor ndBatch = ints({2, 3, 1}, {0, 2, 1, 1, 1, 0});
    std::vector<OpCase> cases = {
        {"gather axis 1",
         "gather",
         {{"x", x}, {"indices", idx}, {"axis", scalarInt(1)}},
         "out = np.take(x, indices, axis=1)"},
        {"gather negative axis, scalar index",
         "gather",
         {{"x", x}, {"indices", scalarInt(2)}, {"axis", scalarInt(-1)}},
         "out = x[..., 2]"},
        {"gather batch_dims",
         "gather",
         {{"x", x}, {"indices", idx}, {"axis", scalarInt(1)}, {"batch_dims", scalarInt(1)}},
         "out = np.stack([x[b][indices[b]] for b in range(2)])"},
        {"gather negative indices before iOS17",
         "gather",
         {{"x", x}, {"indices", ints({3}, {-1, 0, -3})}, {"axis", scalarInt(1)}},
         "out = np.take(x, indices, axis=1)",
         1e-6,
         1e-6,
         Opset::iOS16},
        {"gather_along_axis",
         "gather_along_axis",
         {{"x", x}, {"indices", along}, {"axis", scalarInt(-1)}},
         "out = np.take_along_axis(x, indices, axis=-1)"},
        {"gather_nd",
         "gather_nd",
         {{"x", x}, {"indices", nd}},
         "out = np.stack([x[i[0], i[1]] for i in indices])"},
        {"gather_nd batch_dims",
         "gather_nd",
         {{"x", x}, {"indices", ndBatch}, {"batch_dims", scalarInt(1)}},
         "out = np.stack([np.stack([x[b, i[0]] for i in indices[b]]) for b in range(2)])"},
    };
    expectMatchesNumpy(cases);
    const auto shaped = callOp("gather", {{"x", x}, {"indices", idx}, {"axis", scalarInt(1)}});
    ASSERT_TRUE(shaped.ok());
    EXPECT_EQ(shaped->at(0).shape(), (Shape{2, 2, 5, 4}));
}

TEST(IndexingOps, ScattersApplyEveryModeAndAccumulateDuplicates) {
    std::mt19937 random(61);
    const Tensor data = randomTensor(random, DType::Float32, {4, 3}, 1, 2);
    const Tensor indices = ints({3}, {1, 3, 1});
    const Tensor updates = randomTensor(random, DType::Float32, {3, 3}, 1, 2);
    std::vector<OpCase> cases;
    const std::pair<const char*, const char*> modes[] = {
        {"add", "np.add.at(out, indices, updates)"},
        {"sub", "np.subtract.at(out, indices, updates)"},
        {"mul", "np.multiply.at(out, indices, updates)"},
        {"div", "np.divide.at(out, indices, updates)"},
        {"max", "np.maximum.at(out, indices, updates)"},
        {"min", "np.minimum.at(out, indices, updates)"},
        {"update", "out[indices] = updates"},
    };
    for (const auto& [mode, python] : modes) {
        cases.push_back({fmt::format("scatter {}", mode),
                         "scatter",
                         {{"data", data},
                          {"indices", indices},
                          {"updates", updates},
                          {"axis", scalarInt(0)},
                          {"mode", str(mode)}},
                         fmt::format("out = data.copy()\n{}", python),
                         1e-5,
                         1e-5});
    }
    const Tensor columns = ints({2, 3}, {2, 0, 2, 1, 1, 0});
    const Tensor columnUpdates = randomTensor(random, DType::Float32, {2, 3});
    cases.push_back({"scatter axis 1",
                     "scatter",
                     {{"data", randomTensor(random, DType::Float32, {2, 4})},
                      {"indices", ints({3}, {3, 0, 3})},
                      {"updates", randomTensor(random, DType::Float32, {2, 3})},
                      {"axis", scalarInt(-1)},
                      {"mode", str("add")}},
                     "out = data.copy()\nnp.add.at(out.T, indices, updates.T)",
                     1e-5,
                     1e-5});
    cases.push_back(
        {"scatter_along_axis",
         "scatter_along_axis",
         {{"data", randomTensor(random, DType::Float32, {2, 4})},
          {"indices", columns},
          {"updates", columnUpdates},
          {"axis", scalarInt(1)},
          {"mode", str("add")}},
         "out = data.copy()\nfor r in range(2):\n    np.add.at(out[r], indices[r], updates[r])",
         1e-5,
         1e-5});
    cases.push_back({"scatter_nd",
                     "scatter_nd",
                     {{"data", randomTensor(random, DType::Float32, {3, 2, 2})},
                      {"indices", ints({3, 2}, {0, 1, 2, 0, 0, 1})},
                      {"updates", randomTensor(random, DType::Float32, {3, 2})},
                      {"mode", str("add")}},
                     "out = data.copy()\nfor k in range(3):\n    out[indices[k, 0], indices[k, 1]] "
                     "+= updates[k]",
                     1e-5,
                     1e-5});
    expectMatchesNumpy(cases);
    // The documented example.
    const auto example = callOp("scatter", {{"data", ints({2, 3}, {1, 2, 3, 4, 5, 6})},
                                            {"indices", ints({2}, {1, 0})},
                                            {"updates", ints({2, 3}, {5, 6, 7, 8, 9, 10})},
                                            {"mode", str("add")}});
    ASSERT_TRUE(example.ok());
    EXPECT_EQ(example->at(0).toInt64Vector(), (std::vector<std::int64_t>{9, 11, 13, 9, 11, 13}));
}

TEST(IndexingOps, OutOfRangeIndicesAreClampedOrRejectedButNeverReadOutside) {
    const Tensor x = Tensor::fromValues<float>({3}, {10, 20, 30}).value();
    const Tensor bad = ints({2}, {5, -1});
    const auto clamped = callOp("gather", {{"x", x}, {"indices", bad}}, Opset::iOS17);
    ASSERT_TRUE(clamped.ok());
    EXPECT_EQ(clamped->at(0).toFloatVector(), (std::vector<float>{30, 10}));
    const auto validated =
        callOp("gather", {{"x", x}, {"indices", bad}, {"validate_indices", Tensor::scalar(true)}},
               Opset::iOS17);
    ASSERT_FALSE(validated.ok());
    EXPECT_NE(validated.error().message.find("out of range"), std::string::npos);
    // Before iOS17 a negative index counts from the end.
    const auto wrapped = callOp("gather", {{"x", x}, {"indices", ints({1}, {-1})}}, Opset::iOS16);
    EXPECT_EQ(wrapped->at(0).toFloatVector(), (std::vector<float>{30}));
    for (const char* op : {"scatter", "gather_nd", "gather_along_axis"}) {
        std::map<std::string, OpValue, std::less<>> inputs;
        if (std::string(op) == "scatter") {
            inputs = {{"data", x},
                      {"indices", ints({1}, {7})},
                      {"updates", Tensor::fromValues<float>({1}, {1}).value()},
                      {"validate_indices", Tensor::scalar(true)}};
        } else if (std::string(op) == "gather_nd") {
            inputs = {{"x", x},
                      {"indices", ints({1, 1}, {9})},
                      {"validate_indices", Tensor::scalar(true)}};
        } else {
            inputs = {{"x", x},
                      {"indices", ints({3}, {0, 3, 1})},
                      {"validate_indices", Tensor::scalar(true)}};
        }
        EXPECT_FALSE(callOp(op, inputs, Opset::iOS17).ok()) << op;
    }
}

TEST(IndexingOps, GeneratorsAndSortsMatchNumpy) {
    std::mt19937 random(62);
    const Tensor x = randomTensor(random, DType::Float32, {3, 7});
    const Tensor square = randomTensor(random, DType::Float32, {2, 4, 4});
    const Tensor cond = randomTensor(random, DType::Bool, {3, 1});
    std::vector<OpCase> cases = {
        {"select broadcasting",
         "select",
         {{"cond", cond},
          {"a", x},
          {"b", Tensor::fromValues<float>({7}, std::vector<float>(7, -1.0f)).value()}},
         "out = np.where(cond, a, b)"},
        {"fill",
         "fill",
         {{"shape", ints({2}, {2, 3})}, {"value", Tensor::scalar(1.5f)}},
         "out = np.full((2, 3), 1.5, np.float32)"},
        {"fill_like",
         "fill_like",
         {{"ref_tensor", x}, {"value", scalarInt(4)}},
         "out = np.full((3, 7), 4, np.int32)"},
        {"range_1d float",
         "range_1d",
         {{"start", Tensor::scalar(0.5f)},
          {"end", Tensor::scalar(3.0f)},
          {"step", Tensor::scalar(0.75f)}},
         "out = np.arange(0.5, 3.0, 0.75, dtype=np.float32)"},
        {"range_1d negative step",
         "range_1d",
         {{"start", scalarInt(10)}, {"end", scalarInt(1)}, {"step", scalarInt(-3)}},
         "out = np.arange(10, 1, -3, dtype=np.int32)"},
        {"one_hot axis 0",
         "one_hot",
         {{"indices", ints({2}, {1, 3})},
          {"one_hot_vector_size", scalarInt(4)},
          {"axis", scalarInt(0)}},
         "out = np.eye(4, dtype=np.int32)[[1, 3]].T"},
        {"one_hot last axis, out of range is all off",
         "one_hot",
         {{"indices", ints({3}, {1, 9, 0})},
          {"one_hot_vector_size", scalarInt(4)},
          {"on_value", Tensor::scalar(2.0f)},
          {"off_value", Tensor::scalar(-1.0f)}},
         "out = np.array([[-1, 2, -1, -1], [-1, -1, -1, -1], [2, -1, -1, -1]], np.float32)"},
        {"band_part upper",
         "band_part",
         {{"x", square}, {"lower", scalarInt(0)}},
         "out = np.triu(x)"},
        {"band_part band",
         "band_part",
         {{"x", square}, {"lower", scalarInt(1)}, {"upper", scalarInt(2)}},
         "out = np.triu(np.tril(x, 2), -1)"},
        {"cumsum",
         "cumsum",
         {{"x", x}, {"axis", scalarInt(1)}},
         "out = np.cumsum(x, 1)",
         1e-5,
         1e-5},
        {"cumsum exclusive reverse",
         "cumsum",
         {{"x", x},
          {"axis", scalarInt(-1)},
          {"exclusive", Tensor::scalar(true)},
          {"reverse", Tensor::scalar(true)}},
         "r = np.cumsum(x[:, ::-1], 1)[:, ::-1]\nout = r - x",
         1e-5,
         1e-5},
        {"topk",
         "topk",
         {{"x", x}, {"k", scalarInt(3)}},
         "i = np.argsort(-x, axis=-1, kind='stable')[:, :3]\nout = (np.take_along_axis(x, i, -1), "
         "i.astype(np.int32))"},
        {"topk ascending axis 0",
         "topk",
         {{"x", x},
          {"k", scalarInt(2)},
          {"axis", scalarInt(0)},
          {"ascending", Tensor::scalar(true)}},
         "i = np.argsort(x, axis=0, kind='stable')[:2]\nout = (np.take_along_axis(x, i, 0), "
         "i.astype(np.int32))"},
        {"argsort",
         "argsort",
         {{"x", x}, {"axis", scalarInt(0)}},
         "out = np.argsort(-x, axis=0, kind='stable').astype(np.int32)"},
        {"non_zero",
         "non_zero",
         {{"x", ints({2, 3}, {0, 4, 0, 1, 0, 2})}},
         "out = np.transpose(np.nonzero(x)).astype(np.int32)"},
    };
    expectMatchesNumpy(cases);
    // Worked example: ties keep their order.
    const auto top = callOp("topk", {{"x", Tensor::fromValues<float>({5}, {3, 1, 4, 1, 5}).value()},
                                     {"k", scalarInt(2)},
                                     {"ascending", Tensor::scalar(true)}});
    ASSERT_TRUE(top.ok());
    EXPECT_EQ(top->at(0).toFloatVector(), (std::vector<float>{1, 1}));
    EXPECT_EQ(top->at(1).toInt64Vector(), (std::vector<std::int64_t>{1, 3}));
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
