#include "speech/tts/chatterbox/chatterbox_multi_array.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ml/multi_array.h"
#include "speech/tts/chatterbox_error.h"

namespace korvane::speech {
namespace {

namespace ml = platform::ml;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::shared_ptr<ml::MultiArray> array(std::vector<std::int64_t> shape, ml::MultiArrayDataType type,
                                      std::optional<std::vector<std::int64_t>> strides = {}) {
    return ml::MultiArray::create(std::move(shape), type, std::move(strides)).value();
}

TEST(ChatterboxMultiArrayTest, ReadsDenseAndPaddedLayoutsInLogicalOrder) {
    auto dense = array({2, 3, 4}, ml::MultiArrayDataType::Float16);
    for (int i = 0; i < 24; ++i)
        dense->dataAs<ml::Float16>()[i] = ml::Float16::fromFloat(0.1f * static_cast<float>(i));
    auto values = ChatterboxMultiArray::floatArray(*dense);
    ASSERT_TRUE(values.ok());
    ASSERT_EQ(values->size(), 24u);
    EXPECT_EQ((*values)[23], ml::Float16::fromFloat(2.3f).toFloat());

    auto padded = array({2, 3}, ml::MultiArrayDataType::Float32, std::vector<std::int64_t>{8, 1});
    for (int i = 0; i < 16; ++i)
        padded->dataAs<float>()[i] = static_cast<float>(i);
    EXPECT_THAT(ChatterboxMultiArray::floatArray(*padded).value(), ElementsAre(0, 1, 2, 8, 9, 10));
    std::vector<float> middle(3);
    ASSERT_TRUE(ChatterboxMultiArray::floatRange(*padded, 2, middle).ok());
    EXPECT_THAT(middle, ElementsAre(2, 8, 9));
    EXPECT_FALSE(ChatterboxMultiArray::floatRange(*padded, 4, middle).ok());

    EXPECT_TRUE(ChatterboxMultiArray::floatArray(*array({2, 0, 3}, ml::MultiArrayDataType::Float32))
                    .value()
                    .empty());
}

TEST(ChatterboxMultiArrayTest, RefusesStridedRowsBeforeOtherElementTypes) {
    struct Case {
        std::shared_ptr<ml::MultiArray> array;
        std::string message;
    };
    for (const Case& c : {
             Case{array({4}, ml::MultiArrayDataType::Float32, std::vector<std::int64_t>{2}),
                  "innermost stride [2] unsupported"},
             Case{array({4}, ml::MultiArrayDataType::Int32, std::vector<std::int64_t>{2}),
                  "innermost stride [2] unsupported"},
             Case{array({4}, ml::MultiArrayDataType::Int32), "dataType 131104"},
             Case{array({4}, ml::MultiArrayDataType::Float64), "dataType 65600"},
         }) {
        const auto values = ChatterboxMultiArray::floatArray(*c.array);
        ASSERT_FALSE(values.ok());
        EXPECT_TRUE(
            ChatterboxError::matches(values.error(), ChatterboxError::Kind::processingFailed));
        EXPECT_THAT(values.error().message, HasSubstr(c.message));
    }
}

TEST(ChatterboxMultiArrayTest, StoresHalvesFromTheStartAndLeavesTheRest) {
    auto target = array({8}, ml::MultiArrayDataType::Float16);
    target->dataAs<ml::Float16>()[3] = ml::Float16::fromFloat(7.0f);
    const std::vector<float> values{1.0f, 0.5f, -2.0f};
    ChatterboxMultiArray::storeFloat16(*target, values);
    EXPECT_THAT(ChatterboxMultiArray::floatArray(*target).value(),
                ElementsAre(1.0f, 0.5f, -2.0f, 7.0f, 0, 0, 0, 0));
}

}  // namespace
}  // namespace korvane::speech
