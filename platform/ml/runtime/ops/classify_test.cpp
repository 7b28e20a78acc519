#include <gtest/gtest.h>

#include "platform/ml/runtime/testing/numpy_reference.h"
#include "platform/ml/runtime/testing/tensor_literals.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::floats;

using testing::callOp;

TEST(ClassifyOps, GivesTheMostProbableLabelAndTheProbabilityVector) {
    const Tensor names = Tensor::fromStrings({3}, {"cat", "dog", "bird"}).value();
    struct Case {
        const char* label;
        Tensor probabilities;
        std::string expected;
    };
    const Case table[] = {
        {"plain vector", floats({3}, {0.2f, 0.7f, 0.1f}), "dog"},
        {"leading unit dims", floats({1, 1, 3}, {0.1f, 0.2f, 0.7f}), "bird"},
        {"tie goes to the first", floats({3}, {0.4f, 0.2f, 0.4f}), "cat"},
        {"NaN never wins", floats({3}, {NAN, 0.1f, 0.05f}), "dog"},
    };
    for (const auto& c : table) {
        const auto out =
            callOp("classify", {{"probabilities", c.probabilities}, {"classes", names}});
        ASSERT_TRUE(out.ok()) << c.label << ": " << out.error().message;
        ASSERT_EQ(out->size(), 2u) << c.label;
        ASSERT_EQ(out->at(0).dtype(), DType::String) << c.label;
        EXPECT_EQ(out->at(0).rank(), 0) << c.label;
        EXPECT_EQ(out->at(0).strings().at(0), c.expected) << c.label;
        EXPECT_EQ(out->at(1).shape(), Shape{3}) << c.label;
        EXPECT_EQ(out->at(1).dtype(), DType::Float32) << c.label;
    }
}

TEST(ClassifyOps, IntegerLabelsMayArriveAsAListOfScalars) {
    const std::vector<Tensor> labels = {Tensor::scalar<std::int64_t>(10),
                                        Tensor::scalar<std::int64_t>(20),
                                        Tensor::scalar<std::int64_t>(-5)};
    const Tensor probabilities =
        Tensor::fromValues<Float16>(
            {3}, {Float16::fromFloat(0.1f), Float16::fromFloat(0.3f), Float16::fromFloat(0.6f)})
            .value();
    const auto out = callOp("classify", {{"probabilities", probabilities}, {"classes", labels}});
    ASSERT_TRUE(out.ok()) << out.error().message;
    ASSERT_EQ(out->at(0).dtype(), DType::Int64);
    EXPECT_EQ(out->at(0).intAt(0), -5);
    EXPECT_EQ(out->at(1).dtype(), DType::Float16);
    EXPECT_EQ(out->at(1).toFloatVector(), probabilities.toFloatVector());
}

TEST(ClassifyOps, LabelsThatDoNotFitAreInvalidInputErrors) {
    const Tensor names = Tensor::fromStrings({2}, {"yes", "no"}).value();
    struct Bad {
        const char* label;
        Tensor probabilities;
        OpValue classes;
    };
    const Bad table[] = {
        {"more probabilities than labels", floats({3}, {0.1f, 0.2f, 0.7f}), names},
        {"a batch of vectors", floats({2, 2}, {0.1f, 0.9f, 0.5f, 0.5f}), names},
        {"integer probabilities", Tensor::fromValues<std::int32_t>({2}, {1, 0}).value(), names},
        {"mixed label kinds", floats({2}, {0.1f, 0.9f}),
         std::vector<Tensor>{Tensor::stringScalar("a"), Tensor::scalar<std::int64_t>(1)}},
        {"float labels", floats({2}, {0.1f, 0.9f}), floats({2}, {1.0f, 2.0f})},
    };
    for (const auto& bad : table) {
        const auto out =
            callOp("classify", {{"probabilities", bad.probabilities}, {"classes", bad.classes}});
        ASSERT_FALSE(out.ok()) << bad.label;
        EXPECT_EQ(out.error().code, kInvalidInputError) << bad.label;
        EXPECT_NE(out.error().message.find("classify"), std::string::npos) << bad.label;
    }
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
