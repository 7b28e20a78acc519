#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/ml/runtime/testing/numpy_reference.h"
#include "platform/ml/runtime/testing/tensor_literals.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::ints;

using testing::expectMatchesNumpy;
using testing::OpCase;
using testing::randomTensor;

TEST(ReductionOps, AxisReductionsMatchNumpyWithNegativeAxesAndKeepDims) {
    std::mt19937 random(40);
    const Tensor x = randomTensor(random, DType::Float32, {3, 4, 5}, 0.1, 2);
    const std::pair<const char*, const char*> ops[] = {
        {"reduce_sum", "np.sum(x, axis=a, keepdims=k)"},
        {"reduce_mean", "np.mean(x, axis=a, keepdims=k)"},
        {"reduce_max", "np.max(x, axis=a, keepdims=k)"},
        {"reduce_min", "np.min(x, axis=a, keepdims=k)"},
        {"reduce_prod", "np.prod(x, axis=a, keepdims=k)"},
        {"reduce_l1_norm", "np.sum(np.abs(x), axis=a, keepdims=k)"},
        {"reduce_l2_norm", "np.sqrt(np.sum(x * x, axis=a, keepdims=k))"},
        {"reduce_log_sum", "np.log(np.sum(x, axis=a, keepdims=k))"},
        {"reduce_log_sum_exp", "np.log(np.sum(np.exp(x), axis=a, keepdims=k))"},
        {"reduce_sum_square", "np.sum(x * x, axis=a, keepdims=k)"},
    };
    struct Axes {
        std::vector<std::int32_t> axes;
        const char* python;
    };
    const Axes axesTable[] = {{{1}, "(1,)"}, {{-1, 0}, "(0, 2)"}, {{}, "None"}};
    std::vector<OpCase> cases;
    for (const auto& [op, python] : ops) {
        for (const auto& axes : axesTable) {
            for (const bool keep : {false, true}) {
                std::map<std::string, OpValue, std::less<>> inputs{
                    {"x", x}, {"keep_dims", Tensor::scalar(keep)}};
                if (!axes.axes.empty()) {
                    inputs["axes"] = ints(axes.axes);
                }
                cases.push_back({fmt::format("{} axes {} keep {}", op, axes.python, keep), op,
                                 inputs,
                                 fmt::format("a = {}\nk = {}\nout = {}", axes.python,
                                             keep ? "True" : "False", python),
                                 1e-5, 1e-5});
            }
        }
    }
    const Tensor i = randomTensor(random, DType::Int32, {4, 3}, -20, 20);
    cases.push_back(
        {"int32 sum", "reduce_sum", {{"x", i}, {"axes", ints({0})}}, "out = x.sum(0)", 0, 0});
    cases.push_back({"int32 mean truncates",
                     "reduce_mean",
                     {{"x", i}, {"axes", ints({1})}},
                     "out = np.trunc(x.sum(1) / 3).astype(np.int32)",
                     0,
                     0});
    expectMatchesNumpy(cases);
}

TEST(ReductionOps, ArgReductionsPickTheFirstOfEqualValues) {
    std::mt19937 random(41);
    // Few distinct values, so ties are common.
    const Tensor x = randomTensor(random, DType::Int32, {4, 6, 3}, 0, 3);
    std::vector<OpCase> cases;
    for (const int axis : {0, 1, -1}) {
        for (const bool keep : {false, true}) {
            for (const char* op : {"reduce_argmax", "reduce_argmin"}) {
                cases.push_back(
                    {fmt::format("{} axis {} keep {}", op, axis, keep),
                     op,
                     {{"x", x},
                      {"axis", Tensor::scalar<std::int32_t>(axis)},
                      {"keep_dims", Tensor::scalar(keep)}},
                     fmt::format("out = np.{}(x, axis={}{})",
                                 std::string(op) == "reduce_argmax" ? "argmax" : "argmin", axis,
                                 keep ? ", keepdims=True" : ""),
                     0,
                     0});
            }
        }
    }
    expectMatchesNumpy(cases);
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
