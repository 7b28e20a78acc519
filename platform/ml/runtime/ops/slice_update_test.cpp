#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/ml/runtime/testing/numpy_reference.h"
#include "platform/ml/runtime/testing/tensor_literals.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::bools;
using testing::ints;

using testing::callOp;
using testing::expectMatchesNumpy;
using testing::OpCase;
using testing::randomTensor;

struct SliceCase {
    const char* label;
    Shape x;
    std::vector<std::int32_t> begin, end, stride;
    std::vector<bool> beginMask, endMask, squeezeMask;
    Shape update;        // what slice_by_index returns for this slice
    const char* python;  // the same slice as a NumPy index
};

std::map<std::string, OpValue, std::less<>> caseInputs(const SliceCase& s, Tensor x, Tensor update) {
    return {{"x", std::move(x)},
            {"update", std::move(update)},
            {"begin", ints(s.begin)},
            {"end", ints(s.end)},
            {"stride", ints(s.stride)},
            {"begin_mask", bools(s.beginMask)},
            {"end_mask", bools(s.endMask)},
            {"squeeze_mask", bools(s.squeezeMask)}};
}

const SliceCase kSliceCases[] = {
    {"reverse through start", {5}, {-1}, {0}, {-1}, {false}, {true}, {false}, {5}, "::-1"},
    {"stride 2", {5}, {1}, {-1}, {2}, {false}, {false}, {false}, {2}, "1:-1:2"},
    {"negative stride 2", {5}, {4}, {0}, {-2}, {false}, {false}, {false}, {2}, "4:0:-2"},
    {"squeezed row",
     {4, 6},
     {2, 0},
     {0, 6},
     {1, 1},
     {false, false},
     {false, false},
     {true, false},
     {6},
     "2"},
    {"squeezed negative column",
     {4, 6},
     {0, -1},
     {4, 0},
     {1, 1},
     {false, false},
     {false, false},
     {false, true},
     {4},
     ":, -1"},
    {"end mask, column stride",
     {4, 6},
     {1, 0},
     {3, 0},
     {1, 2},
     {false, false},
     {false, true},
     {false, false},
     {2, 3},
     "1:3, 0::2"},
    {"clamped bounds",
     {4, 6},
     {9, -10},
     {-1, 100},
     {1, 3},
     {true, false},
     {false, false},
     {false, false},
     {3, 2},
     ":-1, -10:100:3"},
    {"cache row of rank 4",
     {2, 3, 8, 4},
     {0, 0, 5, 0},
     {2, 3, 6, 4},
     {1, 1, 1, 1},
     {true, true, false, true},
     {true, true, false, true},
     {false, false, false, false},
     {2, 3, 1, 4},
     ":, :, 5:6, :"},
    {"empty selection",
     {4, 6},
     {3, 0},
     {1, 6},
     {1, 1},
     {false, false},
     {false, false},
     {false, false},
     {0, 6},
     "3:1, 0:6"},
};

TEST(SliceUpdateOps, OverwritesExactlyWhatSliceByIndexSelects) {
    std::mt19937 random(80);
    std::vector<OpCase> cases;
    for (const auto& s : kSliceCases) {
        for (const DType type : {DType::Float32, DType::Int32}) {
            const Tensor x = randomTensor(random, type, s.x, -9, 9);
            const Tensor update = randomTensor(random, type, s.update, 10, 20);
            cases.push_back({fmt::format("{} {}", s.label, dtypeName(type)), "slice_update",
                             caseInputs(s, x, update),
                             fmt::format("out = x.copy()\nout[{}] = update", s.python), 0, 0});
        }
    }
    // The other dtypes the op takes: half precision, bool and 8-bit integers.
    const SliceCase& rows = kSliceCases[5];
    for (const DType type : {DType::Float16, DType::Bool, DType::Int8, DType::UInt8}) {
        cases.push_back({fmt::format("{} {}", rows.label, dtypeName(type)), "slice_update",
                         caseInputs(rows, randomTensor(random, type, rows.x, 0, 100),
                                    randomTensor(random, type, rows.update, 0, 100)),
                         fmt::format("out = x.copy()\nout[{}] = update", rows.python), 0, 0});
    }
    expectMatchesNumpy(cases);
}

// Element values read one by one (Tensor::toFloatVector hands memcpy a null pointer for an empty
// fp32 tensor).
std::vector<float> valuesOf(const Tensor& t) {
    std::vector<float> values;
    for (std::int64_t i = 0; i < t.count(); ++i) {
        values.push_back(t.floatAt(i));
    }
    return values;
}

TEST(SliceUpdateOps, TheSliceOfTheResultIsTheUpdateAndXIsUnchanged) {
    std::mt19937 random(81);
    for (const auto& s : kSliceCases) {
        const Tensor x = randomTensor(random, DType::Float32, s.x);
        const auto before = valuesOf(x);
        const Tensor update = randomTensor(random, DType::Float32, s.update, 5, 6);
        const auto out = callOp("slice_update", caseInputs(s, x, update), Opset::iOS18);
        ASSERT_TRUE(out.ok()) << s.label << ": " << out.error().message;
        auto sliceInputs = caseInputs(s, out->at(0), update);
        sliceInputs.erase("update");
        const auto slice = callOp("slice_by_index", sliceInputs);
        ASSERT_TRUE(slice.ok()) << s.label;
        EXPECT_EQ(slice->at(0).shape(), update.shape()) << s.label;
        EXPECT_EQ(valuesOf(slice->at(0)), valuesOf(update)) << s.label;
        EXPECT_EQ(valuesOf(x), before) << s.label;
    }
}

TEST(SliceUpdateOps, UpdatesThatDoNotFitTheSliceAreInvalidInputErrors) {
    const SliceCase& rows = kSliceCases[5];  // x (4, 6), slice (2, 3)
    const Tensor x = Tensor::zeros(DType::Float32, rows.x).value();
    auto zeros = [](DType type, Shape shape) { return Tensor::zeros(type, shape).value(); };
    struct Bad {
        const char* label;
        std::map<std::string, OpValue, std::less<>> inputs;
    };
    auto withBegin = [&](std::vector<std::int32_t> begin, std::vector<bool> squeeze) {
        auto inputs = caseInputs(rows, x, zeros(DType::Float32, {}));
        inputs["begin"] = ints(begin);
        inputs["squeeze_mask"] = bools(squeeze);
        return inputs;
    };
    auto withStride = caseInputs(rows, x, zeros(DType::Float32, {2, 3}));
    withStride["stride"] = ints({1, 0});
    const Bad table[] = {
        {"wrong shape", caseInputs(rows, x, zeros(DType::Float32, {3, 2}))},
        {"squeezed dims kept", caseInputs(rows, x, zeros(DType::Float32, {1, 2, 3}))},
        {"dtype differs", caseInputs(rows, x, zeros(DType::Float16, {2, 3}))},
        {"scalar update", withBegin({1, 2}, {true, true})},
        {"squeezed index outside x", withBegin({4, 0}, {true, false})},
        {"zero stride", withStride},
    };
    for (const auto& bad : table) {
        const auto out = callOp("slice_update", bad.inputs);
        ASSERT_FALSE(out.ok()) << bad.label;
        EXPECT_EQ(out.error().code, kInvalidInputError) << bad.label;
        EXPECT_NE(out.error().message.find("slice_update"), std::string::npos) << bad.label;
    }
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
